// The USB recorder's transport as commands: each reads the console's tape state and sends
// the next state, or steps to another track where the deck cannot wind. The keyboard
// commands, the recorder page and the control surface all go through it.
#pragma once

class Croot;

enum TapeCommand : int
{
    TapeStop = 0,
    TapePlayPause = 1,
    TapeRewind = 2, // or the previous file, when not playing
    TapeForward = 3, // or the next file, when not playing
    TapeRecord = 4,
};

/** The console's tape states (-stat/tape/state). */
enum TapeState : int
{
    TapeStateStop = 0,
    TapeStatePlayPause = 1,
    TapeStatePlay = 2,
    TapeStateRecordPause = 3,
    TapeStateRecord = 4,
    TapeStateForward = 5,
    TapeStateRewind = 6,
};

/** What a command does in a tape state: the state to send (-1 none) or a track step (-1
    previous, 1 next, 0 none). */
struct TapeStep
{
    int sendState = -1;
    int trackStep = 0;
};
TapeStep tapeStep (int command, int state);

/** Computes the next tape state from `console`'s current one and sends it when it differs;
    while recording only stop and the record pause toggle are accepted. */
void recorderTransport (Croot& console, int command);

/** -action/playtrack := -1 / 1, sent at once (also when the value did not change). */
void recorderPreviousTrack (Croot& console);
void recorderNextTrack (Croot& console);

/** The cassette deck's keys, left to right. */
enum DeckKey : int
{
    DeckStop = 0,
    DeckPlay = 1,
    DeckPause = 2,
    DeckRewind = 3,
    DeckForward = 4,
    DeckRecord = 5,
};

/** The state a deck key sends in `state`, -1 none: rewind and forward wind only from play or
    pause, record starts from stop or record pause, pause toggles play and record with their
    pauses; while recording only stop and the pause toggle act. */
int deckKeyState (int key, int state);

/** Play of the selected file's button when it does not start a file: play toggles with its
    pause, nothing while recording. The state to send, -1 none. */
int playToggleState (int state);
