// The meters' view of the banks: floats and 16-bit halves in the console's order, nothing read
// past a bank, and the meter step that runs on the message thread at the console's rate.
#include "controls/meters/MeterBankWords.h"
#include "controls/meters/MeterClock.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <string>

TEST (MeterBankWords, FloatsAndHalfWordsWithinTheirBank)
{
    MeterBankTable banks {};
    banks[0][3] = std::bit_cast<int32_t> (0.25f);
    banks[0][70] = std::bit_cast<int32_t> (1.0f); // beyond bank 0's 70 words
    banks[16][47] = (int32_t) 0xfa00'0123u;
    const MeterBankWords words (banks);
    EXPECT_EQ (words.level (0, 3), 0.25f);
    EXPECT_EQ (words.level (0, 70), 0.0f);
    EXPECT_EQ (words.level (17, 0), 0.0f);
    EXPECT_EQ (words.level (-1, 0), 0.0f);
    EXPECT_EQ (words.halfWord (16, 94), 0x0123);
    EXPECT_EQ (words.halfWord (16, 95), 0xfa00);
    EXPECT_EQ (words.signedHalfWord (16, 95), -1536);
    EXPECT_EQ (words.halfWord (16, 96), 0);
    EXPECT_EQ (words.halfWord (16, -1), 0);
}

TEST (MeterClock, StepsOnTheMessageThreadUntilStopped)
{
    TestDisplay display;
    juce::ScopedJuceInitialiser_GUI gui;
    int steps = 0;
    MeterClock clock ([&steps] {
        JUCE_ASSERT_MESSAGE_THREAD
        ++steps;
    });
    clock.setRunning (true);
    EXPECT_TRUE (dispatchMessagesUntil ([&steps] { return steps >= 2; }, patientWaitMs));
    clock.setRunning (false);
    EXPECT_FALSE (clock.isRunning());
}

TEST (MeterClock, ClocksStartedApartStepTogetherAndMayEndEachOther)
{
    // Every running clock is stepped in the same beat: once the second one runs, the steps
    // alternate strictly whenever each started. A step that deletes another clock ends its
    // steps at once, within the same beat too.
    TestDisplay display;
    juce::ScopedJuceInitialiser_GUI gui;
    std::string log;
    auto second = std::make_unique<MeterClock> ([&log] { log += 'b'; });
    MeterClock first ([&] {
        log += 'a';
        if (log.size() == 2)
            second->setRunning (true);
        if (std::count (log.begin(), log.end(), 'b') == 3)
            second.reset();
    });
    first.setRunning (true);
    ASSERT_TRUE (dispatchMessagesUntil ([&log] { return std::count (log.begin(), log.end(), 'a') >= 7; }, 10000));
    first.setRunning (false);
    EXPECT_EQ (log.substr (0, 9), "aaabababa") << log;
    EXPECT_EQ (std::count (log.begin(), log.end(), 'b'), 3) << log;
}
