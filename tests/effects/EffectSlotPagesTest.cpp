// The effect pages as the host of the effect windows: the keys toggle a slot's window and the
// edit button rebuilds it; a type change renames an open window and swaps its editor; records
// reach an editor only while its window is open (console state and preferences always); the
// console's effects screen opens and closes the window it asked for, never one the user closed;
// the analyser overlay leaves a slot that stops being a graphic equaliser.
#include "tests/effects/EffectPagesFixture.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cinshelper.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "tests/effects/EffectTypes.h"

namespace
{
// Catalogue type numbers for the types this file names itself; the other type names it uses come
// from its includes.
constexpr int concertSpace = 0, vaultSpace = 1, stereoBandEq = 23,
              dualSibilance = 43;
} // namespace

// The fixture as it stands; each test starts from a section its constructor has already settled.
class EffectSlotPages : public EffectPagesFixture
{
};

TEST_F (EffectSlotPages, TheKeysToggleAWindowAndTheEditButtonRebuildsItWithAFreshEditor)
{
    consoleSetsType (2, stereoEcho);
    // Without a rebuild the call toggles: this one opens the window, the next one closes it.
    ASSERT_TRUE (section->openEffectEditor (2, false)); // F3
    ASSERT_TRUE (window (2).open);
    // The title numbers slots from 1, so slot 2 is "FX 3".
    EXPECT_EQ (window (2).title, "FX 3 - Stereo Echo");
    auto* first = editor (2);
    ASSERT_NE (first, nullptr);
    ASSERT_FALSE (first->attaches.empty());
    EXPECT_EQ (first->attaches.back().slot, 2);
    EXPECT_EQ (first->attaches.back().type, stereoEcho);
    auto& content = *slot (2).getContent();
    EXPECT_EQ (window (2).content, &content);
    EXPECT_EQ (content.getEditor(), first);
    // Both info boxes sit inside the content the window was given, alongside the editor.
    EXPECT_EQ (slot (2).getLeftBox().getParentComponent(), &content);
    EXPECT_EQ (slot (2).getRightBox().getParentComponent(), &content);
    EXPECT_EQ (slot (2).getLeftBox().getBounds(), juce::Rectangle<int> (2, 0, 50, 240));
    EXPECT_EQ (first->getBounds(), juce::Rectangle<int> (50, 4, 758, 238));

    section->openEffectEditor (2, false); // F3 again
    EXPECT_FALSE (window (2).open);
    EXPECT_EQ (editor (2), first) << "the editor outlives its window until the next opening";

    auto* leftBox = &slot (2).getLeftBox();
    // The edit button opens a closed window and, pressed again, rebuilds the open one instead of
    // closing it.
    click (column (2).edit);
    ASSERT_TRUE (window (2).open);
    click (column (2).edit);
    EXPECT_TRUE (window (2).open) << "the edit button never closes";
    // openings counts only closed-to-open changes: the F3 press made 1, the first edit click 2,
    // and the second click, on an open window, none.
    EXPECT_EQ (window (2).openings, 2);
    EXPECT_NE (editor (2), nullptr);
    // alive counts ProbeEditors in existence, so 1 after several builds means each rebuild deleted
    // the editor before it.
    EXPECT_EQ (ProbeEditor::alive, 1) << "one editor: each rebuild deletes the one before";
    EXPECT_EQ (&slot (2).getLeftBox(), leftBox) << "the info boxes are the slot's for good";
}

TEST_F (EffectSlotPages, AConsoleTypeChangeRenamesAnOpenWindowAndSwapsItsEditor)
{
    consoleSetsType (0, concertSpace);
    // Opened with a rebuild, so the window ends up open whatever state it had.
    section->openEffectEditor (0, true);
    auto* before = editor (0);
    ASSERT_NE (before, nullptr);
    const int openings = window (0).openings;

    consoleSetsType (0, sheetSpace);
    EXPECT_EQ (window (0).title, "FX 1 - Sheet Space");
    // A type change while open rebuilds the editor inside the same window, so the opening count
    // stays.
    EXPECT_EQ (window (0).openings, openings) << "rebuilt in place, not reopened";
    ASSERT_NE (editor (0), nullptr);
    EXPECT_EQ (editor (0)->attaches.back().type, sheetSpace);
    EXPECT_EQ (ProbeEditor::alive, 1);
    EXPECT_EQ (window (0).content, slot (0).getContent());

    // A type without an editor: the window shows the info boxes and the rack selector.
    consoleSetsType (0, typeWithoutEditor);
    // Type 30 gets no probe editor, so the slot's placeholder becomes the content's editor.
    EXPECT_EQ (editor (0), nullptr);
    ASSERT_NE (slot (0).getPlaceholder(), nullptr);
    EXPECT_EQ (slot (0).getContent()->getEditor(), slot (0).getPlaceholder());
    EXPECT_EQ (window (0).title, "FX 1 - Peak Ceiling");

    // A closed window keeps no editor of another type: it is made at the next opening.
    section->openEffectEditor (0, false);
    // Close, change type, reopen with a rebuild, change type while open, close, change type again:
    // after that last change, made while closed, no editor is left.
    consoleSetsType (0, concertSpace);
    section->openEffectEditor (0, true);
    consoleSetsType (0, vaultSpace);
    section->openEffectEditor (0, false);
    consoleSetsType (0, sheetSpace);
    EXPECT_EQ (editor (0), nullptr);
    EXPECT_EQ (ProbeEditor::alive, 0);
}

TEST_F (EffectSlotPages, TheAnalyserLeavesASlotThatStopsBeingAGraphicEqualiser)
{
    auto& onEq = *console.prefs->rta->rtaongeq;
    consoleSetsType (1, dualBandEq);
    consoleSetsType (2, dualBandEq);
    // The value 2 names slot 2 here: only that slot turning into a type that is not a graphic
    // equaliser sets it to -1; a change to another graphic equaliser, or in another slot, leaves
    // it.
    onEq.setValue (2);
    settle();
    consoleSetsType (2, stereoBandEq);
    EXPECT_EQ (onEq.getValue(), 2) << "another graphic equaliser keeps it";
    consoleSetsType (1, concertSpace);
    EXPECT_EQ (onEq.getValue(), 2) << "another slot's change leaves it";
    section->openEffectEditor (2, true);
    consoleSetsType (2, sheetSpace);
    EXPECT_EQ (onEq.getValue(), -1);
    EXPECT_EQ (window (2).title, "FX 3 - Sheet Space");
}

TEST_F (EffectSlotPages, AnEditorHearsItsSlotWhileOpenAndConsoleStateAlways)
{
    consoleSetsType (1, dualBandEq);
    section->openEffectEditor (1, true);
    auto& probe = *editor (1);
    auto& u = unit (1);

    // Each of two units has its fourth parameter nudged; only the open slot's reaches the editor.
    u.pars[3]->setValueIncoming (u.pars[3]->getValue() + 1);
    unit (2).pars[3]->setValueIncoming (unit (2).pars[3]->getValue() + 1);
    settle();
    EXPECT_TRUE (probe.received (u.pars[3]));
    EXPECT_FALSE (probe.received (unit (2).pars[3])) << "another slot's parameter";

    // The page: the editor is attached to half B before it hears of the change.
    auto& layer = *local->effects[1]->fxlayer;
    // Counted before the change, so a new attach can be told from the one made at opening.
    const size_t attachesBefore = probe.attaches.size();
    layer.setValue (1);
    settle();
    ASSERT_GT (probe.attaches.size(), attachesBefore);
    EXPECT_EQ (probe.attaches.back().page, 1);
    EXPECT_TRUE (probe.received (&layer));
    EXPECT_EQ (probe.knob.getBinding().getParam(), u.pars[2]) << "page 1 binds par[2] in the probe";
    // On a type of two halves the page button shows a letter, B for page 1.
    EXPECT_EQ (slot (1).getRightBox().getPageButton().getButtonText(), "B");

    section->openEffectEditor (1, false);
    // Cleared after closing, so only what arrives while closed is checked.
    probe.records.clear();
    u.pars[4]->setValueIncoming (u.pars[4]->getValue() + 1);
    auto& keysolo = *console.stat->keysolo;
    keysolo.setValueIncoming (keysolo.getValue() == 0 ? 1 : 0);
    settle();
    EXPECT_FALSE (probe.received (u.pars[4])) << "no parameter records while closed";
    // The probe asked for "/-stat/keysolo" in its constructor, which is why this record reaches it
    // with the window closed.
    EXPECT_TRUE (probe.received (&keysolo)) << "console state reaches it while closed";
}

TEST_F (EffectSlotPages, ThePageButtonCyclesThePagesAndTheLinkAndFreezeFollowTheType)
{
    auto& box = slot (0).getRightBox();
    consoleSetsType (0, vaultSpace);
    section->openEffectEditor (0, true);
    EXPECT_TRUE (box.getPageButton().isVisible());
    juce::StringArray shown;
    // Each pass reads the caption before pressing, so the list holds the captions after 0 to 3
    // presses: the three-page type wraps from 3/3 back to 1/3.
    for (int press = 0; press < 4; ++press)
    {
        shown.add (box.getPageButton().getButtonText());
        click (box.getPageButton());
        settle();
    }
    EXPECT_EQ (shown, juce::StringArray ({ "1/3", "2/3", "3/3", "1/3" }));
    EXPECT_FALSE (box.getLinkButton().isVisible());

    // fxlayer counts from 0: three presses wrapped it back to 0 and the fourth moved it to 1.
    ASSERT_EQ (local->effects[0]->fxlayer->getValue(), 1) << "the fourth press left the second page";
    consoleSetsType (0, sheetSpace);
    EXPECT_FALSE (box.getPageButton().isVisible());
    EXPECT_EQ (editor (0)->attaches.back().page, 0) << "a type of one page shows its page";
    EXPECT_EQ (local->effects[0]->fxlayer->getValue(), 1) << "nothing is written back from the type's record";

    consoleSetsType (0, dualBandEq);
    EXPECT_TRUE (box.getLinkButton().isVisible());
    EXPECT_EQ (box.getPageButton().getButtonText(), "A");
    consoleSetsType (0, dualSibilance);
    EXPECT_FALSE (box.getLinkButton().isVisible()) << "the dual sibilance tamer has no link";

    // Freeze: the retro studio only, following its parameter.
    EXPECT_FALSE (box.getFreezeButton().isVisible());
    consoleSetsType (0, retroStudio);
    ASSERT_TRUE (box.getFreezeButton().isVisible());
    // The freeze button's toggle follows par[12] as the console sets it.
    unit (0).pars[12]->setValueIncoming (1);
    settle();
    EXPECT_TRUE (box.getFreezeButton().getToggleState());
    consoleSetsType (0, concertSpace);
    EXPECT_FALSE (box.getFreezeButton().isVisible());
    EXPECT_EQ (box.getFreezeButton().getParam(), nullptr) << "hidden, it is bound to nothing";
}

TEST_F (EffectSlotPages, TheLinkCopiesTheShownHalfAndAPressOnALinkedUnitOnlyUnlinks)
{
    consoleSetsType (3, dualBandEq);
    section->openEffectEditor (3, true);
    auto& u = unit (3);
    // partner is the parameter fxDualPartner pairs with p for this type; with half B on show, it
    // is the one whose value gets copied.
    const int p = 2, partner = fxDualPartner (dualBandEq, p);
    u.pars[p]->setValue (7);
    u.pars[partner]->setValue (20);
    local->effects[3]->fxlayer->setValue (1); // half B on show
    settle();

    auto& link = slot (3).getRightBox().getLinkButton();
    // Linking copies the shown half over the other: par[p] takes partner's 20.
    click (link);
    EXPECT_TRUE (u.abLinked.load());
    EXPECT_TRUE (link.getToggleState());
    EXPECT_EQ (u.pars[p]->getValue(), 20) << "B copied into A";

    // partner changes to 11 before unlinking, so par[p] staying at 20 shows the unlink copied
    // nothing.
    u.pars[partner]->setValue (11);
    click (link);
    EXPECT_FALSE (u.abLinked.load());
    EXPECT_EQ (u.pars[p]->getValue(), 20) << "unlinking copies nothing";
}

TEST_F (EffectSlotPages, TheConsolesEffectsScreenOpensAndClosesItsWindowButNeverReopensOneTheUserClosed)
{
    auto& fxPage = *console.stat->pages[ScreenFx];
    // The screen's value picks the window one-based: 3 opens slot 2's, 6 slot 5's, and 0 closes
    // the one it opened.
    fxPage.setValueIncoming (3);
    settle();
    EXPECT_TRUE (window (2).open);
    fxPage.setValueIncoming (0);
    settle();
    EXPECT_FALSE (window (2).open);

    fxPage.setValueIncoming (6);
    settle();
    ASSERT_TRUE (window (5).open) << "a slot of the second page";
    // Closed directly through the actions, as the user's close would be, not through the screen's
    // value.
    actions.closeWindow (effectWindowId (5)); // the user closes it
    fxPage.setValueIncoming (0);
    settle();
    EXPECT_FALSE (window (5).open) << "home leaves a window the user closed closed";
}

TEST_F (EffectSlotPages, SourcesAndInsertPointsShowTheirLampsAndTheInfoBoxsLabels)
{
    auto& book = *console.insert;
    // Slot 1 fed from bus 3: its return's mute switch is the lamp.
    unit (0).sourceL->setValueIncoming (3);
    settle();
    auto& c = column (0);
    EXPECT_FALSE (c.insertA.isVisible());
    ASSERT_TRUE (c.returnA.isVisible());
    EXPECT_EQ (c.returnA.getParam(), console.strips[40]->mix->on);
    EXPECT_EQ (c.sideA.getSelectedItemIndex(), 3);

    // Used as the insert of channel 5.
    unit (0).sourceL->setValueIncoming (0);
    // This book keeps two entries per effect slot, as the checks below use it: slot 0's A is entry
    // 0, slot 4's B entry 9, slot 5's A entry 10. Value 5 is channel 5, strip index 4.
    book.slots[0]->setValueIncoming (5);
    settle();
    EXPECT_FALSE (c.returnA.isVisible());
    ASSERT_TRUE (c.insertA.isVisible());
    EXPECT_EQ (c.insertA.getParam(), console.strips[4]->insert->on);
    EXPECT_EQ (c.sideA.getText(), "Insert-Ch 05");

    auto& label = slot (0).getLeftBox().getLabel (0);
    console.strips[4]->insert->on->setValueIncoming (1);
    settle();
    EXPECT_TRUE (c.insertA.getToggleState());
    // The info box's label takes the on colour while the inserting strip's switch is on.
    EXPECT_EQ (label.findColour (juce::TextEditor::textColourId).getARGB(), Cfxinfobox::labelOn);
    console.strips[4]->insert->on->setValueIncoming (0);
    settle();
    EXPECT_FALSE (c.insertA.getToggleState());

    // Slot 6's insert point A chosen by the user: the book takes it, the label names the strip.
    auto& c6 = column (5);
    // sendNotificationSync runs the box's listeners inside this call, as a user's pick would,
    // rather than through the message loop.
    c6.sideA.setSelectedItemIndex (9, juce::sendNotificationSync); // "Ch 09"
    settle();
    EXPECT_EQ (book.slots[10]->getValue(), 9);
    EXPECT_TRUE (c6.insertA.isVisible());
    EXPECT_EQ (slot (5).getLeftBox().getLabel (0).getText(), "Ch 09");
    book.slots[10]->setValueIncoming (55); // the console: "Main LR"
    settle();
    EXPECT_EQ (c6.sideA.getText(), "Main LR");
    EXPECT_EQ (slot (5).getLeftBox().getLabel (0).getText(), " LR");

    // A strip takes one insert point: channel 5 chosen for slot 6's A leaves slot 5's B.
    auto& c5 = column (4);
    // Slot 4's B takes channel 5 first, so slot 5's A choosing it too has to take it away.
    c5.sideB.setSelectedItemIndex (5, juce::sendNotificationSync);
    settle();
    ASSERT_EQ (book.slots[9]->getValue(), 5);
    c6.sideA.setSelectedItemIndex (5, juce::sendNotificationSync);
    settle();
    EXPECT_EQ (book.slots[10]->getValue(), 5);
    // Entry 9 falls back to 0, which the box shows as "Off", and its lamp hides.
    EXPECT_EQ (book.slots[9]->getValue(), 0);
    EXPECT_EQ (c5.sideB.getText(), "Off");
    EXPECT_FALSE (c5.insertB.isVisible());
    EXPECT_EQ (slot (4).getLeftBox().getLabel (1).getText(), "Off");
}

TEST_F (EffectSlotPages, DeletingThePagesClosesTheirWindowsBeforeTheirContentsGo)
{
    for (int s : { 0, 5, 7 })
        section->openEffectEditor (s, true);
    ASSERT_EQ (ProbeEditor::alive, 3);
    // The section goes before the actions' pointer is cleared; three closings and no open window
    // show the pages closed every window they had opened while being destroyed.
    section = nullptr;
    actions.section = nullptr;
    EXPECT_EQ (actions.closings, 3);
    // No editor outlives its page.
    EXPECT_EQ (ProbeEditor::alive, 0);
    for (const auto& w : actions.windows)
        EXPECT_FALSE (w.open);
}
