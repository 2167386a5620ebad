// The show pages inside the whole program: they exist from start-up, so Alt+G loads the
// selected scene while the show control window is closed; and connected to a fake console, the
// console show's pages send one show command for one action; the window opens on the list the
// console's show control steps once that setting has arrived; a highlighted snippet shows its
// scope from the start, and a Save answered with Return keeps it on the console; a snippet page
// shown again shows and saves its own ticks, never those the other snippet page left.
#include "app/windows/ToolWindow.h"
#include "app/windows/ToolWindows.h"
#include "controls/dialogs/ModalDialogSteps.h"
#include "link/OscCom.h"
#include "link/OscMessageView.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "show/CuePage.h"
#include "show/EntryPage.h"
#include "show/ShowControlModule.h"
#include "store/ModelFiles.h"
#include "tests/app/RestartableProgram.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/LoopbackAddresses.h"

#include <array>
#include <map>

namespace
{
class ShowPagesInProgram : public RestartableProgram
{
protected:
    ShowControlModule& module()
    {
        auto* page = content().getModules().get (ToolWindowId::showControl);
        EXPECT_NE (page, nullptr);
        return *dynamic_cast<ShowControlModule*> (page);
    }

    template <typename PageType>
    PageType* findPage (const std::function<bool (PageType&)>& wanted)
    {
        for (int i = 0; i < module().getTabCount(); ++i)
            if (auto* page = dynamic_cast<PageType*> (&module().getPage (i)); page != nullptr && wanted (*page))
                return page;
        return nullptr;
    }

    EntryPage& mixerScenes()
    {
        return *findPage<EntryPage> ([] (EntryPage& p) { return p.getWay().isMixer() && p.getKind() == EntryKind::scene; });
    }
    CuePage& mixerCues() { return *findPage<CuePage> ([] (CuePage& p) { return p.getWay().isMixer(); }); }

    static void click (juce::Button& button)
    {
        button.triggerClick();
        drain();
    }

    /** A click as the user makes it: through the peer of the window `c` is in. */
    void clickInWindow (juce::Component& c)
    {
        auto* top = c.getTopLevelComponent();
        const auto position = top->getLocalPoint (&c, c.getLocalBounds().getCentre()).toFloat();
        for (int buttons : { 0, (int) juce::ModifierKeys::leftButtonModifier, 0 })
        {
            const juce::ModifierKeys mods (buttons);
            juce::ModifierKeys::currentModifiers = mods;
            top->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                              juce::MouseInputSource::defaultPressure,
                                              juce::MouseInputSource::defaultOrientation, time += 20);
        }
        juce::ModifierKeys::currentModifiers = {};
    }

    /** Presses Return on the next box the program asks in (its own modal box, as the user sees
        it) and keeps the box's title. */
    struct ReturnOnTheBox : juce::Timer
    {
        ReturnOnTheBox() { startTimer (20); }
        ~ReturnOnTheBox() override { stopTimer(); }
        void timerCallback() override
        {
            auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
            if (box == nullptr || box->getPeer() == nullptr)
                return;
            stopTimer();
            title = box->getName();
            box->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
        }
        juce::String title;
    };

    /** Connects by the command line, as "-i address" does, and waits for the pages to know. */
    void connectTo (FakeConsole& console)
    {
        open ({ "-i", console.getAddress() });
        ASSERT_TRUE (dispatchUntil ([] { return gLocalRoot->setup->network->status->getValue() == 2; }));
        ASSERT_TRUE (settleRecords());
        ASSERT_EQ (module().getTabsShown(), 8);
    }

    /** The console's preferences report, as its subscription streams it: the list its show
        control steps (0 cues, 1 scenes, 2 snippets), the other preferences 0. */
    void reportConsoleSteps (FakeConsole& console, int list)
    {
        std::vector<juce::uint32> words (1 + 15, 0); // the count, then the preferences in order
        words[0] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) 15);
        words[1 + 5] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) list); // "/-prefs/show_control"
        console.sendBlob ("hidden/prefs", words.data(), (int) (words.size() * sizeof (juce::uint32)));
        ASSERT_TRUE (dispatchUntil ([&] { return gConsoleRoot->prefs->show_control->getValue() == list; }));
        ASSERT_TRUE (settleRecords());
    }

    /** Shift+F2 on the main window. */
    void openShowControl()
    {
        EXPECT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F2Key, juce::ModifierKeys::shiftModifier, 0)));
        ASSERT_TRUE (dispatchUntil ([&] { return content().getToolWindows().isOpen (ToolWindowId::showControl); }));
        ASSERT_TRUE (drain());
    }

    /** Starts the program with snippet 0 of the editor's show kept in its show file, as the
        application's quit writes it. */
    void keepEditorsSnippet (const char* name, int eventtyp, int channels)
    {
        start();
        auto& snippet = *gConsoleRoot->editShow->showfile->snippets[0];
        snippet.name->parseText (name);
        snippet.eventtyp->setValue (eventtyp);
        snippet.channels->setValue (channels);
        snippet.hasdata->setValue (1);
        ASSERT_TRUE (saveShowFile());
    }

    EntryPage& snippetPage (bool mixer)
    {
        return *findPage<EntryPage> ([mixer] (EntryPage& p) { return p.getWay().isMixer() == mixer && p.getKind() == EntryKind::snippet; });
    }

    /** A click on tab `tab`; the page shown takes its ticks once the message loop runs (the
        first settle runs that), and they show as their records come back (the second
        settle's marker goes through the queue behind them). */
    void showTab (int tab)
    {
        clickInWindow (*module().getTabs().getTabbedButtonBar().getTabButton (tab));
        ASSERT_EQ (module().getTabs().getCurrentTabIndex(), tab);
        ASSERT_TRUE (settleRecords());
        ASSERT_TRUE (settleRecords());
    }

    /** The snippet filter's ticks as a page shows them, packed as a snippet's four masks. */
    static std::array<int, snippetFilterFields> ticksOf (EntryPage& page)
    {
        std::array<int, snippetFilterFields> masks {};
        for (int field = 0; field < snippetFilterFields; ++field)
            for (int bit = 0; bit < snippetFilterBits[field]; ++bit)
                if (page.getFilterToggle (field, bit)->getToggleState())
                    masks[(size_t) field] |= 1 << bit;
        return masks;
    }

    juce::int64 time = juce::Time::currentTimeMillis();

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
};

TEST_F (ShowPagesInProgram, AltGLoadsTheSelectedSceneWhileTheWindowIsClosed)
{
    writeVerseScene();
    start();
    stepToVerseAskingFirst();
    auto& fader = *gConsoleRoot->strips[6]->mix->fader;
    fader.setValue (0);
    ASSERT_TRUE (drain());
    ASSERT_FALSE (content().getToolWindows().isOpen (ToolWindowId::showControl));

    EXPECT_TRUE (pressKey (*window, juce::KeyPress ('g', juce::ModifierKeys::altModifier, 0)));
    ASSERT_TRUE (dispatchUntil ([&] { return fader.getValue() != 0; }));
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Load Scene?|#03: Verse|Ok/Cancel");
    EXPECT_EQ (gConsoleRoot->editShow->current->getValue(), 3);
    EXPECT_FALSE (content().getToolWindows().isOpen (ToolWindowId::showControl));
}

TEST_F (ShowPagesInProgram, APasteOnTheConsolesScenesSendsOneCopyCommand)
{
    FakeConsole console (loopback::host ("ShowPages.MixerPaste"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    auto& show = *gConsoleRoot->mixerShow->showfile;
    show.scenes[2]->name->parseTextIncoming ("Intro", 5);
    show.scenes[2]->hasdata->setValueIncoming (1);
    ASSERT_TRUE (drain());

    auto& page = mixerScenes();
    page.getList().selectRow (2);
    click (*page.get<iButton> ("copy"));
    page.getList().selectRow (7);
    click (*page.get<iButton> ("paste"));
    ASSERT_TRUE (console.waitForAddress ("/copy", FakeConsole::patientMs));
    EXPECT_EQ (dialogs.asked[0], "question|Copy scene #2|to scene #7|Ok/Cancel");
    ASSERT_TRUE (drain());
    EXPECT_EQ (console.countLogged ("/copy"), 1);
    for (const auto& message : console.getLog())
        if (message.address == "/copy")
        {
            EXPECT_EQ (message.arguments.joinIntoString ("|"), "scene|2|7|0");
        }
}

TEST_F (ShowPagesInProgram, AddingToTheConsolesEmptyCueListSendsOneAddCommand)
{
    FakeConsole console (loopback::host ("ShowPages.MixerAddCue"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    ASSERT_TRUE (drain());

    auto& page = mixerCues();
    ASSERT_EQ (page.getCueCount(), 0);
    click (*page.get<iButton> ("add"));
    ASSERT_TRUE (console.waitForAddress ("/add", FakeConsole::patientMs));
    ASSERT_TRUE (drain());
    EXPECT_EQ (console.countLogged ("/add"), 1);
    for (const auto& message : console.getLog())
        if (message.address == "/add")
        {
            EXPECT_EQ (message.arguments.joinIntoString ("|"), "cue|100|");
        }
    page.getNumberSelector().hidePopup();
}

TEST_F (ShowPagesInProgram, TheShowWindowOpensOnTheListTheConsolesSettingChoosesOnceItArrives)
{
    // The console's preferences reach the program in one report after the connection, once
    // the show window's tabs were chosen from the editor's own last value (scenes).
    FakeConsole console (loopback::host ("ShowPages.StartTab"));
    ASSERT_TRUE (console.isBound());
    console.setRequestHook ([] (const OscMessageView& m) {
        return ! (juce::String (m.getAddress()) == "/formatsubscribe" && m.getNumArguments() > 0 && m[0].isString()
                  && juce::String (m[0].text) == "hidden/prefs");
    });
    connectTo (console);
    ASSERT_EQ (module().getTabs().getCurrentTabName(), "Mixer Scenes");
    reportConsoleSteps (console, 2); // SNIPPETS

    openShowControl();
    EXPECT_EQ (module().getTabs().getCurrentTabName(), "Mixer Snippets");

    // The user's tab stays when the console's setting changes again.
    clickInWindow (*module().getTabs().getTabbedButtonBar().getTabButton (4));
    ASSERT_EQ (module().getTabs().getCurrentTabName(), "Mixer Cues");
    reportConsoleSteps (console, 1); // SCENES
    EXPECT_EQ (module().getTabs().getCurrentTabName(), "Mixer Cues");
}

TEST_F (ShowPagesInProgram, TheConsolesSnippetShowsItsScopeAndSaveKeepsIt)
{
    // The console's snippet 0 "Vox FX" (event types 3, channels 255) reaches the program after
    // its show pages were built at start-up.
    FakeConsole console (loopback::host ("ShowPages.MixerSnippetScope"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);
    auto& vox = *gConsoleRoot->mixerShow->showfile->snippets[0];
    console.sendString ("/-show/showfile/snippet/000/name", "Vox FX");
    console.sendInt ("/-show/showfile/snippet/000/eventtyp", 3);
    console.sendInt ("/-show/showfile/snippet/000/channels", 255);
    console.sendInt ("/-show/showfile/snippet/000/hasdata", 1);
    ASSERT_TRUE (dispatchUntil ([&] { return vox.hasdata->getValue() == 1; }));
    ASSERT_TRUE (settleRecords());

    // Shift+F2, the tab "Mixer Snippets": row 0 highlighted, its scope in the filter.
    openShowControl();
    clickInWindow (*module().getTabs().getTabbedButtonBar().getTabButton (6));
    ASSERT_EQ (module().getTabs().getCurrentTabName(), "Mixer Snippets");
    // The page takes the scope once the message loop runs after it was shown (the first
    // settle runs that), and its ticks show it as the records come back (the second settle's
    // marker goes through the queue behind them).
    ASSERT_TRUE (settleRecords());
    ASSERT_TRUE (settleRecords());
    auto* page = findPage<EntryPage> ([] (EntryPage& p) { return p.getWay().isMixer() && p.getKind() == EntryKind::snippet; });
    ASSERT_NE (page, nullptr);
    ASSERT_TRUE (page->isShowing());
    EXPECT_EQ (page->getList().getSelectedRow(), 0);
    for (int bit = 0; bit < 3; ++bit)
        EXPECT_EQ (page->getFilterToggle (0, bit)->getToggleState(), bit < 2) << "eventtyp " << bit;
    for (int ch = 0; ch < 9; ++ch)
        EXPECT_EQ (page->getFilterToggle (1, ch)->getToggleState(), ch < 8) << "channels " << ch;

    // Save, then Return on "Overwrite snippet:": the snippet keeps its scope on the console.
    ModalDialogSteps boxes;
    InstalledSeam<FileDialogSteps>::Installer realBoxes { fileDialogStepsSeam, boxes };
    console.clearLog();
    {
        ReturnOnTheBox answer;
        clickInWindow (*page->get<iButton> ("save"));
        ASSERT_TRUE (console.waitForAddress ("/save", FakeConsole::patientMs));
        EXPECT_EQ (answer.title, "Overwrite snippet:");
    }
    std::map<juce::String, juce::String> sent;
    for (const auto& message : console.getLog())
        sent[message.address] = message.arguments.joinIntoString ("|");
    EXPECT_EQ (sent["/-show/showfile/snippet/000/eventtyp"], "3");
    EXPECT_EQ (sent["/-show/showfile/snippet/000/channels"], "255");
    EXPECT_TRUE (sent["/save"].startsWith ("snippet|0|Vox FX|")) << sent["/save"];
}

TEST_F (ShowPagesInProgram, TheEditorsHighlightedSnippetShowsItsScopeFromTheStart)
{
    // The editor's show, kept in its show file, holds snippet 0 "Vox FX" (event types 3,
    // channels 255); the show control steps the editor's snippets.
    keepEditorsSnippet ("Vox FX", 3, 255);
    prefs().show_control[0]->setValue (2);
    restart();

    openShowControl();
    ASSERT_TRUE (settleRecords()); // the page takes the scope once shown ...
    ASSERT_TRUE (settleRecords()); // ... and its ticks show it as the records come back
    EXPECT_EQ (module().getTabs().getCurrentTabName(), "Snippets");
    auto* page = findPage<EntryPage> ([] (EntryPage& p) { return ! p.getWay().isMixer() && p.getKind() == EntryKind::snippet; });
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (page->getList().getSelectedRow(), 0);
    for (int bit = 0; bit < 3; ++bit)
        EXPECT_EQ (page->getFilterToggle (0, bit)->getToggleState(), bit < 2) << "eventtyp " << bit;
    for (int ch = 0; ch < 9; ++ch)
        EXPECT_EQ (page->getFilterToggle (1, ch)->getToggleState(), ch < 8) << "channels " << ch;
}

TEST_F (ShowPagesInProgram, ASnippetPageShownAgainShowsAndSavesItsOwnTicks)
{
    // The console's snippet 0 "Vox FX" (event types 3, channels 255) and the editor's own
    // snippet 0 "Own A" (event types 6, channels 240), each highlighted on its page. The user
    // shows one page and ticks one more box there ("Ch 10", "Mute"), shows the other page and
    // ticks its box, then shows the first again: its ticks are its own, and its Save writes them.
    struct Side
    {
        int tab;
        bool mixer;
        std::array<int, snippetFilterFields> scope;
        int field, bit; // the box the user ticks on it
    };
    const Side console { 6, true, { 3, 255, 0, 0 }, 1, 9 };
    const Side own { 2, false, { 6, 240, 0, 0 }, 0, 7 };
    const struct
    {
        Side first, other;
        int host;
        const char* name;
    } cases[] = { { console, own, loopback::host ("ShowPages.OwnTicks.ConsoleFirst"), "the console's page first" },
                  { own, console, loopback::host ("ShowPages.OwnTicks.EditorFirst"), "the editor's page first" } };

    keepEditorsSnippet ("Own A", 6, 240);
    quit();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        FakeConsole fake (c.host);
        ASSERT_TRUE (fake.isBound());
        connectTo (fake);
        fake.sendString ("/-show/showfile/snippet/000/name", "Vox FX");
        fake.sendInt ("/-show/showfile/snippet/000/eventtyp", 3);
        fake.sendInt ("/-show/showfile/snippet/000/channels", 255);
        fake.sendInt ("/-show/showfile/snippet/000/hasdata", 1);
        ASSERT_TRUE (dispatchUntil ([] { return gConsoleRoot->mixerShow->showfile->snippets[0]->hasdata->getValue() == 1; }));
        ASSERT_TRUE (settleRecords());
        if (! content().getToolWindows().isOpen (ToolWindowId::showControl)) // it reopens as it was at the quit
            openShowControl();

        auto withTick = [] (const Side& s) {
            auto masks = s.scope;
            masks[(size_t) s.field] |= 1 << s.bit;
            return masks;
        };
        for (const auto* side : { &c.first, &c.other })
        {
            showTab (side->tab);
            auto& page = snippetPage (side->mixer);
            EXPECT_EQ (ticksOf (page), side->scope) << "first shown, its highlighted snippet's scope";
            clickInWindow (*page.getFilterToggle (side->field, side->bit));
            ASSERT_TRUE (settleRecords());
            EXPECT_EQ (ticksOf (page), withTick (*side));
        }

        showTab (c.first.tab);
        auto& page = snippetPage (c.first.mixer);
        const auto ticks = withTick (c.first);
        EXPECT_EQ (ticksOf (page), ticks) << "shown again, its own ticks";

        // Save, then Return on "Overwrite snippet:": the page's own ticks are what is saved.
        ModalDialogSteps boxes;
        InstalledSeam<FileDialogSteps>::Installer realBoxes { fileDialogStepsSeam, boxes };
        fake.clearLog();
        {
            ReturnOnTheBox answer;
            clickInWindow (*page.get<iButton> ("save"));
            ASSERT_TRUE (dispatchUntil ([&] { return answer.title.isNotEmpty(); }));
            EXPECT_EQ (answer.title, "Overwrite snippet:");
        }
        if (c.first.mixer)
        {
            ASSERT_TRUE (fake.waitForAddress ("/save", FakeConsole::patientMs));
            std::map<juce::String, juce::String> sent;
            for (const auto& message : fake.getLog())
                sent[message.address] = message.arguments.joinIntoString ("|");
            EXPECT_EQ (sent["/-show/showfile/snippet/000/eventtyp"], juce::String (ticks[0]));
            EXPECT_EQ (sent["/-show/showfile/snippet/000/channels"], juce::String (ticks[1]));
            EXPECT_TRUE (sent["/save"].startsWith ("snippet|0|Vox FX|")) << sent["/save"];
        }
        else
        {
            const juce::String file = ".config/Zenta-Edit/Xshow/snippet.000"; // written by the Save alone
            ASSERT_TRUE (dispatchUntil ([&] { return home.file (file).existsAsFile(); }));
            const auto header = home.read (file).substr (0, 127);
            const auto scope = "#4.0# \"Own A\" " + std::to_string (ticks[0]) + " " + std::to_string (ticks[1]) + " 0 0 ";
            EXPECT_EQ (header.rfind (scope, 0), 0u) << header;
            EXPECT_EQ (fake.countLogged ("/save"), 0);
        }
        quit();
    }
}

} // namespace
