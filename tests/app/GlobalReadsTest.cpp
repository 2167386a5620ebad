// The process-wide objects read outside app/, which wires them, whatever they are named, and
// the commands the pages call that read one on their behalf.
//
// What counts as a process-wide object: every variable a header declares extern (`gConsoleRoot`,
// `consoleContextSeam`), every mutable variable at namespace scope of a source file and every
// static data member of a class (read in its own file), and every mutable function-local static
// (`theFileStore()::store`, read by its function, which hands it out). Constants are left out, and
// so is what is thread_local (one per thread).
//
// What counts as a read: a file that names such an object outside its definition reads it. A
// function or method of platform/, model/, store/ or link/ whose body reads one, or calls such a
// function, is a door: a page-folder file (surface/ channel/ effects/ show/ setup/ meters/ and
// controls/) that calls a door reads what the door reaches. A seam's objects are doors too: a
// call of a method of a seam's interface reaches the methods that override it (the objects
// installed behind the seam), and a read of a seam of functions reaches the functions it falls
// back to or is given; and whoever reads a seam reaches the trees its objects hold (a data
// member of a tree's type in a class deriving from the seam's interface, or in the class a seam
// of functions hands out), whether a method reads them or not. A helper of controls/ is a door
// for the trees it reaches (its other reads stay its own file's). A few objects are the model's and the program's plumbing that
// every layer passes through by design (where change records go, the string locks, the clock,
// the user's dialogs and notices...): they make no door (`plumbing`).
//
// Each file outside app/ that reads an object is on the list below with what it reads: an
// object it names itself, and (a page folder's file) each door it reaches objects through with
// those objects, so that a new route to an object a file already reads is a new entry too. A
// file that reads one not on its line fails, and so does a line naming one its file no longer
// reads: the list only shrinks. A page folder never reaches the trees, the show manager, the
// program's file store, the copy buffers or the meter banks through a door, whatever the list
// says: the pages hand the commands what they act on, and only app/ hands them the process's own.
//
// How it reads the sources, and so what it cannot see: comments and the insides of strings are
// blanked; a template's head written on the line of its definition is set aside; definitions
// are found by their indentation (a namespace's or a class's contents are indented as its first
// line is); a call is a name followed by "(" that no type name precedes, and a declaration of a
// variable ("Type name (...)", "Type name { ... }", "Type name;") calls Type's constructor. A
// call is resolved by its name and how it is made: a qualified call to that class's method, a
// call on an object to the methods of that name of every class its file can see (through its
// includes) and, for a seam's interface, of every class deriving from it, an unqualified call to
// its own class's method, else to a free function of that name its file can see. So it
// over-reaches where two classes share a method name, and it cannot see a call through a pointer
// to a function nor a virtual call to an override of a class that is no seam's interface; a
// seam's objects are the classes deriving from its interface and the functions named where it is
// defined or installed (`seam.install (name)`), not an object put in by another way; a tree
// such an object holds inside another member is not seen, nor a constructor run by other means
// than a declaration or a call of its class's name (`std::make_unique<Type>`), nor a destructor;
// a macro that expands to a read is not seen either.
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace global_reads_test
{
const char* const headlessFolders[] = { "platform", "model", "store", "link" };
const char* const pageFolders[] = { "controls", "surface", "channel", "effects", "show", "setup", "meters" };

// The model's and the program's plumbing: reaching one of these makes no door.
const char* const plumbing[] = {
    "changeSinkSeam", "postsInFlight", "droppedRecords", // where a parameter's change record goes (every write)
    "stringLockOf()::stripes",                         // the locks a string parameter's text is copied under
    "depth", "waitingForClose()::waiting",             // the message thread's delivery batch
    "messageMailbox()::mailbox",                       // what waits for the message thread
    "gNodeCount", "emptyPath",                         // the nodes' own bookkeeping
    "gTextParseLock",                                  // one node-text block applied at a time
    "requestMutex", "waitingRequests",                 // the node requests a re-typed effect unit makes
    "clockSeam",                                       // the clock
    "fileDialogStepsSeam", "gLastFilePath", "lastFolder()::folder", // the user's file choosers and where they start
    "fileNoticesSeam", "heldBack", "heldBackLock",     // the notices of damaged or unwritten files
};

// What a page folder never reaches through a door.
const char* const trees[] = { "gConsoleRoot",    "gLocalRoot",         "gPreset",        "theFileStore()::store",
                              "gSceneCopyBuffer", "gSnippetCopyBuffer", "gCueCopyBuffer", "gChannelPresetBuffer",
                              "gMeterBanks",     "gConsoleModel" };

// The files outside app/ that read a process-wide object, directly or through a door, and which.
const std::map<std::string, std::string> allowed = {
    { "channel/ChannelEq.cpp", "applyEqInitText[consoleContextSeam]" },
    { "controls/binding/ParamBinding.cpp", "waitingForBatch()::waiting" },
    { "controls/curves/CeqCurve.cpp", "frequencyRemainder" },
    { "controls/meters/gMeter.cpp", "isConsoleLinkConnected[consoleConnectedSeam]" },
    { "controls/pages/MadeRows.h", "madeRowsOf()::made" },
    { "controls/pages/PageActions.cpp", "CardRecorder::transport[gOscCom,gUdpConnection,gUdpSendLock]"
                                        " recorderTransport[gOscCom,gUdpConnection,gUdpSendLock]"
                                        " setTalkbackFromButton[gOscCom,gUdpConnection,gUdpSendLock]"
                                        " showControlStep[consoleContextSeam,consoleShowLinkSeam,gOscCom,gStateBuffer,gStateTime,gUdpConnection,gUdpSendLock]" },
    { "controls/pages/RowTexts.cpp", "keepRowText()::lock keepRowText()::texts" },
    { "controls/popups/ChannelPresetPopups.cpp", "loadSceneFileDialog[consoleConnectedSeam,consoleContextSeam,consoleShowLinkSeam,gOscCom,gStateBuffer,gStateTime,gUploadBuffer,gUploadLength,lastReport]"
                                                 " recallChannelPreset[consoleContextSeam]" },
    { "controls/popups/PopupPanel.cpp", "lastSerial openBoxes()::boxes" },
    { "controls/popups/WindowListSelect.cpp", "isConsoleLinkConnected[consoleConnectedSeam]" },
    { "controls/sliders/mFader.cpp", "isConsoleLinkConnected[consoleConnectedSeam]" },
    { "controls/windowsystem/WindowPlacement.cpp", "placing" },
    { "effects/Cfxinfobox.cpp", "loadEffectsPreset[consoleContextSeam]" },
    { "link/CmessageQueue.cpp", "gConsoleRoot gMessageQueue" },
    { "link/ConnectionLife.cpp", "gConsoleRoot gLocalRoot gOscCom gOscSub gUdpConnection" },
    { "link/ConsoleCommands.cpp", "gOscCom gRequestBuffer gRequestLock gRequestPending gUdpConnection" },
    { "link/LinkModel.cpp", "gConsoleRoot gLocalRoot" },
    { "link/LinkQueueServices.cpp", "gOscCom" },
    { "link/LinkShowCommands.cpp", "linkShowCommands()::link" },
    { "link/MessageMailbox.cpp", "messageMailbox()::mailbox" },
    { "link/OscCom.cpp", "consoleConnectedSeam consoleShowLinkSeam gRequestLock gRequestPending gStatusReplyActive gUdpConnection"
                         " gUdpSendLock noHandlers noWindow soloSwitchSenderSeam" },
    { "link/OscSub.cpp", "gConsoleRoot gLocalRoot gMeterBankAims gOscCom gOscSub gRequestLock gSubscriptionCount gSubscriptionLock"
                         " gSubscriptionTime noUserInterface tickDemands" },
    { "link/OscTransfer.cpp", "gConsoleRoot gLocalRoot gOscCom gRequestLock gRequestPending gSyncProgressCount gUploadBuffer"
                              " gUploadLength" },
    { "link/ReceivedFence.cpp", "receivedFence()::fence" },
    { "link/SubscriptionReplies.cpp", "gLocalRoot gMeterBanks gOscSub" },
    { "link/UdpConnection.cpp", "gConsoleAddress gOscCom gUdpConnection gUdpSendLock" },
    { "link/midi/AssignmentDisplay.cpp", "gConsoleRoot" },
    { "link/midi/ControlSurface.cpp", "gConsoleRoot gLocalRoot" },
    { "link/midi/MidiSurface.cpp", "surfaceFeedbackSeam" },
    { "link/midi/SurfaceInput.cpp", "gConsoleRoot gLocalRoot" },
    { "link/midi/SurfaceLayout.cpp", "gConsoleRoot" },
    { "link/seams/ReplyHandlers.cpp", "gConsoleRoot" },
    { "meters/CardAlerts.cpp", "CardRecorder::clearAlert[gOscCom,gUdpConnection,gUdpSendLock]"
                               " CardRecorder::transport[gOscCom,gUdpConnection,gUdpSendLock]" },
    { "meters/KvliveControl.cpp", "CardRecorder::addMarker[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::deleteMarker[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::deleteSession[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::locateMarker[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::saveMarker[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::seek[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::seekTo[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::selectSession[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::setPosition[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " CardRecorder::transport[gOscCom,gUdpConnection,gUdpSendLock]" },
    { "meters/KvliveControl.h", "CardRecorder::seekTo[gOscCom,gUdpConnection,gUdpSendLock] TickDemand::TickDemand[tickDemands]" },
    { "meters/MeterBankTables.cpp", "keepRows()::tables" },
    { "meters/RecordControl.cpp", "formatSubscribe[gOscCom,gSubscriptionCount,gSubscriptionLock,gSubscriptionTime,gUdpConnection,gUdpSendLock]"
                                  " recorderNextTrack[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " recorderPreviousTrack[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " sendTapeState[gOscCom,gUdpConnection,gUdpSendLock]"
                                  " unsubscribeSlot[gOscCom,gSubscriptionCount,gSubscriptionLock,gSubscriptionTime,gUdpConnection,gUdpSendLock]" },
    { "model/console/Croot.cpp", "gConsoleRoot headampControlsSeam" },
    { "model/core/ChangeRecord.cpp", "changeSinkSeam droppedRecords postsInFlight" },
    { "model/core/Cnode.cpp", "emptyPath gNodeCount" },
    { "model/core/Cparam.cpp", "stringLockOf()::stripes" },
    { "model/core/DeliveryBatch.cpp", "depth waitingForClose()::waiting" },
    { "model/core/NodeRequests.cpp", "requestMutex waitingRequests" },
    { "model/core/NodeTextReader.cpp", "gTextParseLock" },
    { "model/routing/HeadampLookup.cpp", "gConsoleRoot" },
    { "model/seams/ConsoleConnection.cpp", "soloSwitchSenderSeam" },
    { "model/seams/ConsoleConnection.h", "consoleConnectedSeam" },
    { "model/seams/ConsoleContext.cpp", "programContext" },
    { "model/seams/ConsoleContext.h", "consoleContextSeam" },
    { "model/seams/ConsoleShowLink.cpp", "absentLink" },
    { "model/seams/ConsoleShowLink.h", "consoleShowLinkSeam" },
    { "model/seams/FileNotices.cpp", "toStandardError" },
    { "model/seams/FileNotices.h", "fileNoticesSeam" },
    { "model/seams/HeadampControls.cpp", "headampControlsSeam" },
    { "model/seams/SurfaceFeedback.cpp", "silentSurface" },
    { "model/seams/SurfaceFeedback.h", "surfaceFeedbackSeam" },
    { "model/startup/ConsoleSnapshot.cpp", "gConsoleTreeDump gStateBuffer gStateTime stateBufferAllocated" },
    { "model/startup/ModelStartup.cpp", "gConsoleModel gConsoleRoot gCueCopyBuffer gLocalRoot gSceneCopyBuffer gSnippetCopyBuffer"
                                        " settingsFolder" },
    { "model/startup/SettingsFiles.cpp", "heldBack heldBackLock" },
    { "platform/Clock.cpp", "clockSeam" },
    { "setup/ConnectPage.cpp", "gConnectPage" },
    { "setup/ConnectPageActions.cpp", "isConsoleConnected[gOscCom] sendAddressOnly[gOscCom,gUdpConnection,gUdpSendLock]"
                                      " sendXinfoProbes[gUdpConnection]"
                                      " setConsoleAddress[gConsoleAddress,gUdpConnection,gUdpSendLock]" },
    { "setup/ConnectPageSync.cpp", "isConsoleConnected[gOscCom] sendConsoleClock[gOscCom,gUdpConnection,gUdpSendLock]" },
    { "setup/MixerSetup.cpp", "isConsoleConnected[gOscCom] loadInitResource[consoleContextSeam]"
                              " saveConsoleSnapshot[gStateBuffer,gStateTime] sendConsoleClock[gOscCom,gUdpConnection,gUdpSendLock]" },
    { "setup/SetupModule.cpp", "gConnectPage" },
    { "setup/routing/RoutDelay.cpp", "rows()::kept" },
    { "show/CuePage.cpp", "importShowDialog[consoleContextSeam]" },
    { "show/EntryPage.cpp", "isConsoleLinkConnected[consoleConnectedSeam]"
                            " loadSceneFileDialog[consoleConnectedSeam,consoleContextSeam,consoleShowLinkSeam,gOscCom,gStateBuffer,gStateTime,gUploadBuffer,gUploadLength,lastReport]" },
    { "show/LibraryAes50Page.cpp", "isConsoleLinkConnected[consoleConnectedSeam]"
                                   " loadMonitorPreset[consoleConnectedSeam,consoleContextSeam,consoleShowLinkSeam,gOscCom,gStateBuffer,gStateTime,gUploadBuffer,gUploadLength,lastReport]" },
    { "show/LibraryPageFamily.cpp", "recallChannelPreset[consoleContextSeam]" },
    { "show/ShowWay.cpp", "Cfilestore::recallScene[consoleConnectedSeam,consoleContextSeam,consoleShowLinkSeam,gOscCom,gStateBuffer,gStateTime,gUploadBuffer,gUploadLength,lastReport]"
                          " Cfilestore::recallSnippet[consoleConnectedSeam,consoleContextSeam,consoleShowLinkSeam,gOscCom,gUploadBuffer,gUploadLength,lastReport]"
                          " ConsoleShowLink::isConnected[consoleConnectedSeam] LinkShowCommands::isConnected[gOscCom]"
                          " addCueOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " captureSnippet[gSnippetScopeFlags] consoleShowLink[consoleShowLinkSeam]"
                          " copyCueOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " copySceneOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " copySnippetOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " deleteCueOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " deleteSceneOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " deleteSnippetOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " loadCueOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " loadSceneOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " loadSnippetOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " recallCueOffline[consoleConnectedSeam,consoleContextSeam,consoleShowLinkSeam,gOscCom,gStateBuffer,gStateTime,gUploadBuffer,gUploadLength,lastReport]"
                          " renameCueOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " renameSceneOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " renameSnippetOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " saveSceneOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                          " saveSnippetOnConsole[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]" },
    { "store/BootFile.cpp", "gLastFilePath" },
    { "store/Cfilestore.cpp", "theFileStore()::store" },
    { "store/CfilestoreRecall.cpp", "gSnippetScopeFlags lastReport" },
    { "store/EntryFiles.cpp", "gLastFilePath" },
    { "store/FileDialogSteps.cpp", "nobodyAsked" },
    { "store/FileDialogSteps.h", "fileDialogStepsSeam" },
    { "store/FileDialogs.cpp", "gLastFilePath lastFolder()::folder" },
    { "store/LibraryFiles.cpp", "gLastFilePath" },
    { "store/LibrarySlots.cpp", "gLastFilePath" },
    { "store/ModelFiles.cpp", "gConsoleRoot gLocalRoot modelStore" },
    { "store/ShowExport.cpp", "emptyScratchShow()::pristine emptyScratchShow()::scratch gLastFilePath" },
    { "store/SnippetCapture.cpp", "gSnippetScopeFlags" },
    { "surface/ChannelMixer.cpp", "loadBankPreset[consoleContextSeam]" },
    { "surface/ChannelSection.cpp", "isConsoleConnected[gOscCom]" },
    { "surface/ChannelStrip.cpp", "pressSoloSwitch[gOscCom,gUdpConnection,gUdpSendLock,soloSwitchSenderSeam]" },
    { "surface/MainSection.cpp", "getSurfaceFeedback[surfaceFeedbackSeam] isConsoleLinkConnected[consoleConnectedSeam]" },
    { "surface/MainSectionDisplays.cpp", "isConsoleLinkConnected[consoleConnectedSeam]" },
    { "surface/UserAssigns.cpp", "UserControlEngine::pressUserButton[consoleConnectedSeam,consoleShowLinkSeam,gOscCom,gUdpConnection,gUdpSendLock]"
                                 " getSurfaceFeedback[surfaceFeedbackSeam]" },
};

/** The text with comments and the insides of string and character literals blanked, lines kept. */
std::string code (const std::string& text)
{
    std::string out;
    out.reserve (text.size());
    for (size_t i = 0; i < text.size();)
    {
        if (text.compare (i, 2, "//") == 0)
        {
            while (i < text.size() && text[i] != '\n')
                ++i;
        }
        else if (text.compare (i, 2, "/*") == 0)
        {
            const auto end = text.find ("*/", i + 2);
            const auto stop = end == std::string::npos ? text.size() : end + 2;
            for (; i < stop; ++i)
                if (text[i] == '\n')
                    out += '\n';
        }
        else if (text[i] == '"' || text[i] == '\'')
        {
            const char quote = text[i];
            out += quote;
            ++i;
            while (i < text.size() && text[i] != quote && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
            out += quote;
            ++i;
        }
        else
            out += text[i++];
    }
    return out;
}

bool isNameChar (char c) { return juce::CharacterFunctions::isLetterOrDigit (c) || c == '_'; }

/** The identifiers of a text with the offset each begins at. */
std::vector<std::pair<std::string, size_t>> namesIn (const std::string& text)
{
    std::vector<std::pair<std::string, size_t>> names;
    for (size_t i = 0; i < text.size();)
    {
        if (! isNameChar (text[i]))
        {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && isNameChar (text[i]))
            ++i;
        if (! juce::CharacterFunctions::isDigit (text[start]))
            names.emplace_back (text.substr (start, i - start), start);
    }
    return names;
}

std::set<std::string> wordsOf (const std::string& text)
{
    std::set<std::string> words;
    for (const auto& [word, at] : namesIn (text))
        words.insert (word);
    return words;
}

/** The entries of a line of the list, blank-separated: an object the file names itself
    ("theFileStore()::store"), or a door with the objects the file reaches through it
    ("recallCueOffline[gOscCom,gUploadBuffer]"), an entry "object@door" each. */
std::set<std::string> entriesOf (const std::string& text)
{
    std::set<std::string> entries;
    for (const auto& token : juce::StringArray::fromTokens (text, " ", ""))
    {
        const auto open = token.indexOfChar ('[');
        if (open < 0 || ! token.endsWithChar (']'))
        {
            if (token.isNotEmpty())
                entries.insert (token.toStdString());
            continue;
        }
        const auto door = token.substring (0, open);
        for (const auto& object : juce::StringArray::fromTokens (token.substring (open + 1, token.length() - 1), ",", ""))
            entries.insert ((object + "@" + door).toStdString());
    }
    return entries;
}

bool startsWith (const std::string& text, const char* start) { return text.rfind (start, 0) == 0; }

std::string trimmed (const std::string& text)
{
    const auto first = text.find_first_not_of (" \t");
    if (first == std::string::npos)
        return {};
    return text.substr (first, text.find_last_not_of (" \t") - first + 1);
}

size_t indentOf (const std::string& line) { return line.find_first_not_of (' '); }

/** The first "(" not inside a template's arguments ("std::function<void()>& f()" has its
    parameters at the second). */
size_t parenOutsideTemplates (const std::string& text)
{
    int angles = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '<')
            ++angles;
        else if (text[i] == '>' && angles > 0)
            --angles;
        else if (text[i] == '(' && angles == 0)
            return i;
        else if (text[i] == '{' || text[i] == ';')
            break;
    }
    return std::string::npos;
}

/** The (qualified) name just before a declaration's parameters ("bool Foo::bar " gives "Foo::bar"). */
std::string nameBefore (const std::string& beforeParen)
{
    const size_t end = beforeParen.find_last_not_of (' ');
    if (end == std::string::npos)
        return {};
    size_t begin = end + 1;
    while (begin > 0 && (isNameChar (beforeParen[begin - 1]) || beforeParen[begin - 1] == ':' || beforeParen[begin - 1] == '~'))
        --begin;
    return beforeParen.substr (begin, end + 1 - begin);
}

std::string unqualified (const std::string& name)
{
    const auto colon = name.rfind ("::");
    return colon == std::string::npos ? name : name.substr (colon + 2);
}

/** The classes a class head names after its single ':' ("struct A : public B, private C<D>"
    gives B and C), each by its last name. */
std::set<std::string> baseClasses (const std::string& head)
{
    size_t colon = std::string::npos;
    for (size_t i = 0; i < head.size(); ++i)
        if (head[i] == ':')
        {
            if (i + 1 < head.size() && head[i + 1] == ':')
                ++i;
            else
            {
                colon = i;
                break;
            }
        }
    std::set<std::string> bases;
    if (colon == std::string::npos)
        return bases;
    std::string part;
    int angles = 0;
    auto take = [&] {
        if (const auto names = namesIn (part); ! names.empty())
            bases.insert (names.back().first);
        part.clear();
    };
    for (char c : head.substr (colon + 1))
    {
        angles += c == '<' ? 1 : (c == '>' ? -1 : 0);
        if (angles == 0 && c == ',')
            take();
        else if (angles == 0 && c != '>')
            part += c;
    }
    take();
    return bases;
}

/** A definition at file scope: the line begins in column 0 with its type, and the name (after
    any array size) is followed by '=', '{' or ';' with no call before it. */
bool isDefinition (const std::string& line, const std::string& name, size_t at)
{
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line.compare (0, 6, "return") == 0)
        return false;
    if (line.substr (0, at).find_first_of ("(=;") != std::string::npos || at == 0)
        return false;
    size_t after = at + name.size();
    while (after < line.size() && line[after] == ' ')
        ++after;
    if (after < line.size() && line[after] == '[')
        after = line.find (']', after) == std::string::npos ? line.size() : line.find (']', after) + 1;
    while (after < line.size() && line[after] == ' ')
        ++after;
    return after < line.size() && (line[after] == '=' || line[after] == '{' || line[after] == ';');
}

/** The name a declaration of a variable declares (its last identifier before any array size,
    initialiser or end), or empty when it is a constant, a thread's own, or no variable. */
std::string declaredVariable (const std::string& head)
{
    std::string declaration;
    int angles = 0; // a template's arguments ("InstalledSeam<const ...>") say nothing of the variable
    for (char c : head.substr (0, head.find_first_of ("={;")))
    {
        angles += c == '<' ? 1 : (c == '>' ? -1 : 0);
        if (angles == 0 && c != '>')
            declaration += c;
    }
    if (declaration.find ('(') != std::string::npos)
        return {};
    const auto words = wordsOf (declaration);
    for (const char* constant : { "const", "constexpr", "thread_local", "using", "typedef", "friend", "return", "enum", "class", "struct",
                                  "union", "namespace", "template", "operator", "static_assert" })
        if (words.count (constant) > 0)
            return {};
    if (const auto bracket = declaration.find ('['); bracket != std::string::npos)
        declaration.erase (bracket);
    const auto names = namesIn (declaration);
    return names.size() >= 2 ? names.back().first : std::string();
}

/** The type a declaration of a variable names, by its last name and without its template's
    arguments ("extern std::atomic<int> gConsoleModel" gives "atomic"), or empty. */
std::string declaredType (const std::string& head)
{
    std::string declaration;
    int angles = 0;
    for (char c : head.substr (0, head.find_first_of ("={;[")))
    {
        angles += c == '<' ? 1 : (c == '>' ? -1 : 0);
        if (angles == 0 && c != '>')
            declaration += c;
    }
    const auto names = namesIn (declaration);
    return names.size() >= 2 && declaration.find ('(') == std::string::npos ? names[names.size() - 2].first : std::string();
}

/** Every name the type of a declared data member is made of, its template's arguments too
    ("std::unique_ptr<Croot> tree" gives std, unique_ptr and Croot), or none when the
    declaration declares no data member. */
std::set<std::string> memberTypeNames (const std::string& head)
{
    const auto declaration = head.substr (0, head.find_first_of ("={;["));
    if (declaration.find ('(') != std::string::npos)
        return {};
    auto names = namesIn (declaration);
    for (const auto& [name, at] : names)
        for (const char* keyword : { "using", "typedef", "friend", "enum", "class", "struct", "union", "namespace", "template", "operator",
                                     "static_assert", "return", "static" })
            if (name == keyword)
                return {};
    if (names.size() < 2)
        return {};
    names.pop_back();
    std::set<std::string> types;
    for (const auto& [name, at] : names)
        types.insert (name);
    return types;
}

struct Source
{
    std::string path;
    std::string folder;
    std::vector<std::string> lines; // code only
    std::vector<std::string> includes;
    bool isHeader = false;
};

/** A function or method defined in the sources. */
struct Definition
{
    const Source* source = nullptr;
    std::string owner; // its class; empty for a free function
    std::string name;
    bool fileLocal = false; // static or in an anonymous namespace: callable from its file only
    size_t first = 0, last = 0; // its lines
    std::set<std::string> reads;
    std::set<std::string> reaches; // what it reads, or a door it calls reaches, but plumbing
};

bool isOneOf (const std::string& folder, const char* const* folders, size_t count)
{
    return std::find_if (folders, folders + count, [&] (const char* f) { return folder == f; }) != folders + count;
}

bool isHeadless (const Source& s) { return isOneOf (s.folder, headlessFolders, std::size (headlessFolders)); }
bool isPageFolder (const Source& s) { return isOneOf (s.folder, pageFolders, std::size (pageFolders)); }

class Sources
{
public:
    /** The program's sources. */
    Sources()
    {
        const juce::File root (ZENTA_SOURCE_DIR);
        for (const char* folder : { "platform", "model", "store", "link", "controls", "surface", "channel", "effects", "show", "setup",
                                    "meters", "app" })
            for (const auto& entry : juce::RangedDirectoryIterator (root.getChildFile (folder), true, "*.h;*.cpp"))
                add (entry.getFile().getRelativePathFrom (root).replaceCharacter ('\\', '/').toStdString(), entry.getFile().loadFileAsString());
        read();
    }

    /** Sources given as texts by their paths (a test's own small program). */
    explicit Sources (const std::map<std::string, std::string>& files)
    {
        for (const auto& [path, text] : files)
            add (path, text);
        read();
    }

    void add (const std::string& path, const juce::String& text)
    {
        Source s;
        s.path = path;
        s.folder = path.substr (0, path.find ('/'));
        s.isHeader = juce::String (s.path).endsWith (".h");
        for (const auto& line : juce::StringArray::fromLines (text))
            if (line.trimStart().startsWith ("#include \""))
                s.includes.push_back (line.fromFirstOccurrenceOf ("\"", false, false).upToFirstOccurrenceOf ("\"", false, false).toStdString());
        juce::StringArray lines;
        lines.addLines (code (text.toStdString()));
        for (const auto& line : lines)
            s.lines.push_back (withoutTemplateHead (line.toStdString()));
        all.push_back (std::move (s));
    }

    /** A template written on one line ("template <typename T> void f (T t) { ... }") without
        its head, at the line's indentation, so the definition after it is read as any other;
        a line holding the head alone is left as it is (the scan passes it by). */
    static std::string withoutTemplateHead (const std::string& line)
    {
        const auto indent = line.find_first_not_of (' ');
        if (indent == std::string::npos || line.compare (indent, 8, "template") != 0)
            return line;
        const auto open = line.find ('<', indent);
        if (open == std::string::npos)
            return line;
        int angles = 0;
        for (size_t i = open; i < line.size(); ++i)
            if ((angles += line[i] == '<' ? 1 : (line[i] == '>' ? -1 : 0)) == 0)
            {
                const auto rest = trimmed (line.substr (i + 1));
                return rest.empty() ? line : line.substr (0, indent) + rest;
            }
        return line;
    }

    void read()
    {
        for (const auto& s : all)
            byPath[s.path] = &s;
        for (const auto& s : all)
            scan (s, 0, s.lines.size(), 0, {}, false);
        findExterns();
        findSeams();
        findLocalStatics();
        indexHeaderNames();
    }

    std::vector<Source> all;
    std::map<std::string, const Source*> byPath;
    std::vector<Definition> definitions;
    std::set<std::string> externs;                              // read anywhere
    std::map<std::string, std::set<std::string>> fileVariables; // by file: read in it alone
    std::map<std::string, std::set<std::string>> classFiles;    // the files that hold a class's body
    std::map<std::string, std::set<std::string>> basesOf;       // a class's direct bases, by their last name
    std::map<std::string, std::set<std::string>> memberNames;   // the methods a class declares or defines
    std::map<std::string, std::string> seamTypes;               // a seam's interface: the T of InstalledSeam<T>
    std::map<std::string, std::set<std::string>> seamObjects;   // what a seam falls back to or is given (a name each)
    std::map<std::string, std::string> objectTypes;             // a process-wide object's type ("gConsoleRoot": "Croot")
    std::map<std::string, std::set<std::string>> memberTypes;   // the names a class's data members' types are made of
    std::map<std::string, std::string> functionResults;         // a function type's result: "using S = T*();" gives T

    /** The classes whose objects a seam holds: those deriving from its interface, or (a seam
        of functions) the one its function hands out. */
    std::set<std::string> seamObjectClasses (const std::string& seam) const
    {
        std::set<std::string> found;
        const auto type = seamTypes.find (seam);
        if (type == seamTypes.end())
            return found;
        for (const auto& [name, bases] : basesOf)
            if (name != type->second && derivesFrom (name, type->second))
                found.insert (name);
        if (auto result = functionResults.find (type->second); result != functionResults.end())
            found.insert (result->second);
        return found;
    }

    /** `name` is `base` or derives from it, however far down. */
    bool derivesFrom (const std::string& name, const std::string& base) const
    {
        std::set<std::string> seen;
        std::vector<std::string> next { name };
        while (! next.empty())
        {
            const auto at = next.back();
            next.pop_back();
            if (at == base)
                return true;
            if (auto found = basesOf.find (at); found != basesOf.end())
                for (const auto& b : found->second)
                    if (seen.insert (b).second)
                        next.push_back (b);
        }
        return false;
    }

    /** A file sees a class when it holds its body or includes a file that does. */
    bool canSeeClass (const std::string& path, const std::string& name)
    {
        const auto& holders = classFiles[name];
        const auto& closure = closureOf (path);
        return std::any_of (holders.begin(), holders.end(), [&] (const std::string& h) { return h == path || closure.count (h) > 0; });
    }

    /** The files a file includes, directly or not. */
    const std::set<std::string>& closureOf (const std::string& path)
    {
        auto found = closures.find (path);
        if (found != closures.end())
            return found->second;
        std::set<std::string> seen;
        std::vector<std::string> next { path };
        while (! next.empty())
        {
            const auto at = next.back();
            next.pop_back();
            if (auto s = byPath.find (at); s != byPath.end())
                for (const auto& included : s->second->includes)
                    if (byPath.count (included) > 0 && seen.insert (included).second)
                        next.push_back (included);
        }
        return closures[path] = std::move (seen);
    }

    /** A file can call a definition of another file when it includes what declares it. */
    bool canSee (const std::string& path, const Definition& d)
    {
        if (d.source->path == path)
            return true;
        if (d.fileLocal)
            return false;
        const auto& closure = closureOf (path);
        if (d.source->isHeader && closure.count (d.source->path) > 0)
            return true;
        const auto& holders = d.owner.empty() ? headersNaming[d.name] : classFiles[d.owner];
        return std::any_of (holders.begin(), holders.end(), [&] (const std::string& h) { return closure.count (h) > 0; });
    }

    std::string lineText (const Definition& d) const
    {
        std::string text;
        for (size_t i = d.first; i <= d.last; ++i)
            text += d.source->lines[i] + "\n";
        return text;
    }

private:
    std::map<std::string, std::set<std::string>> closures;
    std::map<std::string, std::set<std::string>> headersNaming;

    /** How far the contents of a block (lines first..last) are indented: a namespace's or a
        class's contents are where their first line is, whatever the house style says. */
    size_t innerIndent (const Source& s, size_t first, size_t last, size_t otherwise) const
    {
        for (size_t i = first; i < last && i < s.lines.size(); ++i)
        {
            const auto text = trimmed (s.lines[i]);
            if (text.empty() || text[0] == '#' || text == "{" || text == "}" || text == "};" || startsWith (text, "public:")
                || startsWith (text, "private:") || startsWith (text, "protected:"))
                continue;
            return indentOf (s.lines[i]);
        }
        return otherwise;
    }

    /** Where the statement or block starting at line `first` ends, and whether it has a body. */
    std::pair<size_t, bool> blockEnd (const Source& s, size_t first) const
    {
        int braces = 0, parens = 0;
        for (size_t i = first; i < s.lines.size(); ++i)
            for (char c : s.lines[i])
            {
                if (c == '(')
                    ++parens;
                else if (c == ')')
                    --parens;
                else if (c == ';' && braces == 0 && parens == 0)
                    return { i, false };
                else if (c == '{')
                    ++braces;
                else if (c == '}' && --braces == 0)
                    return { i, true };
            }
        return { s.lines.size() - 1, false };
    }

    void scan (const Source& s, size_t start, size_t stop, size_t indent, const std::string& owner, bool local)
    {
        for (size_t i = start; i < stop;)
        {
            const auto& line = s.lines[i];
            const auto text = trimmed (line);
            if (text.empty() || indentOf (line) != indent || text[0] == '#' || text == "{" || text == "}" || text == "};"
                || startsWith (text, "public:") || startsWith (text, "private:") || startsWith (text, "protected:")
                || startsWith (text, "using ") || startsWith (text, "template") || startsWith (text, "friend "))
            {
                ++i;
                continue;
            }
            const auto [end, hasBody] = blockEnd (s, i);
            std::string head;
            for (size_t j = i; j <= end; ++j)
                head += s.lines[j] + " ";
            const auto next = end + 1;
            const auto words = namesIn (text);
            const auto first = words.empty() ? std::string() : words[0].first;
            const auto brace = head.find ('{'), paren = parenOutsideTemplates (head);
            if (! owner.empty() && paren != std::string::npos && paren < brace)
                memberNames[owner].insert (unqualified (nameBefore (head.substr (0, paren))));

            if (first == "namespace")
            {
                if (hasBody && head.find ('=') > brace)
                    scan (s, i + 1, end, innerIndent (s, i + 1, end, indent), owner, local || words.size() == 1);
            }
            else if ((first == "class" || first == "struct" || first == "union") && hasBody && (paren == std::string::npos || brace < paren))
            {
                const auto& name = words.size() > 1 && words[1].first != "alignas" ? words[1].first : std::string();
                classFiles[name].insert (s.path);
                basesOf[name] = baseClasses (head.substr (0, brace));
                scan (s, i + 1, end, innerIndent (s, i + 1, end, indent + 4), name, local);
            }
            else if (first == "enum" || first == "typedef")
            {
            }
            else if (hasBody && paren != std::string::npos && paren < brace && head.substr (0, paren).find ('=') == std::string::npos)
                addDefinition (s, head.substr (0, paren), i, end, owner, local, text);
            else if (owner.empty() && ! s.isHeader && first != "extern")
            {
                if (const auto name = declaredVariable (head); ! name.empty())
                    fileVariables[s.path].insert (name);
            }
            else if (! owner.empty() && first == "static")
            {
                if (const auto name = declaredVariable (head); ! name.empty())
                    fileVariables[s.path].insert (name);
            }
            else if (! owner.empty())
            {
                const auto types = memberTypeNames (head);
                memberTypes[owner].insert (types.begin(), types.end());
            }
            i = next;
        }
    }

    void addDefinition (const Source& s, const std::string& beforeParen, size_t first, size_t last, const std::string& owner, bool local,
                        const std::string& text)
    {
        const auto qualified = nameBefore (beforeParen);
        if (qualified.empty())
            return;
        const auto lastColon = qualified.rfind ("::");
        Definition d;
        d.source = &s;
        d.name = lastColon == std::string::npos ? qualified : qualified.substr (lastColon + 2);
        if (d.name.empty() || d.name == "if" || d.name == "while" || d.name == "for" || d.name == "switch" || d.name == "catch"
            || d.name == "return" || d.name == "sizeof" || d.name == "decltype" || d.name == "static_assert" || d.name == "noexcept")
            return;
        if (lastColon != std::string::npos)
        {
            const auto qualifier = qualified.substr (0, lastColon);
            const auto previous = qualifier.rfind ("::");
            d.owner = previous == std::string::npos ? qualifier : qualifier.substr (previous + 2);
        }
        else
            d.owner = owner;
        d.fileLocal = ! s.isHeader && d.owner.empty() && lastColon == std::string::npos && (local || startsWith (text, "static "));
        d.first = first;
        d.last = last;
        definitions.push_back (std::move (d));
    }

    void findExterns()
    {
        for (const auto& s : all)
        {
            if (! s.isHeader)
                continue;
            for (const auto& line : s.lines)
            {
                const auto text = trimmed (line);
                if (! startsWith (text, "extern ") || startsWith (text, "extern \""))
                    continue;
                if (const auto name = declaredVariable (text.substr (7)); ! name.empty())
                {
                    externs.insert (name);
                    objectTypes[name] = declaredType (text.substr (7));
                }
            }
        }
        for (auto& [path, names] : fileVariables)
            for (const auto& name : externs)
                names.erase (name);
    }

    /** Every process-wide seam (`extern InstalledSeam<T> name`), its interface and what it is
        made with or given: the fallback in its definition's braces, the argument of each
        `name.install (...)`, wherever that is written. */
    void findSeams()
    {
        for (const auto& s : all)
            for (const auto& line : s.lines)
            {
                const auto text = trimmed (line);
                if (s.isHeader && startsWith (text, "extern InstalledSeam<"))
                {
                    const auto open = text.find ('<');
                    int angles = 0;
                    size_t close = open;
                    for (; close < text.size(); ++close)
                        if ((angles += text[close] == '<' ? 1 : (text[close] == '>' ? -1 : 0)) == 0)
                            break;
                    // The interface's own name: "const std::atomic<uint8_t>" is an "atomic".
                    std::string type;
                    int depth = 0;
                    for (char c : text.substr (open + 1, close - open - 1))
                        if ((depth += c == '<' ? 1 : (c == '>' ? -1 : 0)) == 0 && c != '>')
                            type += c;
                    if (const auto name = declaredVariable (text.substr (7)); ! name.empty())
                        if (const auto names = namesIn (type); ! names.empty())
                            seamTypes[name] = names.back().first;
                }
            }
        // A function type's result: the last name before its parameters.
        for (const auto& s : all)
            for (const auto& line : s.lines)
                if (const auto text = trimmed (line); startsWith (text, "using ") && text.find ('=') != std::string::npos)
                {
                    const auto equals = text.find ('=');
                    const auto paren = text.find ('(', equals);
                    const auto alias = namesIn (text.substr (0, equals));
                    const auto result = namesIn (text.substr (equals + 1, paren == std::string::npos ? 0 : paren - equals - 1));
                    if (alias.size() == 2 && ! result.empty())
                        functionResults[alias.back().first] = result.back().first;
                }
        auto bare = [] (const std::string& text) {
            const auto t = trimmed (text);
            return ! t.empty() && std::all_of (t.begin(), t.end(), isNameChar) ? t : std::string();
        };
        for (const auto& s : all)
            for (const auto& line : s.lines)
                for (const auto& [seam, type] : seamTypes)
                {
                    if (const auto at = line.find (seam + ".install ("); at != std::string::npos)
                    {
                        const auto from = at + seam.size() + 10;
                        if (const auto object = bare (line.substr (from, line.find (')', from) - from)); ! object.empty())
                            seamObjects[seam].insert (object);
                    }
                    if (line.find ("InstalledSeam<") != std::string::npos)
                        if (const auto at = line.find (" " + seam + " {"); at != std::string::npos)
                        {
                            const auto from = at + seam.size() + 3;
                            if (const auto object = bare (line.substr (from, line.find ('}', from) - from)); ! object.empty())
                                seamObjects[seam].insert (object);
                        }
                }
    }

    /** A mutable static in a function's body: the function hands out a process-wide object. */
    void findLocalStatics()
    {
        for (auto& d : definitions)
            for (size_t i = d.first + 1; i <= d.last; ++i)
            {
                const auto text = trimmed (d.source->lines[i]);
                if (startsWith (text, "static ") && ! startsWith (text, "static_"))
                    if (const auto name = declaredVariable (text); ! name.empty())
                    {
                        d.reads.insert (d.name + "()::" + name);
                        objectTypes[d.name + "()::" + name] = declaredType (text);
                    }
            }
    }

    void indexHeaderNames()
    {
        for (const auto& s : all)
            if (s.isHeader)
                for (const auto& line : s.lines)
                    for (const auto& [name, at] : namesIn (line))
                        headersNaming[name].insert (s.path);
    }
};

/** The process-wide objects a line names (but where it defines or declares them). */
void readsOfLine (Sources& sources, const Source& s, const std::string& line, std::set<std::string>& reads)
{
    if (trimmed (line).rfind ("extern ", 0) == 0)
        return;
    const auto& local = sources.fileVariables[s.path];
    for (const auto& [name, at] : namesIn (line))
        if ((sources.externs.count (name) > 0 || local.count (name) > 0) && ! isDefinition (line, name, at))
        {
            // A static data member's own declaration is no read.
            const auto text = trimmed (line);
            if (local.count (name) > 0 && text.rfind ("static ", 0) == 0 && line.find ('=') > at && line.find ('(') > at)
                continue;
            reads.insert (name);
        }
}

struct Call
{
    std::string qualifier; // "::" calls: the class or namespace before it
    std::string how;       // "::", "." (also "->"), "" for an unqualified call, "new" for a constructor
    std::string name;      // the constructor's: its class
};

/** The calls in a text: a name followed by "(", unless a type name (or "*" or "&" after one)
    stands before it, which makes it a declaration; and the constructor a declaration of a
    variable runs ("Type name (...)", "Type name { ... }", "Type name;"). */
std::vector<Call> callsIn (const std::string& text)
{
    static const std::set<std::string> callWords { "return", "else", "throw", "new", "case", "do", "and", "or", "not", "co_return", "co_await" };
    std::vector<Call> calls;
    const auto names = namesIn (text);
    for (size_t n = 0; n < names.size(); ++n)
    {
        const auto& [name, at] = names[n];
        auto after = at + name.size();
        while (after < text.size() && text[after] == ' ')
            ++after;
        if (after >= text.size() || (text[after] != '(' && text[after] != '{' && text[after] != ';'))
            continue;
        auto before = at;
        while (before > 0 && text[before - 1] == ' ')
            --before;
        const bool typeBefore = before >= 1 && isNameChar (text[before - 1]) && n > 0 && callWords.count (names[n - 1].first) == 0;
        if (typeBefore)
            calls.push_back ({ {}, "new", names[n - 1].first }); // a variable of that type is made
        if (text[after] != '(')
            continue;
        Call call { {}, {}, name };
        if (before >= 2 && text.compare (before - 2, 2, "::") == 0)
        {
            call.how = "::";
            if (n > 0)
                call.qualifier = names[n - 1].first;
        }
        else if ((before >= 1 && text[before - 1] == '.') || (before >= 2 && text.compare (before - 2, 2, "->") == 0))
            call.how = ".";
        else
        {
            if (before >= 1 && (text[before - 1] == '*' || text[before - 1] == '&') && ! (before >= 2 && text[before - 2] == '&')
                && before >= 2 && (isNameChar (text[before - 2]) || text[before - 2] == '>'))
                continue; // "Type* name (" declares
            if (before >= 1 && text[before - 1] == '>')
                continue;
            if (typeBefore)
                continue;
        }
        calls.push_back (call);
    }
    return calls;
}

bool isDoorSource (const Source& s) { return isHeadless (s) || s.folder == "controls"; }

class Doors
{
public:
    explicit Doors (Sources& s) : sources (s)
    {
        for (size_t i = 0; i < sources.definitions.size(); ++i)
        {
            auto& d = sources.definitions[i];
            byName[d.name].push_back (i);
            if (! d.owner.empty())
                classes.insert (d.owner);
        }
        for (const char* p : plumbing)
            plumb.insert (p);
        for (const char* t : trees)
            treeNames.insert (t);
        findHeldTrees();
        for (auto& d : sources.definitions)
        {
            if (! isDoorSource (*d.source))
                continue;
            for (size_t i = d.first; i <= d.last; ++i)
                readsOfLine (sources, *d.source, d.source->lines[i], d.reads);
            for (const auto& r : d.reads)
            {
                if (passes (d, r))
                    d.reaches.insert (r);
                // Whoever reaches a seam reaches what its objects hold.
                if (auto held = heldTrees.find (r); held != heldTrees.end() && plumb.count (r) == 0)
                    d.reaches.insert (held->second.begin(), held->second.end());
            }
        }
        // A door's reach passes to whatever calls it, until nothing more is learnt. A seam's
        // objects are doors too: a call of a method of the seam's interface reaches the
        // overrides of that method, and a read of a seam of functions reaches the functions
        // it falls back to or is given.
        std::vector<std::vector<size_t>> callees (sources.definitions.size());
        for (size_t i = 0; i < sources.definitions.size(); ++i)
        {
            const auto& d = sources.definitions[i];
            if (! isDoorSource (*d.source))
                continue;
            for (const auto& call : callsIn (sources.lineText (d)))
                for (auto c : resolve (d.source->path, d.owner, call))
                    if (c != i)
                        callees[i].push_back (c);
            for (const auto& r : d.reads)
                for (auto c : seamFunctions (r))
                    if (c != i)
                        callees[i].push_back (c);
        }
        for (bool learnt = true; learnt;)
        {
            learnt = false;
            for (size_t i = 0; i < callees.size(); ++i)
                for (auto c : callees[i])
                    for (const auto& r : sources.definitions[c].reaches)
                        if (passes (sources.definitions[i], r))
                            learnt = sources.definitions[i].reaches.insert (r).second || learnt;
        }
    }

    /** The definitions of the doors' folders a call from a file (in a method of `owner`, or
        none) may reach. */
    std::vector<size_t> resolve (const std::string& path, const std::string& owner, const Call& call)
    {
        std::vector<size_t> found;
        const auto named = byName.find (call.name);
        if (named == byName.end())
            return found;
        auto add = [&] (auto&& accept) {
            for (auto i : named->second)
                if (accept (sources.definitions[i]))
                    found.push_back (i);
        };
        if (call.how == "new")
            add ([&] (const Definition& d) { return d.owner == call.name && d.name == call.name && sources.canSee (path, d); });
        else if (call.how == "::")
        {
            if (call.qualifier == "std" || call.qualifier == "juce")
                return found;
            if (classes.count (call.qualifier) > 0)
                add ([&] (const Definition& d) { return d.owner == call.qualifier; });
            else
                add ([&] (const Definition& d) { return d.owner.empty() && sources.canSee (path, d); });
        }
        else if (call.how == ".")
        {
            add ([&] (const Definition& d) { return ! d.owner.empty() && sources.canSee (path, d); });
            // Through a seam: the objects behind its interface answer the call.
            for (const auto& [seam, type] : sources.seamTypes)
                if (plumb.count (seam) == 0 && sources.memberNames[type].count (call.name) > 0 && sources.canSeeClass (path, type))
                    add ([&] (const Definition& d) { return ! d.owner.empty() && d.owner != type && sources.derivesFrom (d.owner, type); });
        }
        else
        {
            if (! owner.empty())
            {
                add ([&] (const Definition& d) { return d.owner == owner; });
                if (found.empty())
                    add ([&] (const Definition& d) { return ! d.owner.empty() && sources.canSee (path, d); });
            }
            if (found.empty())
                add ([&] (const Definition& d) { return d.owner.empty() && d.source->path == path; });
            if (found.empty())
                add ([&] (const Definition& d) { return d.owner.empty() && sources.canSee (path, d); });
        }
        found.erase (std::remove_if (found.begin(), found.end(), [&] (size_t i) { return ! isDoorSource (*sources.definitions[i].source); }),
                     found.end());
        std::sort (found.begin(), found.end());
        found.erase (std::unique (found.begin(), found.end()), found.end());
        return found;
    }

    /** The routes a page-folder file reads by: each object it reaches through the doors it
        calls, with every door that reaches it ("Class::method") and the door's file. */
    std::map<std::string, std::map<std::string, std::string>> reachedBy (const Source& s)
    {
        std::map<std::string, std::map<std::string, std::string>> reached;
        std::vector<bool> inDefinition (s.lines.size());
        auto look = [&] (const std::string& text, const std::string& owner) {
            for (const auto& call : callsIn (text))
                for (auto c : resolve (s.path, owner, call))
                {
                    const auto& door = sources.definitions[c];
                    for (const auto& r : door.reaches)
                        reached[r].emplace (nameOf (door), door.source->path);
                }
        };
        for (const auto& d : sources.definitions)
            if (d.source == &s)
            {
                look (sources.lineText (d), d.owner);
                for (size_t i = d.first; i <= d.last; ++i)
                    inDefinition[i] = true;
            }
        std::string rest;
        for (size_t i = 0; i < s.lines.size(); ++i)
            if (! inDefinition[i])
                rest += s.lines[i] + "\n";
        look (rest, {});
        return reached;
    }

    static std::string nameOf (const Definition& d) { return d.owner.empty() ? d.name : d.owner + "::" + d.name; }

private:
    Sources& sources;
    std::map<std::string, std::vector<size_t>> byName;
    std::set<std::string> classes;
    std::set<std::string> plumb;
    std::set<std::string> treeNames;
    std::map<std::string, std::set<std::string>> heldTrees; // by seam

    /** The trees each seam's objects hold: a data member of a tree's type (a class of the
        sources) in a class deriving from the seam's interface or handed out by its function. */
    void findHeldTrees()
    {
        std::map<std::string, std::string> treeOfType;
        for (const auto& tree : treeNames)
            if (auto type = sources.objectTypes.find (tree); type != sources.objectTypes.end() && sources.classFiles.count (type->second) > 0)
                treeOfType[type->second] = tree;
        for (const auto& [seam, type] : sources.seamTypes)
            for (const auto& holder : sources.seamObjectClasses (seam))
                for (const auto& member : sources.memberTypes[holder])
                    if (auto tree = treeOfType.find (member); tree != treeOfType.end())
                        heldTrees[seam].insert (tree->second);
    }

    /** What a door passes on: all but the plumbing; a controls/ helper, only the trees. */
    bool passes (const Definition& d, const std::string& object) const
    {
        if (plumb.count (object) > 0)
            return false;
        return isHeadless (*d.source) || treeNames.count (object) > 0;
    }

    /** The free functions of the doors' folders a seam of functions falls back to or is given. */
    std::vector<size_t> seamFunctions (const std::string& seam)
    {
        std::vector<size_t> found;
        if (plumb.count (seam) > 0)
            return found;
        if (auto objects = sources.seamObjects.find (seam); objects != sources.seamObjects.end())
            for (const auto& object : objects->second)
                if (auto named = byName.find (object); named != byName.end())
                    for (auto i : named->second)
                        if (sources.definitions[i].owner.empty() && isDoorSource (*sources.definitions[i].source))
                            found.push_back (i);
        return found;
    }
};

/** Each file outside app/ and what it reads: an object it names itself ("gOscCom"), or one it
    reaches through a door, named with the door ("gOscCom@sendParam"): a new route to an object
    a file already reads is a new entry, not one the list already holds. */
using ReadsByFile = std::map<std::string, std::map<std::string, std::string>>; // file, entry, how

struct Analysis
{
    Analysis() { find(); }
    explicit Analysis (const std::map<std::string, std::string>& files) : sources (files) { find(); }

    void find()
    {
        for (const auto& s : sources.all)
        {
            if (s.folder == "app")
                continue;
            std::set<std::string> direct;
            for (const auto& line : s.lines)
                readsOfLine (sources, s, line, direct);
            for (const auto& d : sources.definitions)
                if (d.source == &s)
                    for (const auto& r : d.reads)
                        if (r.find ("()::") != std::string::npos)
                            direct.insert (r);
            for (const auto& r : direct)
                reads[s.path][r] = "directly";
            if (isPageFolder (s))
                for (const auto& [r, doorNames] : doors.reachedBy (s))
                    for (const auto& [door, doorPath] : doorNames)
                        reads[s.path][r + "@" + door] = "through " + door + " (" + doorPath + ")";
        }
    }

    /** Each read the list does not hold, and each entry of the list no longer read. */
    std::string unlisted (const std::map<std::string, std::string>& list) const
    {
        std::string wrong;
        for (const auto& [path, names] : reads)
        {
            const auto listed = list.count (path) ? entriesOf (list.at (path)) : std::set<std::string> {};
            for (const auto& [entry, how] : names)
                if (! listed.count (entry))
                    wrong += path + " reads " + entry.substr (0, entry.find ('@')) + " " + how + ": hand it what it acts on instead\n";
        }
        for (const auto& [path, listedNames] : list)
            for (const auto& name : entriesOf (listedNames))
                if (! reads.count (path) || ! reads.at (path).count (name))
                    wrong += path + " no longer reads " + name + ": take it off the list\n";
        return wrong;
    }

    /** Each tree (a tree, show manager, file store, copy buffer or meter bank) a page folder's
        file reaches through a door, with the door, whatever the list says. */
    std::string treesThroughDoors() const
    {
        std::string wrong;
        for (const auto& [path, names] : reads)
            for (const auto& [entry, how] : names)
                if (const auto at = entry.find ('@'); at != std::string::npos)
                    for (const char* tree : trees)
                        if (entry.compare (0, at, tree) == 0 && at == std::strlen (tree))
                            wrong += path + " reads " + tree + " " + how + "\n";
        return wrong;
    }

    Sources sources;
    Doors doors { sources };
    ReadsByFile reads; // every file outside app/ and its entries
};

Analysis& analysis()
{
    static Analysis once;
    return once;
}
} // namespace global_reads_test

TEST (GlobalReads, TheScanFindsTheObjectsAndTheDoorsItKnows)
{
    using namespace global_reads_test;
    auto& a = analysis();
    for (const char* known : { "gConsoleRoot", "gLocalRoot", "gPreset", "gMeterBanks", "gChannelPresetBuffer", "gOscCom", "consoleContextSeam" })
        EXPECT_TRUE (a.sources.externs.count (known)) << known << " is not found as a process-wide object: the scan no longer reads the headers right";
    EXPECT_TRUE (a.reads["store/Cfilestore.cpp"].count ("theFileStore()::store")) << "a function-local static handed out is not seen";
    EXPECT_TRUE (a.reads["model/seams/ConsoleContext.h"].count ("consoleContextSeam")) << "a seam read by its accessor is not seen";
    auto reachOf = [&] (const char* name) {
        std::set<std::string> all;
        for (const auto& d : a.sources.definitions)
            if (d.name == name && isHeadless (*d.source))
                all.insert (d.reaches.begin(), d.reaches.end());
        return all;
    };
    EXPECT_TRUE (reachOf ("findModelParam").count ("gConsoleRoot")) << "a direct read is not seen";
    EXPECT_TRUE (reachOf ("applyTextLine").count ("consoleContextSeam")) << "a read through a seam's accessor is not seen";
    EXPECT_TRUE (reachOf ("isConsoleLinkConnected").count ("consoleConnectedSeam")) << "a seam of a template type is not seen";
    EXPECT_TRUE (reachOf ("recallCueOffline").count ("gStateBuffer")) << "a read through calls is not seen";
    EXPECT_TRUE (reachOf ("deliverRecallText").count ("gUploadBuffer")) << "the object behind a seam's interface is not seen";
    EXPECT_FALSE (reachOf ("findHeadampControls").count ("gConsoleRoot")) << "a preamp's head amplifier is looked up in its own tree";
    EXPECT_FALSE (reachOf ("consoleContext").count ("gLocalRoot")) << "the console context holds a tree";
    EXPECT_FALSE (reachOf ("setValue").count ("changeSinkSeam")) << "the plumbing makes no door";
}

// A small program of the scan's own, one route of each kind a page may take to a tree: the
// scan must see each, with the door it goes through, and fail a page that takes one.
TEST (GlobalReads, EveryKindOfRouteIsSeenWithItsDoor)
{
    using namespace global_reads_test;
    Analysis a ({
        { "model/Trees.h", "class Croot\n{\npublic:\n    int strips = 0;\n};\nclass Clocal\n{\npublic:\n    int midi = 0;\n};\nclass CLink;\n"
                           "extern Croot* gConsoleRoot;\nextern Clocal* gLocalRoot;\nextern CLink* gOscCom;\n" },
        // A seam whose installed object reads a tree.
        { "model/seams/Answer.h", "#include \"platform/InstalledSeam.h\"\n"
                                  "class Answer\n{\npublic:\n    virtual ~Answer() = default;\n    virtual int answer() { return 0; }\n};\n"
                                  "extern InstalledSeam<Answer> answerSeam;\n"
                                  "inline Answer& theAnswer() { return answerSeam.get(); }\n" },
        { "model/seams/Answer.cpp", "#include \"model/seams/Answer.h\"\n#include \"model/Trees.h\"\n"
                                    "class TreeAnswer : public Answer\n{\npublic:\n    int answer() override { return gConsoleRoot != nullptr; }\n};\n"
                                    "TreeAnswer treeAnswer;\nconstinit InstalledSeam<Answer> answerSeam { treeAnswer };\n" },
        // A seam given a function that reads a tree.
        { "model/seams/Lookup.h", "#include \"platform/InstalledSeam.h\"\n"
                                  "using Lookup = bool (int n);\nextern InstalledSeam<Lookup> lookupSeam;\nbool lookUp (int n);\n" },
        { "model/seams/Lookup.cpp", "#include \"model/seams/Lookup.h\"\n"
                                    "bool noLookup (int) { return false; }\nconstinit InstalledSeam<Lookup> lookupSeam { noLookup };\n"
                                    "bool lookUp (int n) { return lookupSeam.get() (n); }\n" },
        { "model/Given.cpp", "#include \"model/seams/Lookup.h\"\n#include \"model/Trees.h\"\n"
                             "bool givenLookup (int n) { return gConsoleRoot != nullptr && n > 0; }\n"
                             "void wireLookup() { lookupSeam.install (givenLookup); }\n" },
        // A seam whose object holds a tree, read by none of its methods.
        { "model/seams/Held.h", "#include \"platform/InstalledSeam.h\"\n"
                                "class Held\n{\npublic:\n    virtual ~Held() = default;\n    virtual int value() { return 0; }\n};\n"
                                "extern InstalledSeam<Held> heldSeam;\ninline Held& held() { return heldSeam.get(); }\n" },
        { "model/seams/Held.cpp", "#include \"model/seams/Held.h\"\n#include \"model/Trees.h\"\n"
                                  "class TreeHeld : public Held\n{\npublic:\n    explicit TreeHeld (Croot& c) : console (c) {}\n"
                                  "    int value() override { return 1; }\n\nprivate:\n    Croot& console;\n};\n"
                                  "Held nothingHeld;\nconstinit InstalledSeam<Held> heldSeam { nothingHeld };\n" },
        // A seam of functions handing out an object that holds a tree.
        { "link/Engine.h", "#include \"platform/InstalledSeam.h\"\n#include \"model/Trees.h\"\n"
                           "class Engine\n{\npublic:\n    void press() {}\n\nprivate:\n    std::unique_ptr<Clocal> local;\n};\n"
                           "using EngineSource = Engine*();\nextern InstalledSeam<EngineSource> engineSeam;\n"
                           "inline Engine* installedEngine() { return engineSeam.get()(); }\n" },
        // A controls/ helper that reads a tree.
        { "controls/Helper.h", "class Clocal;\nClocal* localOfHelper();\n" },
        { "controls/Helper.cpp", "#include \"controls/Helper.h\"\n#include \"model/Trees.h\"\n"
                                 "Clocal* localOfHelper() { return gLocalRoot; }\n" },
        // Two doors to one object.
        { "link/Doors.h", "void firstDoor();\nvoid secondDoor();\n" },
        { "link/Doors.cpp", "#include \"link/Doors.h\"\n#include \"model/Trees.h\"\n"
                            "void firstDoor() { (void) gOscCom; }\nvoid secondDoor() { (void) gOscCom; }\n" },
        // A door defined in an indented namespace block.
        { "link/Indented.h", "namespace kept\n{\n    Croot* consoleOfKept();\n}\n" },
        { "link/Indented.cpp", "#include \"link/Indented.h\"\n#include \"model/Trees.h\"\n"
                               "namespace kept\n{\n    Croot* consoleOfKept() { return gConsoleRoot; }\n}\n" },
        // A door that is a template written on one line.
        { "link/Templated.h", "#include \"model/Trees.h\"\n"
                              "template <typename T> Croot* consoleOfTemplate (T) { return gConsoleRoot; }\n" },
        // Constructors that read a tree, run by declarations of a variable.
        { "link/Holders.h", "class Holder\n{\npublic:\n    Holder();\n};\n"
                            "class BracedHolder\n{\npublic:\n    explicit BracedHolder (int n);\n};\n"
                            "class CalledHolder\n{\npublic:\n    explicit CalledHolder (int n);\n};\n" },
        { "link/Holders.cpp", "#include \"link/Holders.h\"\n#include \"model/Trees.h\"\n"
                              "Holder::Holder() { (void) gOscCom; }\n"
                              "BracedHolder::BracedHolder (int n) { (void) n; (void) gLocalRoot; }\n"
                              "CalledHolder::CalledHolder (int n) { (void) n; (void) gConsoleRoot; }\n" },
        { "show/Page.cpp", "#include \"model/seams/Answer.h\"\n#include \"model/seams/Lookup.h\"\n#include \"model/seams/Held.h\"\n"
                           "#include \"link/Engine.h\"\n#include \"controls/Helper.h\"\n#include \"link/Doors.h\"\n"
                           "#include \"link/Indented.h\"\n#include \"link/Templated.h\"\n#include \"link/Holders.h\"\n"
                           "void shown()\n{\n    theAnswer().answer();\n    lookUp (1);\n    localOfHelper();\n    firstDoor();\n"
                           "    secondDoor();\n    kept::consoleOfKept();\n    held().value();\n    installedEngine()->press();\n"
                           "    consoleOfTemplate (2);\n    Holder holder;\n    BracedHolder braced { 3 };\n    CalledHolder called (4);\n}\n" },
    });
    const auto& page = a.reads["show/Page.cpp"];
    const auto failures = a.unlisted ({}) + a.treesThroughDoors();
    const struct
    {
        const char* route;
        const char* entry;
    } routes[] = {
        { "a read through a seam's object", "gConsoleRoot@TreeAnswer::answer" },
        { "a read through a function a seam is given", "gConsoleRoot@lookUp" },
        { "a tree a seam's object holds", "gConsoleRoot@held" },
        { "a tree the object a seam of functions hands out holds", "gLocalRoot@installedEngine" },
        { "a read through a controls/ helper", "gLocalRoot@localOfHelper" },
        { "a first route to an object", "gOscCom@firstDoor" },
        { "a second route to the same object", "gOscCom@secondDoor" },
        { "a read through a door in an indented namespace", "gConsoleRoot@consoleOfKept" },
        { "a read through a template written on one line", "gConsoleRoot@consoleOfTemplate" },
        { "a read through a constructor a declaration runs", "gOscCom@Holder::Holder" },
        { "a read through a constructor a declaration with braces runs", "gLocalRoot@BracedHolder::BracedHolder" },
        { "a read through a constructor a declaration with arguments runs", "gConsoleRoot@CalledHolder::CalledHolder" },
    };
    for (const auto& r : routes)
    {
        EXPECT_TRUE (page.count (r.entry)) << r.route << " is not seen as " << r.entry;
        const std::string entry (r.entry);
        const auto object = entry.substr (0, entry.find ('@')), door = entry.substr (entry.find ('@') + 1);
        EXPECT_NE (failures.find ("show/Page.cpp reads " + object + " through " + door + " ("), std::string::npos)
            << r.route << " fails neither the list nor the trees' check:\n" << failures;
    }
    const auto trees = a.treesThroughDoors();
    for (const char* tree : { "gConsoleRoot@held", "gLocalRoot@installedEngine", "gLocalRoot@localOfHelper" })
    {
        const std::string entry (tree);
        const auto object = entry.substr (0, entry.find ('@')), door = entry.substr (entry.find ('@') + 1);
        EXPECT_NE (trees.find ("show/Page.cpp reads " + object + " through " + door + " ("), std::string::npos)
            << entry << " is not a tree a page reaches through a door:\n" << trees;
    }
}

TEST (GlobalReads, OutsideAppOnlyTheListedFilesReadProcessWideObjects)
{
    using namespace global_reads_test;
    const auto wrong = analysis().unlisted (allowed);
    EXPECT_TRUE (wrong.empty()) << wrong;
}

TEST (GlobalReads, NoPageFolderCallsACommandThatReadsAProcessWideTree)
{
    using namespace global_reads_test;
    const auto wrong = analysis().treesThroughDoors();
    EXPECT_TRUE (wrong.empty()) << wrong;
}
