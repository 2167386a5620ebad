#include "app/TransferProgressWindow.h"

#include "controls/windowsystem/WindowSystemRepairs.h"
#include "link/OscCom.h"

namespace
{
// Reads the transfer's progress for the bar and cancels it once when the window asks to.
class TransferDialog : public juce::AlertWindow, private juce::Timer
{
public:
    explicit TransferDialog (osc::OscCom& t)
        : juce::AlertWindow (TransferProgressWindow::title, {}, juce::MessageBoxIconType::NoIcon), transfer (t)
    {
        addProgressBarComponent (shownProgress);
        addButton (TRANS ("Cancel"), 1, juce::KeyPress (juce::KeyPress::escapeKey));
        startTimer (100);
        putAtItsPlace (*this);
    }

    void cancel()
    {
        if (! cancelled)
        {
            cancelled = true;
            transfer.cancelTransfer();
        }
    }

private:
    void timerCallback() override { shownProgress = transfer.getProgress(); }

    osc::OscCom& transfer;
    double shownProgress = 0.0;
    bool cancelled = false;
};
} // namespace

void TransferProgressWindow::showTransfer (osc::OscCom& transfer)
{
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    if (mm == nullptr || ! mm->isThisTheMessageThread() || juce::Desktop::getInstance().getDisplays().displays.isEmpty())
    {
        TransferProgressUi::showTransfer (transfer);
        return;
    }

    // A copy started on a connection made again may come while the window of the copy its loss
    // ended still waits for its loop's next turn to close: that one's copy is over, so it goes.
    if (auto* ended = openWindow.getComponent())
    {
        ended->exitModalState (0);
        ended->setVisible (false);
    }

    TransferDialog dialog (transfer);
    dialog.enterModalState (true, nullptr, false);
    openWindow = &dialog;

    while (transfer.isThreadRunning())
    {
        // Cancel (or Escape) ends the dialog's modal state; the transfer then winds down.
        if (! dialog.isCurrentlyModal (false))
            dialog.cancel();
        if (! mm->runDispatchLoopUntil (20))
        {
            // The program is quitting: a quit asked for just before the copy started found no
            // copy to cancel, so it is cancelled here, and only the thread's end is awaited.
            transfer.cancelTransfer();
            transfer.waitForThreadToExit (5);
        }
    }

    openWindow = nullptr;
    if (dialog.isCurrentlyModal (false))
        dialog.exitModalState (0);
    const auto covered = dialog.getScreenBounds();
    dialog.setVisible (false);
    repaintWhatItCovered (covered);
}

void TransferProgressWindow::repaintWhatItCovered (juce::Rectangle<int> area)
{
    // Without a window manager nobody tells the windows under the dialog that they show
    // again, and its pixels would stay on the desk until something else repaints there.
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = desktop.getComponent (i); window != nullptr && window->isShowing())
            if (const auto covered = window->getLocalArea (nullptr, area).getIntersection (window->getLocalBounds()); ! covered.isEmpty())
                window->repaint (covered);
}
