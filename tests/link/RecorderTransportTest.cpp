// The recorder's transport as a table: every command in every tape state.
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
        { { 0, 0 },    { none, 0 }, { none, -1 }, { none, 1 },  { 4, 0 } },    // RPAUSE
        { { 0, 0 },    { none, 0 }, { none, -1 }, { none, 1 },  { 3, 0 } },    // REC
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
