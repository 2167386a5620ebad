// The recorder's transport as a table: every command in every tape state. While recording,
// rewind and forward do nothing at all: a step to another file would start it playing.
#include "link/RecorderTransport.h"

#include <gtest/gtest.h>

TEST (RecorderTransport, EveryCommandInEveryState)
{
    constexpr int none = -1;
    // Rows: the state STOP, PPAUSE, PLAY, RPAUSE, REC, FF, REW; columns: the command.
    struct Expect
    {
        int send;
        int track;
    };
    const Expect table[7][5] = {
        //  stop         play/pause    rewind        forward       record
        { { none, 0 }, { 2, 0 },    { none, -1 }, { none, 1 },  { 4, 0 } },    // STOP
        { { 0, 0 },    { 2, 0 },    { 6, 0 },     { 5, 0 },     { none, 0 } }, // PPAUSE
        { { 0, 0 },    { 1, 0 },    { 6, 0 },     { 5, 0 },     { none, 0 } }, // PLAY
        { { 0, 0 },    { none, 0 }, { none, 0 },  { none, 0 },  { 4, 0 } },    // RPAUSE
        { { 0, 0 },    { none, 0 }, { none, 0 },  { none, 0 },  { 3, 0 } },    // REC
        { { 0, 0 },    { 2, 0 },    { none, -1 }, { none, 1 },  { none, 0 } }, // FF
        { { 0, 0 },    { 2, 0 },    { none, -1 }, { none, 1 },  { none, 0 } }, // REW
    };
    for (int state = 0; state < 7; ++state)
        for (int command = 0; command < 5; ++command)
        {
            const auto step = tapeStep (command, state);
            EXPECT_EQ (step.sendState, table[state][command].send) << "state " << state << " command " << command;
            EXPECT_EQ (step.trackStep, table[state][command].track) << "state " << state << " command " << command;
        }
    EXPECT_EQ (tapeStep (9, TapeStatePlay).sendState, none);
}

TEST (RecorderTransport, DeckKeysInEveryState)
{
    constexpr int n = -1;
    // Rows: STOP, PPAUSE, PLAY, RPAUSE, REC, FF, REW; columns: stop, play, pause, rewind, forward, record.
    const int table[7][6] = {
        { n, 2, n, n, n, 4 }, // STOP
        { 0, 2, 2, 6, 5, n }, // PPAUSE
        { 0, n, 1, 6, 5, n }, // PLAY
        { 0, n, 4, n, n, 4 }, // RPAUSE
        { 0, n, 3, n, n, n }, // REC: the record key does nothing, pause toggles
        { 0, 2, n, n, n, n }, // FF
        { 0, 2, n, n, n, n }, // REW
    };
    for (int state = 0; state < 7; ++state)
        for (int key = 0; key < 6; ++key)
            EXPECT_EQ (deckKeyState (key, state), table[state][key]) << "state " << state << " key " << key;
}

TEST (RecorderTransport, PlayToggleNeverLeavesARecording)
{
    EXPECT_EQ (playToggleState (TapeStatePlay), TapeStatePlayPause);
    EXPECT_EQ (playToggleState (TapeStatePlayPause), TapeStatePlay);
    EXPECT_EQ (playToggleState (TapeStateStop), TapeStatePlay);
    EXPECT_EQ (playToggleState (TapeStateForward), TapeStatePlay);
    EXPECT_EQ (playToggleState (TapeStateRecord), -1);
    EXPECT_EQ (playToggleState (TapeStateRecordPause), -1);
}
