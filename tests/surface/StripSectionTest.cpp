// The bus, matrix and DCA sections: every table's columns, the thumbnails' clicks (a plain
// click opens the page and selects, Ctrl or the right button only switches), the thumbnails
// and pan bars following the model, the meters of each table (read from the banks the
// section's actions hand it) and a window reopened after records it missed.
#include "controls/curves/Cdyngraph.h"
#include "controls/curves/CeqCurve.h"
#include "controls/meters/gMeter.h"
#include "controls/sliders/xFader.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cdca.h"
#include "surface/StripSection.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/SnapshotProbe.h"
#include "tests/surface/SectionFixture.h"

#include <bit>

namespace
{
class StripSectionTest : public SectionFixture
{
protected:
    // Replaces any earlier section (the unique_ptr destroys it), opens its window so it hears
    // records, then drops the records built while making and opening it. Each test therefore
    // starts with an empty queue, and the returned reference stays valid only until the next make.
    StripSection& make (const StripSectionTable& table)
    {
        section = std::make_unique<StripSection> (context, table);
        section->windowOpened();
        takeRecords();
        return *section;
    }

    /** A level in the banks the section's actions hand it (the process's banks stay silent). */
    void putLevel (int bank, int index, float level) { actions.banks[bank][index] = std::bit_cast<int32_t> (level); }

    // The one section under test; the fixture owns it, so it lives until the next make or the end
    // of the test.
    std::unique_ptr<StripSection> section;
};

TEST_F (StripSectionTest, EveryTableShowsItsStripsInItsColumns)
{
    // One row per table: what the section must be called, its size, the strip shown in each of its
    // eight columns, and which columns carry a pan bar.
    struct Case
    {
        const StripSectionTable* table;
        const char* name;
        int width, height;
        std::array<int, 8> strips;
        int panColumns; // a bit per column with a pan bar
    };
    // The masks read bit by column: 0xff gives all eight bus columns a pan bar, 0x80 only the
    // matrix's column 7, and 0 none on the DCAs. The matrix lists 71 before 70, so column 6 shows
    // the mono/centre bus and column 7 shows the stereo bus.
    const Case cases[] = {
        { &busSection1to8, "Bus Section", 381, 470, { 48, 49, 50, 51, 52, 53, 54, 55 }, 0xff },
        { &busSection9to16, "Bus Section", 381, 470, { 56, 57, 58, 59, 60, 61, 62, 63 }, 0xff },
        { &matrixSection, "Matrix Section", 399, 470, { 64, 65, 66, 67, 68, 69, 71, 70 }, 0x80 },
        { &dcaSection, "DCA Section", 381, 378, { 72, 73, 74, 75, 76, 77, 78, 79 }, 0 },
    };
    for (const auto& c : cases)
    {
        auto& s = make (*c.table);
        // Labels each failure with the table's row; the matrix row is tagged "matrix" instead of
        // its name.
        SCOPED_TRACE (c.table == &matrixSection ? "matrix" : c.name);
        EXPECT_EQ (s.getName(), c.name);
        EXPECT_EQ (s.getBounds(), juce::Rectangle<int> (0, 0, c.width, c.height));
        for (int col = 0; col < 8; ++col)
        {
            EXPECT_EQ (s.getStrip (col).getStrip(), c.strips[(size_t) col]);
            // Shifts the mask by the column and keeps the lowest bit. For example, 0x80 >> 7 & 1
            // is 1, so only the matrix's column 7 expects a pan bar.
            EXPECT_EQ (s.getPanBar (col) != nullptr, (c.panColumns >> col & 1) != 0) << col;
            EXPECT_EQ (s.getEqThumbnail (col) != nullptr, c.table->heads) << col;
            // Tables with heads carry an EQ thumbnail in every column and place their strips at y
            // 94 instead of 2.
            EXPECT_EQ (s.getStrip (col).getY(), c.table->heads ? 94 : 2);
        }
    }
    // The mono/centre bus stands left of the stereo bus, after an 18-pixel gap.
    auto& matrix = make (matrixSection);
    // Columns 0 to 5 sit at 2 + 47 * column, so column 5 is at 237. Column 6 would be at 284 but
    // lands at 302 after the 18-pixel gap, and column 7 follows one pitch later at 349. The same
    // 18 pixels make the matrix 399 wide against the buses' 381.
    EXPECT_EQ (matrix.getStrip (5).getX(), 237);
    EXPECT_EQ (matrix.getStrip (6).getX(), 302);
    EXPECT_EQ (matrix.getStrip (7).getX(), 349);
    // Column 7's pan bar starts 2 pixels inside its strip (349 + 2) and is 43 wide.
    EXPECT_EQ (matrix.getPanBar (7)->getBounds(), juce::Rectangle<int> (351, 75, 43, 19));
    EXPECT_EQ (matrix.getDynMeter (0)->getBounds(), juce::Rectangle<int> (43, 39, 4, 32));
}

TEST_F (StripSectionTest, APlainClickOpensThePageAndSelectsAndCtrlOrTheRightButtonOnlySwitches)
{
    auto& matrix = make (matrixSection);
    DesktopMouse mouse (matrix);
    // Maps a child's centre into the section's coordinates, which are the ones DesktopMouse takes.
    auto centre = [&] (juce::Component& c) { return matrix.getLocalPoint (&c, c.getLocalBounds().getCentre()); };
    auto* monoEq = console.strips[71]->eq->on;
    const int eqBefore = monoEq->getValue();

    // A plain click on column 6's EQ thumbnail records one page opening (tab 5) and selects strip
    // 71, but leaves the EQ switch as it was.
    mouse.click (centre (*matrix.getEqButton (6)));
    EXPECT_EQ (actions.tabs, std::vector<int> { 5 });
    EXPECT_EQ (console.selidx->getValue(), 71) << "column 6 selects the mono/centre bus";
    EXPECT_EQ (monoEq->getValue(), eqBefore);

    // With Ctrl held, the same click flips the switch; 1 - eqBefore assumes the switch holds 0 or
    // 1.
    mouse.hold (juce::ModifierKeys::ctrlModifier);
    mouse.click (centre (*matrix.getEqButton (6)));
    EXPECT_EQ (monoEq->getValue(), 1 - eqBefore);
    // Drops the modifiers so later clicks are plain again.
    mouse.hold ({});
    EXPECT_EQ (actions.tabs.size(), 1u) << "Ctrl-click only switches";

    auto* stereoDyn = console.strips[70]->dyn->on;
    const int dynBefore = stereoDyn->getValue();
    // The pointer is moved first and the right button is held only for the press, so the button is
    // seen as pressed by the right button while the release comes with no modifier.
    mouse.move (centre (*matrix.getDynButton (7)));
    mouse.hold (juce::ModifierKeys::rightButtonModifier);
    mouse.press (centre (*matrix.getDynButton (7)));
    mouse.hold ({});
    mouse.release (centre (*matrix.getDynButton (7)));
    EXPECT_EQ (stereoDyn->getValue(), 1 - dynBefore);
    EXPECT_EQ (actions.tabs.size(), 1u);
    EXPECT_EQ (console.selidx->getValue(), 71);

    // A plain click on the dynamics thumbnail opens tab 4 and moves the selection to the stereo
    // bus, 70.
    mouse.click (centre (*matrix.getDynButton (7)));
    EXPECT_EQ (actions.tabs.back(), 4);
    EXPECT_EQ (console.selidx->getValue(), 70);
}

TEST_F (StripSectionTest, ThumbnailsPanBarsAndTheSelectionFrameFollowTheModel)
{
    auto& buses = make (busSection1to8);
    auto& bus3 = *console.strips[50];
    bus3.dyn->on->setValue (1);
    bus3.eq->on->setValue (1);
    // Picks a pan value that differs from the current one, so a change record is certain to be
    // posted.
    bus3.mix->pan->setValue (bus3.mix->pan->getValue() == 10 ? 30 : 10);
    console.selidx->setValue (50);
    // Delivers the posted records to the section, so the assertions below see the model's new
    // state.
    settle (buses);
    EXPECT_FLOAT_EQ (buses.getDynGraph (2)->getLineThickness(), 2.2f);
    EXPECT_EQ (buses.getDynGraph (2)->getCurveColour(), juce::Colour (0xff63a9ff));
    EXPECT_EQ (buses.getEqThumbnail (2)->getCurveMode(), 1);
    EXPECT_TRUE (buses.getEqButton (2)->getToggleState());
    EXPECT_EQ ((int) buses.getPanBar (2)->getValue(), bus3.mix->pan->offsetFromMin());
    // Following the model must post no records of its own.
    EXPECT_TRUE (takeRecords().empty()) << "showing writes nothing";

    SnapshotProbe probe (buses);
    // x = 2 + 47 * 2 is the left edge of column 2, since columns start at x 2 with a pitch of 47.
    EXPECT_EQ (probe.at (2 + 47 * 2, 60), 0xff63a9ffu) << "the selected column's frame";
    // Column 3 is not selected, so its edge shows no frame colour.
    EXPECT_EQ (probe.at (2 + 47 * 3, 60), 0xff000000u);
    EXPECT_EQ (probe.at (0, 0), 0xffbdbbbau);

    // Turning dynamics off returns the graph to thickness 1 and a different curve colour.
    bus3.dyn->on->setValue (0);
    settle (buses);
    EXPECT_FLOAT_EQ (buses.getDynGraph (2)->getLineThickness(), 1.0f);
    EXPECT_EQ (buses.getDynGraph (2)->getCurveColour(), juce::Colour (0xff808080));
}

TEST_F (StripSectionTest, AReopenedSectionShowsWhatChangedWhileItWasClosed)
{
    auto& dcas = make (dcaSection);
    // Once closed, the section no longer takes in model changes.
    dcas.windowClosed();
    console.dcas[2]->config->name->parseText ("Drums", 5);
    console.dcas[2]->fader->setValue (700);
    takeRecords(); // a closed section hears nothing
    // Reopening has to read the name and the fader from the model itself, because the records that
    // carried them were thrown away.
    dcas.windowOpened();
    EXPECT_EQ (dcas.getStrip (2).getPlate().getText(), "Drums");
    EXPECT_EQ ((int) dcas.getStrip (2).getFader().getMainSlider().getValue(), console.dcas[2]->fader->offsetFromMin());

    // After reopening, changes reach the section through records again.
    console.dcas[5]->config->color->setValue (3);
    settle (dcas);
    EXPECT_EQ (dcas.getStrip (5).getPlate().getColourIndex(), 3);
}

TEST_F (StripSectionTest, EachSectionReadsItsOwnMeterValues)
{
    struct Case
    {
        const StripSectionTable* table;
        int bank, value;  // the value lit
        int column, bar;  // the fader bar it lights
    };
    // The matrix appears three times because its columns read from different banks: bank 0 for the
    // matrices, bank 2 for the mono/centre bus and bank 5 for the stereo pair.
    const Case cases[] = {
        { &busSection9to16, 5, 10, 2, 0 },  // bus 11
        { &matrixSection, 5, 25, 7, 1 },    // the stereo bus, right
        { &matrixSection, 2, 24, 6, 0 },    // the mono/centre bus
        { &matrixSection, 0, 66, 2, 0 },    // matrix 3
        { &dcaSection, 5, 19, 3, 0 },       // DCA 4
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bank) + "/" + juce::String (c.value));
        auto& s = make (*c.table);
        DesktopMouse shown (s);
        // Stores the float's bits in the bank slot, the same form the section reads back.
        putLevel (c.bank, c.value, 0.5f);
        // Hands the section a meter record that points at the whole bank, as its actions would.
        s.update ({ ChangeMeters, 1, (uint16_t) c.bank, actions.banks[c.bank] });
        auto& lit = s.getStrip (c.column).getFader();
        // The meter is drawn asynchronously, so the message loop is pumped until the lit bar rises
        // above -60 or the wait runs out.
        EXPECT_TRUE (dispatchMessagesUntil ([&] { return lit.getLevel (c.bar) > -60.0f; }, patientWaitMs));
        // Picks any column other than the lit one: column 1 when the lit column is 0, otherwise
        // column 0.
        const int other = c.column == 0 ? 1 : 0;
        EXPECT_LT (s.getStrip (other).getFader().getLevel (0), -60.0f);
        // The banks belong to the fixture and outlive each section, so the bank is zeroed before
        // the next case.
        std::fill (std::begin (actions.banks[c.bank]), std::end (actions.banks[c.bank]), 0);
    }

    auto& buses = make (busSection1to8);
    DesktopMouse shown (buses);
    // Gain-reduction values are packed two to an int32. Value 69 (64 + 5, bus 6) therefore lands
    // in slot 69 / 2 = 34, and since 69 is odd, in its high 16 bits.
    actions.banks[16][(64 + 5) / 2] = 20000 << 16; // bus 6's gain reduction: value 69, high half
    buses.update ({ ChangeMeters, 1, 16, actions.banks[16] });
    // Only column 5's gain-reduction meter should move, so the test waits until it differs from
    // column 4's.
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return buses.getDynMeter (5)->getLevel (0) != buses.getDynMeter (4)->getLevel (0); }, patientWaitMs));
}

} // namespace
