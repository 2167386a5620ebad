// What the user-control engine asks of the rest of the program: direct sends, the recorders'
// commands, show recalls, the clock and the control surface's encoder display. The default
// reaches the link, the show commands and the recording card's commands on the trees the engine
// hands in (its own); tests pass a recorder.
#pragma once

#include <cstdint>

class Clocal;
class Cparam;
class Croot;

class UserControlServices
{
public:
    virtual ~UserControlServices() = default;

    /** Sends a parameter at once, "/-" paths included (the queue never sends those). */
    virtual void sendNow (Cparam& param);
    /** Asks the console's USB recorder for tape state 0..6. */
    virtual void sendTapeState (int state);

    // Show recalls on the console (store/ConsoleShowCommands).
    virtual void loadScene (Croot& console, Clocal& local, int index);
    virtual void loadSnippet (Croot& console, Clocal& local, int index);
    virtual void loadCue (Croot& console, Clocal& local, int cue);

    // The SD-card recorder (link/CardRecorder); marker and session numbers are 1-based.
    virtual void addMarker (Croot& console, Clocal& local);
    virtual void previousMarker (Croot& console, Clocal& local);
    virtual void nextMarker (Croot& console, Clocal& local);
    virtual void locateMarker (Croot& console, Clocal& local, int marker);
    virtual void selectSession (Croot& console, Clocal& local, int session);

    virtual uint32_t now();

    /** Shows encoder 0..3 of the console's current set on the control surface (null: none). */
    virtual void showUserEncoder (int encoder, Cparam* target) { (void) encoder; (void) target; }
};
