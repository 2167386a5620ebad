/*
 * Shows the sixteen personal-monitor outputs in a table and edits the selected output's
 * loudspeaker. The table reads each row's output and loudspeaker through speakerOf, and a click on
 * a row goes through selectRow. selectRow stores selectedRow, refills the model list and rebinds
 * the group, type, EQ and model controls. Watches on "/outputs" and on every loudspeaker type keep
 * the table, the model list and the pictures current. paint draws the selected loudspeaker's
 * pictures over the page at the "place" rows of rowTable.
 */
#include "setup/routing/RoutSonexSetup.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "model/console/Coutputs.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/routing/RoutingTables.h"
#include "model/routing/SpeakerNames.h"
#include "setup/routing/RoutRoutingTables.h"

namespace
{
constexpr int outputs = 16;
// Table row r shows console output firstVeloxaOutput + r, so rows 0..15 are outputs 22..37.
constexpr int firstVeloxaOutput = 22; // personal-monitor outputs in the console's output order
constexpr juce::uint32 pageFill = Palette::panel;
constexpr juce::uint32 textColour = Palette::caption;
constexpr juce::uint32 selectedText = Palette::accent;
constexpr juce::uint32 cellLine = Palette::buttonOff;
constexpr juce::uint32 panelGrey = 0xff808080;

// Indexed by the group value 0..2. The table shows the same values as " ", "A" and "B".
const char* const groupLabels[] = { "Off", "A", "B" };


// One table column. cellText switches on its id.
struct Column
{
    int id;
    const char* header;
    int width;
};
// The widths add up to 378, which is the inside of the 380-wide "speakers" place once the table's
// 1-pixel outline is taken off both sides.
const Column columns[] = { { 1, "Ch", 30 }, { 2, "Group", 50 }, { 3, "Type", 70 }, { 4, "Source", 128 }, { 5, "Tap Position", 100 } };

using K = ControlKind;
// The loudspeaker types by value: each type's first name.
const char* const typeItems[] = { SpeakerModels[0][0], SpeakerModels[1][0], SpeakerModels[2][0], SpeakerModels[3][0],
                                  SpeakerModels[4][0], SpeakerModels[5][0], SpeakerModels[6][0] };

constexpr RowLook title { .colour = textColour, .typeface = uiTypefaceName, .fontSize = 16.0f, .bold = true };
constexpr RowLook heading { .colour = textColour, .typeface = uiTypefaceName, .fontSize = 15.0f, .bold = true, .ellipsis = true };

// The choices bind the selected output's loudspeaker (RoutSonexSetup::bindSelected); the
// models are the selected type's, made at run time. Under them: the list's surround, the
// choices' rounded panels, the two logos (cut by the page's right edge) and the captions; the
// pictures of the selected loudspeaker, its model and its curve go at their places.
// clang-format off
const ControlRow rowTable[] = {
    // kind          id          text     bounds                  parameter  look
    { K::panel,      "speakersPanel", nullptr, { 15, 65, 390, 352 }, {},     { .colour = pageFill } },
    { K::panel,      "eqPanel",  nullptr, { 666, 94, 110, 220 },  {},        { .number = 6, .colour = pageFill } },
    { K::panel,      "typePanel", nullptr, { 536, 94, 110, 220 }, {},        { .number = 6, .colour = panelGrey } },
    { K::panel,      "modelPanel", nullptr, { 796, 94, 110, 220 }, {},       { .number = 6, .colour = panelGrey } },
    { K::picture,    "logoTop",  nullptr, { 868, 20, 130, 65 },   {},        { .picture = ImageNames::sonexLogoTop } },
    { K::picture,    "logoBottom", nullptr, { 838, 450, 160, 65 }, {},       { .picture = ImageNames::sonexLogoBottom } },
    { K::caption,    nullptr,    "Veloxa Output", { 160, 25, 120, 20 }, {},  title },
    { K::caption,    nullptr,    "Pyrrhex Sonex Series Speaker Control", { 520, 25, 340, 20 }, {}, title },
    { K::caption,    nullptr,    "Speaker Group", { 420, 70, 100, 20 }, {},  heading },
    { K::caption,    nullptr,    "Sonex Speaker", { 550, 70, 100, 20 }, {},  heading },
    { K::caption,    nullptr,    "EQ Preset", { 680, 70, 100, 20 }, {},      heading },
    { K::caption,    nullptr,    "Modeling", { 810, 70, 100, 20 }, {},       heading },
    { K::place,      "speakerPicture", nullptr, { 520, 160, 110, 150 } },
    { K::place,      "eqPicture", nullptr, { 678, 180, 90, 60 } },
    { K::place,      "modelPicture", nullptr, { 780, 160, 110, 150 } },
    { K::component,  "speakers", nullptr, { 20, 70, 380, 342 } },
    { K::radio,      "group",    nullptr, { 440, 100, 140, 104 }, {},        { .colour = textColour, .items = groupLabels, .spacing = 20, .vertical = true } },
    { K::combo,      "type",     nullptr, { 550, 100, 80, 22 },   {},        { .items = typeItems } },
    { K::combo,      "eq",       nullptr, { 680, 100, 80, 22 },   {},        { .items = SpeakerEqPresetNames } },
    { K::combo,      "model",    nullptr, { 810, 100, 80, 22 },   {},        { .pageItems = true } },
};
// clang-format on
} // namespace

// The same static table for every instance. TablePage builds the page's controls from it.
std::span<const ControlRow> RoutSonexSetup::rows() { return rowTable; }

RoutSonexSetup::RoutSonexSetup (const PageContext& c) : TablePage (c, rows())
{
    auto& header = table.getHeader();
    for (const auto& column : columns)
        header.addColumn (column.header, column.id, column.width, column.width, column.width, juce::TableHeaderComponent::visible);
    header.setColour (juce::TableHeaderComponent::textColourId, juce::Colour (textColour));
    table.setHeaderHeight (20);
    table.setRowHeight (20);
    table.setOutlineThickness (1);
    table.setMultipleSelectionEnabled (false);
    table.setColour (juce::ListBox::outlineColourId, juce::Colour (Palette::outline));
    table.setColour (juce::ListBox::backgroundColourId, juce::Colour (0xff2a2a2a));
    table.setColour (juce::ListBox::textColourId, juce::Colour (textColour));
    // The table is the "speakers" component row, so it takes that row's bounds.
    placeComponent ("speakers", table);

    // The choices show the selected output's loudspeaker; the models offered follow its type.
    fillModelCombo();
    // Turns a pointer to a SONEXspeaker member into a resolver. The resolver reads selectedRow
    // each time it is called, so a rebind after a new selection picks up the new output's
    // parameter. A missing output or loudspeaker yields null.
    const auto ofSelected = [this] (Cparam* SONEXspeaker::*part) {
        return [this, part] (const PageTarget&) -> Cparam* {
            auto* speaker = speakerOf (selectedRow);
            return speaker != nullptr ? speaker->*part : nullptr;
        };
    };
    chooseParam ("group", ofSelected (&SONEXspeaker::group));
    chooseParam ("type", ofSelected (&SONEXspeaker::speaker));
    chooseParam ("eq", ofSelected (&SONEXspeaker::eq));
    chooseParam ("model", ofSelected (&SONEXspeaker::model));

    // The table shows every output's source, tap and loudspeaker; the pictures and the model
    // choices follow the selected one's.
    watch ({ "/outputs" }, [this] {
        // Any change under "/outputs" repaints the whole table, because source, tap and
        // loudspeaker all show in it.
        table.updateContent();
        table.repaint();
        repaint();
    });
    // Collects the type parameter of each output that has a loudspeaker. Outputs without one are
    // skipped and so are not watched.
    std::vector<ParamLocator> types;
    for (int row = 0; row < outputs; ++row)
        if (auto* speaker = speakerOf (row))
            types.emplace_back (speaker->speaker);
    watch (std::move (types), [this] { typeChanged(); });
    setSize (routingPageWidth, routingPageHeight);
}

RoutSonexSetup::~RoutSonexSetup() = default;

// Rows outside 0..15 give null, as do a missing output and an output without a loudspeaker. For
// example, row 3 reads console output 25.
SONEXspeaker* RoutSonexSetup::speakerOf (int row) const
{
    if (row < 0 || row >= outputs)
        return nullptr;
    auto* output = console().outputs[firstVeloxaOutput + row];
    return output != nullptr ? output->speaker : nullptr;
}

void RoutSonexSetup::bindSelected()
{
    // The model list is refilled before the rebind, so the model combo is bound against the
    // selected type's items.
    fillModelCombo();
    for (const char* id : { "group", "type", "eq", "model" })
        rebindRow (id);
}

void RoutSonexSetup::fillModelCombo()
{
    auto& modelCombo = getModelCombo();
    // The items are cleared without notification, so emptying the list does not write to the bound
    // model parameter.
    modelCombo.clear (juce::dontSendNotification);
    modelCombo.addItem ("None", 1);
    // A missing loudspeaker counts as type -1, which leaves only "None".
    const int type = valueOr (speakerOf (selectedRow) != nullptr ? speakerOf (selectedRow)->speaker : nullptr, -1);
    // The range 0..6 matches the seven entries of typeItems.
    if (type < 0 || type >= 7)
        return;
    // Item id i shows the type's name at index i - 1, and index 0 is the type's own name. For a
    // type with a count of 3, the items are "None" (1), name [1] (2) and name [2] (3).
    for (int i = 2; i <= SpeakerModelCounts[type]; ++i)
        modelCombo.addItem (SpeakerModels[type][i - 1], i);
}

void RoutSonexSetup::typeChanged()
{
    // Runs when any watched output's type changes, not only the selected one. Rebuilding for the
    // selected row each time is harmless.
    fillModelCombo();
    getTypeCombo().update();
    getModelCombo().update();
    repaint();
}

void RoutSonexSetup::selectRow (int row)
{
    // Out-of-range rows are ignored, so selectedRow always stays within 0..15.
    if (row < 0 || row >= outputs)
        return;
    table.selectRow (row);
    selectedRow = row;
    bindSelected();
    table.repaint();
    repaint();
}

//==============================================================================
int RoutSonexSetup::getNumRows()
{
    // The count is fixed. Rows without a loudspeaker still get a line, and cellText leaves their
    // cells empty.
    return outputs;
}

juce::String RoutSonexSetup::cellText (int row, int columnId) const
{
    const auto* speaker = speakerOf (row);
    // The same range check as speakerOf guards the index into console().outputs.
    const auto* output = row >= 0 && row < outputs ? console().outputs[firstVeloxaOutput + row] : nullptr;
    if (speaker == nullptr || output == nullptr)
        return {};
    // A missing type value becomes -1, which fails every range check below.
    const int type = valueOr (speaker->speaker, -1);
    switch (columnId)
    {
        case 1: return juce::String (row + 1);
        case 2:
        {
            // A group means nothing without a loudspeaker.
            const int group = valueOr (speaker->group, -1);
            // A group is shown only when the type is above 0. For example, type 2 with group 2
            // shows "B", while type 0 with any group shows " ".
            return type > 0 && group >= 0 && group < 3 ? juce::String::charToString (" AB"[group]) : juce::String (" ");
        }
        // Index 0 of each type's list is the type name, the same text the type combo offers.
        case 3: return type >= 0 && type < 7 ? juce::String (SpeakerModels[type][0]) : juce::String();
        case 4:
        {
            const int src = valueOr (output->src, -1);
            return src >= 0 && src < outputSourceCount ? juce::String (OutputSourceNames[src]) : juce::String();
        }
        case 5:
        {
            const int pos = valueOr (output->pos, -1);
            return pos >= 0 && pos < tapCount ? juce::String (SpeakerTapNames[pos]) : juce::String();
        }
        default: return {};
    }
}

void RoutSonexSetup::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool)
{
    // Only the selected row is painted, so other rows show the table's background colour. The two
    // accent lines mark its top and bottom.
    if (row != selectedRow)
        return;
    g.fillAll (juce::Colour (Palette::tab));
    g.setColour (juce::Colour (selectedText));
    g.fillRect (0, 1, width, 1);
    g.fillRect (0, height - 1, width, 1);
}

void RoutSonexSetup::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    g.setFont (uiFont (14.0f));
    g.setColour (juce::Colour (row == selectedRow ? selectedText : textColour));
    // Columns 1 and 2 ("Ch" and "Group") are centred. The others are left-aligned after a 2-pixel
    // inset.
    const auto justification = columnId <= 2 ? juce::Justification::centred : juce::Justification::centredLeft;
    g.drawText (cellText (row, columnId), 2, 0, width - 4, height, justification, true);
    g.setColour (juce::Colour (cellLine));
    // Each cell draws its own right and bottom divider, which together form the grid.
    g.fillRect (width - 1, 0, 1, height);
    g.fillRect (0, height - 1, width, 1);
}

void RoutSonexSetup::cellClicked (int row, int, const juce::MouseEvent&)
{
    // A click in any column selects the whole output.
    selectRow (row);
}

//==============================================================================
void RoutSonexSetup::paint (juce::Graphics& g)
{
    // The page's own rows are painted first, so the pictures land on top of the panels.
    TablePage::paint (g);
    paintPictures (g);
}

void RoutSonexSetup::paintPictures (juce::Graphics& g)
{
    // With no loudspeaker at the selected row, no picture is drawn.
    const auto* speaker = speakerOf (selectedRow);
    if (speaker == nullptr)
        return;
    // Each picture at half its size, from its place's top left.
    auto drawHalf = [this, &g] (const std::string& name, const char* place)
    {
        const auto picture = getBuiltinImage (name.c_str());
        // The image is drawn at half its size from the place's top left. A 220×300 image fills
        // 110×150. The place's own size is not used.
        const auto area = juce::Rectangle<int> (picture.getWidth() / 2, picture.getHeight() / 2).withPosition (rowBounds (place).getPosition());
        if (picture.isValid() && g.clipRegionIntersects (area))
            g.drawImage (picture, area.toFloat());
    };
    const int type = valueOr (speaker->speaker, -1);
    const int eq = valueOr (speaker->eq, -1);
    const int model = valueOr (speaker->model, -1);
    // Type 0 draws no loudspeaker picture. EQ presets 1..4 have curves.
    if (type >= 1 && type <= 6)
        drawHalf (ImageNames::sonexSpeaker (type, 0), "speakerPicture");
    if (eq >= 1 && eq <= 4)
        drawHalf (ImageNames::sonexEqCurve (eq), "eqPicture");
    // Only a model the type offers has a picture.
    if (type >= 1 && type <= 6 && model >= 1 && model < SpeakerModelCounts[type])
        drawHalf (ImageNames::sonexSpeaker (type, model), "modelPicture");
}
