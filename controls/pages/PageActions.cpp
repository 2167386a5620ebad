// The defaults that reach the link, the show store and the installed dialog steps.
#include "controls/pages/PageActions.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "link/ConsoleCommands.h"
#include "link/OscSub.h"
#include "link/RecorderTransport.h"
#include "link/TalkbackSwitch.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ConsoleModels.h"
#include "model/startup/ModelStartup.h"
#include "store/ChannelPreset.h"
#include "store/ConsoleShowCommands.h"

void PageActions::subscribeMeterBank (int bank) { ::subscribeMeterBank (bank); }

void PageActions::useMeterBank (int bank) { ::useMeterBank (bank); }

void PageActions::endMeterBank (int bank) { ::endMeterBank (bank); }

void PageActions::sendNodeNow (Cparam& param) { ::sendNodeNow (&param); }

int PageActions::consoleModel() { return gConsoleModel.load(); }

void PageActions::setConsoleModel (int model)
{
    if (model >= 0 && model < consoleModelCount)
        gConsoleModel = model;
}

Cnode* PageActions::entryCopyBuffer (bool scene)
{
    return scene ? static_cast<Cnode*> (gSceneCopyBuffer) : static_cast<Cnode*> (gSnippetCopyBuffer);
}

void PageActions::tapeRecorderTransport (int command) { recorderTransport (command); }

void PageActions::talk (int key, bool pressed) { setTalkbackFromButton (key, pressed); }

void PageActions::stepShow (int command) { showControlStep (command); }

bool PageActions::copyChannelPreset (int strip) { return copyChannelToBuffer (strip); }

int PageActions::ask (const Question& question) { return askQuestion (question.title, question.message, question.buttons); }
