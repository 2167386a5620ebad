/*
 * Shows a modal alert window with a progress bar while an SD card erases. start() sets the bar to
 * run without end and arms the timer. The first tick comes after firstWaitMs and polls the card's
 * state every pollMs for as long as it equals erasing. After that the bar fills, and finish()
 * hides the window lastWaitMs later.
 */
#include "meters/CardFormatProgress.h"

#include "model/core/Cparam.h"

CardFormatProgress::CardFormatProgress (const Cparam& state) : cardState (state)
{
    window.addProgressBarComponent (progress);
}

CardFormatProgress::~CardFormatProgress()
{
    stopTimer();
    if (window.isCurrentlyModal())
        window.exitModalState (0);
}

void CardFormatProgress::start()
{
    // A value of -1 lies outside 0..1, so the bar runs without end until the card is done.
    progress = -1.0;
    phase = Phase::starting;
    window.enterModalState (true, nullptr, false);
    startTimer (firstWaitMs);
}

void CardFormatProgress::timerCallback()
{
    switch (phase)
    {
        case Phase::starting:
            phase = Phase::erasing;
            startTimer (pollMs);
            // The first check runs at once, in this same tick, and later ones follow every pollMs.
            [[fallthrough]];
        case Phase::erasing:
            if (cardState.getValue() == erasing)
                return;
            progress = 1.0;
            phase = Phase::finishing;
            startTimer (lastWaitMs);
            return;
        case Phase::finishing:
        // A tick that arrives after finishing only repeats finish(), which stops the timer again
        // and hides the window.
        case Phase::done:
            finish();
            return;
    }
}

void CardFormatProgress::finish()
{
    stopTimer();
    phase = Phase::done;
    if (window.isCurrentlyModal())
        window.exitModalState (0);
    window.setVisible (false);
}
