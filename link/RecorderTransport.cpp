/*
 * Turns recorder commands and deck keys into either a tape state to send or a track step, using
 * pure functions of command and state. tapeStep, deckKeyState and playToggleState all pass their
 * result through allowedWhileRecording, so while recording only stop and the pause toggle get
 * through. recorderTransport reads the current state from the tree, asks tapeStep, then sends the
 * track step or the state it returned.
 */
#include "link/RecorderTransport.h"

#include "link/ConsoleCommands.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cstate.h"

namespace
{
int currentTapeState (const Croot& console)
{
    // A tree without the tape nodes counts as stopped, so rewind and forward then step tracks
    // instead of winding.
    if (console.stat == nullptr || console.stat->tape == nullptr)
        return TapeStateStop;
    return console.stat->tape->state->getValue();
}

void playTrackStep (Croot& console, int step)
{
    // Without the action node the step is dropped silently.
    if (console.action == nullptr)
        return;
    console.action->playtrack->setValue (step);
    sendNodeNow (console.action->playtrack);
}

bool isWinding (int state)
{
    return state == TapeStatePlayPause || state == TapeStatePlay;
}

bool isRecording (int state)
{
    return state == TapeStateRecordPause || state == TapeStateRecord;
}

/** While recording, only stop and the pause toggle may change the state. */
bool allowedWhileRecording (int state, int next)
{
    // Example: in RecordPause (3), Play (2) is refused while Record (4) and Stop (0) pass; outside
    // the two record states every change passes.
    if (state == TapeStateRecordPause)
        return next == TapeStateRecord || next == TapeStateStop;
    if (state == TapeStateRecord)
        return next == TapeStateRecordPause || next == TapeStateStop;
    return true;
}
} // namespace

TapeStep tapeStep (int command, int state)
{
    // -1 means no state; a command outside the enum leaves it there and gets the empty step back.
    int next = -1;
    switch (command)
    {
        case TapeStop: next = TapeStateStop; break;
        // Every state but Play, including Stop and the two wind states, goes to Play; from Record
        // that Play is refused below.
        case TapePlayPause: next = state == TapeStatePlay ? TapeStatePlayPause : TapeStatePlay; break;
        // Stepping to another file would start it playing: never while recording.
        case TapeRewind:
            if (isRecording (state))
                return {};
            // Stop, Forward or Rewind give a track step instead, e.g. Stop with TapeRewind returns
            // {-1, -1}, the previous file.
            if (! isWinding (state))
                return { -1, -1 };
            next = TapeStateRewind;
            break;
        case TapeForward:
            if (isRecording (state))
                return {};
            if (! isWinding (state))
                return { -1, 1 };
            next = TapeStateForward;
            break;
        case TapeRecord:
            // Record starts from stop or resumes from its pause and pauses a running record; from
            // play or a wind state next stays -1.
            if (state == TapeStateStop || state == TapeStateRecordPause)
                next = TapeStateRecord;
            else if (state == TapeStateRecord)
                next = TapeStateRecordPause;
            break;
        default: break;
    }
    // Example: Play (2) with TapeForward gives Forward (5), which is sent; TapeStop in Stop gives
    // Stop again and is dropped as unchanged.
    if (next < 0 || next == state || ! allowedWhileRecording (state, next))
        return {};
    return { next, 0 };
}

void recorderTransport (Croot& console, int command)
{
    const auto step = tapeStep (command, currentTapeState (console));
    if (step.trackStep != 0)
        playTrackStep (console, step.trackStep);
    if (step.sendState >= 0)
        sendTapeState (step.sendState);
}

void recorderPreviousTrack (Croot& console)
{
    playTrackStep (console, -1);
}

void recorderNextTrack (Croot& console)
{
    playTrackStep (console, 1);
}

int deckKeyState (int key, int state)
{
    // Pause only toggles a running state with its pause; in Stop or a wind state it gives -1.
    if (key == DeckPause)
    {
        switch (state)
        {
            case TapeStatePlay: return TapeStatePlayPause;
            case TapeStateRecord: return TapeStateRecordPause;
            case TapeStatePlayPause: return TapeStatePlay;
            case TapeStateRecordPause: return TapeStateRecord;
            default: return -1;
        }
    }
    int next = state;
    switch (key)
    {
        case DeckStop: next = TapeStateStop; break;
        case DeckPlay: next = TapeStatePlay; break;
        case DeckRewind: next = isWinding (state) ? TapeStateRewind : state; break;
        case DeckForward: next = isWinding (state) ? TapeStateForward : state; break;
        // Unlike TapeRecord, the Record key in Record does not pause: next equals state and -1
        // comes back.
        case DeckRecord: next = state == TapeStateStop || state == TapeStateRecordPause ? TapeStateRecord : state; break;
        default: break;
    }
    // Example: in RecordPause (3) the Play key yields Play (2), which allowedWhileRecording
    // refuses, so -1.
    if (next == state || ! allowedWhileRecording (state, next))
        return -1;
    return next;
}

int playToggleState (int state)
{
    if (isRecording (state))
        return -1;
    return state == TapeStatePlay ? TapeStatePlayPause : TapeStatePlay;
}
