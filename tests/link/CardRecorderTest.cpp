// The card recorder's decisions as tables: the transport in every state, marker stepping at
// the ends of the list, the position kept inside a session that spans both cards, card sizes.
#include "link/CardRecorder.h"

#include <gtest/gtest.h>

TEST (CardRecorderSteps, TransportInEveryState)
{
    // Rows: STOP, PAUSE, PLAY, REC; columns: stop, play/pause, previous, next, record.
    const int table[4][5] = {
        { 0, 2, 0, 0, 3 }, // STOP: record starts from here only
        { 0, 2, 1, 1, 1 }, // PAUSE: record re-sends pause
        { 0, 1, 2, 2, 2 }, // PLAY: record re-sends play
        { 0, 3, 3, 3, 3 }, // REC: only stop ends a recording
    };
    for (int state = 0; state < 4; ++state)
        for (int command = 0; command < 5; ++command)
            EXPECT_EQ (cardTransportState (command, state), table[state][command]) << "state " << state << " command " << command;
    EXPECT_EQ (cardTransportState (7, UrecPlay), UrecPlay);
}

TEST (CardRecorderSteps, MarkerSteppingAtTheEnds)
{
    const int times[] = { 0, 1000, 5000, 9000 };
    struct Case
    {
        int count, position;
        bool playing;
        int previous, next;
    };
    const Case cases[] = {
        { 0, 5000, false, -1, -1 },   // no markers: nothing either way
        { 4, 0, false, -1, 1 },       // at the start: nothing before, the marker at 0 is not "after"
        { 4, 5300, true, 1, 3 },      // 0.3 s after marker 3 while playing: marker 2
        { 4, 5300, false, 2, 3 },     // the same while stopped: marker 3
        { 4, 9000, false, 2, -1 },    // on the last marker: nothing after it
        { 4, 20000, false, 3, -1 },   // past the end
        { 1, 0, false, -1, -1 },      // one marker at 0
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (previousMarkerIndex (times, c.count, c.position, c.playing), c.previous) << c.count << " @ " << c.position;
        EXPECT_EQ (nextMarkerIndex (times, c.count, c.position), c.next) << c.count << " @ " << c.position;
    }
}

TEST (CardRecorderSteps, PositionKeptInsideASpanningSession)
{
    // Session of 100000 ms split at 40000 ms.
    struct Case
    {
        int position, span, expected;
    };
    const Case cases[] = {
        { 70000, 1, 59990 }, // the first part ends 10 ms before the split
        { 50000, 1, 50000 },
        { 120000, 2, 100000 },
        { 40000, 2, 40001 },
        { 50000, 3, 60001 },
        { 120000, 0, 100000 },
        { 5, 1, 5 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (cardClampPosition (c.position, c.span, 100000, 40000), c.expected) << c.position << " span " << c.span;
    EXPECT_EQ (cardClampPosition (20, 1, 25, 20), 0) << "never before the start";
}

TEST (CardRecorderSteps, CardSizeIsReadFromTheFirstThreeCharactersOnly)
{
    EXPECT_EQ (cardSizeOfInfo ("064 GB SDXC", 11), 64);
    EXPECT_EQ (cardSizeOfInfo ("016 GB", 6), 16);
    EXPECT_EQ (cardSizeOfInfo ("12", 2), 12);
    EXPECT_EQ (cardSizeOfInfo ("1284", 4), 128);
    EXPECT_EQ (cardSizeOfInfo ("", 0), 0);
    EXPECT_EQ (cardSizeOfInfo ("no card", 7), 0);
}
