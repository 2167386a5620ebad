// The channel, effects and routing library pages driven by the mouse and keys: a strip saved
// into an empty slot under the name typed for it, a used slot overwritten with the question or
// without it and then offered for a rename, a slot renamed whole and only by the user, recalls
// within the routing scope or into the active effect unit, marks, the shared channel preset
// left alone, and slots kept through the page's actions, never the process-wide trees.
#include "model/console/Cchannel.h"
#include "model/console/Coutputs.h"
#include "model/core/ParamText.h"
#include "model/core/TextParseJob.h"
#include "model/fx/FxCatalogue.h"
#include "model/fx/Cfxunit.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cconfig.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "show/LibraryModule.h"
#include "show/LibraryPage.h"
#include "store/ChannelPreset.h"
#include "store/ChannelPresetScope.h"
#include "store/EntryHeader.h"
#include "store/FactoryLibrary.h"
#include "store/LibrarySlots.h"
#include "store/LibraryPresets.h"
#include "tests/show/ShowPageFixture.h"

namespace
{
class LibraryPageTest : public ShowPageTest
{
protected:
    // Gives every page the same 676 by 530 size, so list cells and the empty-panel point that
    // clickAside uses sit at known places.
    std::unique_ptr<LibraryPage> makePage (const LibraryFamily& family)
    {
        auto page = std::make_unique<LibraryPage> (context, family);
        page->setSize (676, 530);
        return page;
    }

    // Drains the records once more at teardown, so any text job still queued by a test's last step
    // goes through discardTextJob.
    ~LibraryPageTest() override { queuedTexts(); }

    Clibpreset& slot (int kind, int index) { return *console.libs->slot (kind, index); }
    Clibnode& lib() { return *local->lib; }

    // For clicks whose effect arrives later, such as the name editor opening: returns whether the
    // condition came true while waiting, where the overload below only drains once.
    static bool press (juce::Button& button, const std::function<bool()>& landed)
    {
        button.triggerClick();
        return until (landed);
    }
    static void press (juce::Button& button)
    {
        button.triggerClick();
        drain();
    }

    // Prefixes the library placeholder header, so the body lands after it and the byte count
    // covers both. Then drops the store's records, so later checks see only what the page itself
    // does. The ASSERT here leaves only this helper, not the calling test.
    void storeSlot (int kind, int index, const char* name, const std::string& body, int flags = 0)
    {
        auto text = libraryPresetPlaceholder() + body;
        ASSERT_TRUE (LibrarySlots (console, store).write (kind, index, (int) text.size(), text.data(), name, flags));
        takeRecords();
    }

    /** The texts of the text jobs queued since the last call. */
    std::vector<std::string> queuedTexts()
    {
        std::vector<std::string> texts;
        // Keeps only ChangeTextJob records, copying each job's bytes before discarding the job;
        // every other record is thrown away.
        for (const auto& r : takeRecords())
            if (r.kind == ChangeTextJob)
            {
                auto* job = static_cast<TextParseJob*> (r.pointer);
                texts.emplace_back (job->data, (size_t) job->length);
                discardTextJob (job);
            }
        return texts;
    }

    /** A click on the page's empty panel: the next click on the list starts a new count of
        clicks (a third click would be another double click). */
    static void clickAside (DesktopMouse& mouse) { mouse.click ({ 600, 480 }); }

    // Index is zero-based and the file suffix is one-based and padded to three digits: slotFile
    // ("libchan", 4) reads "Zenta-Edit/Xlib/libchan.005".
    std::string slotFile (const char* name, int index) { return temp.read ("Zenta-Edit/Xlib/" + juce::String (name) + "." + juce::String (index + 1).paddedLeft ('0', 3)); }
};

TEST_F (LibraryPageTest, AStripSavedIntoAnEmptySlotTakesTheNameTypedAndItsSectionFlags)
{
    // Switches strip 2's equaliser on, so the saved flags must carry SectionEq; selidx then makes
    // strip 2 the one saved.
    console.strips[2]->findPath ("eq")->findPath ("on")->parseText ("ON");
    console.selidx->setValue (2);
    auto page = makePage (channelLibrary);
    DesktopMouse mouse (*page);
    // Row 4 is the fifth slot, which is why the question and the header below both say 5.
    mouse.click (cellCentre (page->getList(), 4, 2));
    EXPECT_EQ (4, page->getSelectedRow());

    auto& editor = page->getNameEditor();
    ASSERT_TRUE (press (*page->get<iButton> ("save"), [&] { return editor.isVisible(); }));
    EXPECT_EQ (lib().channame, editor.getBinding().getParam());

    // Answer 1 cancels, so neither the file nor the typed name may remain.
    dialogs.questionAnswer = 1; // Cancel writes nothing
    typeAndReturn (editor, "Lead Vox");
    EXPECT_TRUE (dialogs.asked.contains ("question|Save preset?|5: Lead Vox|Ok/Cancel"));
    EXPECT_FALSE (temp.file ("Zenta-Edit/Xlib/libchan.005").exists());
    EXPECT_FALSE (editor.isVisible());
    EXPECT_EQ ("", lib().channame->textCopy()) << "the half-typed name is dropped";

    dialogs.questionAnswer = 0;
    ASSERT_TRUE (press (*page->get<iButton> ("save"), [&] { return editor.isVisible(); }));
    typeAndReturn (editor, "Lead Vox");
    const auto file = slotFile ("libchan", 4);
    ASSERT_GT (file.size(), (size_t) EntryHeaderSize);
    // The header begins with the version mark, the one-based slot number and the quoted name.
    EXPECT_EQ (0, file.find ("#4.0# 5 \"Lead Vox\"")) << file.substr (0, 40);
    EXPECT_NE (std::string::npos, file.find ("/eq ON"));
    EXPECT_EQ ("Lead Vox", slot (0, 4).name->textCopy());
    EXPECT_EQ (1, slot (0, 4).hasdata->getValue());
    const int flags = slot (0, 4).flags->getValue();
    EXPECT_EQ (SectionEq, flags & SectionEq) << "the eq is present and on";
    // Presence bits sit SectionPresentShift above the on bits; the gate is present in the strip
    // though not switched on.
    EXPECT_NE (0, flags & (SectionGate << SectionPresentShift));
}

TEST_F (LibraryPageTest, SaveOverAUsedSlotOverwritesItAndWithoutTheQuestionOffersItsNameForARename)
{
    console.selidx->setValue (5);
    auto page = makePage (channelLibrary);
    auto& editor = page->getNameEditor();

    // Each round stores "Old" again, so the file always starts with the old line; the overwrite
    // happens with or without the question, and only the editor opening depends on it.
    for (int confirm : { 1, 0 })
    {
        // Cleared per round, so contains() checks only this round's question.
        dialogs.asked.clear();
        storeSlot (LibraryChannelKind, 0, "Old", "/old line\n");
        console.prefs->confirm_overwrite->setValue (confirm);
        press (*page->get<iButton> ("save"));
        EXPECT_EQ (confirm == 1, dialogs.asked.contains ("question|Overwrite preset: |1: Old|Ok/Cancel")) << confirm;
        const auto file = slotFile ("libchan", 0);
        EXPECT_EQ (std::string::npos, file.find ("/old line")) << confirm;
        EXPECT_NE (std::string::npos, file.find ("/config ")) << "the selected strip is stored: " << confirm;
        EXPECT_EQ ("Old", slot (0, 0).name->textCopy());
        EXPECT_EQ (confirm == 0, editor.isVisible()) << "the name is offered for a rename without the question";
    }

    // The editor is in rename mode: the slot's name, and a new one renames the stored slot.
    EXPECT_EQ ("Old", editor.getText());
    // The body after the header is taken before the rename, to show the rename leaves it byte for
    // byte.
    const auto stored = slotFile ("libchan", 0).substr (EntryHeaderSize);
    typeAndReturn (editor, "New");
    EXPECT_TRUE (dialogs.asked.contains ("question|Rename preset?|1: New|Ok/Cancel"));
    EXPECT_EQ ("New", slot (0, 0).name->textCopy());
    EXPECT_EQ (stored, slotFile ("libchan", 0).substr (EntryHeaderSize)) << "the stored strip stays";
}

TEST_F (LibraryPageTest, ARenameIsAskedOnlyForTheUsersEditAndKeepsTheWholeFile)
{
    std::string body;
    // Grows the body to at least 5000 bytes, so a rename that rewrote anything beyond the header
    // would show in the comparison below.
    while (body.size() < 5000)
        body += "/config/routing/IN AN1-8 AN9-16 AN17-24 AN25-32 AUX\n";
    storeSlot (LibraryRoutingKind, 2, "Stage", body);
    auto page = makePage (routingLibrary);
    DesktopMouse mouse (*page);

    // An import or a refresh that renames the slot asks nothing.
    setParamText (slot (2, 2).name, "Renamed");
    settle (*page);
    // The refresh reads the slot back from its file, which still says "Stage", so the outside
    // rename is undone without a question.
    refreshLibrarySlots (store, console);
    settle (*page);
    EXPECT_TRUE (dialogs.asked.isEmpty());
    EXPECT_EQ ("Stage", slot (2, 2).name->textCopy());

    // Ends the earlier click count so the right click is not taken as part of a double click,
    // which would recall the slot.
    clickAside (mouse);
    mouse.rightClick (cellCentre (page->getList(), 2, 2));
    auto& editor = page->getNameEditor();
    ASSERT_TRUE (until ([&] { return editor.isVisible(); }));
    EXPECT_EQ ("Stage", editor.getText());

    // First pass cancelled; the second pass answers Ok and must rewrite only the header's name.
    dialogs.questionAnswer = 1;
    typeAndReturn (editor, "Arena");
    EXPECT_TRUE (dialogs.asked.contains ("question|Rename preset?|3: Arena|Ok/Cancel"));
    EXPECT_EQ ("Stage", slot (2, 2).name->textCopy()) << "a cancelled rename leaves the slot alone";

    dialogs.questionAnswer = 0;
    clickAside (mouse);
    mouse.rightClick (cellCentre (page->getList(), 2, 2));
    ASSERT_TRUE (until ([&] { return editor.isVisible(); }));
    typeAndReturn (editor, "Arena");
    EXPECT_EQ ("Arena", slot (2, 2).name->textCopy());
    const auto file = slotFile ("librout", 2);
    EXPECT_EQ (body, file.substr (EntryHeaderSize)) << "the whole file survives";
    EXPECT_NE (std::string::npos, file.substr (0, EntryHeaderSize).find ("\"Arena\""));
}

TEST_F (LibraryPageTest, ThePageKeepsItsSlotsThroughItsActionsNeverThroughTheProcesssTrees)
{
    // The slots are the actions' (the fixture's tree and store): with no process-wide tree or
    // show manager left, a page that still reached for them would store nothing.
    console.selidx->setValue (2);
    auto page = makePage (channelLibrary);
    DesktopMouse mouse (*page);
    // Declared after the page is built, so only the page's actions reach the slots from here on; a
    // save through process-wide trees would write no file.
    const WithoutProcessTrees noGlobals;

    mouse.click (cellCentre (page->getList(), 4, 2));
    auto& editor = page->getNameEditor();
    ASSERT_TRUE (press (*page->get<iButton> ("save"), [&] { return editor.isVisible(); }));
    typeAndReturn (editor, "Lead Vox");
    ASSERT_TRUE (temp.file ("Zenta-Edit/Xlib/libchan.005").existsAsFile());
    EXPECT_EQ ("Lead Vox", slot (0, 4).name->textCopy());

    clickAside (mouse);
    mouse.rightClick (cellCentre (page->getList(), 4, 2));
    ASSERT_TRUE (until ([&] { return editor.isVisible(); }));
    typeAndReturn (editor, "Backing");
    EXPECT_EQ ("Backing", slot (0, 4).name->textCopy());
    // The rename rewrites the header's quoted name while the slot number stays 5.
    EXPECT_EQ (0, slotFile ("libchan", 4).find ("#4.0# 5 \"Backing\""));

    press (*page->get<iButton> ("delete"));
    EXPECT_EQ (0, slot (0, 4).hasdata->getValue());
    EXPECT_FALSE (temp.file ("Zenta-Edit/Xlib/libchan.005").exists());
}

TEST_F (LibraryPageTest, ARoutingRecallAppliesOnlyTheChosenScope)
{
    installFactoryLibraries (store);
    // Loads the factory files into the slots so slot 0 has data to recall.
    refreshLibrarySlots (store, console);
    takeRecords();
    auto page = makePage (routingLibrary);
    DesktopMouse mouse (*page);
    EXPECT_EQ (1, slot (2, 0).hasdata->getValue()) << "the factory routing presets are listed";

    // Only "Channel In": every other toggle clicked off.
    for (int bit = 1; bit < 8; ++bit)
        press (*page->get<juce::Button> ("scope" + std::to_string (bit)));
    EXPECT_EQ (1, lib().routscope->getValue());
    // Drops any text jobs the toggles themselves queued, so the next call sees only the recall.
    queuedTexts();

    clickAside (mouse);
    mouse.doubleClick (cellCentre (page->getList(), 0, 2));
    drain();
    const auto texts = queuedTexts();
    ASSERT_EQ (1u, texts.size());
    juce::StringArray lines;
    lines.addLines (texts[0]);
    lines.removeEmptyStrings();
    ASSERT_FALSE (lines.isEmpty());
    for (const auto& line : lines)
        EXPECT_EQ (0, routingScopeBitOf (line.substring (1).toStdString())) << line;
    EXPECT_TRUE (dialogs.asked.isEmpty()) << "a double click recalls without asking";

    // Load asks first when the load question is on.
    press (*page->get<iButton> ("load"));
    EXPECT_TRUE (dialogs.asked[0].startsWith ("question|Load Preset to current routing?|1: "));
    EXPECT_EQ (1u, queuedTexts().size());
}

TEST_F (LibraryPageTest, AnEffectRecallGoesToTheActiveUnitOnlyForATypeItOffers)
{
    auto& unit1 = *console.fxUnits[0];
    int firstUnitsOnly = -1;
    // Looks for the first effect type that unit 0 offers and unit 4 does not; the assert fails the
    // test if no such type exists.
    for (int t = 0; t < fxTypeCount && firstUnitsOnly < 0; ++t)
        if (unitOffersEffectType (0, t) && ! unitOffersEffectType (4, t))
            firstUnitsOnly = t;
    ASSERT_GE (firstUnitsOnly, 0);
    int position = 0;
    // The unit's type parameter holds a position in unit 0's type list, not the type number
    // itself, so the row holding that type is found first.
    while (gFxUnitTypeLists[0].rows[position] != firstUnitsOnly)
        ++position;
    unit1.type->setValue (position);
    // The flags argument stores the type number, which the page compares against what the active
    // unit offers.
    storeSlot (LibraryEffectsKind, 0, "Big", "/type " + std::string (unit1.type->itemText (position)) + "\n/source INS 1\n/par/01 2\n", firstUnitsOnly);

    auto page = makePage (effectsLibrary);
    DesktopMouse mouse (*page);
    // actfx 4 is the fifth unit, shown as FX 5.
    lib().actfx->setValue (4);
    settle (*page);
    EXPECT_TRUE (page->isUnavailable (0)) << "FX 5 cannot take it: drawn grey";
    clickAside (mouse);
    mouse.doubleClick (cellCentre (page->getList(), 0, 2));
    drain();
    EXPECT_TRUE (dialogs.asked.contains ("info|Sorry, wrong effect type!|"));
    EXPECT_TRUE (queuedTexts().empty());

    lib().actfx->setValue (0);
    settle (*page);
    EXPECT_FALSE (page->isUnavailable (0));
    clickAside (mouse);
    mouse.doubleClick (cellCentre (page->getList(), 0, 2));
    drain();
    const auto texts = queuedTexts();
    ASSERT_EQ (1u, texts.size());
    // The recall text carries parameters but not the slot's source line.
    EXPECT_EQ (std::string::npos, texts[0].find ("source")) << "the unit keeps its sources";
    EXPECT_NE (std::string::npos, texts[0].find ("par/01 2"));
}

TEST_F (LibraryPageTest, MarksTakeUsedSlotsOnlyAndEndWithTheMarkingMode)
{
    storeSlot (LibraryChannelKind, 1, "A", "/eq ON\n");
    storeSlot (LibraryChannelKind, 3, "B", "/eq ON\n");
    auto page = makePage (channelLibrary);
    DesktopMouse mouse (*page);

    // Marking mode is on; of rows 1 to 3 only the stored slots 1 and 3 take a mark.
    press (*page->get<iButton> ("select"));
    settle (*page);
    EXPECT_EQ (1, lib().select->getValue());
    for (int row : { 1, 2, 3 })
        mouse.click (cellCentre (page->getList(), row, 2));
    EXPECT_TRUE (page->isMarked (1));
    EXPECT_FALSE (page->isMarked (2)) << "an empty slot is never marked";
    EXPECT_TRUE (page->isMarked (3));

    dialogs.questionAnswer = 1;
    // With the overwrite question off, deleting marks still asks; Cancel keeps slot 1.
    console.prefs->confirm_overwrite->setValue (0);
    press (*page->get<iButton> ("delete"));
    EXPECT_TRUE (dialogs.asked.contains ("question|Delete selected presets?||Ok/Cancel")) << "always asked";
    EXPECT_EQ (1, slot (0, 1).hasdata->getValue());

    lib().select->setValue (0);
    settle (*page);
    EXPECT_FALSE (page->isMarked (1));
    EXPECT_FALSE (page->isMarked (3));

    // Ctrl-click marks too; Delete with marks then removes exactly those.
    mouse.hold (juce::ModifierKeys::ctrlModifier);
    mouse.click (cellCentre (page->getList(), 3, 1));
    mouse.hold ({});
    dialogs.questionAnswer = 0;
    press (*page->get<iButton> ("delete"));
    EXPECT_EQ (1, slot (0, 1).hasdata->getValue());
    EXPECT_EQ (0, slot (0, 3).hasdata->getValue());
    EXPECT_FALSE (temp.file ("Zenta-Edit/Xlib/libchan.004").exists());
}

TEST_F (LibraryPageTest, TheChannelScopeTogglesAreTheRecallMaskAndBuildingLeavesTheCopiedPreset)
{
    // Fills the shared channel preset first, so building and recalling can be checked against it.
    ASSERT_TRUE (copyChannelToBuffer (console, 3, actions.channelPreset));
    const auto copied = actions.channelPreset.text();
    lib().chanscope->setValue (0x7f);
    auto module = std::make_unique<LibraryModule> (context);
    EXPECT_EQ (copied, actions.channelPreset.text()) << "building keeps the copied preset";

    auto* page = dynamic_cast<LibraryPage*> (&module->getPage (0));
    ASSERT_NE (nullptr, page);
    press (*page->get<juce::Button> ("scope4"));
    // scope4 is the equaliser toggle: clicking it clears only ScopeEq from the full 0x7f mask.
    EXPECT_EQ (0x7f & ~ScopeEq, lib().chanscope->getValue());
    lib().chanscope->setValue (ScopeEq);
    settle (*module);
    EXPECT_TRUE (page->get<juce::Button> ("scope4")->getToggleState());
    EXPECT_FALSE (page->get<juce::Button> ("scope0")->getToggleState());
    EXPECT_TRUE (takeRecords().empty()) << "showing the mask writes nothing";

    // A slot recalled from the library leaves the copied preset as it was too.
    storeSlot (LibraryChannelKind, 0, "Eq", "/eq ON\n");
    console.selidx->setValue (0);
    DesktopMouse mouse (*module);
    clickAside (mouse);
    // The cell is found in page coordinates, so the page's screen offset within the module is
    // added before clicking through the module's mouse.
    mouse.doubleClick (cellCentre (page->getList(), 0, 2) + page->getScreenPosition() - module->getScreenPosition());
    drain();
    EXPECT_EQ (copied, actions.channelPreset.text());
}

TEST_F (LibraryPageTest, ChangingTheTabEndsTheMarkingMode)
{
    auto module = std::make_unique<LibraryModule> (context);
    EXPECT_EQ (4, module->getTabCount());
    // Marking mode is on before the tab change, which must switch it off.
    lib().select->setValue (1);
    module->setCurrentTab (2, true);
    EXPECT_EQ (0, lib().select->getValue());
    EXPECT_EQ (2, module->getCurrentTab());

    // Shift with the arrows steps through the tabs, never past either end.
    module->keyPressed (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ (3, module->getCurrentTab());
    module->keyPressed (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ (3, module->getCurrentTab());
    module->setCurrentTab (0, true);
    module->keyPressed (juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ (0, module->getCurrentTab());
}

} // namespace
