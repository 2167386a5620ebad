/*
 * Drives one routing page around its patch grid. The RoutingPageLayout row picks the grid's kind,
 * size and labels and the table rows below it. The constructor puts the grid in a horizontally
 * scrolling viewport and watches the tree paths whose changes must repaint it. On the XLR and
 * main-output pages it also follows the console model; on the input page it recolours the aux
 * remap combos by bank. paint draws the label column, the tap legend and the footnote, lets the
 * table paint, then draws the AES50 device and card pictures over the table's panels. A click on
 * the AES50 labels scrolls the viewport to that row's block.
 */
#include "setup/routing/RoutRouting.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/routing/Aes50DeviceTable.h"
#include "model/routing/RoutingSources.h"
#include "model/routing/RoutingTables.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
#include "model/startup/ConsoleModels.h"
#include "setup/routing/TapMarker.h"

#include <algorithm>

namespace
{
constexpr int unit = routingGridUnit; // row height of the grid and of the labels
constexpr int labelLeft = 10;
constexpr int labelRight = routingLabelRight;
constexpr int firstRowY = 52;    // two header rows below the top at 10
constexpr juce::uint32 pageFill = Palette::panel;
constexpr juce::uint32 labelLine = Palette::buttonOff;
constexpr juce::uint32 textColour = Palette::caption;
constexpr juce::uint32 activeBankText = Palette::accent;
constexpr juce::uint32 footnoteColour = Palette::windowFrame;

// Connected devices: slots 70 pixels apart from their place's top, three small or one large and one small.
constexpr int deviceSlot = 70;

// The three output kinds share left-aligned numbered row labels, the tap legend and the strip-name
// watches.
bool isOutputKind (int kind)
{
    return kind == GridMainOutputs || kind == GridAuxOutputs || kind == GridVeloxaOutputs;
}

// A null parameter gives an empty string, so label text never needs a null check.
juce::String text (const Cparam* p)
{
    return p != nullptr ? juce::String (p->textCopy()) : juce::String();
}
} // namespace

RoutRouting::RoutRouting (const PageContext& c, const RoutingPageLayout& pageLayout)
    : TablePage (c, pageLayout.extras),
      layout (pageLayout),
      grid (pageLayout.kind, pageLayout.rows, pageLayout.columns, consolePartsOf (c.console), *c.local.routing)
{
    grid.headerUnit = unit;
    grid.labels = layout.labels;
    grid.sourceParamFn = &sourceParamOf;
    grid.tapParamFn = &tapParamOf;

    // false: the viewport does not delete the grid, which is a member of this page.
    viewport.setViewedComponent (&grid, false);
    viewport.setScrollBarsShown (false, true);
    viewport.setWantsKeyboardFocus (false);
    viewport.getHorizontalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colour (textColour));
    placeComponent ("grid", viewport);

    // Routing, outputs and user slots change what the grid and the labels show.
    std::vector<ParamLocator> shown { "/config/routing", "/config/userrout", "/outputs" };
    // Compares the kind's enum value, so every kind not above GridMainOutputs also repaints on
    // AES50 status changes.
    if (layout.kind <= GridMainOutputs)
        shown.emplace_back ("/-stat/aes50");
    if (layout.kind == GridCardBlocks)
        shown.emplace_back ("/-stat/xcardtype");
    // The output labels name the strips behind the outputs, so a rename shows at once.
    if (isOutputKind (layout.kind))
        for (auto* strip : c.console.strips)
            if (strip != nullptr && strip->config != nullptr && strip->config->name != nullptr)
                shown.emplace_back (strip->config->name);
    // Each change only repaints: the grid and the labels read the tree at paint time.
    watch (std::move (shown), [this] { repaint(); });

    if (layout.kind == GridXlrBlocks || layout.kind == GridMainOutputs)
    {
        watch ({ "local/setup/network/console" }, [this] { followConsoleModel(); });
        // Called once now so the row count and stars match the current model before the first
        // change arrives.
        followConsoleModel();
    }
    if (layout.kind == GridInputBlocks)
    {
        watch ({ "/config/routing/routswitch" }, [this] { colourAuxRemaps(); });
        colourAuxRemaps();
    }
    setSize (routingPageWidth, routingPageHeight);
}

RoutRouting::~RoutRouting() = default;

int RoutRouting::consoleModel() const
{
    // Clamped to [0, consoleModelCount - 1] so it can index per-model tables such as xlrBlockRows.
    return juce::jlimit (0, consoleModelCount - 1, actions().consoleModel());
}

void RoutRouting::followConsoleModel()
{
    if (layout.kind == GridXlrBlocks)
    {
        // A new row count changes the viewport's height and the grid's size, so resized must run
        // after it.
        grid.setRowCount (xlrBlockRows (consoleModel()));
        resized();
    }
    repaint();
}

void RoutRouting::colourAuxRemaps()
{
    // Bank 1 of routswitch counts as play. A null config reads as record.
    const bool play = console().config != nullptr && console().config->routswitch->getValue() == 1;
    int index = 0;
    for (const char* id : { "auxRemap1", "auxRemap2" })
    {
        if (auto* combo = get<juce::ComboBox> (id))
            combo->setColour (juce::ComboBox::textColourId, juce::Colour ((index == 1) == play ? activeBankText : textColour));
        ++index;
    }
}

void RoutRouting::resized()
{
    TablePage::resized();
    // The view is as tall as the rows the grid has now (the XLR grid's follow the console
    // model); the grid inside it is as large as its rows and columns, shown in part.
    setRowBounds ("grid", routingGridPlace (rowCount(), layout.columns, layout.cellWidth, getWidth()));
    // Example: the AES50 grid of 36 columns of 34 pixels is 1225 wide. The 43 extra pixels hold
    // the two header rows below its rows.
    grid.setBounds (0, 0, layout.cellWidth * layout.columns + 1, rowCount() * unit + 43);
}

//==============================================================================
juce::String RoutRouting::outputName (int row) const
{
    const auto* source = sourceParamOf (consolePartsOf (console()), layout.kind, row);
    const int src = source != nullptr ? source->getValue() : -1;
    // Source 0 reads "Insert" on the aux page and "Off" elsewhere.
    if (src == 0)
        return layout.kind == GridAuxOutputs ? "Insert" : "Off";
    // Sources 74-76 take fixed texts: source 75 gives RoutingPageTexts[14].
    if (src >= 74 && src <= 76)
        return RoutingPageTexts[13 + src - 74];
    const int strip = stripOfOutputSource (src);
    // Any other source names the strip feeding it. An unmapped source or a strip without a config
    // gives an empty name.
    if (strip < 0 || console().strips[strip] == nullptr || console().strips[strip]->config == nullptr)
        return {};
    return text (console().strips[strip]->config->name);
}

juce::String RoutRouting::rowLabel (int r) const
{
    switch (layout.kind)
    {
        case GridInputBlocks: return juce::String ("Channel ") + InputGridLabels[r];
        // Rows 0-5 are port A and rows 6-11 port B, offset 4 into InputGridLabels. Row 7, for
        // example, gives "AES50-B " + InputGridLabels[11].
        case GridAes50Blocks: return juce::String (r < 6 ? "AES50-A " : "AES50-B ") + InputGridLabels[4 + r];
        case GridCardBlocks: return juce::String ("Outputs ") + InputGridLabels[r];
        case GridXlrBlocks: return juce::String ("Outputs ") + RoutingPageTexts[r];
        case GridAuxOutputs:
            // Aux rows 6 and 7 have fixed AES/EBU names. Aux rows 0-5 fall through to the numbered
            // form.
            if (r >= 6)
                return r == 6 ? "AES/EBU L" : "AES/EBU R";
            break;
        default: break;
    }
    const juce::String star = layout.kind == GridMainOutputs && isUnconnected (r) ? "*" : "";
    // Example: row 2, fed by a strip named "Vox", reads "3: Vox", or "*3: Vox" on the main-output
    // page when the output reaches no connector.
    return star + juce::String (r + 1) + ": " + outputName (r);
}

bool RoutRouting::isUnconnected (int output) const
{
    if (layout.kind != GridMainOutputs || output < 0 || output >= 16)
        return false;
    // Indexes the per-output flags for the clamped console model. The range check above keeps the
    // index within 0-15.
    return ! mainOutputConnections (consolePartsOf (console()), consoleModel())[(size_t) output];
}

juce::StringArray RoutRouting::devicePictures (int port) const
{
    juce::StringArray names;
    const auto* devices = console().stat != nullptr ? console().stat->aes50Devices (port) : nullptr;
    if (layout.kind != GridInputBlocks || devices == nullptr)
        return names;
    int slot = 0;
    // Each character of the port's device text names one device. A negative picture code is a
    // small device taking one slot, a positive code a large one taking two. Code 0, or an unknown
    // letter, adds nothing.
    for (const char letter : devices->textCopy())
    {
        const auto* device = aes50DeviceOf (letter);
        const int code = device != nullptr ? device->pictureCode : 0;
        if (code < 0)
        {
            // Only three slots fit: a small device shows from slots 0-2, a large one only from
            // slots 0-1. Example: small, large, small fills slots 0 and 1-2, and the last small,
            // at slot 3, is dropped.
            if (slot <= 2)
                names.add (juce::String (ImageNames::aes50DevicePicture (code)));
            slot += 1;
        }
        else if (code > 0)
        {
            if (slot <= 1)
                names.add (juce::String (ImageNames::aes50DevicePicture (code)));
            slot += 2;
        }
    }
    return names;
}

juce::String RoutRouting::cardPicture() const
{
    const int type = layout.kind == GridCardBlocks && console().stat != nullptr ? console().stat->xcardtype->getValue() : 0;
    // Only the card page with a reported type above 0 has a picture.
    return type > 0 ? juce::String (ImageNames::cardPicture (type)) : juce::String();
}

//==============================================================================
void RoutRouting::paint (juce::Graphics& g)
{
    // The panel follows the grid's viewport; the label column, the taps' legend and the footnote
    // the layout's rows; the layout's own panels and captions are its rows, over which the
    // devices and the card the console reports go at their places.
    g.setColour (juce::Colour (pageFill));
    g.fillRect (5, 5, viewport.getWidth() + 100, viewport.getHeight() + 5);
    // The page's own drawings come before TablePage::paint, and the device and card pictures after
    // it, so the pictures land on top of the table's panels.
    paintLabelColumn (g);
    if (isOutputKind (layout.kind))
        paintTapLegend (g);
    if (layout.kind == GridMainOutputs)
        paintFootnote (g);
    TablePage::paint (g);
    if (layout.kind == GridInputBlocks)
        paintDevices (g);
    if (layout.kind == GridCardBlocks)
        paintCard (g);
}

void RoutRouting::paintLabelColumn (juce::Graphics& g)
{
    const int rows = rowCount();
    g.setColour (juce::Colour (labelLine));
    g.drawLine ((float) labelLeft, 10.0f, (float) labelRight, 10.0f);
    // The diagonal splits the header corner: "Source" sits in its upper right, the row caption in
    // its lower left.
    g.drawLine ((float) labelLeft, 10.0f, (float) labelRight, (float) firstRowY);
    // The vertical lines span the two header rows plus every body row.
    g.fillRect (labelLeft, 10, 1, (rows + 2) * unit);
    g.fillRect (labelRight, 10, 1, (rows + 2) * unit);
    g.setColour (juce::Colour (textColour));
    g.setFont (uiFont (14.0f, juce::Font::bold));
    g.drawText ("Source", 48, 10, 50, unit, juce::Justification::centred, true);
    g.drawText (layout.rowCaption, 13, 31, 50, unit, juce::Justification::centredLeft, true);

    for (int r = 0; r < rows; ++r)
    {
        const int y = firstRowY + unit * r;
        g.setColour (juce::Colour (labelLine));
        g.fillRect (labelLeft, y, labelRight - labelLeft, 1);
        g.setColour (juce::Colour (textColour));
        // On output pages labels start at the left, except the centred AES/EBU rows 6 and 7 of the
        // aux page.
        const bool leftAligned = isOutputKind (layout.kind) && ! (layout.kind == GridAuxOutputs && r >= 6);
        if (leftAligned)
            g.drawText (rowLabel (r), 12, y, 90, unit, juce::Justification::centredLeft, true);
        else
            g.drawText (rowLabel (r), labelLeft, y, labelRight - labelLeft, unit, juce::Justification::centred, true);
    }
    g.setColour (juce::Colour (labelLine));
    // Closes the column under the last row.
    g.fillRect (labelLeft, firstRowY + unit * rows, labelRight - labelLeft, 1);
}

void RoutRouting::paintDevices (juce::Graphics& g)
{
    for (int port = 0; port < 2; ++port)
    {
        const auto place = rowBounds (port == 0 ? "devicesA" : "devicesB");
        int slot = 0;
        for (const auto& name : devicePictures (port))
        {
            const auto picture = getBuiltinImage (name.toRawUTF8());
            // Pictures draw at half their pixel size, each slot 70 pixels below the previous one.
            const juce::Rectangle<int> area (place.getX(), place.getY() + deviceSlot * slot, picture.getWidth() / 2, picture.getHeight() / 2);
            // Skips images outside the area being repainted.
            if (g.clipRegionIntersects (area))
                g.drawImage (picture, area.toFloat());
            // Advances the same one or two slots that devicePictures counted, so the pictures keep
            // their slots.
            slot += name.contains ("large") ? 2 : 1;
        }
    }
}

void RoutRouting::paintTapLegend (juce::Graphics& g)
{
    // The legend starts 73 pixels below the grid's rows, under the viewport and its scroll bar.
    const int top = rowCount() * unit + 73;
    g.setFont (uiFont (14.0f, juce::Font::bold));
    for (int t = 0; t < tapCount; ++t)
    {
        const bool odd = (t & 1) != 0;
        // Taps go in pairs, one pair per 120-pixel column, the odd tap 18 pixels lower. Tap 3, for
        // example, goes to column 1: marker at x 126, text at x 146.
        drawTapMarker (g, t, (float) ((t >> 1) * 120 + 6), (float) (top + (odd ? 23 : 5)), 14.0f);
        g.setColour (juce::Colour (textColour));
        g.drawText (RoutingPageTexts[4 + t], (t >> 1) * 120 + 26, top + (odd ? 20 : 2), 110, unit, juce::Justification::centredLeft, true);
    }
}

void RoutRouting::paintCard (juce::Graphics& g)
{
    if (const auto name = cardPicture(); name.isNotEmpty())
    {
        const auto picture = getBuiltinImage (name.toRawUTF8());
        // Drawn at the card place's top-left corner, at the picture's own size.
        g.drawImageAt (picture, rowBounds ("cardPicture").getX(), rowBounds ("cardPicture").getY());
    }
}

void RoutRouting::paintFootnote (juce::Graphics& g)
{
    const auto flags = mainOutputConnections (consolePartsOf (console()), consoleModel());
    // The footnote only appears when at least one main output reaches no connector, matching the
    // "*" labels.
    if (std::all_of (flags.begin(), flags.end(), [] (bool f) { return f; }))
        return;
    const int top = rowCount() * unit;
    g.setColour (juce::Colour (footnoteColour));
    g.setFont (uiFont (14.0f));
    g.drawText ("* These outputs are currently not connected to any physical output ", 10, top + 116, 500, 20,
                juce::Justification::centredLeft, false);
    g.drawText ("connector on this device. Please check the 'XLR Output' routing tab.", 20, top + 132, 500, 20,
                juce::Justification::centredLeft, false);
}

//==============================================================================
void RoutRouting::mouseDown (const juce::MouseEvent& e)
{
    // The AES50 page: a click on a row's label brings the row's block into view.
    if (layout.kind != GridAes50Blocks || e.x < labelLeft || e.x >= labelRight || e.y < firstRowY)
        return;
    // Integer division maps the click to a body row. Rows past rowCount find no block.
    const int r = (e.y - firstRowY) / unit;
    const auto* block = r < rowCount() ? sourceParamOf (consolePartsOf (console()), layout.kind, r) : nullptr;
    // At least two steps are needed: the step count less one is the divisor below.
    if (block == nullptr || block->stepCount() < 2)
        return;
    // The block's step maps to the same share of the scrollable width. Example: step 3 of 6 gives
    // 0.6; with the 1225-wide AES50 grid in a 600-pixel view, the view moves to x 375.
    const double share = (double) block->getValue() / (double) (block->stepCount() - 1);
    const int x = juce::roundToInt (share * (double) (grid.getWidth() - viewport.getMaximumVisibleWidth()));
    // jmax keeps the position at 0 when the grid is narrower than the view.
    viewport.setViewPosition (juce::jmax (0, x), 0);
}
