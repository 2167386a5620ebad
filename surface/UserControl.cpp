/*
 * Edits the target codes of one user-control set, plus the set's colour. Each encoder and button
 * row shows a type box and up to columns - 1 field boxes, and the codes live in the config's enc
 * and btn parameters. parseTargetCode reads a code's text into a Choice through readEncoder or
 * readButton, and show() fills the boxes from it. Any box change runs buildTargetCode, which turns
 * the selections back into a UserCode, writes its text to the parameter and reads it again so the
 * boxes follow the stored code. update() re-reads a row or the colour when its parameter changes.
 * readButton sets pageListScreen, and show() uses it to fill the page list.
 */
#include "surface/UserControl.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowTexts.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConsoleScreenPages.h"
#include "model/settings/UserControlCodes.h"
#include "model/settings/UserControlTexts.h"
#include "model/startup/ConsoleModels.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using K = UserCodeKind;

// Swatches are indexed with k & 7, so swatches 8..15 repeat these eight entries.
constexpr juce::uint32 swatchColours[8] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };
constexpr int encoderRows = 4;
namespace L = UserList;
namespace E = UserEncoderType;
namespace B = UserButtonType;
constexpr int sendsOnFaderItem = 10; // the item after the screens in the screens list

// Rows from encoderRows on are buttons: row 5 is button 2 of the set.
bool isButtonRow (int row) { return row >= encoderRows; }


/** The one-field type of a button (or encoder) type item, null for the others. */
const UserSingleChoice* singleChoice (bool button, int type)
{
    // Returns the first entry of userSingleChoices matching both the button flag and the type.
    for (const auto& row : userSingleChoices())
        if (row.button == button && row.type == type)
            return &row;
    return nullptr;
}

/** The ids of the table's rows: row r's choice c and label, the colour swatches and their
    buttons. */
struct RowIds
{
    std::array<std::array<const char*, UserControl::columns>, UserControl::rows> choice {};
    std::array<const char*, UserControl::rows> label {};
    std::array<const char*, 16> swatch {};
    std::array<const char*, 16> colour {};
};

const RowIds& rowIds()
{
    // The ids are composed once and kept for the program's life: row 3, column 2 gets
    // "row3choice2".
    static const RowIds ids = [] {
        RowIds made;
        for (int r = 0; r < UserControl::rows; ++r)
            for (int col = 0; col < UserControl::columns; ++col)
                made.choice[(size_t) r][(size_t) col] = keepRowText ("row" + std::to_string (r + 1) + "choice" + std::to_string (col + 1));
        for (int r = 0; r < UserControl::rows; ++r)
            made.label[(size_t) r] = numberedRowId ("label", r + 1);
        for (int k = 0; k < 16; ++k)
        {
            made.swatch[(size_t) k] = numberedRowId ("swatch", k + 1);
            made.colour[(size_t) k] = numberedRowId ("colour", k + 1);
        }
        return made;
    }();
    return ids;
}

constexpr RowLook heading { .typeface = uiTypefaceName, .fontSize = 16.0f, .ellipsis = true, .justification = juce::Justification::centred };

/** The painted rows: the headings, each row's label (the page gives it), and the sixteen colour
    swatches, the first eight dark inside their colour's edge with the word in it, the others
    filled with it; then the choices and the swatches' buttons. */
std::vector<ControlRow> makeRows()
{
    using K = ControlKind;
    // Rows are 30 pixels apart starting at y 60, and swatches 16 apart: swatch 3 sits at y 108.
    std::vector<ControlRow> table {
        { K::caption, nullptr, "Assignable Controls Configuration", { 280, 6, 260, 20 }, {},
          { .typeface = uiTypefaceName, .fontSize = 16.0f, .ellipsis = true } },
        { K::caption, nullptr, "Select Color", { 30, 34, 100, 20 }, {}, heading },
        { K::caption, nullptr, "Control", { 164, 34, 100, 20 }, {}, heading },
        { K::caption, nullptr, "Target Type", { 266, 34, 120, 20 }, {}, heading },
    };
    for (int r = 0; r < UserControl::rows; ++r)
        table.push_back ({ K::caption, rowIds().label[(size_t) r], nullptr, { 180, 60 + 30 * r, 90, 24 }, {},
                           { .colour = Palette::buttonText, .typeface = uiTypefaceName, .fontSize = 16.0f, .ellipsis = true } });
    for (int k = 0; k < 16; ++k)
    {
        const int y = 60 + 16 * k;
        const juce::uint32 swatch = swatchColours[k & 7];
        table.push_back ({ K::panel, rowIds().swatch[(size_t) k], nullptr, { 30, y, 100, 16 }, {}, { .colour = swatch } });
        if (k < 8)
            table.push_back ({ K::panel, nullptr, nullptr, { 31, y + 1, 98, 14 }, {}, { .colour = k == 0 ? 0xff606060 : 0xff000000 } });
        // The word colour follows textColourOf in UserAssigns: the swatch colour for 0..7, a fixed
        // one for 8, and black above.
        const juce::uint32 word = k < 8 ? swatch : k == 8 ? 0xff808080 : 0xff000000;
        table.push_back ({ K::caption, nullptr, "Assign", { 60, y, 40, 17 }, {},
                           { .colour = word, .typeface = uiTypefaceName, .fontSize = 13.0f, .justification = juce::Justification::centred } });
    }
    for (int r = 0; r < UserControl::rows; ++r)
        for (int col = 0; col < UserControl::columns; ++col)
            table.push_back ({ ControlKind::component, rowIds().choice[(size_t) r][(size_t) col], nullptr, { 270 + 130 * col, 60 + 30 * r, 120, 24 } });
    for (int k = 0; k < 16; ++k)
        table.push_back ({ ControlKind::component, rowIds().colour[(size_t) k], nullptr, { 30, 60 + 16 * k, 104, 16 } });
    return table;
}

/** The model's name, for the row labels that differ by model. */
juce::String modelName (int model) { return model >= 0 && model < consoleModelCount ? ConsoleModelNames[model] : ""; }
} // namespace

UserComboBox::UserComboBox (int r, int column)
    : juce::ComboBox ("userComboBox"), row (r), list (column), count (column == 1 ? 16 : 12)
{
    setColour (juce::ComboBox::backgroundColourId, juce::Colour (0));
    setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
    setColour (juce::ComboBox::textColourId, juce::Colour (Palette::buttonText));
    setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::buttonText));
}

std::span<const ControlRow> UserControl::controlRows()
{
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

UserControl::UserControl (const PageContext& c, int s)
    : TablePage (c, controlRows()), set (juce::jlimit (0, 2, s))
{
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col)
        {
            // A choice shows once its row's code asks for it (show).
            auto& box = boxes[(size_t) r][(size_t) col];
            box = std::make_unique<UserComboBox> (r, col + 1);
            placeComponent (rowIds().choice[(size_t) r][(size_t) col], *box);
            // Each box starts hidden; show() makes visible only the columns the row's choice uses.
            setRowShown (rowIds().choice[(size_t) r][(size_t) col], false);
            box->onChange = [this, user = box.get()] { buildTargetCode (user->row, user->list - 1); };
        }
    for (int k = 0; k < 16; ++k)
    {
        auto& button = colourButtons[(size_t) k];
        button = std::make_unique<jButton>();
        placeComponent (rowIds().colour[(size_t) k], *button);
        button->onClick = [this, k] { colourClicked (k); };
    }
    // Without a config the colour starts at index 0.
    colour = console().config != nullptr ? valueOr (console().config->colours[set]) : 0;
    for (int r = 0; r < rows; ++r)
        parseTargetCode (r);
    for (int r = 0; r < rows; ++r)
        setCaptionText (rowIds().label[(size_t) r], [this, r] { return rowLabel (r); });

    // What update reads: the set's colour and its codes.
    std::vector<ParamLocator> places;
    if (auto* config = console().config)
        places.emplace_back (config->colours[set]);
    for (int r = 0; r < rows; ++r)
        places.emplace_back (codeOf (r));
    takeRecordsOf (std::move (places));
}

Cparam* UserControl::codeOf (int row) const
{
    auto* config = console().config;
    if (config == nullptr || row < 0 || row >= rows)
        return nullptr;
    // For set 1, row 5 is btn[9] and row 2 is enc[6]. The result is null without a config or for a
    // row outside the table.
    return isButtonRow (row) ? config->btn[8 * set + row - encoderRows] : config->enc[4 * set + row];
}

// --- reading a code into the choices ---------------------------------------------------

bool UserControl::readSingle (const UserCode& code, bool button, Choice& c)
{
    for (const auto& row : userSingleChoices())
        if (row.button == button && row.kind == code.kind && code.fields[0] >= row.first && code.fields[0] < row.first + row.count)
        {
            c = { row.type, { { row.list, row.count, code.fields[0] - row.first } }, 1 };
            return true;
        }
    return false;
}

bool UserControl::readEncoder (const std::string& text, Choice& c)
{
    const auto code = parseUserCode (text, false);
    const auto& f = code.fields;
    switch (code.kind)
    {
        case K::send: c = { E::send, { { L::strips, 72, f[0] }, { L::sends, stripSendCount (f[0]), f[1] } }, 2 }; return true;
        case K::fxParam: c = { E::fxParam, { { L::fxSlots, 8, f[0] }, { L::fxParams + f[0], 64, f[1] } }, 2 }; return true;
        case K::midiEncoder:
        {
            // The type letter N gives 1, P gives 2, and anything else 0. The code's channel is
            // 1-based, so the list index is f[0] - 1. A P code shows no number column (2 columns
            // instead of 3).
            const int type = code.type == 'N' ? 1 : code.type == 'P' ? 2 : 0;
            c = { E::midi, { { L::midiTypes, 3, type }, { L::strips, 16, f[0] - 1 }, { L::midiNumbers, 128, f[1] } }, code.type == 'P' ? 2 : 3 };
            return true;
        }
        default: break;
    }
    if (readSingle (code, false, c))
        return true;
    // Text that starts with a known code letter but fits no case returns false and leaves the row
    // alone. Anything else, empty text included, reads as the empty choice (type 0).
    if (! text.empty() && isUserCodeLetter (text[0], false))
        return false;
    c = {};
    return true;
}

bool UserControl::readButton (const std::string& text, Choice& c)
{
    const auto code = parseUserCode (text, true);
    const auto& f = code.fields;
    switch (code.kind)
    {
        case K::sendsOnFader:
            pageListScreen = 0;
            c = { B::pageJump, { { L::screens, 11, sendsOnFaderItem }, { L::strips, 72, f[0] } }, 2 };
            return true;
        case K::pageJump:
        {
            // The screen is kept so show() fills the page column from that screen's page items.
            pageListScreen = f[1];
            c = { B::pageJump, { { L::screens, 11, f[1] }, { L::screenPages, ConsoleScreenPageItems[f[1]].count, f[2] } }, 2 };
            // A third column appears only for the channel screen (a strip) or for a non-zero FX
            // page (a layer).
            if (f[1] == ScreenChan)
                c.columns[2] = { L::strips, 72, f[0] }, c.shown = 3;
            else if (f[1] == ScreenFx && f[2] != 0)
                c.columns[2] = { L::fxLayers, 5, f[0] }, c.shown = 3;
            return true;
        }
        // Code values from 32 up are listed 16 lower, and buildTargetCode adds the 16 back: code
        // 50 becomes item 34, and item 34 is written as 50.
        case K::insert: c = { B::insert, { { L::insertStrips, 56, f[0] < 32 ? f[0] : f[0] - 16 } }, 1 }; return true;
        case K::fxButton: c = { B::fxButton, { { L::fxSlots, 8, f[0] }, { L::fxButtonParams + f[0], 64, f[1] } }, 2 }; return true;
        case K::midiButton:
        {
            // Lowercase c and n are toggles with a two-entry type list; N or n gives type 1, and P
            // gives 2.
            const bool toggles = code.type == 'c' || code.type == 'n';
            const int type = code.type == 'N' || code.type == 'n' ? 1 : code.type == 'P' ? 2 : 0;
            c = { toggles ? B::midiToggle : B::midiPush,
                  { { L::midiTypes, toggles ? 2 : 3, type }, { L::strips, 16, f[0] - 1 }, { L::midiNumbers, 128, f[1] } }, 3 };
            return true;
        }
        default: break;
    }
    if (readSingle (code, true, c))
        return true;
    if (! text.empty() && isUserCodeLetter (text[0], true))
        return false;
    c = {};
    return true;
}

void UserControl::parseTargetCode (int row)
{
    auto* code = codeOf (row);
    if (code == nullptr)
        return;
    Choice c;
    const auto text = code->textCopy();
    if (! (isButtonRow (row) ? readButton (text, c) : readEncoder (text, c)))
        return; // a known letter whose fields do not fit: the row stays as it was
    show (row, c);
}

void UserControl::show (int row, const Choice& c)
{
    const bool button = isButtonRow (row);
    // Items keep id i + 1 even when an empty text is skipped, so a selection's id is always its
    // index plus one. An out-of-range selection falls back to the first item.
    auto fill = [this, row] (int col, int list, int count, int selection) {
        auto& box = *boxes[(size_t) row][(size_t) col];
        box.list = list;
        box.count = count;
        box.clear (juce::dontSendNotification);
        for (int i = 0; i < count; ++i)
        {
            // Page items past the chosen screen's count come out empty and are not added.
            const auto text = list == L::screenPages ? (i < ConsoleScreenPageItems[pageListScreen].count
                                                      ? std::string (ConsoleScreenPageItems[pageListScreen].items[i]) : std::string())
                                               : userControlItem (list, i, console());
            if (! text.empty())
                box.addItem (juce::String (text), i + 1);
        }
        box.setSelectedId ((selection >= 0 && selection < count ? selection : 0) + 1, juce::dontSendNotification);
        setRowShown (rowIds().choice[(size_t) row][(size_t) col], true);
        box.repaint();
    };
    // The type column lists 16 button types or 9 encoder types. Columns past c.shown are hidden.
    fill (0, button ? L::buttonTypes : L::encoderTypes, button ? 16 : 9, c.type);
    for (int col = 1; col < columns; ++col)
    {
        if (col <= c.shown)
            fill (col, c.columns[col - 1].list, c.columns[col - 1].count, c.columns[col - 1].selection);
        else
            setRowShown (rowIds().choice[(size_t) row][(size_t) col], false);
    }
}

// --- writing the choices as a code -----------------------------------------------------

void UserControl::buildTargetCode (int row, int changed)
{
    auto* param = codeOf (row);
    if (param == nullptr)
        return;
    auto& r = boxes[(size_t) row];
    int s[columns];
    int list[columns];
    for (int col = 0; col < columns; ++col)
    {
        // With no selection, getSelectedId returns 0, so s falls back to index 0.
        s[col] = juce::jmax (0, r[(size_t) col]->getSelectedId() - 1);
        list[col] = r[(size_t) col]->list;
    }
    const int type = s[0];
    // Resets: a choice before a column makes it start again unless it already shows its list.
    auto resetUnless = [&] (int col, bool when) {
        if (when)
            s[col] = 0;
    };

    UserCode code;
    const bool button = isButtonRow (row);
    if (const auto* single = singleChoice (button, type))
    {
        resetUnless (1, changed < 2 && list[1] != single->list);
        code = { single->kind, 0, 0, { s[1] + single->first } };
    }
    else if (! button)
    {
        switch (type)
        {
            case E::send:
                resetUnless (2, changed < 3 && list[2] != L::sends);
                resetUnless (1, changed < 2 && list[1] != L::strips);
                // The send index is kept only if the chosen strip has that many sends; otherwise
                // it becomes 0.
                code = { K::send, 'S', 0, { s[1], s[2] < stripSendCount (s[1]) ? s[2] : 0 } };
                break;
            case E::fxParam:
                // FX parameter lists are L::fxParams + slot (see readEncoder), so any list id
                // above fxParams already is a parameter list and keeps its selection.
                resetUnless (2, changed < 3 && list[2] <= L::fxParams);
                resetUnless (1, changed < 2 && list[1] != L::fxSlots);
                code = { K::fxParam, 'X', 0, { s[1], s[2] } };
                break;
            case E::midi:
                resetUnless (3, changed < 4 && list[3] != L::midiNumbers);
                resetUnless (2, changed < 4 && list[2] != L::strips);
                resetUnless (1, changed < 2 && list[1] != L::midiTypes);
                // The type index picks the letter C, N or P, and the channel is stored 1-based.
                code = { K::midiEncoder, 'M', "CNP"[juce::jlimit (0, 2, s[1])], { s[2] + 1, s[3] } };
                break;
            default: break;
        }
    }
    else
    {
        switch (type)
        {
            case B::pageJump:
                resetUnless (1, changed < 2 && list[1] != L::screens);
                // Item sendsOnFaderItem in the screen list turns the page jump into a
                // sends-on-fader code with the strip as its field.
                if (s[1] == sendsOnFaderItem)
                {
                    resetUnless (2, changed < 3 && list[2] != L::strips);
                    code = { K::sendsOnFader, 'P', 0, { s[2] } };
                }
                else
                {
                    resetUnless (3, changed < 4 && list[3] != L::strips && list[3] != L::fxLayers);
                    resetUnless (2, changed < 3);
                    // The strip or layer counts only on the screens that have one.
                    const bool usesNumber = s[1] == ScreenChan || (s[1] == ScreenFx && s[2] != 0);
                    code = { K::pageJump, 'P', 0, { usesNumber ? s[3] : 0, s[1], s[2] } };
                    // On a non-zero FX page whose third column does not yet hold layers, layer 0
                    // is written.
                    if (s[1] == ScreenFx && s[2] != 0 && list[3] != L::fxLayers)
                        code.fields[0] = 0;
                }
                break;
            case B::insert:
                resetUnless (1, changed < 2 && list[1] != L::insertStrips);
                code = { K::insert, 'I', 0, { s[1] < 32 ? s[1] : s[1] + 16 } };
                break;
            case B::fxButton:
                resetUnless (2, changed < 3 && list[2] <= L::fxParams);
                resetUnless (1, changed < 2 && list[1] != L::fxSlots);
                code = { K::fxButton, 'X', 0, { s[1], s[2] } };
                break;
            case B::midiPush:
            case B::midiToggle:
            {
                const bool toggles = type == B::midiToggle;
                // Toggles have only two types, so a P carried over from a push type becomes the
                // first type.
                if (toggles && s[1] >= 2)
                    s[1] = 0;
                resetUnless (3, changed < 4 && list[3] != L::midiNumbers);
                resetUnless (2, changed < 4 && list[2] != L::strips);
                resetUnless (1, changed < 2 && list[1] != L::midiTypes);
                const char* types = toggles ? "cn" : "CNP";
                code = { K::midiButton, 'M', types[juce::jlimit (0, toggles ? 1 : 2, s[1])], { s[2] + 1, s[3] } };
                break;
            }
            default: break;
        }
    }

    const auto text = buildUserCode (code);
    // An empty text is written only for type 0, which clears the code. The row is then read back
    // so the boxes show the stored code and the columns its type now needs.
    if (type == 0 || ! text.empty())
        param->parseText (text.c_str(), (int) text.size());
    parseTargetCode (row);
}

// --- records, clicks, look -------------------------------------------------------------

void UserControl::update (const ChangeRecord& record)
{
    TablePage::update (record);
    // Only local records of this category that carry a node are read, and only while a config
    // exists.
    if (record.kind != ChangeLocal || record.category != 36 || record.pointer == nullptr || console().config == nullptr)
        return;
    auto* node = static_cast<Cnode*> (record.pointer);
    if (node == console().config->colours[set])
    {
        colour = valueOr (console().config->colours[set]);
        repaint();
        return;
    }
    for (int r = 0; r < rows; ++r)
        if (node == codeOf (r))
            parseTargetCode (r);
}

void UserControl::colourClicked (int k)
{
    if (console().config == nullptr)
        return;
    colour = k;
    // The write reaches every page watching the set's colour, as UserAssigns does through its
    // update().
    console().config->colours[set]->setValue (k);
    repaint();
}

juce::String UserControl::rowLabel (int row) const
{
    const auto model = modelName (actions().consoleModel());
    const bool button = isButtonRow (row);
    // n counts from 1 within the encoders or the buttons: row 6 is button 3.
    const int n = button ? row - encoderRows + 1 : row + 1;
    // The first two models bracket all encoders. The third keeps encoders 1-2 plain and numbers
    // buttons from 3 (row 6 gives "Button 5"), bracketing buttons 5-8 as 9-12. Any other model
    // numbers encoders 1-4 and buttons from 5.
    if (model == "KorvoC" || model == "KorvoP")
        return button ? "Button " + juce::String (n) : "[Encoder " + juce::String (n) + "]";
    if (model == "KorvoCORE")
    {
        if (! button)
            return n <= 2 ? "Encoder " + juce::String (n) : "[Encoder " + juce::String (n) + "]";
        return n <= 4 ? "Button " + juce::String (n + 2) : "[Button " + juce::String (n + 4) + "]";
    }
    return button ? "Button " + juce::String (n + 4) : "Encoder " + juce::String (n);
}

void UserControl::paint (juce::Graphics& g)
{
    // The panel follows the page's size; the chosen colour's swatch is framed.
    g.setColour (juce::Colour (Palette::panel));
    g.fillRect (getLocalBounds().reduced (5));
    TablePage::paint (g);
    g.setColour (juce::Colour (Palette::accent));
    // The chosen swatch, clamped to 0..15, gets a 4-pixel frame grown 3 pixels beyond its row.
    g.drawRect (rowBounds (rowIds().swatch[(size_t) juce::jlimit (0, 15, colour)]).expanded (3), 4);
}
