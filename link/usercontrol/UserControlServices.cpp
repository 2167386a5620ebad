#include "link/usercontrol/UserControlServices.h"

#include "link/ConsoleCommands.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/settings/Cstate.h"
#include "platform/Clock.h"
#include "show/store/ConsoleShowCommands.h"

namespace
{
bool recorderBusy()
{
    const auto* urec = gConsoleRoot != nullptr && gConsoleRoot->stat != nullptr ? gConsoleRoot->stat->urec : nullptr;
    const int state = urec != nullptr && urec->state != nullptr ? urec->state->getValue() : 0;
    return state == 2 || state == 3; // playing or recording
}
} // namespace

void UserControlServices::sendNow (Cparam& param) { sendNodeNow (&param); }
void UserControlServices::sendTapeState (int state) { ::sendTapeState (state); }
void UserControlServices::loadScene (int index) { loadSceneOnConsole (index); }
void UserControlServices::loadSnippet (int index) { loadSnippetOnConsole (index); }
void UserControlServices::loadCue (int cue) { loadCueOnConsole (cue); }
uint32_t UserControlServices::now() { return platform::millisecondCounter(); }

void UserControlServices::addMarker()
{
    if (auto* action = gConsoleRoot != nullptr ? gConsoleRoot->action : nullptr; action != nullptr && action->addmarker != nullptr)
    {
        action->addmarker->setValue (1);
        sendNow (*action->addmarker);
    }
}

void UserControlServices::locateMarker (int marker)
{
    auto* root = gConsoleRoot;
    if (root == nullptr || root->urec == nullptr || root->action == nullptr || gLocalRoot == nullptr)
        return;
    if (marker < 1 || marker > root->urec->markermax->getValue())
    {
        gLocalRoot->urec->marker->repostValue();
        return;
    }
    gLocalRoot->urec->marker->setValue (marker - 1);
    root->urec->markerpos->setValue (marker);
    root->action->selmarker->setValue (marker);
    sendNow (*root->action->selmarker);
}

void UserControlServices::selectSession (int session)
{
    auto* root = gConsoleRoot;
    if (root == nullptr || root->urec == nullptr || root->action == nullptr || gLocalRoot == nullptr)
        return;
    if (recorderBusy() || session < 1 || session > root->urec->sessionmax->getValue())
    {
        gLocalRoot->urec->session->repostValue();
        return;
    }
    root->action->selsession->setValue (session);
    sendNow (*root->action->selsession);
}
