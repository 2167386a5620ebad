// The meters' view of the banks: floats and 16-bit halves in the console's order, nothing read
// past a bank, and the meter step that runs on the message thread at the console's rate.
#include "controls/meters/MeterBankWords.h"
#include "controls/meters/MeterClock.h"
#include "link/OscSub.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <bit>

TEST (MeterBankWords, FloatsAndHalfWordsWithinTheirBank)
{
    gMeterBanks[0][3] = std::bit_cast<int32_t> (0.25f);
    gMeterBanks[0][70] = std::bit_cast<int32_t> (1.0f); // beyond bank 0's 70 words
    gMeterBanks[16][47] = (int32_t) 0xfa00'0123u;
    EXPECT_EQ (MeterBankWords::level (0, 3), 0.25f);
    EXPECT_EQ (MeterBankWords::level (0, 70), 0.0f);
    EXPECT_EQ (MeterBankWords::level (17, 0), 0.0f);
    EXPECT_EQ (MeterBankWords::level (-1, 0), 0.0f);
    EXPECT_EQ (MeterBankWords::halfWord (16, 94), 0x0123);
    EXPECT_EQ (MeterBankWords::halfWord (16, 95), 0xfa00);
    EXPECT_EQ (MeterBankWords::signedHalfWord (16, 95), -1536);
    EXPECT_EQ (MeterBankWords::halfWord (16, 96), 0);
    EXPECT_EQ (MeterBankWords::halfWord (16, -1), 0);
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
