/*
 * Builds one of the two side strips of an effect slot from one of two control tables, chosen once
 * in the constructor. The compact table places two display-only source labels, a stereo meter fed
 * from meter bank 9 and a Tap button. The full table places Save, Load and A/B-Link picture
 * buttons, a page-stepping button and a Freeze button that shares the foot of the strip. Most
 * setters return at once on the wrong kind of box. After each editor attach, setPages refreshes
 * the full box's link, page text and Freeze binding, and records the shown page that the Page
 * button and linkClicked later read.
 */
#include "effects/Cfxinfobox.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "effects/EffectTypeTable.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "store/LibraryFiles.h"

namespace
{
using K = ControlKind;

// clang-format off
const ControlRow compactTable[] = {
    // kind          id         text     bounds
    { K::component,  "source1", nullptr, { 2, 6, 44, 18 } },
    { K::component,  "source2", nullptr, { 2, 24, 44, 18 } },
    { K::component,  "meter",   nullptr, { 4, 40, 41, 140 } },
    { K::component,  "tap",     nullptr, { 2, 188, 43, 24 } },
};
// Captions are centred at 12 points and end in an ellipsis when their text is wider than the box.
constexpr RowLook keyCaption { .fontSize = 12.0f, .ellipsis = true, .justification = juce::Justification::centred };
const ControlRow fullTable[] = {
    // kind          id         text     bounds
    { K::component,  "save",    nullptr, { 4, 6, 36, 36 } },
    { K::component,  "load",    nullptr, { 4, 56, 36, 36 } },
    { K::component,  "link",    nullptr, { 4, 106, 36, 36 } },
    // The Page button and the retro studio's Freeze share the foot of the box.
    { K::component,  "page",    nullptr, { 4, 188, 36, 24 } },
    { K::component,  "freeze",  nullptr, { 0, 188, 42, 24 } },
    // The keys' captions (the link's and Freeze's while they are shown).
    { K::caption,    "saveCaption", "Save", { 0, 44, Cfxinfobox::fullWidth, 10 }, {}, keyCaption },
    { K::caption,    "loadCaption", "Load", { 0, 94, Cfxinfobox::fullWidth, 10 }, {}, keyCaption },
    { K::caption,    "linkCaption", "A/B-Link", { 0, 144, Cfxinfobox::fullWidth, 10 }, {}, keyCaption },
    { K::caption,    "freezeCaption", "Decay", { 0, 176, Cfxinfobox::fullWidth, 10 }, {}, keyCaption },
};
// clang-format on

constexpr int effectLevelBank = 9;
// Index into the unit's parameters. It is bound to the Freeze button only when the type's table
// entry has freeze set.
constexpr int freezeParam = 12; // the retro studio's "Freeze"
constexpr juce::uint32 buttonBack = Palette::panel;

// The row is the page count minus 2 (pageCountMinus1 - 1) and the column is the page. For example,
// 3 pages on page 1 gives row 1, column 1, which is "2/3". The null cells are never read, because
// setPages checks page <= pageCountMinus1 first.
const char* const pageTexts[3][4] = {
    { "1/2", "2/2", nullptr, nullptr },
    { "1/3", "2/3", "3/3", nullptr },
    { "1/4", "2/4", "3/4", "4/4" },
};

void pictureButton (iButton& button, const char* normal, const char* pressed)
{
    button.setImages (getBuiltinImage (normal), getBuiltinImage (pressed));
}

// The background and outlines are transparent, so the label reads as text on the strip rather than
// as an edit box. Its colour starts at labelOn, and setLabelColours changes it later.
void styleLabel (xTextbox& label)
{
    label.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    label.setIndents (3, 1);
    label.setColour (juce::TextEditor::textColourId, juce::Colour (Cfxinfobox::labelOn));
    label.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    label.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
}

void styleTextButton (xButton& button)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (buttonBack));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (Cfxinfobox::labelOn));
}
} // namespace

std::span<const ControlRow> Cfxinfobox::compactRows() { return compactTable; }
std::span<const ControlRow> Cfxinfobox::fullRows() { return fullTable; }

// The slot is clamped into 0..fxUnitCount-1, so unit() indexes fxUnits in range whatever the
// caller passes.
Cfxinfobox::Cfxinfobox (const PageContext& context, int fxSlot, bool full)
    : TablePage (context, full ? fullRows() : compactRows()), slot (juce::jlimit (0, Croot::fxUnitCount - 1, fxSlot)), compact (! full)
{
    if (compact)
    {
        styleLabel (first);
        styleLabel (second);
        placeComponent ("source1", first);
        placeComponent ("source2", second);
        // Only slots 0..3 bind their labels to the unit's sourceL and sourceR. Higher slots show
        // only what setLabelTexts writes.
        if (slot < 4)
        {
            bindControl (first, unit().sourceL);
            bindControl (second, unit().sourceR);
        }
        // After the binding, which makes a box editable.
        first.setDisplayOnly();
        second.setDisplayOnly();
        meter.setStereo (true);
        placeComponent ("meter", meter);
        // Each bank-9 delivery reads words 4*slot and 4*slot+1 as the left and right levels. Slot
        // 2, for example, reads words 8 and 9.
        onMeters ({ effectLevelBank }, [this] {
            meter.setLevel (meterWords().level (effectLevelBank, 4 * slot), 0);
            meter.setLevel (meterWords().level (effectLevelBank, 4 * slot + 1), 1);
        });
        styleTextButton (tap);
        // The Tap button does not latch on a click. Lighting it is left to the slot's page through
        // getTapButton.
        tap.setClickingTogglesState (false);
        // onTap is tested first because it stays empty until the slot's page sets it.
        tap.onClick = [this] {
            if (onTap)
                onTap();
        };
        placeComponent ("tap", tap);
        setSize (compactWidth, boxHeight);
        // Returning here means a compact box never places or wires the full box's controls.
        return;
    }

    pictureButton (save, ImageNames::effectSave, ImageNames::effectSaveDown);
    pictureButton (load, ImageNames::effectLoad, ImageNames::effectLoadDown);
    pictureButton (link, ImageNames::effectLink, ImageNames::effectLinkDown);
    placeComponent ("save", save);
    placeComponent ("load", load);
    placeComponent ("link", link);
    // The file dialogs may run a loop of their own: nothing of this box is touched after them.
    save.onClick = [this] {
        if (auto* store = actions().showFileStore())
            saveEffectsPreset (*store, console(), slot);
    };
    load.onClick = [this] {
        if (auto* store = actions().showFileStore())
            loadEffectsPreset (*store, console(), slot);
    };
    link.onClick = [this] { linkClicked(); };
    styleTextButton (pageButton);
    // The last page steps back to the first.
    pageButton.onClick = [this] { local().effects[slot]->fxlayer->setValue ((shownPage + 1) % pageCount); };
    placeComponent ("page", pageButton);
    styleTextButton (freeze);
    placeComponent ("freeze", freeze);
    // Freeze stays hidden until setPages meets a type whose entry has freeze set.
    setRowShown ("freeze", false);
    // Each caption is painted only while its button is visible, so hiding the link or Freeze hides
    // its caption too.
    paintWhile ("linkCaption", [this] { return link.isVisible(); });
    paintWhile ("freezeCaption", [this] { return freeze.isVisible(); });
    setSize (fullWidth, boxHeight);
}

Cfxinfobox::~Cfxinfobox() = default;

Cfxunit& Cfxinfobox::unit() const { return *console().fxUnits[slot]; }

void Cfxinfobox::setPages (int pageCountMinus1, int page, int fxType)
{
    if (compact)
        return;
    // entry is null for a type missing from the table. The link and Freeze are then hidden, and
    // the page text falls to the fraction form.
    const auto* entry = effectTypeEntry (fxType);
    setRowShown ("link", entry != nullptr && entry->abLink);
    link.setToggleState (unit().abLinked.load(), juce::dontSendNotification);

    // Two-channel types with more than one page show A or B. Otherwise a fraction is shown only
    // for 2 to 4 pages with the page in range. In any other case the button keeps its previous
    // text.
    if (entry != nullptr && entry->twoChannel && pageCountMinus1 > 0)
        pageButton.setButtonText (page == 0 ? "A" : "B");
    else if (pageCountMinus1 >= 1 && pageCountMinus1 <= 3 && page >= 0 && page <= pageCountMinus1)
        pageButton.setButtonText (pageTexts[pageCountMinus1 - 1][page]);
    setRowShown ("page", pageCountMinus1 > 0);

    // Any page past the first counts as half B. linkClicked passes this to toggleAbLink.
    showsHalfB = page > 0;
    // pageCount is kept at least 1, so the modulo in the Page click never divides by zero. For
    // example, pageCountMinus1 = -1 gives 1.
    pageCount = juce::jmax (1, pageCountMinus1 + 1);
    shownPage = page;

    const bool freezes = entry != nullptr && entry->freeze;
    // Hidden, it is bound to nothing: a type change re-types the parameter under it.
    bindControl (freeze, freezes ? unit().pars[freezeParam] : nullptr);
    setRowShown ("freeze", freezes);
    repaint();
}

void Cfxinfobox::setLabelTexts (const juce::String& firstText, const juce::String& secondText)
{
    if (! compact)
        return;
    const auto shown = [] (const juce::String& text) {
        // trimCharactersAtStart removes the leading run of the characters M, a, i and n, so "Main
        // L" shows " L". Text that contains "Main" elsewhere keeps its start unless it begins with
        // those letters.
        return text.contains ("Main") ? text.trimCharactersAtStart ("Main") : text;
    };
    first.setText (shown (firstText), false);
    second.setText (shown (secondText), false);
}

void Cfxinfobox::setLabelColours (bool firstInUse, bool secondInUse)
{
    if (! compact)
        return;
    // setColour affects text typed later, while applyColourToAllText recolours the text already
    // shown. Both are needed to switch the colour at once.
    for (auto [label, inUse] : { std::pair { &first, firstInUse }, std::pair { &second, secondInUse } })
    {
        const juce::Colour colour (inUse ? labelOn : labelOff);
        label->setColour (juce::TextEditor::textColourId, colour);
        label->applyColourToAllText (colour);
    }
}

void Cfxinfobox::refreshLabels()
{
    first.update();
    second.update();
}

void Cfxinfobox::paint (juce::Graphics& g)
{
    TablePage::paint (g);
}

void Cfxinfobox::showTapButton (bool shown)
{
    // Only the compact table has a "tap" row, so the full box ignores this call.
    if (compact)
        setRowShown ("tap", shown);
}

void Cfxinfobox::linkClicked()
{
    auto& u = unit();
    // Linking goes through the unit with the half being shown. Unlinking only clears the flag.
    if (! u.abLinked.load())
        u.toggleAbLink (showsHalfB);
    else
        u.abLinked = false; // unlinking copies nothing
    // The button is re-read from the unit after either path, so it shows the unit's actual state.
    link.setToggleState (u.abLinked.load(), juce::dontSendNotification);
}
