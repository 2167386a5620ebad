// The routing grid driven by the mouse on the program's trees: a press writes the row's
// parameter (an output's source and the default tap, a block, a user slot), the header and a
// grid without rows write nothing, column 0 toggles an output's polarity, a right press or a
// held press opens the tap selector, whose click writes the tap; the markers follow the tree.
#include "model/console/Coutputs.h"
#include "model/local/Clocal.h"
#include "model/routing/RoutingSources.h"
#include "model/routing/RoutingTables.h"
#include "model/settings/Cconfig.h"
#include "setup/routing/RoutControl.h"
#include "setup/routing/TapSelector.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/SnapshotProbe.h"

namespace
{
// Fixture for one routing grid at a time on the installed trees, driven by a desktop mouse bound
// to that grid; calling makeGrid again replaces both the grid and the mouse.
class RoutControlTest : public InstalledTreesFixture
{
protected:
    RoutControlTest() : InstalledTreesFixture (false) {}

    // A tap selector left open would stay on the desktop after this test, and the next test's
    // openTapSelector would find it.
    ~RoutControlTest() override { closeTapSelectors(); }

    RoutControl& makeGrid (int kind, int rows, int columns, int headerUnit = 21)
    {
        mouse.reset(); // the mouse lets go of the grid before it goes
        grid = std::make_unique<RoutControl> (kind, rows, columns, consolePartsOf (console), *local->routing);
        grid->headerUnit = headerUnit;
        // This range check depends on the order of the grid kinds: every kind from
        // GridUserInOverview to GridUserOutSlots counts as a user grid and reads its parameters
        // through userRoutingParamOf.
        const bool user = kind >= GridUserInOverview && kind <= GridUserOutSlots;
        grid->sourceParamFn = user ? RoutControl::ParamOf (&userRoutingParamOf) : RoutControl::ParamOf (&sourceParamOf);
        grid->tapParamFn = &tapParamOf;
        // The order of these tests matters: the two user overviews also fall in the user range, so
        // they must be matched before the general user case. Any kind not listed here gets the
        // block labels.
        grid->labels = kind >= GridMainOutputs && kind <= GridVeloxaOutputs ? OutputGridLabels
                       : kind == GridInputBlocks                           ? InputGridLabels
                       : kind == GridUserInOverview || kind == GridUserOutOverview ? UserOverviewLabels
                       : user                                              ? UserSlotLabels
                                                                           : BlockGridLabels;
        // The size comes from the grid's own naturalBounds, so cellCentre gives the same cells the
        // grid paints and hit-tests.
        grid->setBounds (grid->naturalBounds().withPosition (40, 40));
        mouse = std::make_unique<DesktopMouse> (*grid);
        // Clears the records made while the grid was built, so a later takeRecords holds only what
        // the test's presses wrote.
        takeRecords();
        return *grid;
    }

    void click (int column, int row) { mouse->click (grid->cellCentre (column, row)); }

    /** The tap selector the grid opened, once it is on the desktop. */
    static TapSelector* openTapSelector()
    {
        // Returns the first TapSelector found inside a call-out box on the desktop, or nullptr
        // when none is open; the tests treat nullptr as "the box has closed".
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                for (auto* child : box->getChildren())
                    if (auto* selector = dynamic_cast<TapSelector*> (child))
                        return selector;
        return nullptr;
    }

    static void closeTapSelectors()
    {
        // Closing goes through the message loop, so after cancelling all modal components this
        // waits up to patientWaitMs for the box to leave the desktop.
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        dispatchMessagesUntil ([] { return openTapSelector() == nullptr; }, patientWaitMs);
    }

    Coutputs& output (int index) { return *console.outputs[index]; }

    std::unique_ptr<RoutControl> grid;
    std::unique_ptr<DesktopMouse> mouse;
};

TEST_F (RoutControlTest, APressOnAnOutputGridWritesTheSourceAndTheDefaultTap)
{
    // The grid has 16 rows and 78 columns, and each row is the output with the same index.
    auto& g = makeGrid (GridMainOutputs, 16, 78);
    output (2).src->setValueIncoming (0);
    output (2).pos->setValueIncoming (8);

    click (27, 2); // DirOut Ch 01 is source 26
    EXPECT_EQ (output (2).src->getValue(), 26);
    EXPECT_EQ (output (2).pos->getValue(), 8) << "'keep active tap' leaves the tap";

    local->routing->routtapsel->setValue (7); // "Pre Fader"
    click (1, 2);                              // "Off"
    EXPECT_EQ (output (2).src->getValue(), 0);
    EXPECT_EQ (output (2).pos->getValue(), 6);

    // The header and the polarity column: nothing but the polarity changes.
    const int before = output (5).src->getValue();
    // Both presses land in the header. With headerUnit 21 the header is 42 pixels high, and y = 30
    // and y = 2 * 21 - 2 = 40 both lie inside it.
    mouse->click ({ g.cellCentre (10, 0).x, 30 });
    mouse->click ({ g.cellCentre (10, 0).x, 2 * g.headerUnit - 2 });
    EXPECT_EQ (output (0).src->getValue(), 0);
    // Column 0 toggles polarity, so a second press on the same row sets invert back to 0.
    click (0, 5);
    EXPECT_EQ (output (5).invert->getValue(), 1);
    EXPECT_EQ (output (5).src->getValue(), before);
    click (0, 5);
    EXPECT_EQ (output (5).invert->getValue(), 0);
}

TEST_F (RoutControlTest, ARightPressOpensTheTapSelectorAndItsClickWritesTheTap)
{
    makeGrid (GridAuxOutputs, 8, 78);
    auto& out = output (16 + 1); // aux 2
    out.src->setValueIncoming (4);
    out.pos->setValueIncoming (2);

    // While the control modifier is held, a press asks for the tap selector instead of writing a
    // source. hold({}) clears the modifier so later clicks are plain.
    mouse->hold (juce::ModifierKeys::ctrlModifier);
    click (40, 1);
    mouse->hold ({});
    EXPECT_EQ (out.src->getValue(), 4) << "the source stays when the tap is asked for";
    auto* selector = openTapSelector();
    ASSERT_NE (selector, nullptr);
    // The selector opens on the row's present tap, which was set to 2 above.
    EXPECT_EQ (selector->getCurrentTap(), 2);
    // With ZENTA_SNAPSHOT_DIR set, the list is kept for a look by eye.
    if (const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {}); folder.isNotEmpty())
    {
        juce::FileOutputStream out (juce::File (folder).getChildFile ("routing_tap_selector.png"));
        // FileOutputStream appends to an existing file. Rewinding and truncating stop a longer
        // older picture from leaving its trailing bytes behind the new one.
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (selector->createComponentSnapshot (selector->getLocalBounds()), out);
    }

    selector->getButton (7).triggerClick();
    // The box closes through the message loop, so the tap is checked only after the selector has
    // left the desktop.
    ASSERT_TRUE (dispatchMessagesUntil ([] { return openTapSelector() == nullptr; }, patientWaitMs)) << "the box closes";
    EXPECT_EQ (out.pos->getValue(), 7);

    // The AES rows have taps too; a held press opens the list after the source was written.
    auto& aes = output (38); // /outputs/aes/01
    aes.src->setValueIncoming (0);
    // A press with no release: the source is written at once, and the selector opens only after
    // the hold.
    mouse->press (grid->cellCentre (3, 6));
    EXPECT_EQ (aes.src->getValue(), 2);
    ASSERT_TRUE (dispatchMessagesUntil ([] { return openTapSelector() != nullptr; }, patientWaitMs)) << "held 750 ms";
    // Releasing the button keeps the mouse from staying pressed when the grid is replaced or torn
    // down.
    mouse->release (grid->cellCentre (3, 6));
}

TEST_F (RoutControlTest, BlockGridsWriteTheRowsBlockAndTheInputGridTheOtherBankWithTheHoldKey)
{
    auto& config = *console.config;
    // With routswitch at 0, a plain press writes the input blocks, the row picks the block and the
    // column gives the value.
    config.routswitch->setValueIncoming (0);
    makeGrid (GridInputBlocks, 4, 24);
    click (5, 1);
    EXPECT_EQ (config.blocks[BlockIn1 + 1]->getValue(), 5);
    mouse->hold (juce::ModifierKeys::ctrlModifier);
    click (9, 1);
    EXPECT_EQ (config.blocks[BlockPlay1 + 1]->getValue(), 9) << "REC active: the hold key writes PLAY";
    EXPECT_EQ (config.blocks[BlockIn1 + 1]->getValue(), 5);
    // The control modifier is still held, so after the switch it writes the input block again
    // instead of the play block.
    config.routswitch->setValueIncoming (1);
    click (3, 1);
    EXPECT_EQ (config.blocks[BlockIn1 + 1]->getValue(), 3) << "PLAY active: the hold key writes REC";
    mouse->hold ({});

    makeGrid (GridAes50Blocks, 12, 36);
    click (30, 11);
    EXPECT_EQ (config.blocks[BlockAes50B1 + 5]->getValue(), 30);
}

TEST_F (RoutControlTest, AGridWithoutRowsWritesNothingAndPaints)
{
    auto& g = makeGrid (GridXlrBlocks, 0, 36);
    // With no rows the grid is only the two-unit header plus one pixel: 2 * 21 + 1 = 43. The
    // presses at y 2, 25, 41 and 42 cover the header and that last line.
    EXPECT_EQ (g.getHeight(), 2 * 21 + 1);
    for (int y : { 2, 25, 41, 42 })
        mouse->click ({ 100, y });
    EXPECT_TRUE (takeRecords().empty());
    SnapshotProbe probe (g); // no division by an empty body
    EXPECT_EQ (g.getPressedRow(), -1);
}

TEST_F (RoutControlTest, TheUserGridsPickABlockAndWriteSlots)
{
    auto& offsets = local->routing->userxoffs;
    // User grids here use a header unit of 19 instead of the default 21.
    makeGrid (GridUserInOverview, 8, 21, 19);
    // One press on an overview writes two offsets: the column into offsets[0] and the block of the
    // pressed row into offsets[1].
    click (20, 3);
    EXPECT_EQ (offsets[0]->getValue(), 20);
    EXPECT_EQ (offsets[1]->getValue(), 1) << "row 3 is the second block of slots";

    auto& detail = makeGrid (GridUserInSlots, 8, 9, 19);
    click (7, 2);
    EXPECT_EQ (console.config->inSlots[8 + 2]->getValue(), 167) << "slot 11 from Talkback Int";
    // A press in column 0 writes 0 to the slot.
    click (0, 3);
    EXPECT_EQ (console.config->inSlots[8 + 3]->getValue(), 0);
    console.config->inSlots[8 + 4]->setValueIncoming (5);
    mouse->hold (juce::ModifierKeys::ctrlModifier);
    click (4, 4);
    mouse->hold ({});
    EXPECT_EQ (console.config->inSlots[8 + 4]->getValue(), 0) << "the hold key clears the slot";

    // A value of another block than the one shown has no marker; one of this block fills its cell.
    const auto blue = juce::Colour (0xff63a9ff).getARGB();
    console.config->inSlots[8 + 5]->setValueIncoming (160); // Card 32: the block before
    console.config->inSlots[8 + 6]->setValueIncoming (161);
    SnapshotProbe probe (detail);
    // Row 5 holds a value from the block before the one shown, so none of its eight cells may show
    // the marker colour.
    for (int column = 1; column <= 8; ++column)
        EXPECT_NE (probe.at (detail.cellCentre (column, 5).x, detail.cellCentre (column, 5).y), blue) << column;
    EXPECT_EQ (probe.at (detail.cellCentre (1, 6).x, detail.cellCentre (1, 6).y), blue);

    makeGrid (GridUserOutOverview, 12, 26, 19);
    click (3, 11);
    EXPECT_EQ (offsets[3]->getValue(), 5) << "slots 41-48";
    EXPECT_EQ (offsets[2]->getValue(), 3);
}

TEST_F (RoutControlTest, MarkersFollowTheTreeWithNothingWritten)
{
    auto& g = makeGrid (GridCardBlocks, 4, 36);
    auto& block = *console.config->blocks[BlockCard1 + 2];
    const auto blue = juce::Colour (0xff63a9ff).getARGB();
    // setValueIncoming stands for a value arriving from the console; the records it leaves are
    // cleared so the final loop sees only what painting produced.
    block.setValueIncoming (3);
    takeRecords();
    auto centre = g.cellCentre (3, 2);
    EXPECT_EQ (SnapshotProbe (g).at (centre.x, centre.y), blue);
    block.setValueIncoming (30);
    centre = g.cellCentre (30, 2);
    EXPECT_EQ (SnapshotProbe (g).at (centre.x, centre.y), blue);
    const auto old = g.cellCentre (3, 2);
    // The marker moves with the value, so the cell that held the old value 3 loses its colour.
    EXPECT_NE (SnapshotProbe (g).at (old.x, old.y), blue);
    for (const auto& r : takeRecords())
        EXPECT_NE (r.kind, ChangeLocal) << "a paint writes nothing";
}

} // namespace
