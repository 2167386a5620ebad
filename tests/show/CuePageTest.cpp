// The cue page on both shows, driven by its buttons, its list and its number selector: the
// editor's list is added to, inserted into, renumbered and deleted from in place with the
// current cue following its cue; a typed number out of range changes nothing; cues behind an
// empty slot stay and join the list only in order; the console's show gets one command per
// action and a renumbered cue's old slot is deleted where the console reports it; a full list
// never grows past its last slot; the number selector offers the highlighted cue's numbers
// however the cue became highlighted.
#include "show/CuePage.h"
#include "model/local/Clocalprefs.h"
#include "store/ConsoleShowCommands.h"
#include "store/Recall.h"
#include "tests/show/ShowPageFixture.h"

#include <vector>

namespace
{
class CuePageTest : public ShowPageTest
{
protected:
    std::unique_ptr<CuePage> makePage (bool mixer)
    {
        auto page = std::make_unique<CuePage> (context, mixer);
        page->setSize (876, 530);
        return page;
    }

    /** The cues of a show from the top: numbers (0 an empty slot) and names. */
    static void setCues (Cshowfile& show, std::initializer_list<int> numbers, std::initializer_list<const char*> names = {})
    {
        int i = 0;
        for (int n : numbers)
            show.cues[i++]->numb->setValue (n);
        i = 0;
        for (const char* name : names)
            show.cues[i++]->name->parseText (name);
    }

    static std::vector<int> numbersOf (const Cshowfile& show)
    {
        std::vector<int> numbers;
        for (int i = 0; i < Cshowfile::cueCount && show.cues[i]->numb->getValue() != 0; ++i)
            numbers.push_back (show.cues[i]->numb->getValue());
        return numbers;
    }

    static std::vector<std::string> namesOf (const Cshowfile& show)
    {
        std::vector<std::string> names;
        for (int i = 0; i < Cshowfile::cueCount && show.cues[i]->numb->getValue() != 0; ++i)
            names.push_back (show.cues[i]->name->textCopy());
        return names;
    }

    void click (CuePage& page, const char* button)
    {
        page.get<iButton> (button)->triggerClick();
        drain();
        settle (page);
    }

    void selectRow (CuePage& page, DesktopMouse& mouse, int row)
    {
        mouse.click (cellCentre (page.getList(), row, 2));
        settle (page);
    }

    /** What the user types into the number selector, then Return. */
    void typeNumber (CuePage& page, const juce::String& text)
    {
        page.getNumberSelector().setText (text, juce::sendNotificationSync);
        settle (page);
    }
};

TEST_F (CuePageTest, TheEditorsListIsAddedToInsertedIntoRenumberedAndDeletedFromInPlace)
{
    auto page = makePage (false);
    DesktopMouse mouse (*page);
    click (*page, "add");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100 })) << "an empty list starts at 1.0.0";
    EXPECT_TRUE (page->getNumberSelector().isVisible()) << "the new cue's number can be chosen at once";
    click (*page, "add");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 200 }));
    EXPECT_EQ (page->getSelectedRow(), 1);
    setCues (editShow(), {}, { "A", "B" });

    // Insert at 2.0.0: the new cue takes it and B moves on to 3.0.0.
    click (*page, "insert");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 200, 300 }));
    EXPECT_EQ (namesOf (editShow()), (std::vector<std::string> { "A", "", "B" }));
    EXPECT_TRUE (dialogs.asked.isEmpty()) << "one cue moving on needs no question";

    // Again at 2.0.0: two cues move on, after the question.
    click (*page, "insert");
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Increment Cue numbers or add sub cue?|#2.x.x ... #3.x.x|Increment/Add Cue/Cancel");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 200, 300, 400 }));
    EXPECT_EQ (namesOf (editShow()).back(), "B");

    // The cues mode shows the editor's current cue, which follows its cue.
    console.guiprefs->show_control[0]->setValue (0);
    console.editShow->current->setValue (3);
    settle (*page);
    EXPECT_EQ (page->getCurrentCue(), 3);

    // B renumbered to 1.5 moves up to its place.
    selectRow (*page, mouse, 3);
    typeNumber (*page, "1.5");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 150, 200, 300 }));
    EXPECT_EQ (namesOf (editShow())[1], "B");
    EXPECT_EQ (page->getSelectedRow(), 1);
    EXPECT_EQ (console.editShow->current->getValue(), 1) << "the current cue went with B";

    dialogs.asked.clear();
    click (*page, "delete");
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Delete Cue? |#1.5.0: B|Ok/Cancel");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 200, 300 }));
    EXPECT_EQ (editShow().cues[3]->numb->getValue(), 0) << "the freed slot is emptied";
    EXPECT_EQ (console.editShow->current->getValue(), -1) << "the current cue is gone";
}

TEST_F (CuePageTest, ATypedNumberOutOfItsRangeChangesNothing)
{
    setCues (editShow(), { 100, 200 }, { "A", "B" });
    auto page = makePage (false);
    DesktopMouse mouse (*page);
    selectRow (*page, mouse, 1);
    for (const char* typed : { "1.12.3", "600", "0.5", "1.2.x", "-3" })
    {
        typeNumber (*page, typed);
        EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 200 })) << typed;
    }
    typeNumber (*page, "3");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 300 }));
}

TEST_F (CuePageTest, CuesBehindAnEmptySlotStayAndJoinTheListOnlyInOrder)
{
    setCues (editShow(), { 100, 200, 0, 150, 500 }, { "A", "B", "", "Early", "Late" });
    auto page = makePage (false);
    settle (*page);
    EXPECT_EQ (page->getCueCount(), 2);
    EXPECT_EQ (editShow().cues[3]->numb->getValue(), 150) << "building the page deletes nothing";
    EXPECT_EQ (editShow().cues[3]->name->textCopy(), "Early");

    // A click past the used part selects its last cue.
    DesktopMouse mouse (*page);
    selectRow (*page, mouse, 3);
    EXPECT_EQ (page->getSelectedRow(), 1);

    // 3.0.0 fills the empty slot: 1.5 would follow it out of order and goes; 5.0.0 stays kept.
    click (*page, "add");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 200, 300 }));
    EXPECT_EQ (editShow().cues[4]->numb->getValue(), 500);
    EXPECT_EQ (editShow().cues[4]->name->textCopy(), "Late");

    // 4.0.0 fills the next one: 5.0.0 carries the order on and joins the list.
    click (*page, "add");
    EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 200, 300, 400, 500 }));
    EXPECT_EQ (namesOf (editShow()).back(), "Late");
    console.guiprefs->show_control[0]->setValue (0); // the editor's cues
    EXPECT_EQ (showControlStep (console, *local, ShowStepNext), ShowStepResult::moved) << "the stepping keys reach it";
}

TEST_F (CuePageTest, TheConsolesShowGetsOneCommandPerActionAndItsReportDecidesTheOldSlot)
{
    auto page = makePage (true);
    DesktopMouse mouse (*page);
    click (*page, "add");
    EXPECT_EQ (link.calls, (std::vector<std::string> { "add cue 100" }));
    EXPECT_EQ (mixerShow().cues[0]->numb->getValue(), 100) << "an appended cue shows until the console reports";

    // The console reports a list of three; cue 3.0.0 is renumbered to 1.5.0.
    for (int i = 0; i < 3; ++i)
        mixerShow().cues[i]->numb->setValueIncoming ((i + 1) * 100);
    settle (*page);
    selectRow (*page, mouse, 2);
    link.calls.clear();
    typeNumber (*page, "1.5");
    EXPECT_EQ (link.calls, (std::vector<std::string> { "copy cue 2|150" })) << "the old slot waits for the console's report";

    // The console inserted the copy before it: the old cue is now at 3.
    const int reported[] = { 100, 150, 200, 300 };
    for (int i = 0; i < 4; ++i)
        mixerShow().cues[i]->numb->setValueIncoming (reported[i]);
    settle (*page);
    EXPECT_EQ (link.calls, (std::vector<std::string> { "copy cue 2|150", "delete cue 3" }));

    // Nothing the console reports is sent back: names, skips, scenes.
    link.calls.clear();
    mixerShow().cues[1]->name->parseTextIncoming ("Intro", 5);
    mixerShow().cues[1]->skip->setValueIncoming (1);
    mixerShow().cues[1]->scene->setValueIncoming (4);
    settle (*page);
    drain();
    EXPECT_TRUE (link.calls.empty());

    // The user's skip and rename are.
    selectRow (*page, mouse, 2);
    click (*page, "skip");
    EXPECT_EQ (link.calls, (std::vector<std::string> { "node /-show/showfile/cue/002/skip" }));
    click (*page, "name");
    ASSERT_TRUE (page->getNameEditor().isVisible());
    typeAndReturn (page->getNameEditor(), "Chorus");
    ASSERT_TRUE (until ([&] { return link.calls.size() == 2; }));
    EXPECT_EQ (link.calls.back(), "rename cue 2|Chorus|");
}

TEST_F (CuePageTest, AGoRequestAsksAboutWhatTheCueRecalls)
{
    storeScene (editShow(), 2, "Verse", "/ch/03/mix/fader -10\n");
    setCues (editShow(), { 100, 200 }, { "A", "B" });
    auto page = makePage (false);
    settle (*page);

    local->scenes->cuecontrol[0]->go->setValue (1);
    settle (*page);
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "info|Load empty Cue?| ");
    EXPECT_EQ (local->scenes->cuecontrol[0]->go->getValue(), 0);

    editShow().cues[0]->scene->setValue (2);
    page->get<iButton> ("load")->triggerClick();
    drain();
    settle (*page);
    ASSERT_EQ (dialogs.asked.size(), 2);
    EXPECT_EQ (dialogs.asked[1], "question|Load Cue (scene and snippet)?|#1.0.0: A|Ok/Cancel");
    EXPECT_EQ (lastRecallReport().delivered, 1);
    EXPECT_EQ (local->scenes->scenecontrol[0]->pos->getValue(), 2) << "the scene page follows the cue's scene";
}

TEST_F (CuePageTest, AFullListAsksBeforeItsLastCueGoesAndNeverGrowsPastIt)
{
    for (int i = 0; i < Cshowfile::cueCount; ++i)
        editShow().cues[i]->numb->setValue ((i + 1) * 10); // 0.1.0 .. 50.0.0
    editShow().cues[499]->name->parseText ("Last");
    auto page = makePage (false);
    DesktopMouse mouse (*page);
    selectRow (*page, mouse, 9); // 1.0.0
    click (*page, "insert");
    ASSERT_EQ (dialogs.asked.size(), 2);
    EXPECT_TRUE (dialogs.asked[0].startsWith ("question|Increment Cue numbers or add sub cue?"));
    EXPECT_EQ (dialogs.asked[1], "question|Delete last Cue? |#50.0.0: Last|Delete/Cancel");
    const auto numbers = numbersOf (editShow());
    ASSERT_EQ (numbers.size(), (size_t) Cshowfile::cueCount);
    EXPECT_TRUE (std::is_sorted (numbers.begin(), numbers.end()));
    EXPECT_EQ (numbers[9], 100);
    EXPECT_EQ (numbers[10], 200) << "the old 1.0.0 moved on";
    EXPECT_NE (editShow().cues[499]->name->textCopy(), "Last");

    // Adding to a full list is refused; the question offers the insertion instead.
    dialogs.asked.clear();
    dialogs.questionAnswer = 1; // Cancel
    click (*page, "add");
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|You can't add a Cue here!|Choose another position or insert here.|Insert/Cancel");
    EXPECT_EQ (numbersOf (editShow()), numbers);
}

TEST_F (CuePageTest, TheNumberSelectorOffersTheHighlightedCuesNumbersHoweverItBecameHighlighted)
{
    // The console's list arrives after the page is built; the editor's selection moves by the
    // stepping keys. Either way the selector opened on the highlighted cue offers its numbers,
    // and the number chosen is the one shown; its safes show the scene it recalls.
    console.guiprefs->show_control[0]->setValue (0); // the editor's cues step
    setCues (editShow(), { 100, 300, 400 }, { "A", "B", "C" });
    for (bool mixer : { true, false })
    {
        auto page = makePage (mixer);
        DesktopMouse mouse (*page);
        auto& show = mixer ? mixerShow() : editShow();
        if (mixer)
        {
            const int reported[] = { 200, 300 };
            for (int i = 0; i < 2; ++i)
                show.cues[i]->numb->setValueIncoming (reported[i]);
            show.cues[0]->scene->setValueIncoming (3);
            show.scenes[3]->safes->setValueIncoming (16);
            show.scenes[3]->hasdata->setValueIncoming (1);
        }
        else
        {
            show.cues[1]->scene->setValue (3);
            show.scenes[3]->safes->setValue (16);
            EXPECT_EQ (showControlStep (console, *local, ShowStepNext), ShowStepResult::moved);
        }
        settle (*page);
        const int row = mixer ? 0 : 1;
        ASSERT_EQ (page->getList().getSelectedRow(), row) << mixer;
        ASSERT_EQ (page->getSelectedRow(), row) << mixer;
        EXPECT_TRUE (page->getSafeToggle (4)->getToggleState()) << "\"Chan Process\" of scene 3";

        click (*page, "number");
        auto& selector = page->getNumberSelector();
        ASSERT_TRUE (selector.isVisible()) << mixer;
        const auto offered = selector.getItemText (0) + " " + selector.getItemText (1) + " " + selector.getItemText (2);
        EXPECT_EQ (offered, mixer ? "2 2.1 2.0.1" : "3 3.1 3.0.1");
        EXPECT_EQ (selector.getSelectedItemIndex(), 0) << "the cue's own level";
        link.calls.clear();
        selector.setSelectedItemIndex (1, juce::sendNotificationSync);
        settle (*page);
        selector.hidePopup();
        if (mixer)
            EXPECT_EQ (link.calls, (std::vector<std::string> { "copy cue 0|210" }));
        else
            EXPECT_EQ (numbersOf (editShow()), (std::vector<int> { 100, 310, 400 }));
    }
}

} // namespace
