// The application object itself in the test's process, quit each way a user quits it: the
// close button (or the window manager's close), Ctrl+C in the terminal it runs in (SIGINT), and
// SIGTERM from a log-out or a service manager. Every way is the one quit, so what the user
// changed in the session (here a key set in the key-map editor) is there at the next start, or,
// when its file cannot be written, the user is told so in the quit's box, the file named.
#include "app/KorvoEditApplication.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/PageModules.h"
#include "app/commands/CommandIds.h"
#include "app/commands/CommandManager.h"
#include "app/windows/ToolWindows.h"
#include "controls/buttons/xButton.h"
#include "setup/GuiSetup.h"
#include "setup/SetupModule.h"
#include "tests/support/FileStanding.h"
#include "tests/support/KeymapEditorParts.h"
#include "tests/support/PeerMouse.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/WholeProgramFixture.h"

#include <csignal>
#include <unistd.h>

namespace
{
struct QuitWay
{
    const char* name;
    /** The signal sent to the program; 0 for the close button. */
    int signal;
};

juce::JUCEApplicationBase* makeApplication() { return new KorvoEditApplication(); }

class ApplicationQuitInProgram : public WholeProgram, public ::testing::WithParamInterface<QuitWay>
{
protected:
    void SetUp() override
    {
        WholeProgram::SetUp();
        if (IsSkipped())
            return;
        // The application installs its own handlers; the test process gets its own back.
        sigaction (SIGINT, nullptr, &previousInt);
        sigaction (SIGTERM, nullptr, &previousTerm);
        // As the program's entry does: the framework makes the application through it.
        juce::JUCEApplicationBase::createInstance = &makeApplication;
    }

    void TearDown() override
    {
        answering = nullptr;
        if (app != nullptr)
        {
            app->shutdown();
            app = nullptr;
        }
        juce::JUCEApplicationBase::createInstance = nullptr;
        sigaction (SIGINT, &previousInt, nullptr);
        sigaction (SIGTERM, &previousTerm, nullptr);
        WholeProgram::TearDown();
    }

    /** The program's start: the application's initialise, then the first turn of its loop
        (commands and key mappings). */
    void startApplication()
    {
        app.reset (static_cast<KorvoEditApplication*> (juce::JUCEApplicationBase::createInstance()));
        app->initialise ({});
        ASSERT_NE (app->getMainWindow(), nullptr);
        ASSERT_TRUE (dispatchUntil ([] { return getCommandManager()->getNumCommands() > 0; }));
        ASSERT_TRUE (dispatchPostedMessages());
    }

    /** Quits the way `way` says and waits for the loop to be told to end; then what the
        framework does after the loop: the application's shutdown, and the process ends (here:
        a new message loop for the next start). */
    void quitAndEnd (const QuitWay& way)
    {
        if (way.signal == 0)
            app->getMainWindow()->closeButtonPressed();
        else
            ASSERT_EQ (::kill (::getpid(), way.signal), 0);
        ASSERT_TRUE (dispatchUntil ([] { return juce::MessageManager::getInstance()->hasStopMessageBeenSent(); }));
        answering = nullptr;
        app->shutdown();
        app = nullptr;
        gui = nullptr;
        gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }

    MainContentComponent& appContent() { return app->getMainWindow()->getContent(); }

    static bool pressKey (juce::Component& target, const juce::KeyPress& key)
    {
        auto* peer = target.getPeer();
        return peer != nullptr && peer->handleKeyPress (key);
    }

    /** Setup (F9), its GUI Prefs tab, Shortcut Keys; in the editor the command's category is
        opened and its "+" clicked, the key pressed in the box that asks for it, then OK. */
    void setKeyInTheKeymapEditor (juce::CommandID command, const juce::String& category, const juce::KeyPress& key)
    {
        auto& windows = appContent().getToolWindows();
        ASSERT_TRUE (pressKey (*app->getMainWindow(), juce::KeyPress (juce::KeyPress::F9Key)));
        ASSERT_TRUE (dispatchUntil ([&] { return windows.isOpen (ToolWindowId::setup); }));
        auto* setup = dynamic_cast<SetupModule*> (appContent().getModules().get (ToolWindowId::setup));
        ASSERT_NE (setup, nullptr);
        mouse.click (*setup->getTabs().getTabbedButtonBar().getTabButton (SetupModule::guiTab));
        ASSERT_TRUE (dispatchUntil ([&] { return setup->getCurrentTab() == SetupModule::guiTab; }));
        mouse.click (dynamic_cast<GuiSetup&> (setup->getPage (SetupModule::guiTab)).getShortcutKeysButton());
        ASSERT_TRUE (dispatchUntil ([] { return shownKeymapEditor() != nullptr; }));

        auto& editor = shownKeymapEditor()->getEditor();
        auto* tree = findInside<juce::TreeView> (editor);
        ASSERT_NE (tree, nullptr);
        auto* categoryItem = subItemNamed (*tree->getRootItem(), category + "_cat");
        ASSERT_NE (categoryItem, nullptr);
        mouse.click (*tree, categoryItem->getItemPosition (true).getCentre(), 2);
        ASSERT_TRUE (dispatchUntil ([&] { return categoryItem->isOpen(); }));

        auto* commandItem = subItemNamed (*categoryItem, juce::String (command) + "_id");
        ASSERT_NE (commandItem, nullptr);
        juce::Component* row = nullptr;
        ASSERT_TRUE (dispatchUntil ([&] { return (row = tree->getItemComponent (commandItem)) != nullptr && row->isShowing(); }))
            << "the command's row is on screen";
        auto* add = findInside<juce::Button> (*row, [] (juce::Button& b) { return b.getTooltip() == "Adds a new key-mapping"; });
        ASSERT_NE (add, nullptr);
        mouse.click (*add);

        juce::AlertWindow* asking = nullptr;
        ASSERT_TRUE (dispatchUntil ([&] {
            asking = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
            return asking != nullptr && asking->getPeer() != nullptr;
        }));
        ASSERT_TRUE (pressKey (*asking, key));
        auto* ok = findInside<juce::TextButton> (*asking, [] (juce::TextButton& b) { return b.getButtonText() == "OK"; });
        ASSERT_NE (ok, nullptr);
        mouse.click (*ok);
        ASSERT_TRUE (dispatchUntil ([&] { return getCommandManager()->getKeyMappings()->containsMapping (command, key); }));
    }

    /** Answers each box the program shows with Return, as the user at the screen does, and
        keeps what it told: its title and text, as a screen reader reads them. */
    struct BoxAnswerer : juce::Timer
    {
        explicit BoxAnswerer (juce::StringArray& toldInto) : told (toldInto) { startTimer (20); }
        ~BoxAnswerer() override { stopTimer(); }
        void timerCallback() override
        {
            auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
            if (box == nullptr || box->getPeer() == nullptr || box == answered.getComponent())
                return;
            answered = box;
            told.add (box->getDescription());
            box->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
        }
        juce::StringArray& told;
        juce::Component::SafePointer<juce::Component> answered;
    };

    /** From now until the quit has ended, every box is answered and what it told kept. */
    void answerBoxes() { answering = std::make_unique<BoxAnswerer> (boxesTold); }

    /** The settings folder on a small disk of the test's own, where a file can be locked
        against changes; false (the test skipped) where the machine allows none. */
    bool settingsOnASmallDisk()
    {
        const auto config = home.file (".config");
        EXPECT_TRUE (config.createDirectory().wasOk());
        disk = std::make_unique<SmallFileSystem> (config, "16m");
        if (! disk->whyNot().empty())
            return false;
        // The program's home as this process reaches it: its settings folder is the small disk.
        setenv ("HOME", disk->folder().getParentDirectory().getFullPathName().toRawUTF8(), 1);
        theFileStore() = Cfilestore();
        return true;
    }

    std::unique_ptr<SmallFileSystem> disk;
    std::unique_ptr<KorvoEditApplication> app;
    juce::StringArray boxesTold;
    std::unique_ptr<BoxAnswerer> answering;
    PeerMouse mouse;
    struct sigaction previousInt {};
    struct sigaction previousTerm {};
};
TEST_P (ApplicationQuitInProgram, AKeySetInTheKeymapEditorIsInForceAfterTheNextStart)
{
    const juce::KeyPress ctrlK ('k', juce::ModifierKeys::ctrlModifier, 0);
    startApplication();
    setKeyInTheKeymapEditor (CommandIds::toggleMainWidth, "Main window", ctrlK);
    quitAndEnd (GetParam());

    EXPECT_TRUE (home.read (".config/Zenta-Edit/ZentaEdit.keys").find ("key=\"ctrl + K\"") != std::string::npos)
        << home.read (".config/Zenta-Edit/ZentaEdit.keys");
    startApplication();
    const int compact = prefs().maincompact->getValue();
    EXPECT_TRUE (pressKey (*app->getMainWindow(), ctrlK));
    EXPECT_NE (prefs().maincompact->getValue(), compact) << "the key toggles the main section's width";
}

TEST_P (ApplicationQuitInProgram, AKeySetWhoseFileCannotBeWrittenIsToldAtTheQuitNamingTheFile)
{
    if (! settingsOnASmallDisk())
        GTEST_SKIP() << disk->whyNot();
    // The user's key file, locked against changes since an earlier session.
    const auto keys = disk->folder().getChildFile ("Zenta-Edit/ZentaEdit.keys");
    const std::string locked = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<KEYMAPPINGS basedOnDefaults=\"1\"/>\r\n";
    ASSERT_TRUE (keys.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (keys.replaceWithData (locked.data(), locked.size()));
    if (! SmallFileSystem::makeImmutable (keys))
        GTEST_SKIP() << "this machine makes no file immutable on a file system of the test's own (chattr +i on tmpfs)";

    startApplication();
    setKeyInTheKeymapEditor (CommandIds::toggleMainWidth, "Main window", juce::KeyPress ('k', juce::ModifierKeys::ctrlModifier, 0));
    answerBoxes();
    quitAndEnd (GetParam());

    // One box, the quit's own: the key file among the files not saved, with why.
    ASSERT_EQ (boxesTold.size(), 1) << boxesTold.joinIntoString ("\n---\n");
    EXPECT_TRUE (boxesTold[0].startsWith (juce::String (FileNoticeBoard::unsavedTitle) + ". ")) << boxesTold[0];
    EXPECT_TRUE (boxesTold[0].contains (keys.getFullPathName() + "\n    it is read-only")) << boxesTold[0];
    EXPECT_EQ (bytesOf (keys), locked);
}

INSTANTIATE_TEST_SUITE_P (Ways, ApplicationQuitInProgram,
                          ::testing::Values (QuitWay { "CloseButton", 0 }, QuitWay { "CtrlCInItsTerminal", SIGINT },
                                             QuitWay { "Sigterm", SIGTERM }),
                          [] (const auto& info) { return std::string (info.param.name); });

} // namespace
