#include "link/usercontrol/UserControlServices.h"

#include "link/CardRecorder.h"
#include "link/ConsoleCommands.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "platform/Clock.h"
#include "store/ConsoleShowCommands.h"

void UserControlServices::sendNow (Cparam& param) { sendNodeNow (&param); }
void UserControlServices::sendTapeState (int state) { ::sendTapeState (state); }
void UserControlServices::loadScene (int index) { loadSceneOnConsole (index); }
void UserControlServices::loadSnippet (int index) { loadSnippetOnConsole (index); }
void UserControlServices::loadCue (int cue) { loadCueOnConsole (cue); }
uint32_t UserControlServices::now() { return platform::millisecondCounter(); }

// The recording card's commands are the ones its page, the main section and the keyboard use,
// on the program's trees.
namespace
{
std::optional<CardRecorder> programCardRecorder()
{
    if (gConsoleRoot != nullptr)
        return CardRecorder (*gConsoleRoot, gLocalRoot);
    return std::nullopt;
}
} // namespace

void UserControlServices::addMarker()
{
    if (auto recorder = programCardRecorder())
        recorder->addMarker();
}

void UserControlServices::previousMarker()
{
    if (auto recorder = programCardRecorder())
        recorder->previousMarker();
}

void UserControlServices::nextMarker()
{
    if (auto recorder = programCardRecorder())
        recorder->nextMarker();
}

void UserControlServices::locateMarker (int marker)
{
    if (auto recorder = programCardRecorder())
        recorder->locateMarker (marker);
}

void UserControlServices::selectSession (int session)
{
    if (auto recorder = programCardRecorder())
        recorder->selectSession (session);
}
