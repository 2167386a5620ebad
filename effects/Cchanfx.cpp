/*
 * Builds the channel section's effects page for one bank of effect slots (FX1 - 4 or FX5 - 8).
 * Each column has a type combo, a type-picker button, an edit area over the rack picture, a tap
 * button, two side combos, insert and return lamps and two stereo meters, all placed from one
 * table of rows shifted by column. Each column owns an EffectSlot that holds the window, the
 * editor and the info boxes. The page passes meters, ticks and local changes on to the slots, and
 * rebinds the lamps when a side's insert or source changes. The first bank also follows the
 * console's effects screen, opening and closing the window that screen names.
 */
#include "effects/Cchanfx.h"

#include "controls/look/Palette.h"
#include "controls/pages/ChannelPageMakers.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/popups/PopupPanel.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cinshelper.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/core/NodeKind.h"
#include "model/settings/Cstate.h"

#include <array>
#include <string>
#include <vector>

namespace
{
// Only tick records of this category reach the slots' tick(); update ignores ticks of any other
// category.
constexpr uint8_t tickCategory = 3;
// The bank holds four level words per slot, starting at 4 * slot. The first two feed meter A's
// channels and the next two feed meter B's.
constexpr int effectLevelBank = 9;
constexpr int firstReturnStrip = 40; // "/fxrtn/01", two per slot of bank 0

constexpr juce::uint32 pageColour = Palette::tab, panelColour = Palette::panel, headingColour = Palette::caption;
constexpr juce::uint32 comboText = Palette::buttonText, comboOutline = Palette::outline;

// Where a column's controls sit, from the column's left edge, in the order they are placed;
// the insert lamp and the return lamp of a side share a place (one of them shows at a time).
enum ColumnItem { typePart, typeButtonPart, editPart, tapPart, sideAPart, sideBPart, insertAPart, insertBPart,
            returnAPart, returnBPart, meterAPart, meterBPart, partCount };
// name is the prefix of each column's control id, and bounds are relative to the column's left
// edge.
struct PartPlace
{
    const char* name;
    juce::Rectangle<int> bounds;
};
// clang-format off
const PartPlace partPlaces[partCount] = {
    { "type",       { 4, 32, 202, 24 } },
    { "typeButton", { 206, 32, 39, 24 } },
    { "edit",       { 4, 60, 240, 67 } },   // over the rack picture: opens the window
    { "tap",        { 90, 270, 68, 24 } },
    { "sideA",      { 60, 170, 100, 24 } },
    { "sideB",      { 60, 200, 100, 24 } },
    { "insertA",    { 162, 170, 24, 24 } },
    { "insertB",    { 162, 200, 24, 24 } },
    { "returnA",    { 162, 170, 24, 24 } },
    { "returnB",    { 162, 200, 24, 24 } },
    { "meterA",     { 10, 128, 41, 170 } },
    { "meterB",     { 194, 128, 41, 170 } },
};
// clang-format on
const juce::Rectangle<int> picturePlace { 4, 60, 240, 67 };
const juce::Rectangle<int> headingPlace { 108, 10, 100, 18 };

/** The id of a column's control: its part and the column's number, "type1" .. "meterB4". */
const char* partId (int row, ColumnItem part)
{
    // The ids are built once into a function-local static, so the returned c_str pointers stay
    // valid after the call. The rows store only those pointers.
    static const auto ids = [] {
        std::array<std::array<std::string, partCount>, Cchanfx::slotsPerPage> made;
        for (int r = 0; r < Cchanfx::slotsPerPage; ++r)
            for (int k = 0; k < partCount; ++k)
                made[(size_t) r][(size_t) k] = partPlaces[k].name + std::to_string (r + 1);
        return made;
    }();
    // There is no bounds check: row must be below slotsPerPage and part below partCount.
    return ids[(size_t) row][(size_t) part].c_str();
}

std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows;
    // Rows are appended column by column, and each part's bounds move right by columnWidth per
    // column. Column index 1's type row therefore sits at x 4 + columnWidth.
    for (int row = 0; row < Cchanfx::slotsPerPage; ++row)
        for (int k = 0; k < partCount; ++k)
            rows.push_back ({ ControlKind::component, partId (row, (ColumnItem) k), nullptr,
                              partPlaces[k].bounds.translated (Cchanfx::columnWidth * row, 0) });
    return rows;
}

/** The 18 sources of slots 1-4: "Insert", "Bus 01" .. "Bus 16", "Main M/C". */
const juce::StringArray& sourceItems()
{
    // Item 0 is "Insert", which sidesChanged later renames after the insert point in use.
    static const juce::StringArray items = [] {
        juce::StringArray s { "Insert" };
        for (int bus = 1; bus <= 16; ++bus)
            s.add ("Bus " + juce::String (bus).paddedLeft ('0', 2));
        s.add ("Main M/C");
        return s;
    }();
    return items;
}

/** The 57 insert points of slots 5-8 by insert value, also the strips' names. */
const juce::StringArray& insertItems()
{
    // An item's index is the insert value: 0 is Off, 1-32 are channels, 33-48 buses, 49-54
    // matrices, 55 Main LR and 56 Main MC. sidesChanged indexes this list by the insert slot's
    // value.
    static const juce::StringArray items = [] {
        juce::StringArray s { "Off" };
        for (int ch = 1; ch <= 32; ++ch)
            s.add ("Ch " + juce::String (ch).paddedLeft ('0', 2));
        for (int bus = 1; bus <= 16; ++bus)
            s.add ("Bus " + juce::String (bus).paddedLeft ('0', 2));
        for (int mtx = 1; mtx <= 6; ++mtx)
            s.add ("Mtx " + juce::String (mtx));
        s.add ("Main LR");
        s.add ("Main MC");
        return s;
    }();
    return items;
}

void styleCombo (xCombobox& combo, const juce::StringArray& items)
{
    // Item ids start at 1, so an item's id is its index + 1; changeItemText (1, ...) in
    // sidesChanged renames the first item.
    combo.addItemList (items, 1);
    combo.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    combo.setColour (juce::ComboBox::outlineColourId, juce::Colour (comboOutline));
    combo.setColour (juce::ComboBox::textColourId, juce::Colour (comboText));
    combo.setColour (juce::ComboBox::arrowColourId, juce::Colour (comboText));
    combo.setWantsKeyboardFocus (false);
}

juce::StringArray typeItems (int slot)
{
    juce::StringArray items;
    // The slot's types are listed by position, in the order fxUnitTypeAt gives for that slot.
    for (int position = 0; position < fxUnitTypeCount (slot); ++position)
        items.add (fxLongName (fxUnitTypeAt (slot, position)));
    return items;
}

void lampPictures (iButton& lamp, const char* normal, const char* pressed)
{
    lamp.setImages (getBuiltinImage (normal), getBuiltinImage (pressed));
}

bool lampOn (const iButton& lamp)
{
    // A lamp counts as on only when it is visible, bound, and its parameter is above zero.
    return lamp.isVisible() && lamp.getParam() != nullptr && lamp.getParam()->getValue() > 0;
}
} // namespace

std::span<const ControlRow> Cchanfx::rows()
{
    // Built once and shared by every page, because ChannelPage takes this span at construction.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

Cchanfx::Cchanfx (const ChannelPageContext& context, EffectSlot::EditorFactory editors)
    : ChannelPage (context, rows()),
      bank (context.effectBank > 0 ? 1 : 0),
      bankBase (bank * slotsPerPage)
{
    setName (bank == 0 ? "FX1 - 4" : "FX5 - 8");
    for (int row = 0; row < slotsPerPage; ++row)
        buildColumn (row, editors);
    // The tap lamps' flash preference and, on the first page only, the console's effects
    // screen (one page opens the window the console's screen shows).
    takeRecordsOf ({ ParamLocator (console().guiprefs->tapflash) });
    if (bank == 0)
        takeRecordsOf ({ ParamLocator (console().stat->pages[ScreenFx]) });
    // Each column reads its slot's four words. For example, slot index 5 reads words 20 to 23.
    onMeters ({ effectLevelBank }, [this] {
        for (int row = 0; row < slotsPerPage; ++row)
        {
            auto& c = columns[(size_t) row];
            const int first = 4 * (bankBase + row);
            c.meterA.setLevel (meterWords().level (effectLevelBank, first), 0);
            c.meterA.setLevel (meterWords().level (effectLevelBank, first + 1), 1);
            c.meterB.setLevel (meterWords().level (effectLevelBank, first + 2), 0);
            c.meterB.setLevel (meterWords().level (effectLevelBank, first + 3), 1);
        }
    });
    // Runs after every column and watch is set up, so the reactions find complete columns.
    runAllReactions();
}

Cchanfx::~Cchanfx()
{
    // Each slot closes its window before its content goes.
    for (auto& column : columns)
        column.slot = nullptr;
}

Cparam* Cchanfx::insertSlot (int row, int side) const
{
    auto* book = console().insert;
    // There are two insert slots per effect slot, plus the side: slot 5 side 1 is insert slot 11.
    // The result is null when the console has no insert book.
    return book != nullptr ? book->slots[2 * (bankBase + row) + side] : nullptr;
}

Cparam* Cchanfx::sourceOf (int row, int side) const
{
    // The slot's unit is used without a null check. Side 0 gives the left source and any other
    // side the right.
    auto* unit = console().fxUnits[bankBase + row];
    return side == 0 ? unit->sourceL : unit->sourceR;
}

void Cchanfx::buildColumn (int row, EffectSlot::EditorFactory editors)
{
    auto& c = columns[(size_t) row];
    const int slot = bankBase + row;
    auto& unit = *console().fxUnits[slot];

    // Both buttons act on click only, so code sets their toggle state; the tap button's state
    // comes from onTapButton.
    for (auto* button : { &c.typeButton, &c.tap })
        button->setClickingTogglesState (false);
    // The picker popup edits the slot's unit, which is looked up again at click time.
    c.typeButton.onClick = [this, &c, slot] { launchPopup (std::make_unique<Cfxrackselect> (*console().fxUnits[slot]), c.typeButton); };
    c.tap.onClick = [&c] { c.slot->tap(); };
    // Fully transparent colours keep the rack tile that paint draws under the edit area visible.
    c.edit.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    c.edit.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x00000000));
    c.edit.onClick = [&c] { c.slot->open (true); };

    styleCombo (c.type, typeItems (slot));
    bindControl (c.type, unit.type);

    const auto& sideItems = bank == 0 ? sourceItems() : insertItems();
    for (int side = 0; side < 2; ++side)
    {
        auto& combo = side == 0 ? c.sideA : c.sideB;
        styleCombo (combo, sideItems);
        // Selecting item 0 without a notification gives the combo a shown item before the binding
        // sets its value.
        combo.setSelectedItemIndex (0, juce::dontSendNotification);
        // On the first bank the sides pick the unit's left and right sources; on the second they
        // pick the insert point through the insert slots.
        bindControl (combo, bank == 0 ? sourceOf (row, side) : insertSlot (row, side));
    }

    for (auto* lamp : { &c.insertA, &c.insertB })
        lampPictures (*lamp, ImageNames::insertSwitch, ImageNames::insertSwitchDown);
    for (auto* lamp : { &c.returnA, &c.returnB })
        lampPictures (*lamp, ImageNames::effectReturnLamp, ImageNames::effectReturnLampDown);
    for (auto* meter : { &c.meterA, &c.meterB })
        meter->setStereo (true);

    // The order must match ColumnItem, because parts[k] is placed under part k's id.
    juce::Component* const parts[partCount] = { &c.type, &c.typeButton, &c.edit, &c.tap, &c.sideA, &c.sideB,
                                                &c.insertA, &c.insertB, &c.returnA, &c.returnB, &c.meterA, &c.meterB };
    for (int k = 0; k < partCount; ++k)
        placeComponent (partId (row, (ColumnItem) k), *parts[k]);
    // A lamp shows once the side's source says which one it is.
    for (auto part : { insertAPart, insertBPart, returnAPart, returnBPart })
        setRowShown (partId (row, part), false);

    // The slot is made after the column's controls are placed. The callbacks below reach back into
    // this column.
    c.slot = std::make_unique<EffectSlot> (getContext(), slot, editors);
    // What the slot's editor binds and watches is this page's: it gets its records from here.
    c.slot->onEditorChanged = [this] (CEffectContent* editor) {
        if (editor != nullptr)
            editor->deliveredThrough (*this);
        // The watched set includes the editor's nodes (see watchedNodes), so it is gathered again
        // even when the editor is null.
        watchesChanged();
    };
    c.slot->getRightBox().deliveredThrough (*this);
    c.slot->onTapButton = [this, &c, row] (bool visible, bool lit) {
        setRowShown (partId (row, tapPart), visible);
        c.tap.setToggleState (lit, juce::dontSendNotification);
    };
    c.slot->bindTapTarget();

    // A type change repaints the rack tile drawn in paint and lets the slot react to the new type.
    watch ({ unit.type }, [this, row] {
        repaint();
        columns[(size_t) row].slot->typeChanged();
    });
    // Both banks watch the insert slots. The first bank also watches the sources, which decide
    // between the insert and the return lamp.
    std::vector<ParamLocator> sides { insertSlot (row, 0), insertSlot (row, 1) };
    if (bank == 0)
    {
        sides.emplace_back (sourceOf (row, 0));
        sides.emplace_back (sourceOf (row, 1));
    }
    watch (sides, [this, row] { sidesChanged (row); });
}

bool Cchanfx::openEffectEditor (int slot, bool rebuild)
{
    // Returns false for a slot outside this page's bank.
    if (slot < bankBase || slot >= bankBase + slotsPerPage)
        return false;
    columns[(size_t) (slot - bankBase)].slot->open (rebuild);
    return true;
}

void Cchanfx::sidesChanged (int row)
{
    auto& c = columns[(size_t) row];
    for (int side = 0; side < 2; ++side)
    {
        auto& insertLamp = side == 0 ? c.insertA : c.insertB;
        auto& returnLamp = side == 0 ? c.returnA : c.returnB;
        auto& combo = side == 0 ? c.sideA : c.sideB;
        auto* insert = insertSlot (row, side);
        // A missing insert book counts as insert value 0.
        const int value = insert != nullptr ? insert->getValue() : 0;
        const int strip = Cchinsert::stripOfSlotNumber (value);
        auto* insertOn = strip >= 0 && console().strips[strip] != nullptr ? console().strips[strip]->insert->on : nullptr;
        // The second bank has no sources, so its source is 0 and only insert lamps can show.
        const int source = bank == 0 ? sourceOf (row, side)->getValue() : 0;

        // Fed from a bus, the lamp is the effect return's mute switch; else the insert's.
        auto* back = source > 0 ? console().strips[firstReturnStrip + 2 * (bankBase + row) + side] : nullptr;
        // The return strip index is firstReturnStrip + 2 * slot + side: slot 2 side 1 uses strip
        // 45.
        auto* returnOn = back != nullptr ? back->mix->on : nullptr;
        // A bus-fed side drops the insert lamp even when an insert is set, so at most one lamp per
        // side is bound.
        if (source > 0)
            insertOn = nullptr;
        bindControl (insertLamp, insertOn);
        bindControl (returnLamp, returnOn);
        // Each lamp shows only while it is bound. Neither lamp shows when the side has no strip
        // insert and no bus source.
        setRowShown (partId (row, side == 0 ? insertAPart : insertBPart), insertOn != nullptr);
        setRowShown (partId (row, side == 0 ? returnAPart : returnBPart), returnOn != nullptr);

        if (bank == 0)
        {
            // The first item names the insert point: value 3 gives "Insert-Ch 03", while 0 or a
            // value past the list gives plain "Insert".
            const auto first = value > 0 && value < insertItems().size() ? "Insert-" + insertItems()[value] : juce::String ("Insert");
            combo.changeItemText (1, first);
            combo.update();
        }
    }

    auto& box = c.slot->getLeftBox();
    // The first bank's box refreshes its own labels; the second bank's box shows the side combos'
    // current texts.
    if (bank == 0)
        box.refreshLabels();
    else
        box.setLabelTexts (c.sideA.getText(), c.sideB.getText());
    showLabelColours (row);
}

void Cchanfx::showLabelColours (int row)
{
    auto& c = columns[(size_t) row];
    bool inUse[2] {};
    for (int side = 0; side < 2; ++side)
    {
        const auto& insertLamp = side == 0 ? c.insertA : c.insertB;
        const auto& returnLamp = side == 0 ? c.returnA : c.returnB;
        // The shown lamp decides. With no lamp shown, a first-bank side on source 0 (Insert)
        // counts as in use, and a second-bank side never does.
        if (insertLamp.isVisible())
            inUse[side] = lampOn (insertLamp);
        else if (returnLamp.isVisible())
            inUse[side] = lampOn (returnLamp);
        else
            inUse[side] = bank == 0 && sourceOf (row, side)->getValue() == 0;
    }
    c.slot->getLeftBox().setLabelColours (inUse[0], inUse[1]);
}

bool Cchanfx::concernsLamp (const Column& c, const void* node) const
{
    for (const auto* lamp : { &c.insertA, &c.insertB, &c.returnA, &c.returnB })
        if (lamp->isVisible() && lamp->getParam() != nullptr && lamp->getParam() == node)
            return true;
    return false;
}

void Cchanfx::update (const ChangeRecord& record)
{
    // The base runs first, so bound controls and lamps hold the new value before the slots and the
    // label colours read them.
    ChannelPage::update (record); // the bound controls, the watched reactions, the page's meters
    // Meter and tick records go only to the slots and return before the local dispatch and the
    // lamp check.
    if (record.kind == ChangeMeters)
    {
        for (auto& c : columns)
            c.slot->metersArrived (record);
        return;
    }
    if (record.kind == ChangeTick)
    {
        if (record.category == tickCategory)
            for (auto& c : columns)
                c.slot->tick();
        return;
    }
    // Only local records that carry a node reach the category dispatch and the lamp check.
    if (record.kind != ChangeLocal || record.pointer == nullptr)
        return;

    // record.index is a slot number. Subtracting bankBase gives this page's column, which falls
    // out of range for the other bank's slots.
    const int row = record.index - bankBase;
    const bool ownSlot = row >= 0 && row < slotsPerPage;
    switch (record.category)
    {
        case KindScreenPage:
            if (auto* stat = console().stat; bank == 0 && stat != nullptr && record.pointer == stat->pages[ScreenFx])
                followEffectsScreen();
            break;
        case KindFxParams:
            if (ownSlot)
                columns[(size_t) row].slot->effectParameterChanged (record);
            break;
        case KindLocal:
            // Other local containers share the indexes 0-7: only the slot's own node counts.
            if (ownSlot && static_cast<const Cnode*> (record.pointer)->getParent() == &columns[(size_t) row].slot->effectsNode())
                columns[(size_t) row].slot->localChanged (record);
            break;
        case KindGuiPrefs:
            if (auto* prefs = console().guiprefs; prefs != nullptr && record.pointer == prefs->tapflash)
                for (auto& c : columns)
                    c.slot->flashPreferenceChanged (prefs->tapflash->getValue() != 0);
            break;
        case KindGroup:
            for (auto& c : columns)
                c.slot->groupChanged (record);
            break;
        default:
            break;
    }

    // After any local change, a column with a shown lamp bound to the changed node recolours its
    // labels.
    for (int r = 0; r < slotsPerPage; ++r)
        if (concernsLamp (columns[(size_t) r], record.pointer))
            showLabelColours (r);
}

bool Cchanfx::watchedNodes (std::vector<const void*>& nodes) const
{
    // Returns false as soon as any part reports false, leaving the nodes gathered so far in the
    // vector.
    if (! ChannelPage::watchedNodes (nodes))
        return false;
    for (auto& c : columns)
    {
        // Every parameter below each slot's unit and local node is watched, along with what the
        // right box and the editor report.
        addParamsBelow (&c.slot->unit(), nodes);
        addParamsBelow (&c.slot->effectsNode(), nodes);
        if (! c.slot->getRightBox().watchedNodes (nodes))
            return false;
        if (auto* editor = c.slot->getEditor(); editor != nullptr && ! editor->watchedNodes (nodes))
            return false;
    }
    return true;
}

void Cchanfx::followEffectsScreen()
{
    auto* stat = console().stat;
    auto* page = stat != nullptr ? stat->pages[ScreenFx] : nullptr;
    if (page == nullptr)
        return;
    const int value = page->getValue();
    // A value of 1..fxUnitCount names an effect slot, which is opened with a rebuild. The value is
    // kept so that a later 0 can close that window.
    if (value >= 1 && value <= Croot::fxUnitCount)
    {
        followedFxPage = value;
        actions().openEffectEditor (value - 1, true);
    }
    else if (value == 0 && followedFxPage != 0)
    {
        // Back on its home page the console closes the window it opened; one the user
        // closed meanwhile stays closed.
        const auto id = effectWindowId (followedFxPage - 1);
        followedFxPage = 0;
        if (actions().isWindowOpen (id))
            actions().closeWindow (id);
    }
}

void Cchanfx::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    for (int row = 0; row < slotsPerPage; ++row)
    {
        const int x = columnWidth * row;
        g.setColour (juce::Colour (panelColour));
        // Each column's panel is inset 3 pixels from its area's left and top and runs the page
        // height minus 6.
        g.fillRect (x + 3, 3, 243, getHeight() - 6);

        const int type = console().fxUnits[bankBase + row]->currentType();
        // The slot's current type picks the rack tile, drawn at the picture place under the
        // transparent edit button.
        drawEffectRackTile (g, type, picturePlace.translated (x, 0).getPosition());
        g.setColour (juce::Colour (headingColour));
        // Headings number the slots from 1 as bankBase + row + 1.
        g.drawText ("FX " + juce::String (bankBase + row + 1), headingPlace.translated (x, 0), juce::Justification::centredLeft);
    }
}

// Only the context is passed, so the constructor's editor factory argument takes its default.
std::unique_ptr<ChannelPage> makeEffectSlots (const ChannelPageContext& context) { return std::make_unique<Cchanfx> (context); }
