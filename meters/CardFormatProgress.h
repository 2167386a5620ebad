// The progress window of formatting or erasing an SD card: a bar that runs without end while
// the card reports that it is erasing, then fills, and the window closes a second later. It only
// reads the card's state, on the message thread's timer: no thread of its own, so nothing reads
// the model from elsewhere and nothing needs stopping but the timer. Modal while it shows, as
// the console's card is busy.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Cparam;

class CardFormatProgress : private juce::Timer
{
public:
    /** cardState: the selected card's -urec/sd1state or sd2state (3 while erasing). */
    explicit CardFormatProgress (const Cparam& cardState);
    ~CardFormatProgress() override;

    /** Shows the window and starts watching the card. */
    void start();
    bool isRunning() const noexcept { return phase != Phase::done; }

    static constexpr int erasing = 3;
    static constexpr int firstWaitMs = 500, pollMs = 200, lastWaitMs = 1000;

private:
    enum class Phase { starting, erasing, finishing, done };

    void timerCallback() override;
    void finish();

    const Cparam& cardState;
    double progress = -1.0; // outside 0..1: the bar runs without end
    juce::AlertWindow window { "Erasing SD-Card...", {}, juce::MessageBoxIconType::NoIcon };
    Phase phase = Phase::done;
};
