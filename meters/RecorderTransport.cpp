/*
 * Turns transport commands into tape states for the console. recorderTransport reads the current
 * tape state, maps the command to a requested state and sends it only when it differs from the
 * current one and the recording guard allows it. Rewind and forward wind only while playing or in
 * play pause; otherwise they step tracks through the playtrack action node.
 */
#include "meters/RecorderTransport.h"

#include "link/ConsoleCommands.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cstate.h"

namespace
{
int currentTapeState()
{
    if (gConsoleRoot == nullptr || gConsoleRoot->stat == nullptr || gConsoleRoot->stat->tape == nullptr)
        return TapeStateStop;
    return gConsoleRoot->stat->tape->state->getValue();
}

void playTrackStep (int step)
{
    if (gConsoleRoot == nullptr || gConsoleRoot->action == nullptr)
        return;
    // The step is -1 or 1; the node goes out at once.
    gConsoleRoot->action->playtrack->setValue (step);
    sendNodeNow (gConsoleRoot->action->playtrack);
}

bool isWinding (int state)
{
    return state == TapeStatePlayPause || state == TapeStatePlay;
}

/** The state a command asks for; -1 when it asks for none (a track step, or nothing). */
int requestedState (int command, int state)
{
    switch (command)
    {
        case TapeStop:
            return TapeStateStop;
        case TapePlayPause:
            // Play becomes play pause; stop, play pause and every other state become play.
            return state == TapeStatePlay ? TapeStatePlayPause : TapeStatePlay;
        case TapeRewind:
            if (isWinding (state))
                return TapeStateRewind;
            // The track step is sent here already; -1 keeps recorderTransport from sending a state
            // as well.
            recorderPreviousTrack();
            return -1;
        case TapeForward:
            if (isWinding (state))
                return TapeStateForward;
            recorderNextTrack();
            return -1;
        case TapeRecord:
            if (state == TapeStateStop || state == TapeStateRecordPause)
                return TapeStateRecord;
            // Record becomes record pause; from play, say, the record key asks for nothing.
            return state == TapeStateRecord ? TapeStateRecordPause : -1;
        default:
            return -1;
    }
}

/** While recording, only stop and the pause toggle may change the state. */
bool allowedWhileRecording (int state, int next)
{
    if (state == TapeStateRecordPause)
        return next == TapeStateRecord || next == TapeStateStop;
    if (state == TapeStateRecord)
        return next == TapeStateRecordPause || next == TapeStateStop;
    return true;
}
} // namespace

void recorderTransport (int command)
{
    const int state = currentTapeState();
    const int next = requestedState (command, state);
    // For example, during recording the play key asks for play, which the guard rejects; stop
    // passes.
    if (next < 0 || next == state || ! allowedWhileRecording (state, next))
        return;
    sendTapeState (next);
}

void recorderPreviousTrack()
{
    playTrackStep (-1);
}

void recorderNextTrack()
{
    playTrackStep (1);
}
