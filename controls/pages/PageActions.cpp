// The defaults that act on what a derived class hands in: the trees, the show manager, the copy
// buffers; the dialog steps answer the questions.
#include "controls/pages/PageActions.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "link/RecorderTransport.h"
#include "link/TalkbackSwitch.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/startup/ConsoleModels.h"
#include "store/ChannelPreset.h"
#include "store/Cfilestore.h"
#include "store/ConsoleShowCommands.h"
#include "store/EntryFiles.h"
#include "store/Preset.h"

const MeterBankTable& PageActions::meterBanks()
{
    // One empty table, built on the first call and shared by every instance that keeps this
    // default, so the pages' meters always have something to read.
    static const MeterBankTable silence {};
    return silence;
}

void PageActions::setConsoleModel (int newModel)
{
    // A model outside 0..consoleModelCount-1, such as -1, is dropped and the earlier model stays
    // in use.
    if (newModel >= 0 && newModel < consoleModelCount)
        modelInUse = newModel;
}

Cfilestore* PageActions::showFileStore()
{
    auto* shows = getShowManager();
    // Without a show manager there is no store, so the scene save and the library slots do
    // nothing.
    return shows != nullptr ? shows->fileStore : nullptr;
}

void PageActions::saveConsoleAsScene()
{
    auto* console = consoleTree();
    auto* store = showFileStore();
    // The argument true picks the scene buffer rather than the snippet one.
    auto* sceneCopy = entryCopyBuffer (true);
    // All three must exist; if any one is missing, the save is skipped without a word.
    if (console != nullptr && store != nullptr && sceneCopy != nullptr)
        saveConsoleStateAsScene (*console, *store, *sceneCopy);
}

std::optional<LibrarySlots> PageActions::librarySlots()
{
    auto* console = consoleTree();
    auto* store = showFileStore();
    // Both the console tree and the store are needed, so a console tree without a show manager
    // also gives nullopt.
    if (console != nullptr && store != nullptr)
        return LibrarySlots (*console, *store);
    return std::nullopt;
}

void PageActions::cardRecorderTransport (int command)
{
    // With no console tree cardRecorder gives nullopt, and the command is dropped.
    if (auto recorder = cardRecorder())
        recorder->transport (command);
}

std::optional<CardRecorder> PageActions::cardRecorder()
{
    // The local tree is passed on even when it is null; only the console tree is required.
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
    auto* buffer = channelPresetBuffer();
    // The check short-circuits, so a missing tree or buffer returns false, the same answer as a
    // copy that did not fit.
    return console != nullptr && buffer != nullptr && copyChannelToBuffer (*console, strip, *buffer);
}

// The question's title, message and buttons go to askQuestion, and the chosen button's index comes
// back unchanged.
int PageActions::ask (const Question& question) { return askQuestion (question.title, question.message, question.buttons); }
