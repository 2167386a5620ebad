/*
 * Shows the user-routing slots for inputs or outputs as two RoutControl grids. The overview covers
 * every slot against every block of sources, and the detail grid covers eight slots. The kind
 * picks a UserShape, which sets the rows, the grid sizes and the painted geometry. paint draws the
 * slot labels, the source names and, for outputs only, the tap names around the grids. It takes
 * the first shown slot from the routing offset parameter, which the constructor also watches.
 */
#include "setup/routing/RoutUser.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/routing/RoutingSources.h"
#include "model/routing/RoutingTables.h"
#include "setup/routing/RoutRoutingTables.h"

#include <array>

namespace
{
constexpr int unit = 19;
constexpr juce::uint32 pageFill = Palette::panel;
constexpr juce::uint32 lineColour = Palette::buttonOff;
constexpr juce::uint32 textColour = Palette::caption;

/** A kind's shape: slots in blocks of eight per half page over blocks of eight sources, the
    detail grid's left edge and the name table's width beside it. */
struct UserShape
{
    int pages, blocks, detailLeft, tableWidth;
};
// Inputs use four half-page bands and 21 blocks of sources. Outputs use six bands and 26 blocks.
constexpr UserShape inputShape { 4, 21, 267, 90 }, outputShape { 6, 26, 262, 180 };
// Any kind other than the input overview is treated as the output overview.
const UserShape& shapeOf (int kind) { return kind == GridUserInOverview ? inputShape : outputShape; }

/** The overview grid, a 34-pixel cell per block of sources and 38 pixels per half page, and
    the detail grid of eight slots below it. */
std::array<ControlRow, 2> rowsOf (const UserShape& shape)
{
    using K = ControlKind;
    // For inputs, the overview is 34·21+1 = 715 wide and 38·4+39 = 191 high. The detail grid then
    // sits at x 367 and y 38·4+67 = 219.
    return { { { K::component, "overview", nullptr, { 100, 10, 34 * shape.blocks + 1, 38 * shape.pages + 39 } },
               { K::component, "detail", nullptr, { shape.detailLeft + 100, 38 * shape.pages + 67, 154, 191 } } } };
}
const std::array<ControlRow, 2> inputRows = rowsOf (inputShape), outputRows = rowsOf (outputShape);
} // namespace

std::span<const ControlRow> RoutUser::rows (int gridKind)
{
    return gridKind == GridUserInOverview ? inputRows : outputRows;
}

RoutUser::RoutUser (const PageContext& c, int gridKind)
    : TablePage (c, rows (gridKind)),
      kind (gridKind == GridUserInOverview ? GridUserInOverview : GridUserOutOverview),
      pageCount (shapeOf (kind).pages),
      blockCount (shapeOf (kind).blocks),
      detailLeft (shapeOf (kind).detailLeft),
      tableWidth (shapeOf (kind).tableWidth),
      overview (kind, 2 * pageCount, blockCount, consolePartsOf (c.console), *c.local.routing),
      detail (inputs() ? GridUserInSlots : GridUserOutSlots, 8, 9, consolePartsOf (c.console), *c.local.routing)
{
    // Both grids share the header unit and resolve a cell's parameter through userRoutingParamOf.
    for (auto* grid : { &overview, &detail })
    {
        grid->headerUnit = unit;
        grid->sourceParamFn = &userRoutingParamOf;
    }
    placeComponent ("overview", overview);
    placeComponent ("detail", detail);
    overview.labels = UserOverviewLabels;
    detail.labels = UserSlotLabels;

    // Slots, the outputs their taps name, and the block shown: the grids paint from the tree.
    watch ({ "/config/userrout", "/outputs" }, [this] { repaint(); });
    // Each offset parameter is watched, so changing the block shown repaints the labels and names.
    std::vector<ParamLocator> offsets;
    for (auto* offset : c.local.routing->userxoffs)
        offsets.emplace_back (offset);
    watch (std::move (offsets), [this] { repaint(); });
    setSize (routingPageWidth, routingPageHeight);
}

RoutUser::~RoutUser() = default;

int RoutUser::firstShownSlot() const
{
    // Inputs read offset entry 1 and outputs read entry 3. A missing or negative offset counts as
    // 0. For example, offset 2 gives slot 16, labelled "Input 17" to "Input 24".
    const auto* rowOffset = local().routing->userxoffs[inputs() ? 1 : 3];
    return 8 * (rowOffset != nullptr ? juce::jmax (0, rowOffset->getValue()) : 0);
}

Cparam* RoutUser::slotOf (int i) const
{
    return userRoutingParamOf (consolePartsOf (console()), kind, firstShownSlot() + i);
}

juce::String RoutUser::shownSourceName (int i) const
{
    const auto* slot = slotOf (i);
    return slot != nullptr ? routingSourceName (consolePartsOf (console()), slot->getValue()) : juce::String();
}

juce::String RoutUser::shownTapName (int i) const
{
    const auto* slot = slotOf (i);
    // Inputs have no tap, so they get an empty string.
    return slot != nullptr && ! inputs() ? routingSourceTapName (consolePartsOf (console()), slot->getValue()) : juce::String();
}

// Draws the corner cell of a grid: a 90-wide box from left+10 to left+100, split by a diagonal to
// (left+100, bottomOfDiagonal). "Source" goes above the diagonal and "Input" or "Output" below it.
void RoutUser::paintLabelFrame (juce::Graphics& g, int left, int top, int height, int bottomOfDiagonal)
{
    g.setColour (juce::Colour (lineColour));
    g.fillRect (left + 10, top, 90, 1);
    g.drawLine ((float) (left + 10), (float) top, (float) (left + 100), (float) bottomOfDiagonal);
    g.fillRect (left + 10, top, 1, height);
    g.fillRect (left + 100, top, 1, height);
    g.setColour (juce::Colour (textColour));
    g.drawText ("Source", left + 48, top, 50, unit, juce::Justification::centred, true);
    g.drawText (inputs() ? "Input" : "Output", left + 13, top + unit, 50, unit, juce::Justification::centredLeft, true);
}

void RoutUser::paint (juce::Graphics& g)
{
    const int p = pageCount;
    // y0 + 10 = 38p + 67, which is the detail row's top, so the painted frames line up with the
    // placed grid.
    const int y0 = 38 * p + 57;
    g.setColour (juce::Colour (pageFill));
    g.fillRect (5, 5, overview.getWidth() + 100, overview.getHeight() + 10);
    g.fillRect (detailLeft + 5, y0 + 5, tableWidth + 100 + detail.getWidth(), detail.getHeight() + 10);
    g.setFont (uiFont (13.0f, juce::Font::bold));

    // The overview's labels: one per block of eight slots.
    paintLabelFrame (g, 0, 10, 38 * (p + 1), 48);
    const juce::String slotWord = inputs() ? "Inputs " : "Outputs ";
    for (int block = 0; block <= p; ++block)
    {
        g.setColour (juce::Colour (lineColour));
        g.fillRect (10, 48 + 38 * block, 90, 1);
        if (block == p)
            break;
        g.setColour (juce::Colour (textColour));
        g.drawText (slotWord + RoutingBlockLabels[block], 10, 48 + 38 * block, 90, 38, juce::Justification::centred, true);
    }

    // The detail's labels, source names and taps.
    paintLabelFrame (g, detailLeft, y0 + 10, 190, y0 + 48);
    const int right = detail.getRight();
    const juce::String oneWord = inputs() ? "Input " : "Output ";
    // One label row per detail slot, each unit (19) pixels high. Source and tap names go in the
    // table to the right of the grid.
    for (int i = 0; i < 8; ++i)
    {
        const int y = y0 + 48 + unit * i;
        g.setColour (juce::Colour (lineColour));
        g.fillRect (detailLeft + 10, y, 90, 1);
        g.setColour (juce::Colour (textColour));
        g.drawText (oneWord + juce::String (firstShownSlot() + i + 1), detailLeft + 18, y, 82, unit, juce::Justification::centredLeft, true);
        g.drawText (shownSourceName (i), right + 8, y, 90, unit, juce::Justification::centredLeft, true);
        if (! inputs())
            g.drawText (shownTapName (i), right + 98, y, 90, unit, juce::Justification::centredLeft, true);
    }
    g.setColour (juce::Colour (lineColour));
    // Closes the labels: y0 + 48 + 8·19 = y0 + 200.
    g.fillRect (detailLeft + 10, y0 + 200, 90, 1);

    // The name table beside the detail grid.
    for (int j = 0; j <= 10; ++j)
        g.fillRect (right, y0 + 10 + unit * j, tableWidth, 1);
    g.fillRect (right + 90, y0 + 29, 1, detail.getHeight() - 19);
    // For inputs, tableWidth is 90, so this edge falls on the divider at right + 90 and the table
    // has a single column.
    g.fillRect (right + tableWidth, y0 + 10, 1, detail.getHeight());
    g.setColour (juce::Colour (textColour));
    g.drawText (inputs() ? "Input Patch" : "Output  Patch Overview", right, y0 + 10, tableWidth, unit, juce::Justification::centred, true);
    g.drawText ("Signal", right, y0 + 29, 90, unit, juce::Justification::centred, true);
    if (! inputs())
        g.drawText ("Tap", right + 90, y0 + 29, 90, unit, juce::Justification::centred, true);
}
