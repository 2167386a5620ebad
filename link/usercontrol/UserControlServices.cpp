/*
 * Gives each engine service its default meaning by passing the call on to the program's own
 * function for it: direct sends, the tape state, the console's show recalls and the platform's
 * millisecond counter. The recording card's commands build a CardRecorder on the trees handed in
 * for that one call and run a single command on it, so no recorder outlives the call.
 */
#include "link/usercontrol/UserControlServices.h"

#include "link/CardRecorder.h"
#include "link/ConsoleCommands.h"
#include "platform/Clock.h"
#include "store/ConsoleShowCommands.h"

void UserControlServices::sendNow (Cparam& param) { sendNodeNow (&param); }
// The global qualifier picks the free function of the same name; without it the call would name
// this member and call itself again.
void UserControlServices::sendTapeState (int state) { ::sendTapeState (state); }
void UserControlServices::loadScene (Croot& console, Clocal& local, int index) { loadSceneOnConsole (console, &local, index); }
// The local tree is taken but not passed on, because the snippet recall is given only the console.
void UserControlServices::loadSnippet (Croot& console, Clocal&, int index) { loadSnippetOnConsole (console, index); }
void UserControlServices::loadCue (Croot& console, Clocal& local, int cue) { loadCueOnConsole (console, &local, cue); }
uint32_t UserControlServices::now() { return platform::millisecondCounter(); }

// The recording card's commands are the ones its page, the main section and the keyboard use.
void UserControlServices::addMarker (Croot& console, Clocal& local) { CardRecorder (console, &local).addMarker(); }
void UserControlServices::previousMarker (Croot& console, Clocal& local) { CardRecorder (console, &local).previousMarker(); }
void UserControlServices::nextMarker (Croot& console, Clocal& local) { CardRecorder (console, &local).nextMarker(); }

void UserControlServices::locateMarker (Croot& console, Clocal& local, int marker)
{
    CardRecorder (console, &local).locateMarker (marker);
}

void UserControlServices::selectSession (Croot& console, Clocal& local, int session)
{
    CardRecorder (console, &local).selectSession (session);
}
