// Where windows and questions open, under a real window manager (openbox on the test display):
// an effect window never opened before opens centred on the screen, also after a restart, and
// one opened before comes back at its place; each stays there also when the window manager takes
// its time between putting the window in its frame and placing the frame. A question, a file
// chooser and the card's erasing progress open centred over the window they were asked from; a
// box asked from a pop-up (not the key-mapping editor) is a window the window manager manages.
// None is ever handed to the window manager at the screen's corner, where the window manager and
// the framework would take it to stand. Keys and clicks go through the X server; where a window
// is, the X server says.
#include "app/windows/ToolWindows.h"
#include "controls/buttons/iButton.h"
#include "controls/dialogs/ModalDialogSteps.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "show/EntryPage.h"
#include "show/ShowControlModule.h"
#include "store/FileDialogSteps.h"
#include "meters/KvliveControl.h"
#include "meters/RecorderModule.h"
#include "model/console/Curechelper.h"
#include "model/settings/Cstate.h"
#include "surface/MainSection.h"
#include "tests/app/windows/ManagedProgram.h"

namespace
{
juce::Rectangle<int> screenArea() { return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea; }

/** Centres one pixel apart are the same: a centre is rounded one way or the other. */
bool centredOver (juce::Rectangle<int> inner, juce::Rectangle<int> outer)
{
    return inner.getCentre().getDistanceFrom (outer.getCentre()) <= 1;
}

/** The text button `text` anywhere in `parent`. */
juce::Button* buttonIn (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == text)
            return button;
        if (auto* deeper = buttonIn (*child, text))
            return deeper;
    }
    return nullptr;
}

std::string describe (const std::vector<juce::Rectangle<int>>& places)
{
    std::string text;
    for (const auto& p : places)
    {
        // In steps: GCC 12 at -O3 warns of an overlap in the one-line sum.
        text += '[';
        text += p.toString().toStdString();
        text += "] ";
    }
    return text;
}

class WindowPlacementInProgram : public ManagedProgram
{
protected:
    /** `key` on the keyboard opens the window `id`; the window, once the window manager shows it. */
    ToolWindow* openByKey (std::initializer_list<const char*> keys, ToolWindowId id)
    {
        manager.chord (keys);
        auto& windows = content().getToolWindows();
        if (! dispatchUntil ([&] { return windows.isOpen (id) && ! manager.placeOf (*windows.get (id)).isEmpty(); }))
            return nullptr;
        return windows.get (id);
    }

    /** `key` opens the window `id` while the window manager is held right after it put the
        window in its frame, mostly before it placed the frame (as a busy machine may hold it):
        the program meanwhile reads where its window stands and paints it. The window once the
        window manager, let go, has shown it and handled all the program asked of it. */
    ToolWindow* openByKeyFramedSlowly (const char* key, ToolWindowId id)
    {
        manager.holdAtNextFraming();
        manager.chord ({ key });
        auto& windows = content().getToolWindows();
        EXPECT_TRUE (dispatchUntil ([&] { return manager.hasFramed(); })) << "the window manager framed the window";
        auto* opened = windows.get (id);
        if (opened == nullptr)
        {
            manager.letGo();
            return nullptr;
        }
        if (manager.isHeld())
        {
            // The program has read its window's reparenting (and where the window stood then) once
            // it has read what the display sent it up to now; the framework paints a window
            // between two of the display's refreshes.
            EXPECT_TRUE (manager.sync());
            int refreshes = 0;
            juce::VBlankAttachment counting (opened, [&] { ++refreshes; });
            EXPECT_TRUE (dispatchUntil ([&] { return refreshes >= 2; }));
        }
        manager.letGo();
        if (! dispatchUntil ([&] { return ! manager.placeOf (*opened).isEmpty(); }) || ! manager.handledAllAsked() || ! manager.sync())
            return nullptr;
        return opened;
    }

    /** The window stands where the X server shows it, the program knows that place, and it was
        never handed to the window manager anywhere else (at the corner first). */
    void expectOnlyEverAt (juce::Component& window, juce::Rectangle<int> place)
    {
        EXPECT_TRUE (dispatchUntil ([&] { return window.getScreenBounds() == place; }))
            << "the program takes the window for standing at " << window.getScreenBounds().toString() << ", it shows at "
            << place.toString();
        const auto given = manager.placesBeforeFramed (window);
        EXPECT_FALSE (given.empty());
        for (const auto& p : given)
            EXPECT_EQ (p.toString(), place.toString()) << "the window was handed to the window manager at " << describe (given);
        EXPECT_FALSE (place.getPosition().isOrigin());
    }
};

TEST_F (WindowPlacementInProgram, AnEffectWindowNeverOpenedOpensCentredAlsoAfterARestart)
{
    startManaged();
    prefs().winrestore->setValue (1); // the windows open at the end come back at the next start
    auto* fx1 = openByKey ({ "F1" }, ToolWindowId::fx1);
    ASSERT_NE (fx1, nullptr);
    const auto fx1Place = manager.placeOf (*fx1);
    EXPECT_TRUE (centredOver (fx1Place, screenArea())) << fx1Place.toString();
    expectOnlyEverAt (*fx1, fx1Place);

    restart();
    auto* back = content().getToolWindows().get (ToolWindowId::fx1);
    ASSERT_NE (back, nullptr) << "the window open at the end came back";
    ASSERT_TRUE (dispatchUntil ([&] { return manager.placeOf (*back) == fx1Place; })) << "at its place: " << manager.placeOf (*back).toString();
    manager.activate (*window);
    ASSERT_TRUE (isActive (*window));

    struct Case
    {
        const char* key;
        ToolWindowId id;
    };
    for (const auto& c : { Case { "F2", ToolWindowId::fx2 }, Case { "F7", ToolWindowId::fx7 } })
    {
        SCOPED_TRACE (c.key);
        auto* fx = openByKey ({ c.key }, c.id);
        ASSERT_NE (fx, nullptr);
        const auto place = manager.placeOf (*fx);
        EXPECT_TRUE (centredOver (place, screenArea())) << "never opened, it opens centred: " << place.toString();
        expectOnlyEverAt (*fx, place);
        manager.activate (*window);
        ASSERT_TRUE (isActive (*window));
    }
}

/** From inside the box's own message loop (a question, a notice, a file chooser): once the
    window manager shows the box, notes where and whether it framed it, then clicks its Cancel
    (or `button`) through the X server. */
struct CancelTheBox : juce::Timer
{
    explicit CancelTheBox (RealWindowManager& m, juce::String buttonText = "Cancel") : manager (m), button (std::move (buttonText))
    {
        startTimer (10);
    }
    ~CancelTheBox() override { stopTimer(); }

    void timerCallback() override
    {
        auto* box = dynamic_cast<juce::TopLevelWindow*> (juce::Component::getCurrentlyModalComponent());
        if (box == nullptr || box->getPeer() == nullptr || manager.placeOf (*box).isEmpty())
            return;
        stopTimer();
        title = box->getName();
        place = manager.placeOf (*box);
        given = manager.placesBeforeFramed (*box);
        framed = manager.isFramed (*box);
        if (auto* cancel = buttonIn (*box, button))
            manager.click (*cancel);
    }

    RealWindowManager& manager;
    const juce::String button;
    bool framed = false;
    juce::String title;
    juce::Rectangle<int> place;
    std::vector<juce::Rectangle<int>> given;
};

class QuestionPlacementInProgram : public WindowPlacementInProgram
{
protected:
    /** The program with scene 3 "Verse" in the editor's show, which Show Control steps, and its
        load asked about; the Show Control window open (Shift+F2) at the screen's bottom right. */
    void startWithShowControl()
    {
        writeVerseScene();
        startManaged();
        stepToVerseAskingFirst();
        ASSERT_TRUE (drain());

        show = openByKey ({ "Shift_L", "F2" }, ToolWindowId::showControl);
        ASSERT_NE (show, nullptr);
        const auto screen = screenArea();
        show->setTopLeftPosition (screen.getRight() - show->getWidth() - 10, screen.getBottom() - show->getHeight() - 10);
        ASSERT_TRUE (dispatchUntil ([&] { return manager.placeOf (*show) == show->getScreenBounds(); }));
        ASSERT_TRUE (isActive (*show));
    }

    EntryPage* editorsScenes()
    {
        auto* module = dynamic_cast<ShowControlModule*> (content().getModules().get (ToolWindowId::showControl));
        for (int i = 0; module != nullptr && i < module->getTabCount(); ++i)
            if (auto* page = dynamic_cast<EntryPage*> (&module->getPage (i)); page != nullptr && ! page->getWay().isMixer() && page->getKind() == EntryKind::scene)
                return page;
        return nullptr;
    }

    ToolWindow* show = nullptr;
    ModalDialogSteps boxes;
    InstalledSeam<FileDialogSteps>::Installer realBoxes { fileDialogStepsSeam, boxes };
};

TEST_F (QuestionPlacementInProgram, AQuestionOpensCentredOverTheWindowItWasAskedFrom)
{
    startWithShowControl();
    auto* scenes = editorsScenes();
    ASSERT_NE (scenes, nullptr);
    ASSERT_TRUE (dispatchUntil ([&] { return scenes->isShowing(); }));
    auto* load = scenes->get<iButton> ("load");
    ASSERT_NE (load, nullptr);
    auto& fader = *gConsoleRoot->strips[6]->mix->fader;
    fader.setValue (0);

    struct Case
    {
        const char* what;
        const char* title;
        juce::Component& window;
        std::function<void()> ask;
    };
    const Case cases[] = {
        { "Load in Show Control", "Load scene: ", *show, [&] { manager.click (*load); } },
        { "Alt+G in the main window", "Load Scene?", *window, [&] {
              manager.activate (*window);
              ASSERT_TRUE (isActive (*window));
              manager.chord ({ "Alt_L", "g" });
          } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        CancelTheBox answer (manager);
        c.ask();
        ASSERT_TRUE (dispatchUntil ([&] { return answer.title.isNotEmpty() && juce::Component::getCurrentlyModalComponent() == nullptr; }));
        EXPECT_EQ (answer.title, c.title);
        const auto over = manager.placeOf (c.window);
        EXPECT_TRUE (centredOver (answer.place, over)) << "the question at " << answer.place.toString() << ", its window at " << over.toString();
        EXPECT_FALSE (answer.given.empty());
        for (const auto& p : answer.given)
            EXPECT_EQ (p.toString(), answer.place.toString()) << "the question was handed to the window manager at " << describe (answer.given);
        ASSERT_TRUE (settleRecords());
        EXPECT_EQ (fader.getValue(), 0) << "Cancel loaded nothing";
    }
}

TEST_F (WindowPlacementInProgram, EachEffectWindowStaysWhereItOpensWhenTheWindowManagerTakesItsTimeToFrameIt)
{
    // The user's F1..F8 after each start, each window opened for the first time since: never
    // opened before at the first start (centred), at its stored place (the same) at the next.
    // The window manager makes a frame at the screen's corner, puts the window in it and only
    // then moves the frame to the window's place; a program that reads its window's place in
    // between, and sends it back, has the window go to the corner for good.
    startManaged();
    constexpr int starts = 3;
    const char* keys[] = { "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8" };
    for (int start = 0; start < starts; ++start)
    {
        SCOPED_TRACE ("start " + std::to_string (start + 1));
        if (start > 0)
            restart();
        manager.activate (*window);
        ASSERT_TRUE (isActive (*window));
        for (int slot = 0; slot < 8; ++slot)
        {
            SCOPED_TRACE (keys[slot]);
            auto* fx = openByKeyFramedSlowly (keys[slot], effectWindowId (slot));
            ASSERT_NE (fx, nullptr);
            const auto place = manager.placeOf (*fx);
            ASSERT_TRUE (centredOver (place, screenArea()))
                << "the window stands at " << place.toString() << "; its frame went to " << describe (manager.framePlaces (*fx));
            ASSERT_TRUE (dispatchUntil ([&] { return fx->getScreenBounds() == place; }))
                << "the program takes the window for standing at " << fx->getScreenBounds().toString() << ", it shows at "
                << place.toString();
        }
    }
}

TEST_F (QuestionPlacementInProgram, TheFileChooserOfTheSaveAndLoadPopUpsOpensCentredOverTheMainWindowAwayFromTheScreensCentre)
{
    startManaged();
    const auto screen = screenArea();
    window->setTopLeftPosition (screen.getX() + 10, screen.getY() + 40);
    ASSERT_TRUE (dispatchUntil ([&] { return manager.placeOf (*window) == window->getScreenBounds(); }));
    const auto mainPlace = manager.placeOf (*window);
    ASSERT_FALSE (centredOver (mainPlace, screen)) << mainPlace.toString();
    manager.activate (*window);
    ASSERT_TRUE (isActive (*window));

    auto& section = *content().getMainSection();
    struct Case
    {
        const char* popUpButton;
        const char* choice;
    };
    for (const auto& c : { Case { "save", "Save as scene" }, Case { "load", "Load scene" } })
    {
        SCOPED_TRACE (c.choice);
        auto* opener = section.get<iButton> (c.popUpButton);
        ASSERT_NE (opener, nullptr);
        manager.click (*opener);
        juce::Button* choice = nullptr;
        ASSERT_TRUE (dispatchUntil ([&] {
            auto& desktop = juce::Desktop::getInstance();
            for (int i = 0; i < desktop.getNumComponents() && choice == nullptr; ++i)
                if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                    choice = buttonIn (*box, c.choice);
            return choice != nullptr && choice->isShowing();
        })) << "the pop-up shows " << c.choice;

        CancelTheBox answer (manager);
        manager.click (*choice);
        ASSERT_TRUE (dispatchUntil ([&] { return answer.title.isNotEmpty() && juce::Component::getCurrentlyModalComponent() == nullptr; }));
        EXPECT_TRUE (centredOver (answer.place, mainPlace)) << "the chooser at " << answer.place.toString() << ", the main window at " << mainPlace.toString();
        EXPECT_FALSE (answer.given.empty());
        for (const auto& p : answer.given)
            EXPECT_EQ (p.toString(), answer.place.toString()) << "the chooser was handed to the window manager at " << describe (answer.given);
        ASSERT_TRUE (drain());
    }
}

TEST_F (QuestionPlacementInProgram, ABoxAskedFromAPopUpIsAWindowOfTheWindowManagersCentredOverTheWindow)
{
    // Offline, the utility pop-up's RTA says the analyser needs the console, in a box that comes
    // once the pop-up has gone. Only the boxes asked while the key-mapping editor shows are
    // pop-ups themselves; this one is a window the window manager frames and stacks like any other.
    startManaged();
    auto& section = *content().getMainSection();
    auto* utility = section.get<iButton> ("utility");
    ASSERT_NE (utility, nullptr);
    manager.click (*utility);
    juce::Button* rta = nullptr;
    ASSERT_TRUE (dispatchUntil ([&] {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents() && rta == nullptr; ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                rta = buttonIn (*box, "RTA");
        return rta != nullptr && rta->isShowing();
    })) << "the pop-up shows";

    CancelTheBox answer (manager, "Ok");
    manager.click (*rta);
    ASSERT_TRUE (dispatchUntil ([&] { return answer.title.isNotEmpty() && juce::Component::getCurrentlyModalComponent() == nullptr; }));
    EXPECT_EQ (answer.title, "RTA not available!");
    EXPECT_TRUE (answer.framed) << "the window manager manages the box";
    const auto over = manager.placeOf (*window);
    EXPECT_TRUE (centredOver (answer.place, over)) << "the box at " << answer.place.toString() << ", the main window at " << over.toString();
    EXPECT_FALSE (answer.given.empty());
    for (const auto& p : answer.given)
        EXPECT_EQ (p.toString(), answer.place.toString()) << "the box was handed to the window manager at " << describe (answer.given);
}

TEST_F (QuestionPlacementInProgram, TheCardErasingProgressOpensCentredOverTheRecorderWindow)
{
    // The recorder window at the screen's bottom right with a recording card in, ready; its
    // Format asks first, and the answer Format shows the progress of the card's erasing.
    startManaged();
    gConsoleRoot->stat->xcardtype->setValue (12);
    gConsoleRoot->urec->sd1state->setValue (1);
    ASSERT_TRUE (settleRecords());
    auto& windows = content().getToolWindows();
    windows.show (ToolWindowId::recorder);
    auto* recorder = windows.get (ToolWindowId::recorder);
    ASSERT_NE (recorder, nullptr);
    ASSERT_TRUE (isActive (*recorder));
    const auto screen = screenArea();
    recorder->setTopLeftPosition (screen.getRight() - recorder->getWidth() - 10, screen.getBottom() - recorder->getHeight() - 10);
    ASSERT_TRUE (dispatchUntil ([&] { return manager.placeOf (*recorder) == recorder->getScreenBounds(); }));
    auto* module = dynamic_cast<RecorderModule*> (content().getModules().get (ToolWindowId::recorder));
    ASSERT_NE (module, nullptr);
    auto* card = module->getCardPage();
    ASSERT_NE (card, nullptr);
    module->selectTab (1);
    auto& format = card->getFormatButton();
    ASSERT_TRUE (dispatchUntil ([&] { return format.isShowing(); }));

    CancelTheBox question (manager, "Format");
    manager.click (format);
    juce::AlertWindow* progress = nullptr;
    ASSERT_TRUE (dispatchUntil ([&] {
        progress = card->getFormat().getProgressWindow();
        return question.title.isNotEmpty() && progress != nullptr && ! manager.placeOf (*progress).isEmpty();
    }));
    EXPECT_EQ (question.title, "Format SD-1?");
    const auto place = manager.placeOf (*progress);
    const auto over = manager.placeOf (*recorder);
    EXPECT_TRUE (centredOver (place, over)) << "the progress at " << place.toString() << ", the recorder at " << over.toString();
    const auto given = manager.placesBeforeFramed (*progress);
    EXPECT_FALSE (given.empty());
    for (const auto& p : given)
        EXPECT_EQ (p.toString(), place.toString()) << "the progress was handed to the window manager at " << describe (given);

    if (auto* cancel = buttonIn (*progress, "Cancel"))
        manager.click (*cancel);
    EXPECT_TRUE (dispatchUntil ([&] { return ! card->isFormatting(); })) << "its Cancel ends it";
}
} // namespace
