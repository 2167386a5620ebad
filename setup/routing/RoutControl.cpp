/*
 * Draws and edits one routing grid of the console: rows are destinations, columns are sources, and
 * two header rows above the body carry group captions and column labels. The grid kind picks the
 * column width, captions, press handling and marker style. Output grids give column 0 to phase
 * invert and add a tap point per row. Overview and detail grids page through user slots by the
 * column and row offsets held in the view node. A press writes parameters through sourceParamFn
 * and tapParamFn. On an output grid, a held modifier, or a press kept still for holdMs, opens a
 * TapSelector call-out.
 */
#include "setup/routing/RoutControl.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "model/core/Cparam.h"
#include "model/local/LocalPageNodes.h"
#include "model/routing/RoutingTables.h"
#include "setup/routing/TapMarker.h"
#include "setup/routing/TapSelector.h"

#include <cmath>
#include <span>

namespace
{
// Grey for grid lines, borders and separators, also used for other-bank and column-0 markers.
constexpr juce::uint32 lineColour = 0xff808080;
constexpr juce::uint32 labelLineColour = Palette::buttonOff;
constexpr juce::uint32 textColour = Palette::caption;
constexpr juce::uint32 markerColour = Palette::accent;
// A tap parameter counts only if it has exactly this many steps; any other tap is neither opened
// nor set to the default tap.
constexpr int tapPoints = 9;

// A header caption drawn across span columns, starting at column first.
struct GroupCaption
{
    const char* text;
    int first, span;
};

// clang-format off
const GroupCaption inputCaptions[] = {
    { "Local", 0, 4 }, { "AES50-A", 4, 6 }, { "AES50-B", 10, 6 }, { "Card", 16, 4 }, { "User In", 20, 4 },
};
// Shared by the AES50, card and XLR block grids.
const GroupCaption blockCaptions[] = {
    { "Local", 0, 4 }, { "AES50-A", 4, 6 }, { "AES50-B", 10, 6 }, { "Card", 16, 4 }, { "Out", 20, 2 },
    { "Veloxa", 22, 2 }, { "Aux", 24, 1 }, { "Auxin", 25, 1 }, { "User Out", 26, 6 }, { "User In", 32, 4 },
};
// These captions start at column 1 because column 0 is the phase column; column n shows source
// value n - 1, so "Off" sits over value 0.
const GroupCaption outputCaptions[] = {
    { "Off", 1, 1 }, { "Main", 2, 3 }, { "Mix Bus", 5, 16 }, { "Matrix", 21, 6 }, { "Direct Out Channel", 27, 32 },
    { "Direct Out Aux", 59, 8 }, { "Direct Out FX", 67, 8 }, { "Monitor", 75, 3 },
};
// Same layout as the output captions, with "Ins" over value 0.
const GroupCaption auxOutputCaptions[] = {
    { "Ins", 1, 1 }, { "Main", 2, 3 }, { "Mix Bus", 5, 16 }, { "Matrix", 21, 6 }, { "Direct Out Channel", 27, 32 },
    { "Direct Out Aux", 59, 8 }, { "Direct Out FX", 67, 8 }, { "Monitor", 75, 3 },
};
// Caption sets for the overview grids; each column there is one block of eight sources.
const GroupCaption userInCaptions[] = {
    { "Local", 0, 4 }, { "AES50-A", 4, 6 }, { "AES50-B", 10, 6 }, { "Card", 16, 4 }, { "Auxin", 20, 1 },
};
const GroupCaption userOutCaptions[] = {
    { "Local", 0, 4 }, { "AES50-A", 4, 6 }, { "AES50-B", 10, 6 }, { "Card", 16, 4 }, { "Auxin", 20, 1 },
    { "Out", 21, 2 }, { "Veloxa", 23, 2 }, { "Aux", 25, 1 },
};

/** The groups of eight sources a detail grid's column offset falls in: name and first offset. */
const GroupCaption detailGroups[] = {
    { "Local", 0, 4 }, { "AES50-A", 4, 6 }, { "AES50-B", 10, 6 }, { "Card", 16, 4 }, { "Auxin", 20, 1 },
    { "Out", 21, 2 }, { "Veloxa", 23, 2 }, { "Aux", 25, 1 },
};
// clang-format on

std::span<const GroupCaption> captionsOf (int kind)
{
    // Detail grids and unknown kinds get an empty span and draw no captions through this path.
    switch (kind)
    {
        case GridInputBlocks: return inputCaptions;
        case GridAes50Blocks:
        case GridCardBlocks:
        case GridXlrBlocks: return blockCaptions;
        case GridMainOutputs:
        case GridVeloxaOutputs: return outputCaptions;
        case GridAuxOutputs: return auxOutputCaptions;
        case GridUserInOverview: return userInCaptions;
        case GridUserOutOverview: return userOutCaptions;
        default: return {};
    }
}

// Linear search of the half-open ranges. For example, offset 5 falls in AES50-A (4..9) and offset
// 21 falls in Out; offset 26 or more returns null.
const GroupCaption* detailGroupOf (int offset)
{
    for (const auto& group : detailGroups)
        if (offset >= group.first && offset < group.first + group.span)
            return &group;
    return nullptr;
}

// A hold is a right-button press or Ctrl, read both from the event and from the current modifier
// state.
bool holdKey (const juce::MouseEvent& e)
{
    return e.mods.isRightButtonDown() || e.mods.isCtrlDown() || juce::ModifierKeys::getCurrentModifiers().isCtrlDown();
}

// Two circles of diameter d side by side, joined by a rectangle between their centres, so the
// capsule spans x to x + 2d.
void drawCapsule (juce::Graphics& g, float x, float y, float d)
{
    g.fillEllipse (x, y, d, d);
    g.fillEllipse (x + d, y, d, d);
    g.fillRect (x + d / 2.0f, y, d, d);
}
} // namespace

// Rows are clamped to at least 0 and columns to at least 1, so cellAt's division and its jlimit
// upper bound never meet zero columns.
RoutControl::RoutControl (int kind, int rows, int columns, const ConsoleParts& parts, Croutnode& viewNode)
    : gridKind (kind), rowCount (juce::jmax (0, rows)), columnCount (juce::jmax (1, columns)), console (parts), view (viewNode)
{
}

// Stopping the timer keeps a pending long press from opening a call-out after destruction.
RoutControl::~RoutControl()
{
    stopTimer();
}

// Hover, press and the hold timer are reset, so a pending long press cannot open a selector for a
// row that may no longer exist.
void RoutControl::setRowCount (int rows)
{
    rows = juce::jmax (0, rows);
    if (rows == rowCount)
        return;
    rowCount = rows;
    hoverRow = -1;
    pressedRow = -1;
    stopTimer();
    repaint();
}

// On these grids column 0 is phase invert and column n selects source n - 1.
bool RoutControl::isOutputGrid() const noexcept
{
    return gridKind == GridMainOutputs || gridKind == GridAuxOutputs || gridKind == GridVeloxaOutputs;
}

bool RoutControl::isDetailGrid() const noexcept
{
    return gridKind == GridUserInSlots || gridKind == GridUserOutSlots;
}

bool RoutControl::isOverviewGrid() const noexcept
{
    return gridKind == GridUserInOverview || gridKind == GridUserOutOverview;
}

// Kinds from GridMainOutputs up to 8 use one header unit per column; other kinds without a match
// use 34.
int RoutControl::columnWidth() const noexcept
{
    if (gridKind == GridInputBlocks)
        return 40;
    if (isDetailGrid())
        return 17;
    if (gridKind >= GridMainOutputs && gridKind <= 8)
        return headerUnit;
    return 34;
}

// The extra pixel in each direction makes room for the closing right and bottom lines. For
// example, 10 columns of 34 give a width of 341.
juce::Rectangle<int> RoutControl::naturalBounds() const
{
    return { 0, 0, columnCount * columnWidth() + 1, 2 * headerUnit + rowCount * headerUnit + 1 };
}

// Columns and rows come from proportional division of the actual size, not from columnWidth, so
// hit testing follows any resizing. For example, width 340 with 10 columns and x = 175 gives
// column 5.
juce::Point<int> RoutControl::cellAt (juce::Point<float> position) const
{
    const float width = (float) getWidth();
    const float body = (float) (getHeight() - 2 * headerUnit);
    if (width <= 0.0f || position.x < 0.0f || position.x >= width)
        return { -1, -1 };
    const int column = (int) std::floor (position.x / width * (float) columnCount);
    // Floor, not truncation: a press in the header just above the body is no row at all.
    int row = -1;
    if (rowCount > 0 && body > 0.0f && position.y >= (float) (2 * headerUnit))
        row = juce::jmin (rowCount - 1, (int) std::floor ((position.y - (float) (2 * headerUnit)) / body * (float) rowCount));
    return { juce::jlimit (0, columnCount - 1, column), row };
}

// Uses the natural layout from columnWidth and headerUnit, not the current size.
juce::Point<int> RoutControl::cellCentre (int column, int row) const
{
    const int c = columnWidth();
    return { column * c + c / 2, 2 * headerUnit + row * headerUnit + headerUnit / 2 };
}

// Returns null when no lookup function is set; kind may differ from gridKind, for example the
// other input bank.
Cparam* RoutControl::sourceOf (int kind, int row) const
{
    return sourceParamFn != nullptr ? sourceParamFn (console, kind, row) : nullptr;
}

// Callers pass -gridKind to ask for the row's phase-invert parameter instead of its tap.
Cparam* RoutControl::tapOf (int kind, int row) const
{
    return tapParamFn != nullptr ? tapParamFn (console, kind, row) : nullptr;
}

// User-in grids use offsets 0 (column) and 1 (row), and user-out grids use 2 and 3; overview
// presses write them and detail grids read them.
Cparam* RoutControl::columnOffset() const
{
    const bool inputs = gridKind == GridUserInOverview || gridKind == GridUserInSlots;
    return view.userxoffs[inputs ? 0 : 2];
}

Cparam* RoutControl::rowOffset() const
{
    const bool inputs = gridKind == GridUserInOverview || gridKind == GridUserInSlots;
    return view.userxoffs[inputs ? 1 : 3];
}

// A missing parameter reads as 0, and negative values are clamped to 0.
int RoutControl::offsetValue (Cparam* p) const
{
    return p != nullptr ? juce::jmax (0, p->getValue()) : 0;
}

//==============================================================================
void RoutControl::mouseMove (const juce::MouseEvent& e)
{
    const auto cell = cellAt (e.position);
    hoverColumn = cell.x;
    // With no column under the pointer, no row is highlighted either.
    hoverRow = cell.x < 0 ? -1 : cell.y;
    repaint();
}

void RoutControl::mouseExit (const juce::MouseEvent&)
{
    hoverColumn = hoverRow = -1;
    repaint();
}

void RoutControl::mouseDown (const juce::MouseEvent& e)
{
    const auto cell = cellAt (e.position);
    // pressedRow is stored even when invalid, so timerCallback can reject it later.
    pressedRow = cell.y;
    if (cell.x < 0 || cell.y < 0 || cell.y >= rowCount)
        return;
    const int column = cell.x, row = cell.y;
    const bool hold = holdKey (e);

    // Grids that are none of output, detail or overview write column to the row's source; on the
    // input grid a hold writes the other bank instead.
    if (isOutputGrid())
        pressOutputGrid (e, column, row, hold);
    else if (isDetailGrid())
        pressDetailGrid (column, row, hold);
    else if (isOverviewGrid())
    {
        // Overview rows come in pairs, each pair one block of eight slots. For example, pressing
        // row 5 selects block 2.
        if (auto* p = columnOffset())
            p->setValue (column);
        if (auto* p = rowOffset())
            p->setValue (row / 2);
    }
    else if (auto* p = sourceOf (gridKind == GridInputBlocks && hold ? GridInputBlocksOtherBank : gridKind, row))
        p->setValue (column);
    repaint();
}

void RoutControl::pressOutputGrid (const juce::MouseEvent& e, int column, int row, bool hold)
{
    if (column == 0)
    {
        // Column 0 only flips phase invert; source and tap stay untouched.
        if (auto* invert = tapOf (-gridKind, row))
            invert->toggle();
        return;
    }
    auto* tap = tapOf (gridKind, row);
    // Taps are used only when the tap parameter exists and has exactly tapPoints steps.
    const bool hasTaps = tap != nullptr && tap->stepCount() == tapPoints;
    const auto screen = e.getScreenPosition();
    if (hold)
    {
        // The source stays as it is: this press only asks for the tap.
        if (hasTaps)
            openTapSelector (row, { screen.x, screen.y, 0, 0 });
        return;
    }
    // Column 1 writes source 0, because column 0 is taken by phase.
    if (auto* source = sourceOf (gridKind, row))
        source->setValue (column - 1);
    // A default tap of 0 leaves the tap alone; otherwise the tap becomes default minus one. For
    // example, routtapsel 3 sets tap 2.
    if (const int defaultTap = view.routtapsel != nullptr ? view.routtapsel->getValue() : 0; defaultTap > 0 && hasTaps)
        tap->setValue (defaultTap - 1);
    // A long press opens the selector here once holdMs passes, unless a drag past holdSlack or a
    // release stops the timer first.
    callOutArea = { screen.x, screen.y, 0, 0 };
    pressPosition = e.getMouseDownPosition();
    startTimer (holdMs);
}

// Column 0, or any held press, writes 0; columns 1..8 write column + 8 × column offset, and wider
// columns are ignored. For example, column offset 4 and column 3 write 35, and row offset 2 with
// row 1 edits slot 17.
void RoutControl::pressDetailGrid (int column, int row, bool hold)
{
    if (column > 8)
        return;
    int value = 0;
    if (! hold && column != 0)
        value = column + 8 * offsetValue (columnOffset());
    if (auto* slot = sourceOf (gridKind, row + 8 * offsetValue (rowOffset())))
        slot->setValue (value);
}

void RoutControl::mouseDrag (const juce::MouseEvent& e)
{
    // Moving more than holdSlack pixels cancels the long press.
    if (isTimerRunning() && juce::roundToInt (e.getDistanceFromDragStart()) > holdSlack)
        stopTimer();
}

void RoutControl::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void RoutControl::timerCallback()
{
    // The timer is one-shot, so it is stopped before anything else.
    stopTimer();
    if (pressedRow >= 0 && pressedRow < rowCount)
        openTapSelector (pressedRow, callOutArea);
}

void RoutControl::openTapSelector (int row, juce::Rectangle<int> screenArea)
{
    // The step count is checked again because the tap may have changed since the press; the
    // call-out box receives the selector as a unique_ptr.
    auto* tap = tapOf (gridKind, row);
    if (tap == nullptr || tap->stepCount() != tapPoints)
        return;
    juce::CallOutBox::launchAsynchronously (std::make_unique<TapSelector> (*tap), screenArea, nullptr);
}

//==============================================================================
void RoutControl::paint (juce::Graphics& g)
{
    // Markers are painted after the lines so they sit on top, and the rotated column-0 caption
    // comes last.
    const int c = columnWidth();
    const int u = headerUnit;
    paintHeader (g, c, u);
    paintGroupCaptions (g, c, u);
    paintColumnLabels (g, c);
    paintLines (g, c, u);
    paintMarkers (g, c, u);
    if (isOutputGrid() || isDetailGrid())
        paintColumnZeroCaption (g, u);
}

void RoutControl::paintHeader (juce::Graphics& g, int c, int u)
{
    const int w = getWidth();
    g.setColour (juce::Colours::black);
    // Black body below the header, one pixel short at the bottom, which the closing line then
    // fills.
    g.fillRect (0, 2 * u, w, juce::jmax (0, getHeight() - 2 * u - 1));
    g.setColour (juce::Colour (lineColour));
    g.fillRect (0, 0, w, 1);
    g.fillRect (0, 0, 1, 2 * u);
    g.fillRect (w - 1, 0, 1, 2 * u);
    // Column 0 of the output and detail grids is one header cell over both rows.
    const int from = isOutputGrid() || isDetailGrid() ? c : 0;
    g.fillRect (from, u, w - from, 1);
}

void RoutControl::paintGroupCaptions (juce::Graphics& g, int c, int u)
{
    // Kinds below GridUserInOverview get a font two points smaller.
    g.setFont (uiFont ((float) (u - (gridKind < GridUserInOverview ? 8 : 6)), juce::Font::bold));
    // Each caption also draws a grey separator at its first column's left edge.
    auto caption = [&] (const char* text, int first, int span)
    {
        g.setColour (juce::Colour (textColour));
        g.drawText (text, first * c, 0, span * c, u, juce::Justification::centred, true);
        g.setColour (juce::Colour (lineColour));
        g.fillRect (first * c, 0, 1, u);
    };
    if (isDetailGrid())
    {
        // One caption spans columns 1..8, named for the group that contains the column offset.
        if (const auto* group = detailGroupOf (offsetValue (columnOffset())))
            caption (group->text, 1, 8);
        return;
    }
    for (const auto& group : captionsOf (gridKind))
        caption (group.text, group.first, group.span);
}

// Labels are indexed per source. A detail grid starts at column 1 and skips 8 labels for each
// block the offset lies past its group's first; for example, offset 6 in AES50-A gives base 16, so
// column 1 reads labels[17].
void RoutControl::paintColumnLabels (juce::Graphics& g, int c)
{
    if (labels == nullptr)
        return;
    const int u = headerUnit;
    int first = 0, labelBase = 0, offset = 0;
    if (isDetailGrid())
    {
        first = 1;
        offset = offsetValue (columnOffset());
        const auto* group = detailGroupOf (offset);
        labelBase = 8 * (group != nullptr ? offset - group->first : 0);
    }
    const int last = isDetailGrid() ? juce::jmin (columnCount, 9) : columnCount;
    for (int j = first; j < last; ++j)
    {
        const char* text = labels[labelBase + j];
        // Talkback and monitor close the aux inputs' and aux outputs' blocks.
        if (isDetailGrid() && j >= 7 && (offset == 20 || offset == 25))
            text = offset == 20 ? "TB" : "M";
        g.setColour (juce::Colour (textColour));
        g.drawText (text, j * c, u, c, u, juce::Justification::centred, true);
        g.setColour (juce::Colour (labelLineColour));
        g.fillRect (j * c, u, 1, u);
    }
}

void RoutControl::paintLines (juce::Graphics& g, int c, int u)
{
    const int top = 2 * u;
    const int body = rowCount * u;
    const int w = getWidth();
    const juce::Colour line (lineColour);
    if (rowCount > 0)
    {
        // Hover bands are drawn before the lines so the lines stay visible over them.
        if (hoverColumn >= 0)
        {
            g.setColour (line.withAlpha (0.3f));
            g.fillRect (hoverColumn * c, top, c, body);
        }
        if (hoverRow >= 0 && hoverRow < rowCount)
        {
            g.setColour (line.withAlpha (0.3f));
            if (isOverviewGrid())
                g.fillRect (0, top + (hoverRow / 2) * 2 * u, w, juce::jmin (2, rowCount - (hoverRow / 2) * 2) * u);
            else
                g.fillRect (0, top + hoverRow * u, w, u);
        }
    }
    for (int j = 0; j < columnCount; ++j)
    {
        g.setColour (line);
        g.fillRect (j * c, top, 1, body);
        // XLR columns get a full-strength midline, since each column holds markers in two halves;
        // overview columns get a faint one.
        if (gridKind == GridXlrBlocks)
            g.fillRect (j * c + c / 2, top, 1, body);
        else if (isOverviewGrid())
        {
            g.setColour (line.withAlpha (0.4f));
            g.fillRect (j * c + c / 2, top, 1, body);
        }
    }
    g.setColour (line);
    g.fillRect (columnCount * c, top, 1, body);
    for (int r = 0; r < rowCount; ++r)
    {
        // On overviews, lines above odd rows are faint, which visually groups rows into pairs.
        g.setColour (isOverviewGrid() && (r & 1) != 0 ? line.withAlpha (0.4f) : line);
        g.fillRect (0, top + r * u, w, 1);
    }
    g.setColour (line);
    g.fillRect (0, top + body, w, 1);

    if (isDetailGrid())
    {
        const juce::Colour blue (markerColour);
        g.setColour (blue.withAlpha (0.25f));
        // The detail grid tints columns 1..8 as the block being edited.
        g.fillRect (c, top, 8 * c, body);
        g.setColour (blue);
        g.drawRect (c, top, 8 * c + 1, body + 1, 1);
    }
}

void RoutControl::paintMarkers (juce::Graphics& g, int c, int u)
{
    if (isOverviewGrid())
        return paintOverviewMarkers (g, c, u);
    if (isDetailGrid())
        return paintDetailMarkers (g, c, u);

    // Marker diameter leaves padding inside each row.
    const float d = (float) (u - 7);
    for (int pass = 0; pass < (gridKind == GridInputBlocks ? 2 : 1); ++pass)
    {
        // The input grid first shows the bank that is not feeding the channels, in grey.
        const bool otherBank = gridKind == GridInputBlocks && pass == 0;
        const int kind = otherBank ? GridInputBlocksOtherBank : gridKind;
        for (int r = 0; r < rowCount; ++r)
        {
            const float y = (float) (2 * u + 4 + r * u);
            // A missing parameter reads as -1 and draws nothing.
            const int v = valueOr (sourceOf (kind, r), -1);
            if (isOutputGrid())
            {
                // A value the output's sources do not have picks no cell.
                if (v < 0 || v + 1 >= columnCount)
                    continue;
                // Passes -1 when the row has no tap parameter.
                const int tap = valueOr (tapOf (gridKind, r), -1);
                drawTapMarker (g, tap, (float) ((v + 1) * c + 4), y, d);
                // The polarity image appears in column 0 only while invert equals 1.
                if (const auto* invert = tapOf (-gridKind, r); invert != nullptr && invert->getValue() == 1)
                    g.drawImage (getBuiltinImage (ImageNames::routingPolarity), juce::Rectangle<float> (1.0f, y - 3.0f, (float) (u - 1), (float) (u - 1)),
                                 juce::RectanglePlacement::stretchToFit);
                continue;
            }
            if (v < 0 || v >= columnCount)
                continue;
            g.setColour (juce::Colour (otherBank ? lineColour : markerColour));
            // On XLR grids, even rows mark the left half of the column and odd rows the right
            // half.
            if (gridKind == GridXlrBlocks)
                g.fillEllipse ((float) (v * c) + ((r & 1) == 0 ? 2.0f : d + 5.0f), y, d, d);
            else
                drawCapsule (g, (float) (v * c + (gridKind == GridInputBlocks ? 7 : 4)), y, d);
        }
    }
}

// Each row holds four slots, a quarter row tall, and each column has eight sub-columns. Value v
// lands in sub-column v - 1; for example, v = 10 starts at x = 1 + 9c/8, and slot 5 is the second
// quarter of row 1.
void RoutControl::paintOverviewMarkers (juce::Graphics& g, int c, int u)
{
    const float cw = (float) c, uh = (float) u;
    const int top = 2 * u;
    g.setColour (juce::Colour (markerColour));
    for (int s = 0; s < 4 * rowCount; ++s)
    {
        const auto* slot = sourceOf (gridKind, s);
        const int v = slot != nullptr ? slot->getValue() : 0;
        if (v < 1 || v > 8 * columnCount)
            continue;
        g.fillRect (1.0f + (float) (v - 1) * cw / 8.0f, (float) top + 1.0f + (float) s * uh / 4.0f, cw / 8.0f - 0.5f, uh / 4.0f - 0.5f);
    }
    const int column = offsetValue (columnOffset());
    const int block = offsetValue (rowOffset());
    // The highlight is skipped when the offsets point past the grid.
    if (column >= columnCount || 2 * block >= rowCount)
        return;
    const juce::Rectangle<int> shown (column * c, top + 2 * block * u, c + 1, 2 * u + 1);
    g.setColour (juce::Colour (markerColour).withAlpha (0.3f));
    g.fillRect (shown);
    g.setColour (juce::Colour (markerColour));
    g.drawRect (shown, 1);
}

void RoutControl::paintDetailMarkers (juce::Graphics& g, int c, int u)
{
    // A cell maps to v - columnBase, matching pressDetailGrid. For example, offset 4 gives base
    // 32, so value 35 marks column 3.
    const int columnBase = 8 * offsetValue (columnOffset());
    const int slotBase = 8 * offsetValue (rowOffset());
    for (int r = 0; r < rowCount; ++r)
    {
        const auto* slot = sourceOf (gridKind, r + slotBase);
        if (slot == nullptr)
            continue;
        const int v = slot->getValue();
        // A value of another block than the one shown has no cell here.
        const int column = v == 0 ? 0 : v - columnBase;
        if (v < 0 || (v > 0 && (column < 1 || column > 8)))
            continue;
        // Value 0 (off) is marked grey in column 0.
        g.setColour (juce::Colour (column == 0 ? lineColour : markerColour));
        g.fillRect (column * c + 1, 2 * u + 1 + r * u, c - 1, u - 1);
    }
}

void RoutControl::paintColumnZeroCaption (juce::Graphics& g, int u)
{
    const int c = columnWidth();
    const juce::Rectangle<float> cell (0.0f, 0.0f, (float) c, (float) (2 * u));
    juce::Graphics::ScopedSaveState saved (g);
    // A quarter turn about the header cell's centre. The turned rectangle swaps width and height
    // so the text runs upward across both header rows; ScopedSaveState restores the transform
    // afterwards.
    g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, cell.getCentreX(), cell.getCentreY()));
    const auto turned = juce::Rectangle<float> (cell.getHeight(), cell.getWidth()).withCentre (cell.getCentre());
    g.setColour (juce::Colour (textColour));
    g.setFont (uiFont ((float) (u - 7), juce::Font::bold | juce::Font::italic));
    g.drawText (isOutputGrid() ? "Phase" : "Off", turned, juce::Justification::centred, false);
}
