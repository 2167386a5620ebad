// A scene file of the editor's show that can be neither written nor deleted (immutable, its
// settings folder on a small disk of the test's own), in the whole program: importing a show
// whose scene 2 differs from the cue page, or initialising all show data on the setup window,
// tells the user in the box of files not saved, keeps the scene listed with what its file holds,
// and a restart lists the same. Each of the user's actions that leaves the file is told, however
// often the same file failed before in the run.
#include "app/windows/ToolWindows.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "setup/MixerSetup.h"
#include "setup/SetupModule.h"
#include "show/CuePage.h"
#include "show/EntryPage.h"
#include "show/ShowControlModule.h"
#include "store/EntryPaths.h"
#include "store/FileNoticeBoard.h"
#include "tests/app/RestartableProgram.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/FileStanding.h"
#include "tests/support/PeerMouse.h"
#include "tests/support/SmallFileSystem.h"

#include <cstdlib>

namespace
{
std::string lockedSceneFile (const char* values, const char* body)
{
    std::string header = std::string ("#4.0# ") + values;
    header.resize (127, ' ');
    return header + "\n" + body;
}

const std::string oldSceneTwo = lockedSceneFile ("\"Old\" \"kept\" %000000000 1", "/ch/01/mix/fader -2\n");

class LockedSceneInProgram : public RestartableProgram
{
protected:
    void SetUp() override
    {
        RestartableProgram::SetUp();
        if (IsSkipped())
            return;
        const auto config = home.file (".config");
        ASSERT_TRUE (config.createDirectory().wasOk());
        disk = std::make_unique<SmallFileSystem> (config, "16m");
        if (! disk->whyNot().empty())
            GTEST_SKIP() << disk->whyNot();
        // The program's home as this process reaches it: its settings folder is the small disk.
        setenv ("HOME", disk->folder().getParentDirectory().getFullPathName().toRawUTF8(), 1);
        theFileStore() = Cfilestore();

        // The last session left scene 2 in the editor's show; its file is locked since.
        const auto scene = settings().getChildFile (sceneFilePath (2));
        ASSERT_TRUE (scene.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (scene.replaceWithData (oldSceneTwo.data(), oldSceneTwo.size()));
        ASSERT_TRUE (settings().getChildFile (ShowFileName).replaceWithText ("showfile/scene/002 \"Old\" \"kept\" %000000000 1\n"));
        if (! SmallFileSystem::makeImmutable (scene))
            GTEST_SKIP() << "this machine makes no file immutable on a file system of the test's own (chattr +i on tmpfs)";
    }

    void TearDown() override
    {
        RestartableProgram::TearDown();
        disk = nullptr;
    }

    /** The folder that holds "Zenta-Edit", as the program sees it. */
    juce::File settings() const { return disk->folder(); }
    juce::File sceneTwo() const { return settings().getChildFile (sceneFilePath (2)); }

    ShowControlModule& showControl()
    {
        return *dynamic_cast<ShowControlModule*> (content().getModules().get (ToolWindowId::showControl));
    }

    /** The editor's scene page, as its list shows scene 2: its name when it has data. */
    juce::String listedSceneTwo()
    {
        for (int i = 0; i < showControl().getTabCount(); ++i)
            if (auto* page = dynamic_cast<EntryPage*> (&showControl().getPage (i));
                page != nullptr && ! page->getWay().isMixer() && page->getKind() == EntryKind::scene)
                return page->getWay().hasData (EntryKind::scene, 2) ? juce::String (page->getWay().nameOf (EntryKind::scene, 2)->textCopy())
                                                                     : juce::String ("(empty)");
        return "(no page)";
    }

    /** What the user was told in the box of files not saved. */
    juce::String toldNotSaved() const
    {
        for (const auto& line : dialogs.asked)
            if (line.startsWith (juce::String ("warning|") + FileNoticeBoard::unsavedTitle))
                return line;
        return {};
    }

    /** How many boxes of files not saved told that scene 2 could not be deleted. */
    int timesToldSceneTwoStays() const
    {
        const auto stays = sceneTwo().getFullPathName() + "\n    it could not be deleted: it is locked against changes";
        int boxes = 0;
        for (const auto& line : dialogs.asked)
            if (line.startsWith (juce::String ("warning|") + FileNoticeBoard::unsavedTitle) && line.contains (stays))
                ++boxes;
        return boxes;
    }

    /** Shift+F2, the cue page of the editor's show, Import, `set` chosen. */
    void importShow (const juce::File& set)
    {
        if (! content().getToolWindows().isOpen (ToolWindowId::showControl))
        {
            ASSERT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F2Key, juce::ModifierKeys::shiftModifier, 0)));
            ASSERT_TRUE (dispatchUntil ([&] { return content().getToolWindows().isOpen (ToolWindowId::showControl); }));
        }
        mouse.click (*showControl().getTabs().getTabbedButtonBar().getTabButton (0));
        auto& cues = dynamic_cast<CuePage&> (showControl().getPage (0));
        ASSERT_FALSE (cues.getWay().isMixer());
        dialogs.openAnswer = { set };
        const int chosen = dialogs.asked.size();
        mouse.click (*cues.get<juce::Button> ("import"));
        ASSERT_TRUE (dispatchUntil ([&] { return dialogs.asked.size() > chosen; })) << "the file chooser asked";
    }

    /** F9, the mixer page, "Initialize ALL show data" chosen and confirmed. */
    void initialiseAllShowData()
    {
        if (! content().getToolWindows().isOpen (ToolWindowId::setup))
        {
            ASSERT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F9Key)));
            ASSERT_TRUE (dispatchUntil ([&] { return content().getToolWindows().isOpen (ToolWindowId::setup); }));
        }
        auto& setup = *dynamic_cast<SetupModule*> (content().getModules().get (ToolWindowId::setup));
        mouse.click (*setup.getTabs().getTabbedButtonBar().getTabButton (SetupModule::mixerTab));
        ASSERT_TRUE (dispatchUntil ([&] { return setup.getCurrentTab() == SetupModule::mixerTab; }));
        auto& mixer = dynamic_cast<MixerSetup&> (setup.getPage (SetupModule::mixerTab));
        dialogs.questionAnswer = 0;
        const juce::String question ("question|Do you really want to initialize ALL show data?|(Cues, scenes and snippets will be deleted)|Ok/Cancel");
        const int asked = dialogs.asked.size();
        mixer.getInitialiseCombo().setSelectedId (MixerSetup::InitShowData, juce::sendNotificationSync);
        ASSERT_TRUE (dispatchUntil ([&] { return dialogs.asked.indexOf (question, false, asked) >= 0; })) << dialogs.asked.joinIntoString ("\n");
    }

    /** A show set in the set folder whose scene 2 differs from the locked one. */
    juce::File showSetWithANewSceneTwo()
    {
        setFolder.write ("gig.shw", "#4.0#\nscene/002 \"New\" \"\" %000000000 1\nscene/005 \"Five\" \"\" %000000000 1\n");
        setFolder.write ("gig.002.scn", lockedSceneFile ("\"New\" \"\" %000000000 1", "/ch/01/mix/fader -20\n"));
        setFolder.write ("gig.005.scn", lockedSceneFile ("\"Five\" \"\" %000000000 1", "/ch/05/mix/fader -5\n"));
        return setFolder.file ("gig.shw");
    }

    /** After the program ended and started again: scene 2 as its locked file has it. */
    void expectSceneTwoAsItsFileHoldsItAfterARestart()
    {
        EXPECT_EQ (listedSceneTwo(), "Old");
        restart();
        EXPECT_EQ (listedSceneTwo(), "Old");
        EXPECT_STREQ (gConsoleRoot->editShow->showfile->scenes[2]->notes->textValue(), "kept");
        EXPECT_EQ (bytesOf (sceneTwo()), oldSceneTwo);
        EXPECT_NE (bytesOf (settings().getChildFile (ShowFileName)).find ("\nshowfile/scene/002 \"Old\" \"kept\" %000000000 1\n"),
                   std::string::npos);
    }

    std::unique_ptr<SmallFileSystem> disk;
    TempAppData setFolder;
    PeerMouse mouse;
    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
    FileNoticeBoard notices;
    InstalledSeam<FileNotices>::Installer noticesInstalled { fileNoticesSeam, notices };
};
TEST_F (LockedSceneInProgram, ImportingAShowWhoseSceneTwoDiffersTellsTheUserAndKeepsTheScene)
{
    const auto set = showSetWithANewSceneTwo();
    start();
    ASSERT_EQ (listedSceneTwo(), "Old");

    ASSERT_NO_FATAL_FAILURE (importShow (set));
    ASSERT_TRUE (dispatchUntil ([&] { return toldNotSaved().isNotEmpty(); }));

    EXPECT_TRUE (toldNotSaved().contains (sceneTwo().getFullPathName() + "\n    it could not be deleted: it is locked against changes"))
        << toldNotSaved();
    EXPECT_TRUE (toldNotSaved().contains (sceneTwo().getFullPathName() + "\n    it is read-only")) << toldNotSaved();
    EXPECT_STREQ (gConsoleRoot->editShow->showfile->scenes[5]->name->textValue(), "Five") << "the rest of the show is imported";
    expectSceneTwoAsItsFileHoldsItAfterARestart();
}

TEST_F (LockedSceneInProgram, InitialisingAllShowDataTellsTheUserAndKeepsTheScene)
{
    start();
    ASSERT_EQ (listedSceneTwo(), "Old");

    ASSERT_NO_FATAL_FAILURE (initialiseAllShowData());
    ASSERT_TRUE (dispatchUntil ([&] { return toldNotSaved().isNotEmpty(); }));

    EXPECT_TRUE (toldNotSaved().contains (sceneTwo().getFullPathName() + "\n    it could not be deleted: it is locked against changes"))
        << toldNotSaved();
    expectSceneTwoAsItsFileHoldsItAfterARestart();
}

TEST_F (LockedSceneInProgram, EachActionThatLeavesTheSceneFileIsToldAgain)
{
    start();
    ASSERT_EQ (listedSceneTwo(), "Old");

    // An import, then all show data initialised twice in a row: three actions of the user's,
    // each of which leaves scene 2 in place.
    ASSERT_NO_FATAL_FAILURE (importShow (showSetWithANewSceneTwo()));
    ASSERT_TRUE (dispatchUntil ([&] { return timesToldSceneTwoStays() == 1; })) << dialogs.asked.joinIntoString ("\n");
    ASSERT_NO_FATAL_FAILURE (initialiseAllShowData());
    EXPECT_TRUE (dispatchUntil ([&] { return timesToldSceneTwoStays() == 2; }))
        << "the initialisation after the import is told too\n" << dialogs.asked.joinIntoString ("\n");
    ASSERT_NO_FATAL_FAILURE (initialiseAllShowData());
    EXPECT_TRUE (dispatchUntil ([&] { return timesToldSceneTwoStays() == 3; }))
        << "a second initialisation is told as the first\n" << dialogs.asked.joinIntoString ("\n");

    // Each box lists the file once.
    for (const auto& line : dialogs.asked)
        if (line.startsWith (juce::String ("warning|") + FileNoticeBoard::unsavedTitle))
        {
            EXPECT_EQ (line.indexOf (sceneTwo().getFullPathName() + "\n    it could not be deleted"),
                       line.lastIndexOf (sceneTwo().getFullPathName() + "\n    it could not be deleted"))
                << line;
        }
    expectSceneTwoAsItsFileHoldsItAfterARestart();
}

} // namespace
