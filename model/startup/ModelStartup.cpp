#include "model/startup/ModelStartup.h"


#include "model/console/Cchannel.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/startup/ConsoleModels.h"
#include "model/startup/ConsoleSnapshot.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/show/Cshow.h"
#include "model/core/FatalError.h"
#include "model/core/FormatText.h"
#include "model/startup/InitStateText.h"
#include "model/startup/SettingsFiles.h"
#include "model/show/ShowEntries.h"
#include "model/show/ShowOperations.h"
#include "model/local/UserBankDefaults.h"
#include "platform/BuiltinResources.h"

#include <cstdio>
#include <cstring>

Ccueentry* gCueCopyBuffer = nullptr;
Csceneentry* gSceneCopyBuffer = nullptr;
Cbitentry* gSnippetCopyBuffer = nullptr;

namespace
{
juce::File settingsFolder;

/** Built-in initial states are numbered from here by console model. */
constexpr int initStateResourceBase = 11;

const char eq4BandInitText[] = "# console eq 4 band init file \n"
                               "eq/1 PEQ 125 0 2\n"
                               "eq/2 PEQ 500 0 2\n"
                               "eq/3 PEQ 2000 0 2\n"
                               "eq/4 HShv 10k 0 2\n";

const char eq6BandInitText[] = "# console eq 4 band init file \n"
                               "eq/1 LShv 80 0 2\n"
                               "eq/2 PEQ 160 0 2\n"
                               "eq/3 PEQ 500 0 2\n"
                               "eq/4 PEQ 2000 0 2\n"
                               "eq/5 PEQ 5000 0 2\n"
                               "eq/6 HShv 10k 0 2\n";

Cparam* consoleParam (const char* path)
{
    auto* node = gConsoleRoot != nullptr ? gConsoleRoot->findPath (path) : nullptr;
    return node != nullptr && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
}

void setConsoleValue (const char* path, int value)
{
    if (auto* p = consoleParam (path))
        p->setValue (value);
}

void setConsoleStartValues()
{
    // The console's remote I/O, solo, autosave and card states are the console's to report.
    setConsoleValue ("-prefs/remote/ioenable", 0);
    setConsoleValue ("-stat/soloact", 0);
    setConsoleValue ("-stat/autosave", 0);
    setConsoleValue ("-stat/xcardtype", 0);
}

void createCopyBuffers()
{
    gCueCopyBuffer = new Ccueentry (0, "cuecopy");
    gCueCopyBuffer->buildPaths();
    gSceneCopyBuffer = new Csceneentry (0, "scncopy", "copy-paste-buffer");
    gSceneCopyBuffer->buildPaths();
    gSnippetCopyBuffer = new Cbitentry (0, "bitcopy");
    gSnippetCopyBuffer->buildPaths();
}
} // namespace

void setModelSettingsFolder (const juce::File& folder)
{
    settingsFolder = folder;
}

juce::File modelSettingsFile (const char* relativeName)
{
    if (settingsFolder == juce::File() || relativeName == nullptr || *relativeName == 0)
        return {};
    return settingsFolder.getChildFile (relativeName);
}

void createModelTrees()
{
    if (gConsoleRoot != nullptr || gLocalRoot != nullptr)
        fatalProgrammingError ("model trees built twice");

    gConsoleRoot = new Croot();
    gConsoleRoot->buildPaths();
    gConsoleRoot->resolveSettings();

    gLocalRoot = new Clocal (gConsoleRoot);
    gLocalRoot->buildPaths();
}

bool loadPrefsFile()
{
    // The built-in banks first: a file gives every bank's entries, and a file that cannot be
    // read whole leaves those it could not give as a first run has them, never empty.
    if (gConsoleRoot != nullptr && gConsoleRoot->guiprefs != nullptr)
        for (int bank = 0; bank < builtInUserBankCount; ++bank)
            initUserBank (*gConsoleRoot->guiprefs, bank);

    return readSettingsFile (*gConsoleRoot, modelSettingsFile (PrefsFileName));
}

bool loadInitResource (Croot& console, int model)
{
    // A model number outside the table would name another built-in text, not a state.
    if (model < 0 || model >= consoleModelCount)
        return false;

    const auto text = platform::findBuiltinText (initStateResourceBase + model);
    if (text.data() == nullptr)
        return false;

    console.applyTextBlock (text.data(), (int) text.size());
    return true;
}

bool loadInitFile()
{
    // The built-in state first: a whole file replaces every value of it, and one that cannot
    // be read whole leaves what it could not give as a first run has it, not at the tree's
    // bare values, which a later copy to the console would send.
    if (gConsoleRoot != nullptr)
        loadInitResource (*gConsoleRoot, gConsoleModel.load());

    return readSettingsFile (*gConsoleRoot, modelSettingsFile (InitFileName));
}

void setIpAddressText()
{
    if (gConsoleRoot == nullptr || gLocalRoot == nullptr)
        return;

    int bytes[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        char path[24];
        formatTextN (path, sizeof (path), "-prefs/ip/addr/%d", i);
        if (auto* p = consoleParam (path))
            bytes[i] = p->getValue();
    }

    char text[24];
    const int length = formatTextN (text, sizeof (text), "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);

    // The path names the first of the two "ipaddr" nodes; the connected console's address
    // is the other one (see Csetnetwork).
    auto* node = gLocalRoot->findPath ("setup/network/ipaddr");
    if (node != nullptr && node->isParam())
        static_cast<Cparam*> (node)->parseText (text, length);
}

bool applyEqInitText (Cnode& strip, int bands)
{
    if (bands == 4)
        return strip.applyTextBlock (eq4BandInitText, (int) sizeof (eq4BandInitText) - 1);
    return strip.applyTextBlock (eq6BandInitText, (int) sizeof (eq6BandInitText) - 1);
}

bool initModelTrees()
{
    createModelTrees();
    allocStateBuffer();
    loadPrefsFile();
    const bool initFileRead = loadInitFile();
    setConsoleStartValues();
    setIpAddressText();
    setConsoleValue ("-stat/aes50/state", 31);

    createCopyBuffers();

    // The console's show is emptied before the editor's show file is read, so the safe
    // masks the show file copies into it are the ones that stay.
    resetMixerShow (*gConsoleRoot);
    return ! initFileRead;
}

bool saveInitFile()
{
    if (gConsoleRoot == nullptr)
        return false;
    // Its own text, not gStateBuffer: a snapshot taken before survives the write.
    return writeSettingsFile (modelSettingsFile (InitFileName), makeInitStateText (*gConsoleRoot));
}

bool savePrefsFile()
{
    if (gConsoleRoot == nullptr || gConsoleRoot->guiprefs == nullptr)
        return false;

    std::string text;
    gConsoleRoot->guiprefs->dumpText (text, 1);
    return writeSettingsFile (modelSettingsFile (PrefsFileName), text);
}

void releaseModelTrees()
{
    delete gCueCopyBuffer;
    delete gSceneCopyBuffer;
    delete gSnippetCopyBuffer;
    gCueCopyBuffer = nullptr;
    gSceneCopyBuffer = nullptr;
    gSnippetCopyBuffer = nullptr;

    // The local tree reads the console tree, so it goes first.
    delete gLocalRoot;
    gLocalRoot = nullptr;
    auto* root = gConsoleRoot;
    gConsoleRoot = nullptr;
    delete root;

    releaseStateBuffer();
    forgetHeldBackFiles();
    settingsFolder = juce::File();
}
