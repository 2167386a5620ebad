// The defaults that reach the link, the show store and the installed dialog steps, on the
// process's trees and show manager.
#include "controls/pages/PageActions.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "link/ConsoleCommands.h"
#include "link/OscSub.h"
#include "link/RecorderTransport.h"
#include "link/TalkbackSwitch.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ConsoleModels.h"
#include "model/startup/ModelStartup.h"
#include "store/ChannelPreset.h"
#include "store/Cfilestore.h"
#include "store/ConsoleShowCommands.h"
#include "store/EntryFiles.h"
#include "store/Preset.h"

void PageActions::subscribeMeterBank (int bank) { ::subscribeMeterBank (bank); }

void PageActions::useMeterBank (int bank) { ::useMeterBank (bank); }

void PageActions::endMeterBank (int bank) { ::endMeterBank (bank); }

const MeterBankTable& PageActions::meterBanks() { return gMeterBanks; }

void PageActions::sendNodeNow (Cparam& param) { ::sendNodeNow (&param); }

int PageActions::consoleModel() { return gConsoleModel.load(); }

void PageActions::setConsoleModel (int model)
{
    if (model >= 0 && model < consoleModelCount)
        gConsoleModel = model;
}

Preset* PageActions::getShowManager() { return gPreset; }

Cfilestore& PageActions::showFileStore()
{
    auto* shows = getShowManager();
    return shows != nullptr && shows->fileStore != nullptr ? *shows->fileStore : theFileStore();
}

void PageActions::saveConsoleAsScene()
{
    auto* console = consoleTree();
    auto* shows = getShowManager();
    if (console != nullptr && shows != nullptr)
        saveConsoleStateAsScene (*console, *shows);
}

std::optional<LibrarySlots> PageActions::librarySlots()
{
    if (auto* console = consoleTree())
        return LibrarySlots (*console, showFileStore());
    return std::nullopt;
}

Cnode* PageActions::entryCopyBuffer (bool scene)
{
    return scene ? static_cast<Cnode*> (gSceneCopyBuffer) : static_cast<Cnode*> (gSnippetCopyBuffer);
}

void PageActions::cardRecorderTransport (int command)
{
    if (auto recorder = cardRecorder())
        recorder->transport (command);
}

std::optional<CardRecorder> PageActions::cardRecorder()
{
    if (auto* console = consoleTree())
        return CardRecorder (*console, localTree());
    return std::nullopt;
}

void PageActions::tapeRecorderTransport (int command)
{
    if (auto* console = consoleTree())
        recorderTransport (*console, command);
}

void PageActions::talk (int key, bool pressed)
{
    if (auto* console = consoleTree())
        setTalkbackFromButton (*console, key, pressed);
}

void PageActions::stepShow (int command)
{
    auto* console = consoleTree();
    auto* local = localTree();
    if (console != nullptr && local != nullptr)
        showControlStep (*console, *local, command);
}

bool PageActions::copyChannelPreset (int strip)
{
    auto* console = consoleTree();
    return console != nullptr && copyChannelToBuffer (*console, strip);
}

int PageActions::ask (const Question& question) { return askQuestion (question.title, question.message, question.buttons); }

Croot* PageActions::consoleTree() { return gConsoleRoot; }

Clocal* PageActions::localTree() { return gLocalRoot; }
