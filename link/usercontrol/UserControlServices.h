// What the user-control engine asks of the rest of the program: direct sends, the recorders'
// commands, show recalls, the clock and the control surface's encoder display. The default
// reaches the link, the show commands and the recording card's commands; tests pass a recorder.
#pragma once

#include <cstdint>

class Cparam;

class UserControlServices
{
public:
    virtual ~UserControlServices() = default;

    /** Sends a parameter at once, "/-" paths included (the queue never sends those). */
    virtual void sendNow (Cparam& param);
    /** Asks the console's USB recorder for tape state 0..6. */
    virtual void sendTapeState (int state);

    virtual void loadScene (int index);
    virtual void loadSnippet (int index);
    virtual void loadCue (int cue);

    // The SD-card recorder (link/CardRecorder); marker and session numbers are 1-based.
    virtual void addMarker();
    virtual void previousMarker();
    virtual void nextMarker();
    virtual void locateMarker (int marker);
    virtual void selectSession (int session);

    virtual uint32_t now();

    /** Shows encoder 0..3 of the console's current set on the control surface (null: none). */
    virtual void showUserEncoder (int encoder, Cparam* target) { (void) encoder; (void) target; }
};
