// The recording card's alerts: a session dropout (with the offer to stop the recording), a card
// error or information the console reports, and a recording continued on the other card. Each
// is shown and acknowledged to the console whether the recorder window is open or not: the
// program makes this page at start-up, and it has no window of its own.
#pragma once

#include "controls/pages/Page.h"

class CardAlerts : public Page
{
public:
    explicit CardAlerts (const PageContext& context);

    static constexpr int dropoutAlert = 12;
    static constexpr int lastErrorAlert = 34; // codes above it are information, not errors

private:
    void errorReported();
    void spanReported();
    /** Acknowledges the alert to the console. */
    void clearAlert();

    int lastSpan = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CardAlerts)
};
