// Start-up and shut-down of the model against a folder of the test's own: the first run,
// settings written and read back, settings files that are folders, the console's address,
// the order of the show file and the reset of the console's show, and an initial state
// whose names are all at their longest.
#include "model/console/Cchannel.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/startup/ConsoleSnapshot.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/startup/InitStateSubtrees.h"
#include "model/startup/InitStateText.h"
#include "model/show/ShowEntries.h"
#include "model/local/UserBankDefaults.h"
#include "store/EntryPaths.h"
#include "tests/model/startup/ModelStartupFixture.h"
#include "tests/support/NodeProbes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace
{
std::string relativeText (Cnode& node) { return dumpOf (node, node.getPathLength() + 1); }

// Every string of the subtree at its longest, every byte a visible one.
void fillStrings (Cnode& node)
{
    for (auto* c = node.firstChild(); c != &node; c = c->nextSibling())
    {
        if (! c->isParam())
        {
            fillStrings (*c);
            continue;
        }
        auto* p = static_cast<Cparam*> (c);
        if (p->getKind() == KindString)
        {
            const std::string text ((size_t) p->getMaxValue(), 'W');
            p->parseText (text.c_str(), (int) text.size());
        }
    }
}
} // namespace

TEST (ModelStartup, FirstRunInAnEmptyFolder)
{
    ModelStartupFixture model;
    EXPECT_TRUE (model.start()); // no initial-state file

    ASSERT_NE (gConsoleRoot, nullptr);
    ASSERT_NE (gLocalRoot, nullptr);

    // The user banks have their built-in contents.
    Clocalprefs expected;
    expected.buildPaths();
    for (int bank = 0; bank < builtInUserBankCount; ++bank)
        initUserBank (expected, bank);
    EXPECT_EQ (relativeText (*gConsoleRoot->guiprefs), relativeText (expected));

    // The built-in state of the first console model was applied.
    EXPECT_EQ (gConsoleRoot->strips[4]->findPath ("config/source"), model.param ("ch/05/config/source"));
    EXPECT_EQ (model.param ("ch/05/config/source")->getValue(), 5);
    EXPECT_STREQ (model.param ("ch/05/mix/on")->textValue(), "ON");
    EXPECT_STREQ (model.param ("bus/01/eq/1/type")->textValue(), "LShv");
    EXPECT_STREQ (model.param ("config/routing/IN/1-8")->textValue(), "AN1-8");

    // Values set at start-up.
    EXPECT_EQ (model.param ("-stat/aes50/state")->getValue(), 31);
    EXPECT_EQ (model.param ("-stat/soloact")->getValue(), 0);
    EXPECT_EQ (gLocalRoot->undopoint->getValue(), 0);
    EXPECT_FALSE (hasConsoleSnapshot());
    EXPECT_STREQ (consoleSnapshotTime(), "00:00:00");

    // The copy buffers stand alone, named as the show pages expect.
    ASSERT_NE (gCueCopyBuffer, nullptr);
    ASSERT_NE (gSceneCopyBuffer, nullptr);
    ASSERT_NE (gSnippetCopyBuffer, nullptr);
    EXPECT_EQ (gSceneCopyBuffer->getParent(), nullptr);
    EXPECT_STREQ (gCueCopyBuffer->name->textValue(), "cuecopy");
    EXPECT_STREQ (gSceneCopyBuffer->name->textValue(), "scncopy");
    EXPECT_STREQ (gSceneCopyBuffer->notes->textValue(), "copy-paste-buffer");
    EXPECT_STREQ (gSnippetCopyBuffer->name->textValue(), "bitcopy");
    EXPECT_STREQ (gSceneCopyBuffer->name->getPath(), "000/name");

    // The factory library is installed and its slots read; no settings file is written yet.
    EXPECT_EQ (model.file (LibraryFolderName).findChildFiles (juce::File::findFiles, false).size(), 134);
    EXPECT_EQ (model.param ("-libs/ch/001/hasdata")->getValue(), 1);
    EXPECT_FALSE (model.file (PrefsFileName).exists());
    EXPECT_FALSE (model.file (InitFileName).exists());

    // A second start finds the library folder and leaves the user's files alone.
    const auto slot = model.file (juce::String (libraryFileName (0, 0)));
    ASSERT_TRUE (slot.deleteFile());
    EXPECT_TRUE (model.start());
    EXPECT_FALSE (slot.exists());
    EXPECT_EQ (model.param ("-libs/ch/001/hasdata")->getValue(), 0);
}

TEST (ModelStartup, SettingsWrittenAtShutDownComeBackAtTheNextStart)
{
    ModelStartupFixture model;
    model.start();

    ASSERT_TRUE (model.param ("ch/07/config/name")->parseText ("Kick In", 7));
    model.param ("dca/3/on")->setValue (0);
    model.param ("headamp/127/gain")->setValue (40);
    model.param ("fx/2/source/l")->setValue (3);
    model.param ("-prefs/ip/addr/3")->setValue (77);
    model.param ("-guiprefs/bank7/count")->setValue (12);
    model.param ("-stat/selidx")->setValue (9); // not part of the initial state
    model.param ("-prefs/remote/ioenable")->setValue (5); // the console's to report

    EXPECT_TRUE (saveInitFile());
    EXPECT_TRUE (savePrefsFile());
    EXPECT_TRUE (saveShowFile());

    const auto init = model.read (InitFileName);
    const auto lines = linesOf (init);
    ASSERT_FALSE (lines.empty());
    EXPECT_EQ (lines.front().rfind ("-prefs ", 0), 0u);
    for (const auto& line : lines)
    {
        EXPECT_NE (line.rfind ("-stat", 0), 0u) << line;
        EXPECT_NE (line.rfind ("-guiprefs", 0), 0u) << line;
        EXPECT_EQ (line.find ('\r'), std::string::npos);
    }
    EXPECT_EQ (lines.back().rfind ("headamp/127 ", 0), 0u);
    EXPECT_EQ (model.read (PrefsFileName).rfind ("-guiprefs", 0), 0u);

    EXPECT_FALSE (model.start()); // the initial-state file was found
    EXPECT_STREQ (model.param ("ch/07/config/name")->textValue(), "Kick In");
    EXPECT_EQ (model.param ("dca/3/on")->getValue(), 0);
    EXPECT_EQ (model.param ("headamp/127/gain")->getValue(), 40);
    EXPECT_EQ (model.param ("fx/2/source/l")->getValue(), 3);
    EXPECT_EQ (model.param ("-guiprefs/bank7/count")->getValue(), 12);
    EXPECT_NE (model.param ("-stat/selidx")->getValue(), 9);
    EXPECT_EQ (model.param ("-prefs/remote/ioenable")->getValue(), 0);
    EXPECT_STREQ (gLocalRoot->setup->network->pathIpaddr->textValue(), "0.0.0.77");
}

TEST (ModelStartup, ConsoleAddressFromThePreferencesReachesTheLocalTree)
{
    ModelStartupFixture model;
    model.write (InitFileName, "-prefs/ip/addr 192 168 1 10\n");
    EXPECT_FALSE (model.start());

    auto* byPath = gLocalRoot->findPath ("setup/network/ipaddr");
    ASSERT_NE (byPath, nullptr);
    EXPECT_EQ (byPath, gLocalRoot->setup->network->pathIpaddr);
    EXPECT_STREQ (gLocalRoot->setup->network->pathIpaddr->textValue(), "192.168.1.10");
    EXPECT_STREQ (gLocalRoot->setup->network->ipaddr->textValue(), "");
}

TEST (ModelStartup, SettingsFilesThatAreFoldersCountAsMissing)
{
    ModelStartupFixture model;
    ASSERT_TRUE (model.file (PrefsFileName).createDirectory());
    ASSERT_TRUE (model.file (InitFileName).createDirectory());
    ASSERT_TRUE (model.file (ShowFileName).createDirectory());

    EXPECT_TRUE (model.start());
    EXPECT_EQ (model.param ("ch/05/config/source")->getValue(), 5);
    EXPECT_GT (model.param ("-guiprefs/bank1/count")->getValue(), 0);

    // The writers refuse to replace a folder and leave it as it was.
    EXPECT_FALSE (saveInitFile());
    EXPECT_FALSE (savePrefsFile());
    EXPECT_TRUE (model.file (PrefsFileName).isDirectory());
    EXPECT_TRUE (model.file (InitFileName).isDirectory());
}

TEST (ModelStartup, WithoutAnApplicationDataFolderNothingIsReadOrWritten)
{
    ModelStartupFixture model;
    Cfilestore nowhere { juce::File() };
    releaseModel();
    EXPECT_TRUE (initModel (nowhere));

    EXPECT_EQ (model.param ("ch/05/config/source")->getValue(), 5);
    EXPECT_FALSE (saveInitFile());
    EXPECT_FALSE (savePrefsFile());
    EXPECT_FALSE (saveShowFile());
    releaseModel();
}

// The show file is read after the console's show is emptied, so the safe masks it copies
// into the console's show are still there when start-up ends.
TEST (ModelStartup, ShowSafeMasksSurviveARestart)
{
    ModelStartupFixture model;
    model.start();
    auto* editMasks = gConsoleRoot->editShow->showfile->show;
    editMasks->inputs->setValue (5);
    editMasks->effects->setValue (3);
    gConsoleRoot->mixerShow->showfile->show->inputs->setValue (5);
    gConsoleRoot->mixerShow->showfile->show->effects->setValue (3);
    ASSERT_TRUE (saveShowFile());

    model.start();
    const auto* mixer = gConsoleRoot->mixerShow->showfile->show;
    EXPECT_EQ (gConsoleRoot->editShow->showfile->show->inputs->getValue(), 5);
    EXPECT_EQ (mixer->inputs->getValue(), 5);
    EXPECT_EQ (mixer->effects->getValue(), 3);
}

TEST (ModelStartup, InitialStateWithEveryNameAtItsLongestIsWrittenWhole)
{
    ModelStartupFixture model;
    model.start();
    fillStrings (*gConsoleRoot);
    // A snapshot taken before shut-down is not overwritten by the writer.
    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);
    const auto snapshot = gStateBuffer;

    ASSERT_TRUE (saveInitFile());
    const auto text = model.read (InitFileName);
    const auto lines = linesOf (text);
    ASSERT_FALSE (lines.empty());
    EXPECT_EQ (lines.back().rfind ("headamp/127 ", 0), 0u);
    EXPECT_EQ (text, makeInitStateText (*gConsoleRoot));
    EXPECT_EQ (gStateBuffer, snapshot);

    // Every subtree is in it, in order.
    size_t from = 0;
    for (const char* address : InitStateSubtrees)
    {
        const std::string start = address;
        const auto at = from == 0 && text.rfind (start, 0) == 0 ? 0 : text.find ("\n" + start, from);
        ASSERT_NE (at, std::string::npos) << address;
        from = at + 1;
    }

    // And it reads back into a fresh model unchanged, but for the library slots, which
    // start-up reads again from the slot files.
    auto withoutSlots = [] (const std::string& all) {
        std::string kept;
        for (const auto& line : linesOf (all))
            if (line.rfind ("-libs/", 0) != 0)
                kept += line + "\n";
        return kept;
    };
    model.start();
    EXPECT_EQ (withoutSlots (makeInitStateText (*gConsoleRoot)), withoutSlots (text));
}

TEST (ModelStartup, AModelNumberOutsideTheTableAppliesNoBuiltInState)
{
    ModelStartupFixture model;
    model.start();
    // Model 9 would name built-in text 20, which is not a console state.
    EXPECT_FALSE (loadInitResource (*gConsoleRoot, 9));
    EXPECT_TRUE (loadInitResource (*gConsoleRoot, 8));
    EXPECT_STREQ (model.param ("config/routing/IN/17-24")->textValue(), "A1-8");
}

TEST (ModelStartup, EqualiserInitTexts)
{
    ModelStartupFixture model;
    model.start();

    EXPECT_TRUE (applyEqInitText (*gConsoleRoot->strips[48], 6));
    EXPECT_STREQ (model.param ("bus/01/eq/1/type")->textValue(), "LShv");
    EXPECT_STREQ (model.param ("bus/01/eq/6/type")->textValue(), "HShv");

    model.param ("ch/02/eq/4/type")->setValue (0);
    EXPECT_TRUE (applyEqInitText (*gConsoleRoot->strips[1], 4));
    EXPECT_STREQ (model.param ("ch/02/eq/1/type")->textValue(), "PEQ");
    EXPECT_STREQ (model.param ("ch/02/eq/4/type")->textValue(), "HShv");
}
