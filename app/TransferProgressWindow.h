// The progress window of a transfer: "Transferring parameters..." with its bar and a
// Cancel button, shown while the link's transfer thread copies the parameters.
#pragma once

#include "link/seams/TransferProgressUi.h"

#include <juce_gui_basics/juce_gui_basics.h>

class TransferProgressWindow : public TransferProgressUi
{
public:
    static constexpr const char* title = "Transferring parameters...";

    /** Shows the window modally and runs the message loop until the transfer thread has
        ended; Cancel (or closing the window) cancels the transfer, which then finishes. */
    void showTransfer (osc::OscCom& transfer) override;

    /** The window of the transfer being shown, or null (tests press its Cancel button). */
    juce::AlertWindow* getOpenWindow() const { return openWindow.getComponent(); }

private:
    static void repaintWhatItCovered (juce::Rectangle<int> screenArea);

    juce::Component::SafePointer<juce::AlertWindow> openWindow;
};
