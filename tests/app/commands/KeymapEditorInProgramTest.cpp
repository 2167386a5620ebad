// The key-map editor under a real window manager, as the user reaches it: Setup, its GUI Prefs
// tab, Shortcut Keys, a command's "add key" button. The box that asks for the new key opens over
// the editor, whole and on the screen: the key typed on the keyboard reaches it, and its OK and
// Cancel take the click, also after the user went to the program's other windows and back with
// Alt+Tab, whose Alt the window manager kept. Gone to another program, the program closes the
// box and leaves that program the keyboard. The box reads a digit or sign key with Ctrl as the
// key pressed, and every such key it stores runs its command, also after a restart. A key
// another command holds, also as the command table names it (STOP's "shift + 0" for Shift+0),
// the box tells of, and the key goes over only when the user says so. Closed with Escape, the
// editor leaves the keyboard with the Setup window, under openbox and xfwm4.
// A question asked from elsewhere while it shows is a window the window manager frames, which
// stays beneath another program the user goes to. Everything goes through the X server: the
// window manager stacks and places the windows, the pointer clicks, the keyboard types.
#include "app/commands/CommandCategories.h"
#include "app/commands/CommandIds.h"
#include "app/commands/CommandManager.h"
#include "app/commands/CommandTable.h"
#include "app/windows/ToolWindows.h"
#include "controls/buttons/xButton.h"
#include "controls/dialogs/ConnectionBoxes.h"
#include "link/OscSub.h"
#include "setup/GuiSetup.h"
#include "setup/SetupModule.h"
#include "tests/app/windows/ManagedProgram.h"
#include "tests/support/KeymapEditorParts.h"
#include "tests/support/UsKeyboard.h"

namespace
{
juce::TextButton* buttonOf (juce::AlertWindow& box, const juce::String& text)
{
    return findInside<juce::TextButton> (box, [&] (juce::TextButton& b) { return b.getButtonText() == text; });
}

/** The commands run through the command manager there is while it lives, in order. */
struct CommandsRun : juce::ApplicationCommandManagerListener
{
    CommandsRun() { getCommandManager()->addListener (this); }
    ~CommandsRun() override
    {
        if (auto* manager = existingCommandManager())
            manager->removeListener (this);
    }
    void applicationCommandInvoked (const juce::ApplicationCommandTarget::InvocationInfo& info) override { ids.add (info.commandID); }
    void applicationCommandListChanged() override {}
    juce::Array<juce::CommandID> ids;
};

class KeymapEditorInProgram : public ManagedProgram
{
protected:
    explicit KeymapEditorInProgram (RealWindowManager::Kind kind = RealWindowManager::Kind::openbox) : ManagedProgram (kind) {}

    /** F9 on the keyboard (the Setup window activated instead where it is open), a click on the
        GUI Prefs tab, then on Shortcut Keys. */
    void openKeymapEditor()
    {
        auto& windows = content().getToolWindows();
        if (windows.isOpen (ToolWindowId::setup))
            manager.activate (*windows.get (ToolWindowId::setup));
        else
            manager.press ("F9");
        ASSERT_TRUE (dispatchUntil ([&] { return windows.isOpen (ToolWindowId::setup); }));
        auto* setup = dynamic_cast<SetupModule*> (content().getModules().get (ToolWindowId::setup));
        ASSERT_NE (setup, nullptr);
        ASSERT_TRUE (isActive (*setup));
        manager.click (*setup->getTabs().getTabbedButtonBar().getTabButton (SetupModule::guiTab));
        ASSERT_TRUE (dispatchUntil ([&] { return setup->getCurrentTab() == SetupModule::guiTab; }));
        manager.click (dynamic_cast<GuiSetup&> (setup->getPage (SetupModule::guiTab)).getShortcutKeysButton());
        ASSERT_TRUE (dispatchUntil ([] { return shownKeymapEditor() != nullptr; }));
        ASSERT_TRUE (dispatchUntil ([&] { return shownKeymapEditor() == nullptr || manager.showsWhole (*shownKeymapEditor()); })
                     && shownKeymapEditor() != nullptr)
            << "the editor is in sight";
    }

    /** The editor's row of `command` (its categories all show open), scrolled into sight as the
        user scrolls the list to it; null, with a failure, when the editor no longer shows. */
    juce::Component* rowOf (juce::CommandID command)
    {
        const auto category = CommandCategory::names[findCommand (command)->category];
        // The editor builds its rows again whenever the mappings change: each look finds them anew.
        juce::Component* row = nullptr;
        const bool shown = dispatchUntil ([&] {
            auto* editor = shownKeymapEditor();
            if (editor == nullptr)
                return true;
            auto* tree = findInside<juce::TreeView> (editor->getEditor());
            auto* categoryItem = tree != nullptr ? subItemNamed (*tree->getRootItem(), juce::String (category) + "_cat") : nullptr;
            auto* commandItem = categoryItem != nullptr ? subItemNamed (*categoryItem, juce::String (command) + "_id") : nullptr;
            if (commandItem != nullptr)
                tree->scrollToKeepItemVisible (commandItem);
            row = commandItem != nullptr ? tree->getItemComponent (commandItem) : nullptr;
            return row != nullptr && row->isShowing();
        });
        EXPECT_NE (shownKeymapEditor(), nullptr) << "the editor still shows";
        EXPECT_TRUE (shown) << "the row of " << getCommandManager()->getNameOfCommand (command) << " came into sight";
        return shownKeymapEditor() != nullptr && shown ? row : nullptr;
    }

    /** The keys the editor lists on `command`'s row, as it names them. */
    juce::StringArray keysListed (juce::CommandID command)
    {
        juce::StringArray keys;
        if (auto* row = rowOf (command))
            findInside<juce::Button> (*row, [&] (juce::Button& b) {
                if (b.isVisible() && b.getTooltip() == "Click to change this key-mapping")
                    keys.add (b.getName());
                return false; // on to the next
            });
        return keys;
    }

    /** A click on the "add key" button of `command`'s row; `asking` is the box that asks for the
        key, once the program shows it. */
    void clickAddKey (juce::CommandID command, juce::Component::SafePointer<juce::AlertWindow>& asking)
    {
        asking = nullptr;
        auto* row = rowOf (command);
        ASSERT_NE (row, nullptr);
        auto* add = findInside<juce::Button> (*row, [] (juce::Button& b) { return b.getTooltip() == "Adds a new key-mapping"; });
        ASSERT_NE (add, nullptr) << "the row has room for another key";
        ASSERT_TRUE (manager.showsWhole (*add)) << "the add button is in sight";
        manager.click (*add);
        ASSERT_TRUE (dispatchUntil ([&] {
            asking = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
            return asking != nullptr && asking->getName() == "New key-mapping" && ! manager.placeOf (*asking).isEmpty();
        })) << "the box asking for the key came up";
    }

    /** Each case's keys pressed in the main window run its command, and that alone. */
    template <typename Cases>
    void expectEachKeyRunsItsCommand (const Cases& cases)
    {
        CommandsRun run;
        manager.activate (*window);
        ASSERT_TRUE (isActive (*window));
        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.reads);
            run.ids.clear();
            manager.chord (c.keys);
            ASSERT_TRUE (dispatchUntil ([&] { return ! run.ids.isEmpty(); })) << "the key ran a command";
            EXPECT_EQ (run.ids, juce::Array<juce::CommandID> ({ c.command }))
                << "its own, " << getCommandManager()->getNameOfCommand (c.command) << ", ran; the first that ran: "
                << getCommandManager()->getNameOfCommand (run.ids.getFirst());
        }
    }

    /** The key the box reads, as it names it after "Key: ". */
    static juce::String keyRead (const juce::Component::SafePointer<juce::AlertWindow>& asking)
    {
        return asking != nullptr ? asking->getDescription().fromFirstOccurrenceOf ("Key: ", false, false).upToFirstOccurrenceOf ("\n", false, false)
                                 : juce::String ("(gone)");
    }
};

TEST_F (KeymapEditorInProgram, TheBoxAskingForANewKeyOpensOverTheEditorAndTakesTheKeyAndTheClick)
{
    ASSERT_NO_FATAL_FAILURE (startManaged());
    ASSERT_NO_FATAL_FAILURE (openKeymapEditor());
    juce::Component::SafePointer<juce::AlertWindow> asking;
    ASSERT_NO_FATAL_FAILURE (clickAddKey (CommandIds::toggleMainWidth, asking));

    auto* ok = buttonOf (*asking, "OK");
    auto* cancel = buttonOf (*asking, "Cancel");
    ASSERT_NE (ok, nullptr);
    ASSERT_NE (cancel, nullptr);
    ASSERT_TRUE (dispatchUntil ([&] { return asking != nullptr && manager.showsWhole (*asking); }) && shownKeymapEditor() != nullptr)
        << "the whole box is on the screen, nothing over it; at "
        << (asking != nullptr ? manager.placeOf (*asking).toString() : juce::String ("(gone)"));
    EXPECT_TRUE (manager.showsWhole (*ok));
    EXPECT_TRUE (manager.showsWhole (*cancel));
    const auto opened = manager.placeOf (*asking);

    const juce::KeyPress ctrlK ('k', juce::ModifierKeys::ctrlModifier, 0);
    manager.chord ({ "Control_L", "k" });
    ASSERT_TRUE (dispatchUntil ([&] { return keyRead (asking) != ""; }) && asking != nullptr) << "the key typed reached the box";
    EXPECT_EQ (keyRead (asking), "ctrl + K");
    EXPECT_TRUE (manager.showsWhole (*ok)) << "the box grown by the key's text is still whole";
    EXPECT_TRUE (manager.placeOf (*asking).contains (opened.getCentre())) << "and where it opened: " << manager.placeOf (*asking).toString();

    manager.click (*ok);
    EXPECT_TRUE (dispatchUntil ([&] { return getCommandManager()->getKeyMappings()->containsMapping (CommandIds::toggleMainWidth, ctrlK); }))
        << "OK took the key";
    EXPECT_NE (shownKeymapEditor(), nullptr) << "the editor stays open";
}

TEST_F (KeymapEditorInProgram, TheBoxAskingForANewKeyTakesTheKeyWithoutAnAltTheSwitcherKept)
{
    // With the box open the user goes to the program's other windows with Alt+Tab and comes back
    // to the box (a window of the program the box holds up hands the keys back to it); the window
    // manager's switcher kept each Alt release. The keys typed then reach the box as pressed, and
    // OK stores the key the user pressed, not one with an Alt. (Another program's window would
    // close the editor: a pop-up closes when the program is no longer in front.)
    ASSERT_NO_FATAL_FAILURE (startManaged());
    ASSERT_NO_FATAL_FAILURE (openKeymapEditor());
    juce::Component::SafePointer<juce::AlertWindow> asking;
    ASSERT_NO_FATAL_FAILURE (clickAddKey (CommandIds::toggleMainWidth, asking));

    for (const int tabs : { 1, 2 })
    {
        manager.altTab (tabs);
        ASSERT_TRUE (manager.sync());
        ASSERT_TRUE (dispatchUntil ([&] { return asking != nullptr && manager.hasKeyboard (*asking); }) && manager.sync())
            << "the keys came back to the box";
    }

    struct Case
    {
        std::initializer_list<const char*> keys;
        const char* shown;
    };
    for (const auto& c : { Case { { "k" }, "Key: K" }, Case { { "Control_L", "7" }, "Key: ctrl + 7" } })
    {
        SCOPED_TRACE (c.shown);
        manager.chord (c.keys);
        EXPECT_TRUE (dispatchUntil ([&] { return asking != nullptr && asking->getDescription().contains (c.shown); }))
            << "the box reads what was pressed: " << (asking != nullptr ? asking->getDescription() : "(gone)");
    }
    ASSERT_NE (asking, nullptr);
    auto* ok = buttonOf (*asking, "OK");
    ASSERT_NE (ok, nullptr);
    manager.click (*ok);
    const juce::KeyPress ctrl7 ('7', juce::ModifierKeys::ctrlModifier, 0);
    EXPECT_TRUE (dispatchUntil ([&] { return getCommandManager()->getKeyMappings()->containsMapping (CommandIds::toggleMainWidth, ctrl7); }))
        << "OK stored Ctrl+7";
}

using Meanwhile = RealWindowManager::Meanwhile;

class KeymapEditorAltTabInProgram : public KeymapEditorInProgram, public ::testing::WithParamInterface<Meanwhile>
{
};

TEST_P (KeymapEditorAltTabInProgram, AltTabToAnotherProgramWithTheBoxOpenLeavesThatProgramTheKeyboard)
{
    // With the box asking for a key open, the user goes to another program with Alt+Tab. The
    // editor closes with its box, as a pop-up does once the program is no longer in front; the
    // program, no longer in front, takes the keyboard from that program not even for a moment
    // (a window manager that does not hand it back leaves the keys going nowhere). A program
    // busy through the switch reads the focus leaving it, and the window manager handing it back
    // to the box for the moment the switcher lets the keyboard go, only once the focus is with
    // the other program: that program is in front all the same.
    ASSERT_NO_FATAL_FAILURE (startManaged());
    manager.activateOtherProgram();
    ASSERT_TRUE (dispatchUntil ([&] { return manager.otherProgramHasKeyboard(); }));
    manager.activate (*window);
    ASSERT_TRUE (isActive (*window));
    ASSERT_NO_FATAL_FAILURE (openKeymapEditor());
    juce::Component::SafePointer<juce::AlertWindow> asking;
    ASSERT_NO_FATAL_FAILURE (clickAddKey (CommandIds::toggleMainWidth, asking));
    ASSERT_TRUE (dispatchUntil ([&] { return asking != nullptr && manager.hasKeyboard (*asking); }));

    const int lostBefore = manager.timesOtherProgramLostKeyboard();
    // The keys are with the box, a pop-up the window manager leaves alone: its switcher starts
    // from none of its windows, and steps to the Setup window, the main window, then the other
    // program's window, the one used before them.
    manager.altTab (3, GetParam());
    ASSERT_TRUE (dispatchUntil ([&] { return manager.otherProgramHasKeyboard(); })) << "Alt+Tab went to the other program";
    ASSERT_TRUE (dispatchUntil ([&] { return asking == nullptr && shownKeymapEditor() == nullptr; })) << "the box and the editor closed";
    ASSERT_TRUE (manager.sync() && dispatchPostedMessages() && manager.handledAllAsked());
    EXPECT_EQ (manager.timesOtherProgramLostKeyboard(), lostBefore) << "the program never took the keyboard";
    EXPECT_TRUE (manager.otherProgramHasKeyboard());
}

INSTANTIATE_TEST_SUITE_P (Switches, KeymapEditorAltTabInProgram, ::testing::Values (Meanwhile::programReads, Meanwhile::programBusy),
                          [] (const auto& info) {
                              return std::string (info.param == Meanwhile::programReads ? "ProgramReadsItsDisplayThroughTheSwitch"
                                                                                        : "ProgramBusyThroughTheSwitch");
                          });

/** The order in which the X server, the window manager and the program move the keyboard as
    the editor closes. The window manager stopped (as a busy machine leaves it without the
    processor) hears of the close only once the program has handled it. */
enum class CloseOrder
{
    asItComes,
    /** The window manager stopped; the program reads the keyboard leaving the editor for the
        root (the X server's, as the editor's window goes) before it gets round to the close. */
    programReadsTheKeyboardGoingFirst,
    /** The window manager stopped; once the program has given the keyboard back, the window
        manager takes it to its own window, as xfwm4 does on hearing a pop-up that had it went:
        the move it makes when it acts on what it heard after the program, made on its behalf. */
    managerTakesTheKeyboardLast
};

struct UnderWindowManager
{
    RealWindowManager::Kind kind;
    CloseOrder order;
    const char* name;
};

void PrintTo (const UnderWindowManager& under, std::ostream* out) { *out << under.name; }

class KeymapEditorUnderEachWindowManager : public KeymapEditorInProgram, public ::testing::WithParamInterface<UnderWindowManager>
{
protected:
    KeymapEditorUnderEachWindowManager() : KeymapEditorInProgram (GetParam().kind) {}
};

TEST_P (KeymapEditorUnderEachWindowManager, EscapeClosingTheEditorLeavesTheKeyboardWithTheSetupWindow)
{
    // Escape closes the editor, a pop-up the window manager leaves alone, while the program is
    // in front. The X server gives the keyboard of a pop-up that goes to the root; xfwm4 then
    // shows the Setup window active but takes the keyboard to a small window of its own, before
    // or after the program has handled the close. Whatever the order, the keyboard is with the
    // Setup window the editor was opened from: F12 opens the Monitor window, no click first.
    const auto order = GetParam().order;
    startManaged();
    openKeymapEditor();
    auto& windows = content().getToolWindows();
    auto* setup = windows.get (ToolWindowId::setup);
    ASSERT_NE (setup, nullptr);
    // Each wait ends also once the editor is gone, which it never should be here.
    ASSERT_TRUE (dispatchUntil ([&] { return shownKeymapEditor() == nullptr || manager.hasKeyboard (*shownKeymapEditor()); }) && manager.sync()
                 && dispatchUntil ([&] { return shownKeymapEditor() == nullptr || shownKeymapEditor()->getTopLevelComponent()->hasKeyboardFocus (true); }));
    ASSERT_NE (shownKeymapEditor(), nullptr) << "the editor stays open";
    ASSERT_TRUE (manager.hasKeyboard (*shownKeymapEditor())) << "the editor has the keyboard";

    // The pointer goes from the Shortcut Keys button onto the editor, as the user looks at it
    // (Escape with the pointer on the button that opened it closes the editor only after a
    // moment: the framework takes it for a click on that button).
    manager.movePointer (*shownKeymapEditor(), shownKeymapEditor()->getLocalBounds().getCentre());
    ASSERT_TRUE (manager.sync());
    if (order != CloseOrder::asItComes)
    {
        ASSERT_TRUE (manager.hold());
    }
    manager.press ("Escape");
    if (order == CloseOrder::programReadsTheKeyboardGoingFirst)
    {
        // The framework counts the program out as it reads the keyboard leave the window it had.
        ASSERT_TRUE (RealWindowManager::programReadsAheadOfItsMessagesUntil ([] { return ! juce::Process::isForegroundProcess(); }))
            << "the program read the Escape, and the keyboard leaving the editor";
        ASSERT_NE (shownKeymapEditor(), nullptr) << "before the program closed the editor's box";
    }
    // Once the program has read the Escape, it has asked for the close, and the close is done
    // once what it asked for before now has run.
    ASSERT_TRUE (manager.sync() && dispatchPostedMessages());
    ASSERT_EQ (shownKeymapEditor(), nullptr) << "Escape closed the editor";
    if (order == CloseOrder::managerTakesTheKeyboardLast)
    {
        ASSERT_TRUE (manager.hasKeyboard (*setup)) << "the program gave the keyboard back";
        ASSERT_TRUE (manager.giveKeyboardToWindowManagersOwnWindow());
    }
    manager.letGo();
    // Settled: the window manager has handled all it heard (the keyboard it moved among it), the
    // program all it heard of that, and the window manager what the program asked meanwhile.
    // Nothing more moves the keyboard: it is where it stays.
    ASSERT_TRUE (manager.handledAllAsked() && manager.sync() && dispatchPostedMessages() && manager.handledAllAsked() && manager.sync()
                 && dispatchPostedMessages());
    ASSERT_TRUE (manager.hasKeyboard (*setup) && setup->hasKeyboardFocus (true))
        << "the Setup window has the keyboard"
        << (manager.windowManagersOwnWindowHasKeyboard() ? ", not the window manager's own window" : "");
    ASSERT_FALSE (windows.isOpen (ToolWindowId::monitor));
    manager.press ("F12");
    ASSERT_TRUE (manager.sync() && dispatchPostedMessages());
    EXPECT_TRUE (windows.isOpen (ToolWindowId::monitor)) << "F12 opened the Monitor window";
}

INSTANTIATE_TEST_SUITE_P (
    WindowManagers, KeymapEditorUnderEachWindowManager,
    ::testing::Values (UnderWindowManager { RealWindowManager::Kind::openbox, CloseOrder::asItComes, "Openbox" },
                       UnderWindowManager { RealWindowManager::Kind::xfwm4, CloseOrder::asItComes, "Xfwm4" },
                       UnderWindowManager { RealWindowManager::Kind::xfwm4, CloseOrder::programReadsTheKeyboardGoingFirst,
                                            "Xfwm4HeldAndTheProgramReadingTheKeyboardGoBeforeTheClose" },
                       UnderWindowManager { RealWindowManager::Kind::xfwm4, CloseOrder::managerTakesTheKeyboardLast,
                                            "Xfwm4HeldAndTakingTheKeyboardToItsOwnWindowAfterTheProgramGaveItBack" }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST_F (KeymapEditorInProgram, ABoxAskedFromElsewhereWhileTheEditorShowsIsFramedAndStaysBeneathAnotherProgram)
{
    // The console falls silent while the editor shows: the link asks "Try to reconnect?" (or
    // tells the connection was lost). The box is a window the window manager frames, as every
    // box not the editor's own: the editor, a pop-up the window manager stacks its windows
    // beneath, closes for it, and the box is in sight. The user goes to another program: that
    // program stands above the box, which waits beneath it for its answer.
    struct Case
    {
        const char* title;
        bool question;
    };
    ASSERT_NO_FATAL_FAILURE (startManaged());
    for (const auto& c : { Case { "       Lost connection!", true }, Case { "Connection lost", false } })
    {
        SCOPED_TRACE (c.title);
        manager.activate (*window);
        ASSERT_TRUE (isActive (*window));
        ASSERT_NO_FATAL_FAILURE (openKeymapEditor());
        // As the link asks when the console is found lost.
        auto& link = gOscSub.load()->getUserInterface();
        if (c.question)
            link.askOkCancel (c.title, "         Try to reconnect?", "Try reconnect", "Cancel", [] (bool) {});
        else
            link.showNotice (c.title, "Auto reconnect is active.");
        juce::Component::SafePointer<juce::AlertWindow> box;
        ASSERT_TRUE (dispatchUntil ([&] {
            box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
            return box != nullptr && box->getName() == c.title && ! manager.placeOf (*box).isEmpty() && manager.handledAllAsked();
        })) << "the box came up";
        EXPECT_TRUE (manager.isFramed (*box)) << "a window the window manager frames, no pop-up";
        EXPECT_TRUE (dispatchUntil ([] { return shownKeymapEditor() == nullptr; })) << "the editor closed for it";
        EXPECT_TRUE (dispatchUntil ([&] { return box != nullptr && manager.handledAllAsked() && manager.showsWhole (*box); }))
            << "the box is in sight";

        manager.activateOtherProgram();
        ASSERT_TRUE (dispatchUntil ([&] { return manager.otherProgramHasKeyboard(); }));
        ASSERT_TRUE (manager.sync() && manager.handledAllAsked());
        ASSERT_NE (box, nullptr) << "the box waits for its answer";
        EXPECT_TRUE (manager.otherProgramIsAbove (*box)) << "the program the user went to stands above the box";
        closeConnectionBoxes();
        ASSERT_TRUE (dispatchUntil ([&] { return box == nullptr; }));
    }
}

TEST_F (KeymapEditorInProgram, TheEditorStaysOpenAsTheWindowManagerTellsAWindowItsPlaceAndClosesAsTheWindowIsDragged)
{
    // While the editor shows, the window manager tells the main window its place again, moving
    // nothing (on a loaded machine such a notice came seconds after the editor opened): the
    // editor stays open. The main window dragged by its title bar moves: the editor closes, as
    // for a click outside.
    ASSERT_NO_FATAL_FAILURE (startManaged());
    ASSERT_NO_FATAL_FAILURE (openKeymapEditor());
    const auto editorShows = [] { return shownKeymapEditor() != nullptr && shownKeymapEditor()->isShowing(); };
    // The pointer goes from the Shortcut Keys button onto the editor, as the user looks at it.
    manager.movePointer (*shownKeymapEditor(), shownKeymapEditor()->getLocalBounds().getCentre());
    ASSERT_TRUE (manager.sync());

    manager.tellPlaceAgain (*window);
    ASSERT_TRUE (manager.handledAllAsked() && manager.sync() && dispatchPostedMessages());
    EXPECT_TRUE (editorShows()) << "the editor stays open";

    const auto placed = manager.placeOf (*window);
    manager.dragTitleBar (*window, { 60, 40 });
    ASSERT_TRUE (dispatchUntil ([&] { return manager.placeOf (*window) != placed; })) << "the window manager moved the main window";
    ASSERT_TRUE (manager.handledAllAsked() && manager.sync() && dispatchPostedMessages());
    EXPECT_TRUE (dispatchUntil ([&] { return ! editorShows(); })) << "the editor closed as the window moved";
}

TEST_F (KeymapEditorInProgram, TheBoxReadsEveryCtrlDigitAndSignAsTheKeyPressed)
{
    // Every digit and sign key of a US keyboard with Ctrl, and with Ctrl and Shift, typed on the
    // keyboard into the box: each reads as the key pressed, never a control character in its
    // place (Xlib's old control table turns Ctrl+8 into DEL, and 2 to 7 into control codes).
    // Delete and the number pad, whose keys Xlib names by symbols of their own, read as they
    // are. Ctrl+8 then stored runs its command in the main window.
    ASSERT_NO_FATAL_FAILURE (startManaged());
    ASSERT_NO_FATAL_FAILURE (openKeymapEditor());
    juce::Component::SafePointer<juce::AlertWindow> asking;
    ASSERT_NO_FATAL_FAILURE (clickAddKey (CommandIds::toggleMainWidth, asking));

    struct Case
    {
        std::vector<const char*> keys;
        juce::String reads;
        bool numLock = false; // on while the keys are pressed
    };
    std::vector<Case> cases;
    for (const auto& key : usDigitAndSignKeys)
    {
        cases.push_back ({ { "Control_L", key.name }, juce::String ("ctrl + ") + key.plain });
        cases.push_back ({ { "Control_L", "Shift_L", key.name }, juce::String ("ctrl + shift + ") + key.shifted });
    }
    cases.push_back ({ { "Control_L", "Delete" }, "ctrl + delete" });
    cases.push_back ({ { "Control_L", "KP_8" }, "ctrl + 8", true });
    cases.push_back ({ { "Control_L", "KP_8" }, "ctrl + cursor up" });
    cases.push_back ({ { "Control_L", "8" }, "ctrl + 8" }); // the key OK stores below

    // Each key reads otherwise than the one before it: the box has read a key once its text turned.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.reads);
        const auto before = keyRead (asking);
        if (c.numLock)
            manager.press ("Num_Lock");
        manager.chord (c.keys);
        if (c.numLock)
            manager.press ("Num_Lock");
        ASSERT_TRUE (dispatchUntil ([&] { return keyRead (asking) != before; })) << "the box read the key";
        EXPECT_EQ (keyRead (asking), c.reads);
    }

    ASSERT_NE (asking, nullptr) << "the box still asks";
    auto* ok = buttonOf (*asking, "OK");
    ASSERT_NE (ok, nullptr);
    manager.click (*ok);
    const auto& mappings = *getCommandManager()->getKeyMappings();
    const auto isCtrl8 = [] (const juce::KeyPress& k) { return k.getKeyCode() == '8' && k.getModifiers() == juce::ModifierKeys::ctrlModifier; };
    ASSERT_TRUE (dispatchUntil ([&] {
        const auto keys = mappings.getKeyPressesAssignedToCommand (CommandIds::toggleMainWidth);
        return std::any_of (keys.begin(), keys.end(), isCtrl8);
    })) << "OK stored Ctrl+8";
    const auto keys = mappings.getKeyPressesAssignedToCommand (CommandIds::toggleMainWidth);
    EXPECT_NE (std::find_if (keys.begin(), keys.end(), isCtrl8)->getTextCharacter(), 0x7f) << "with no DEL for its character";

    manager.press ("Escape");
    ASSERT_TRUE (dispatchUntil ([] { return shownKeymapEditor() == nullptr; })) << "Escape closed the editor";
    manager.activate (*window);
    ASSERT_TRUE (isActive (*window));
    const int compact = prefs().maincompact->getValue();
    manager.chord ({ "Control_L", "8" });
    EXPECT_TRUE (dispatchUntil ([&] { return prefs().maincompact->getValue() != compact; })) << "Ctrl+8 toggles the main section's width";
}

TEST_F (KeymapEditorInProgram, EveryCtrlShiftAndShiftDigitOrSignKeyStoredRunsItsCommand)
{
    // Each digit and sign key of a US keyboard with Ctrl and Shift, and with Shift, typed into the
    // box asking for a new key of a command (one command per key: the editor shows three keys of
    // a command) and stored with OK. The box reads it as pressed (Ctrl+Shift+8 as "ctrl + shift
    // + *"), and so the key file keeps it, unless a command holds it as the command table names
    // it: Shift+0 reads "shift + 0", STOP's, and Shift with '=' reads "+", the main section's
    // width's; Re-assign gives them over. Pressed in the main window each runs its command, and
    // that alone, now and after a restart, which reads the key file back.
    using namespace CommandIds;
    const juce::CommandID commands[] = { toggleMainWidth, nextLayer,     previousLayer, openHome,      toggleMute,   toggleSolo, toggleEq,
                                         toggleGate,      toggleDyn,     faderUp,       faderDown,     nextChannel,  previousChannel,
                                         firstChannel,    lastChannel,   showNext,      showPrevious,  tapeStop,     tapePlay,
                                         tapeRewind,      tapeForward };
    static_assert (std::size (commands) == std::size (usDigitAndSignKeys));
    struct Case
    {
        std::vector<const char*> keys;
        juce::String reads;
        juce::KeyPress stored;
        juce::CommandID command;
    };
    std::vector<Case> cases;
    constexpr int ctrl = juce::ModifierKeys::ctrlModifier, shift = juce::ModifierKeys::shiftModifier;
    for (size_t i = 0; i < std::size (usDigitAndSignKeys); ++i)
    {
        const auto& key = usDigitAndSignKeys[i];
        cases.push_back ({ { "Control_L", "Shift_L", key.name }, juce::String ("ctrl + shift + ") + key.shifted,
                           juce::KeyPress (key.shifted, ctrl | shift, 0), commands[i] });
        if (key.plain == '0')
            cases.push_back ({ { "Shift_L", key.name }, "shift + 0", juce::KeyPress ('0', shift, 0), commands[i] });
        else if (key.plain == '=')
            cases.push_back ({ { "Shift_L", key.name }, "+", juce::KeyPress ('+', 0, 0), commands[i] });
        else
            cases.push_back ({ { "Shift_L", key.name }, juce::String ("shift + ") + key.shifted, juce::KeyPress (key.shifted, shift, 0), commands[i] });
    }

    ASSERT_NO_FATAL_FAILURE (startManaged());
    ASSERT_NO_FATAL_FAILURE (openKeymapEditor());
    const auto& mappings = *getCommandManager()->getKeyMappings();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.reads);
        const bool taken = mappings.findCommandForKeyPress (c.stored) != 0;
        juce::Component::SafePointer<juce::AlertWindow> asking;
        ASSERT_NO_FATAL_FAILURE (clickAddKey (c.command, asking));
        manager.chord (c.keys);
        ASSERT_TRUE (dispatchUntil ([&] { return keyRead (asking) != ""; }) && asking != nullptr) << "the box read the key";
        ASSERT_EQ (keyRead (asking), c.reads);
        auto* ok = buttonOf (*asking, "OK");
        ASSERT_NE (ok, nullptr);
        manager.click (*ok);
        if (taken)
        {
            // The editor asks whether the key, another command's, goes over to this one.
            juce::AlertWindow* question = nullptr;
            ASSERT_TRUE (dispatchUntil ([&] {
                question = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
                return question != nullptr && question->getName() == "Change key-mapping" && manager.showsWhole (*question);
            })) << "the editor asked about the key taken";
            auto* reassign = buttonOf (*question, "Re-assign");
            ASSERT_NE (reassign, nullptr);
            manager.click (*reassign);
        }
        ASSERT_TRUE (dispatchUntil ([&] { return mappings.containsMapping (c.command, c.stored); })) << "OK stored the key";
        // The editor builds its rows anew on the change message the mappings posted.
        ASSERT_TRUE (dispatchPostedMessages() && manager.sync());
    }
    manager.press ("Escape");
    ASSERT_TRUE (dispatchUntil ([] { return shownKeymapEditor() == nullptr; })) << "Escape closed the editor";

    for (const bool restarted : { false, true })
    {
        SCOPED_TRACE (restarted ? "after a restart" : "as stored");
        if (restarted)
        {
            quit();
            ASSERT_NO_FATAL_FAILURE (startManaged());
        }
        ASSERT_NO_FATAL_FAILURE (expectEachKeyRunsItsCommand (cases));
    }
}

TEST_F (KeymapEditorInProgram, AKeyAnotherCommandHoldsInAnyFormIsToldOfAndGoesOverOnlyWhenTheUserSaysSo)
{
    // A key typed into the box asking for a new key that another command holds: Ctrl+N as
    // pressed, and keys held as the command table names them, which the keyboard hands over
    // otherwise (Shift+0 on a US keyboard arrives as ")" with Shift, STOP holds "shift + 0";
    // Shift with '=' arrives as "+" with Shift, the main section's width holds "+"). The box
    // reads the key as that command holds it and tells of the command; OK asks whether the key
    // goes over. Cancel leaves every key where it was. Re-assign takes the key off the other
    // command's row onto the new one's, and the key runs the new command.
    using namespace CommandIds;
    struct Case
    {
        std::vector<const char*> keys;
        juce::CommandID command, other;
        juce::String reads;
    };
    const Case cases[] = {
        { { "Shift_L", "0" }, toggleRouting, tapeStop, "shift + 0" },
        { { "Shift_L", "equal" }, toggleLibrary, toggleMainWidth, "+" },
        { { "Control_L", "n" }, toggleMonitor, editName, "ctrl + N" },
    };
    ASSERT_NO_FATAL_FAILURE (startManaged());
    ASSERT_NO_FATAL_FAILURE (openKeymapEditor());
    auto& mappings = *getCommandManager()->getKeyMappings();
    const auto allMappings = [&] { return mappings.createXml (false)->toString(); };
    const auto nameOf = [] (juce::CommandID id) { return getCommandManager()->getNameOfCommand (id); };
    for (const auto& c : cases)
    {
        for (const bool reassign : { false, true })
        {
            SCOPED_TRACE (c.reads + (reassign ? ", Re-assign" : ", Cancel"));
            const auto before = allMappings();
            juce::Component::SafePointer<juce::AlertWindow> asking;
            ASSERT_NO_FATAL_FAILURE (clickAddKey (c.command, asking));
            manager.chord (c.keys);
            ASSERT_TRUE (dispatchUntil ([&] { return keyRead (asking) != ""; }) && asking != nullptr) << "the box read the key";
            EXPECT_EQ (keyRead (asking), c.reads);
            EXPECT_TRUE (asking->getDescription().contains ("(Currently assigned to \"" + nameOf (c.other) + "\")"))
                << "the box tells of the command: " << asking->getDescription();

            auto* ok = buttonOf (*asking, "OK");
            ASSERT_NE (ok, nullptr);
            manager.click (*ok);
            // The question, or the key stored without one.
            juce::Component::SafePointer<juce::AlertWindow> question;
            ASSERT_TRUE (dispatchUntil ([&] {
                question = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
                return (question != nullptr && question->getName() == "Change key-mapping" && manager.showsWhole (*question))
                    || allMappings() != before;
            }));
            ASSERT_TRUE (question != nullptr && question->getName() == "Change key-mapping") << "OK asked before the key moved";
            EXPECT_TRUE (question->getDescription().contains ("already assigned to the command \"" + nameOf (c.other) + "\""))
                << question->getDescription();
            auto* answer = buttonOf (*question, reassign ? "Re-assign" : "Cancel");
            ASSERT_NE (answer, nullptr);
            manager.click (*answer);
            ASSERT_TRUE (dispatchUntil ([&] { return question == nullptr; })) << "the question closed";
            // The editor builds its rows anew on the change message the mappings posted.
            ASSERT_TRUE (dispatchPostedMessages() && manager.sync());

            if (reassign)
                EXPECT_NE (allMappings(), before);
            else
                EXPECT_EQ (allMappings(), before) << "Cancel changed nothing";
            EXPECT_EQ (keysListed (c.other).contains (c.reads), ! reassign) << "the row of " << nameOf (c.other);
            EXPECT_EQ (keysListed (c.command).contains (c.reads), reassign) << "the row of " << nameOf (c.command);
        }
    }
    manager.press ("Escape");
    ASSERT_TRUE (dispatchUntil ([] { return shownKeymapEditor() == nullptr; })) << "Escape closed the editor";

    expectEachKeyRunsItsCommand (cases);
}
} // namespace
