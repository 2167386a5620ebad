// The process-wide globals (a mutable `g` name a header declares extern) read outside app/,
// which wires them: every source of the other folders scanned, comments and strings left out,
// against the list below. A file that reads a global not on its line fails, and so does a line
// naming a global its file no longer reads: the list only shrinks. Pages, sections and the
// headless commands they call take the trees, show manager and banks they act on (through
// PageActions); what is left here is the model's, the store's and the link's own wiring.
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace global_reads_test
{
const char* const scannedFolders[] = { "platform", "model", "store", "link", "controls", "surface",
                                       "channel",  "effects", "show", "setup", "meters", "app" };

// The files outside app/ that still read a global, and the globals each reads.
const std::map<std::string, std::string> allowed = {
    { "controls/pages/PageActions.cpp", "gConsoleModel gConsoleRoot gLocalRoot gMeterBanks gPreset gSceneCopyBuffer gSnippetCopyBuffer" },
    { "controls/sliders/EditorPreferences.cpp", "gConsoleRoot" },
    { "link/CmessageQueue.cpp", "gMessageQueue" },
    { "link/ConnectionLife.cpp", "gConsoleRoot gLocalRoot gOscCom gOscSub gUdpConnection" },
    { "link/ConsoleCommands.cpp", "gOscCom gRequestBuffer gRequestLock gRequestPending gUdpConnection" },
    { "link/LinkModel.cpp", "gConsoleRoot gLocalRoot" },
    { "link/LinkQueueServices.cpp", "gOscCom" },
    { "link/NodeSends.cpp", "gConsoleRoot gLocalRoot" },
    { "link/OscCom.cpp", "gRequestLock gRequestPending gStatusReplyActive gUdpConnection gUdpSendLock" },
    { "link/OscSub.cpp", "gConsoleRoot gLocalRoot gMeterBankAims gOscCom gOscSub gRequestLock gSubscriptionCount gSubscriptionLock gSubscriptionTime" },
    { "link/OscTransfer.cpp", "gConsoleRoot gLocalRoot gOscCom gRequestLock gRequestPending gSyncProgressCount gUploadBuffer gUploadLength" },
    { "link/SubscriptionReplies.cpp", "gLocalRoot gMeterBanks gOscSub" },
    { "link/UdpConnection.cpp", "gConsoleAddress gOscCom gUdpConnection gUdpSendLock" },
    { "link/midi/AssignmentDisplay.cpp", "gConsoleRoot" },
    { "link/midi/ControlSurface.cpp", "gConsoleRoot gLocalRoot" },
    { "link/midi/MidiSurface.cpp", "gConsoleRoot" },
    { "link/midi/SurfaceInput.cpp", "gConsoleRoot gLocalRoot" },
    { "link/midi/SurfaceLayout.cpp", "gConsoleRoot" },
    { "link/seams/ReplyHandlers.cpp", "gConsoleRoot" },
    { "link/usercontrol/UserControlServices.cpp", "gConsoleRoot gLocalRoot" },
    { "model/console/ConsoleParts.cpp", "gConsoleRoot" },
    { "model/console/Croot.cpp", "gConsoleRoot" },
    { "model/core/Cnode.cpp", "gNodeCount" },
    { "model/core/NodeTextReader.cpp", "gTextParseLock" },
    { "model/core/OscValueEncoding.cpp", "gConsoleRoot" },
    { "model/local/UserBankDefaults.cpp", "gConsoleRoot" },
    { "model/routing/Aes50Devices.cpp", "gConsoleRoot" },
    { "model/routing/Crouting.cpp", "gConsoleRoot" },
    { "model/routing/HeadampLookup.cpp", "gConsoleRoot" },
    { "model/rules/DcaSpillBank.cpp", "gConsoleRoot" },
    { "model/rules/MixerRules.cpp", "gConsoleRoot gLocalRoot" },
    { "model/rules/SoloRules.cpp", "gConsoleRoot gSoloSources" },
    { "model/rules/SpeakerGroups.cpp", "gConsoleRoot" },
    { "model/rules/StereoLink.cpp", "gConsoleRoot" },
    { "model/seams/ConsoleConnection.cpp", "gLocalRoot" },
    { "model/seams/ConsoleContext.cpp", "gConsoleRoot gLocalRoot" },
    { "model/show/ShowOperations.cpp", "gConsoleRoot" },
    { "model/startup/ConsoleSnapshot.cpp", "gConsoleRoot gConsoleTreeDump gLocalRoot gStateBuffer gStateTime" },
    { "model/startup/ModelStartup.cpp", "gConsoleModel gConsoleRoot gCueCopyBuffer gLocalRoot gSceneCopyBuffer gSnippetCopyBuffer" },
    { "setup/ConnectPage.cpp", "gConnectPage" },
    { "setup/ConnectPageSync.cpp", "gOscCom" },
    { "setup/SetupModule.cpp", "gConnectPage" },
    { "store/BootFile.cpp", "gLastFilePath" },
    { "store/CfilestoreEntries.cpp", "gConsoleRoot gLocalRoot" },
    { "store/CfilestoreRecall.cpp", "gConsoleRoot gLocalRoot gSnippetScopeFlags" },
    { "store/ChannelPreset.cpp", "gChannelPresetBuffer gChannelPresetLength" },
    { "store/ConsoleShowCommands.cpp", "gConsoleRoot gLocalRoot" },
    { "store/EntryFiles.cpp", "gConsoleRoot gLastFilePath gSceneCopyBuffer gSnippetCopyBuffer" },
    { "store/FactoryLibrary.cpp", "gConsoleRoot" },
    { "store/FileDialogs.cpp", "gLastFilePath" },
    { "store/LibraryFiles.cpp", "gConsoleRoot gLastFilePath" },
    { "store/LibrarySlots.cpp", "gLastFilePath" },
    { "store/ModelFiles.cpp", "gConsoleRoot gLocalRoot" },
    { "store/Preset.cpp", "gPreset" },
    { "store/ShowExport.cpp", "gConsoleRoot gLastFilePath gLocalRoot gPreset" },
    { "store/ShowFiles.cpp", "gConsoleRoot gLocalRoot" },
    { "store/SnippetCapture.cpp", "gSnippetScopeFlags" },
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

/** The identifiers of a line with the offset each begins at. */
std::vector<std::pair<std::string, size_t>> namesIn (const std::string& line)
{
    std::vector<std::pair<std::string, size_t>> names;
    for (size_t i = 0; i < line.size();)
    {
        if (! isNameChar (line[i]))
        {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < line.size() && isNameChar (line[i]))
            ++i;
        if (! juce::CharacterFunctions::isDigit (line[start]))
            names.emplace_back (line.substr (start, i - start), start);
    }
    return names;
}

bool isGlobalName (const std::string& name)
{
    return name.size() > 1 && name[0] == 'g' && juce::CharacterFunctions::isUpperCase (name[1]);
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

struct Source
{
    std::string path;
    juce::StringArray lines;
};

std::vector<Source> sources()
{
    const juce::File root (ZENTA_SOURCE_DIR);
    std::vector<Source> all;
    for (const char* folder : scannedFolders)
        for (const auto& entry : juce::RangedDirectoryIterator (root.getChildFile (folder), true, "*.h;*.cpp"))
        {
            Source s { entry.getFile().getRelativePathFrom (root).replaceCharacter ('\\', '/').toStdString(), {} };
            s.lines.addLines (code (entry.getFile().loadFileAsString().toStdString()));
            all.push_back (std::move (s));
        }
    return all;
}

/** The mutable globals the headers declare extern (constants left out). */
std::set<std::string> globalsDeclared (const std::vector<Source>& all)
{
    std::set<std::string> globals;
    for (const auto& s : all)
    {
        if (! juce::String (s.path).endsWith (".h"))
            continue;
        for (const auto& line : s.lines)
        {
            const auto text = line.trim();
            if (! text.startsWith ("extern ") || text.startsWith ("extern \"") || text.startsWith ("extern const ")
                || text.startsWith ("extern constexpr "))
                continue;
            const auto declared = text.upToFirstOccurrenceOf (";", false, false).upToFirstOccurrenceOf ("[", false, false).trim();
            const auto names = namesIn (declared.toStdString());
            if (! names.empty() && isGlobalName (names.back().first))
                globals.insert (names.back().first);
        }
    }
    return globals;
}

std::set<std::string> wordsOf (const std::string& text)
{
    std::set<std::string> words;
    for (const auto& [word, at] : namesIn (text))
        words.insert (word);
    return words;
}
} // namespace global_reads_test

TEST (GlobalReads, OutsideAppOnlyTheListedFilesReadTheProcessWideGlobals)
{
    using namespace global_reads_test;
    const auto all = sources();
    const auto globals = globalsDeclared (all);
    for (const char* known : { "gConsoleRoot", "gLocalRoot", "gPreset", "gMeterBanks", "gChannelPresetBuffer", "gOscCom" })
        EXPECT_TRUE (globals.count (known)) << known << " is not found as a global: the scan no longer reads the headers right";

    std::map<std::string, std::set<std::string>> reads;
    for (const auto& s : all)
    {
        if (s.path.rfind ("app/", 0) == 0)
            continue;
        for (const auto& line : s.lines)
        {
            const auto text = line.toStdString();
            if (line.trimStart().startsWith ("extern "))
                continue;
            for (const auto& [name, at] : namesIn (text))
                if (globals.count (name) && ! isDefinition (text, name, at))
                    reads[s.path].insert (name);
        }
    }

    std::string wrong;
    for (const auto& [path, names] : reads)
    {
        const auto listed = allowed.count (path) ? wordsOf (allowed.at (path)) : std::set<std::string> {};
        for (const auto& name : names)
            if (! listed.count (name))
                wrong += path + " reads " + name + ": hand it what it acts on instead\n";
    }
    for (const auto& [path, listedNames] : allowed)
        for (const auto& name : wordsOf (listedNames))
            if (! reads.count (path) || ! reads.at (path).count (name))
                wrong += path + " no longer reads " + name + ": take it off the list\n";
    EXPECT_TRUE (wrong.empty()) << wrong;
}
