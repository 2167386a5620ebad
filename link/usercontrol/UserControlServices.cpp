#include "link/usercontrol/UserControlServices.h"

#include "link/CardRecorder.h"
#include "link/ConsoleCommands.h"
#include "platform/Clock.h"
#include "store/ConsoleShowCommands.h"

void UserControlServices::sendNow (Cparam& param) { sendNodeNow (&param); }
void UserControlServices::sendTapeState (int state) { ::sendTapeState (state); }
void UserControlServices::loadScene (int index) { loadSceneOnConsole (index); }
void UserControlServices::loadSnippet (int index) { loadSnippetOnConsole (index); }
void UserControlServices::loadCue (int cue) { loadCueOnConsole (cue); }
uint32_t UserControlServices::now() { return platform::millisecondCounter(); }

// The recording card's commands are the ones its page, the main section and the keyboard use.
void UserControlServices::addMarker() { cardAddMarker(); }
void UserControlServices::previousMarker() { cardPreviousMarker(); }
void UserControlServices::nextMarker() { cardNextMarker(); }
void UserControlServices::locateMarker (int marker) { cardLocateMarker (marker); }
void UserControlServices::selectSession (int session) { cardSelectSession (session); }
