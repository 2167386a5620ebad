// The user sections (see UserSection.h).
#include "surface/UserSection.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/popups/PopupPanel.h"
#include "controls/popups/UserDcaSelect.h"
#include "model/console/Cchannel.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/NodeKind.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/rules/DcaSpillBank.h"
#include "surface/UserChannelSelect.h"

#include <algorithm>

namespace
{
// With the mixer shown the lower strip runs from y 307 for 374 pixels to 681, inside
// heightWithMixer 684 less the 2-pixel frame; without it, it runs from y 2 to 376, inside
// heightWithout 378.
constexpr int upperHeight = 306;
constexpr int lowerTopWithMixer = 307;
constexpr int lowerHeight = 374;
constexpr int buttonSize = 36;
// The number of bits of a strip's dca mask that countSpillColumns tests, one per DCA.
constexpr int dcaCount = 8;

// clang-format off
const ControlRow rowTable[] = {
    // kind                    id          text     bounds (in the narrowest section)
    { ControlKind::component, "edit",     nullptr, { UserSection::narrowestWidth - 42, 6, buttonSize, buttonSize } },
    { ControlKind::component, "move",     nullptr, { UserSection::narrowestWidth - 42, 58, buttonSize, buttonSize } }, // DCA on the spill bank
    { ControlKind::component, "showMixer", nullptr, { UserSection::narrowestWidth - 42, 110, buttonSize, buttonSize } },
};
// clang-format on

void setPictures (iButton& button, const char* normal, const char* pressed)
{
    button.setImages (getBuiltinImage (normal), getBuiltinImage (pressed));
}
} // namespace

// The bounds are those of the narrowest section; resized moves them right by however much wider
// the section is.
std::span<const ControlRow> UserSection::rows() { return rowTable; }

UserSection::UserSection (const PageContext& context, int index, ToolWindowId shownIn)
    : TablePage (context, rowTable), bankIndex (std::clamp (index, 6, spillBank)), window (shownIn), pairs (*this, context)
{
    setName ("User Section");
    setOpaque (true);
    // No strip has a column until rebuildStrips lays the bank out, and resized skips any strip
    // whose column is negative.
    layout.columnOfStrip.fill (-1);

    setPictures (editButton, ImageNames::bankEdit, ImageNames::bankEditDown);
    // On the spill bank the button only opens the DCA chooser, so it does not toggle; on banks 6
    // and 7 it toggles move mode.
    if (bankIndex == spillBank)
        setPictures (moveButton, ImageNames::bankDca, ImageNames::bankDcaDown);
    else
    {
        setPictures (moveButton, ImageNames::bankMove, ImageNames::bankMoveDown);
        moveButton.setClickingTogglesState (true);
    }
    setPictures (showMixerButton, ImageNames::bankShowMixer, ImageNames::bankShowMixerDown);
    placeComponent ("edit", editButton);
    placeComponent ("move", moveButton);
    // Move mode is turned off first, so no strip mover is left over the strips while channels are
    // chosen.
    editButton.onClick = [this] {
        setMoveMode (false);
        launchPopup (std::make_unique<UserChannelSelect> (console(), local(), bankIndex), editButton);
    };
    moveButton.onClick = [this] {
        if (bankIndex == spillBank)
            launchPopup (std::make_unique<UserDcaSelect> (console(), false), moveButton);
        else
            setMoveMode (moveButton.getToggleState());
    };
    placeComponent ("showMixer", showMixerButton);
    bindControl (showMixerButton, bank().showmix);

    // The banks listed here match meterBanks; each meter callback feeds every one of those banks
    // to the pairs.
    onMeters ({ 0, 2, 5, 16 }, [this] {
        for (int meterBank : meterBanks)
            pairs.feedMeterBank (meterBank);
    });

    showMixer = bank().showmix->getValue() > 0;
    // The count is clamped to 0..userBankEntryCount before it sizes the section.
    layout.columnCount = std::clamp (bank().count->getValue(), 0, userBankEntryCount);
    const auto size = sizeFor (getColumnCount(), showMixer);
    setSize (size.x, size.y);

    // Beside the pairs': the bank's count and show-mixer switch, the spill bank's DCA and the
    // strips' DCA assignments it follows, and the selection.
    std::vector<ParamLocator> places { ParamLocator (bank().count), ParamLocator (bank().showmix), ParamLocator (console().selidx),
                                       ParamLocator (console().guiprefs->activedca) };
    // Every strip's DCA mask is watched so the spill bank can follow assignment changes; strips
    // without a group are skipped.
    for (auto* strip : console().strips)
        if (strip != nullptr && strip->grp != nullptr)
            places.emplace_back (strip->grp->dca);
    takeRecordsOf (std::move (places));
    takeRecordsOf (pairs.sharedPlaces());
}

UserSection::~UserSection() = default;

Cuserbank& UserSection::bank() const { return *console().guiprefs->banks[bankIndex]; }

juce::Point<int> UserSection::sizeFor (int columns, bool withMixer) noexcept
{
    // For example, 3 columns give 47 * 3 + 48 = 189 pixels, while 0 or 1 column gives
    // narrowestWidth, 128.
    return { columns > 1 ? columnWidth * columns + 48 : narrowestWidth, withMixer ? heightWithMixer : heightWithout };
}

int UserSection::getColumnCount() const noexcept
{
    // spillColumns is only current after countSpillColumns has run in rebuildStrips.
    return bankIndex == spillBank ? spillColumns : layout.columnCount;
}

void UserSection::windowOpened()
{
    rebuildStrips();
}

void UserSection::windowClosed()
{
    setMoveMode (false);
}

// The spill window stays as wide as the largest DCA, whichever DCA is spilled.
void UserSection::countSpillColumns()
{
    // For each of the 8 DCAs, this counts the strips whose mask has that DCA's bit set, then keeps
    // the largest count plus one; if DCA 3 has 5 members and none has more, that gives 6 columns.
    int largest = 0;
    for (int dca = 0; dca < dcaCount; ++dca)
    {
        int members = 0;
        for (int s = 0; s < StripIndex::count; ++s)
            if (auto* grp = console().strips[s]->grp; grp != nullptr && grp->dca != nullptr && (grp->dca->getValue() >> dca & 1) != 0)
                ++members;
        largest = std::max (largest, members);
    }
    spillColumns = largest + 1;
}

void UserSection::rebuildStrips()
{
    // Every pair made is hidden and rebound first, so strips the bank no longer lists stay hidden.
    pairs.hideAll();
    pairs.bindAll();
    if (bankIndex == spillBank)
    {
        // The spill bank's list is built from the DCA assignments before layoutFaderBank reads it,
        // and the column count follows the same assignments.
        buildDcaSpillBank (console(), *console().guiprefs);
        countSpillColumns();
    }
    layout = layoutFaderBank (bank());
    for (int s = 0; s < DeskStrips::count; ++s)
    {
        if (! layout.shows (s))
            continue;
        pairs.make (s);
        // Upper strips are shown only with the mixer; lower strips are always shown.
        pairs.upperOf (s)->setVisible (showMixer);
        pairs.lowerOf (s)->setVisible (true);
    }
    // This places the strips, or first resizes the section if its column count changed.
    resized();
}

void UserSection::relayout()
{
    // If the size is wrong, resized sets it and returns, and JUCE then calls resized again at the
    // new size; the window is fitted only after that.
    resized(); // takes the new size first
    actions().fitWindowToPage (window);
    // A mover is raised again because rebuilt strips may have been added above it.
    if (mover != nullptr)
        mover->toFront (false);
}

void UserSection::resized()
{
    // The section keeps the size its bank gives it, whatever its window gives it; the window
    // is fitted to the section instead.
    if (const auto size = sizeFor (getColumnCount(), showMixer); getWidth() != size.x || getHeight() != size.y)
    {
        setSize (size.x, size.y);
        return;
    }
    // The buttons keep their distance from the right edge.
    for (const auto& row : rowTable)
        setRowBounds (row.id, row.bounds.translated (getWidth() - narrowestWidth, 0));
    for (int s = 0; s < DeskStrips::count; ++s)
    {
        const int column = layout.columnOfStrip[(size_t) s];
        if (column < 0 || ! pairs.exists (s))
            continue;
        // Column 2, for example, starts at x = 2 + 47 * 2 = 96.
        const int x = 2 + columnWidth * column;
        pairs.upperOf (s)->setBounds (x, 2, columnWidth, upperHeight);
        pairs.lowerOf (s)->setBounds (x, showMixer ? lowerTopWithMixer : 2, columnWidth, lowerHeight);
    }
}

void UserSection::paint (juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll (juce::Colour (Palette::windowFrame));
    g.setColour (juce::Colours::black);
    // The black fill leaves a 2-pixel frame of windowFrame colour all round.
    g.fillRect (2, 2, w - 4, getHeight() - 4);
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (uiFont (12.0f));
    g.drawText ("Edit", w - 42, 40, buttonSize, 16, juce::Justification::centred, false);
    // Each caption sits just below its button, at the same x of w - 42.
    g.drawText (bankIndex == spillBank ? "DCA" : "Move", w - 42, 92, buttonSize, 16, juce::Justification::centred, false);
}

// ---- buttons --------------------------------------------------------------------------

void UserSection::setMoveMode (bool on)
{
    // Any existing mover is destroyed whether move mode is being turned on or off; the spill bank
    // never gets one.
    mover = nullptr;
    if (bankIndex != spillBank)
        moveButton.setToggleState (on, juce::dontSendNotification);
    if (! on || bankIndex == spillBank)
        return;
    mover = std::make_unique<MousePad> (bank(), *local().activechannelsort);
    addAndMakeVisible (*mover);
    // The mover covers only the bank's entries, so 4 columns give a mover 188 pixels wide.
    mover->setBounds (2, 2, layout.columnCount * columnWidth, getHeight() - 2);
    mover->toFront (false);
}

// ---- records --------------------------------------------------------------------------

void UserSection::update (const ChangeRecord& record)
{
    // The base class handles the bound switch and the meters for every record; the rest reacts
    // only to local change records.
    TablePage::update (record); // the show-mixer switch, meters
    if (record.kind != ChangeLocal)
        return;
    updateParts (record);
    pairs.update (record);

    // The record's pointer is compared by identity with the watched parameters.
    const auto* node = static_cast<const Cnode*> (record.pointer);
    const int i = record.index;
    switch (record.category)
    {
        case KindChConfig:
        case KindChMix:
            // The spill bank follows the DCA assignments of the strips.
            if (bankIndex == spillBank && i < StripIndex::count && console().strips[i]->grp != nullptr
                && node == console().strips[i]->grp->dca)
            {
                rebuildStrips();
                relayout();
            }
            break;
        case KindGuiPrefs:
        {
            auto* prefs = console().guiprefs;
            // A new count changes the column count; on the spill bank a new active DCA changes
            // which strips spill.
            if (node == bank().count || (bankIndex == spillBank && node == prefs->activedca))
            {
                rebuildStrips();
                relayout();
            }
            else if (node == bank().showmix)
            {
                showMixer = bank().showmix->getValue() > 0;
                rebuildStrips();
                // Move mode is ended because the mover was sized to the old height.
                setMoveMode (false);
                relayout();
            }
            break;
        }
        case KindGroup:
            // The selection only changes how the section is drawn, so a repaint is enough.
            if (node == console().selidx)
                repaint();
            break;
        default:
            break;
    }
}

// ---- the user windows' pages ------------------------------------------------------------

std::unique_ptr<Page> makeUserSection1 (const PageContext& context)
{
    // Bank indexes 6 and 7 are the two user windows, and spillBank (8) is the DCA spill window.
    return std::make_unique<UserSection> (context, 6, ToolWindowId::user1);
}

std::unique_ptr<Page> makeUserSection2 (const PageContext& context)
{
    return std::make_unique<UserSection> (context, 7, ToolWindowId::user2);
}

std::unique_ptr<Page> makeDcaSpillSection (const PageContext& context)
{
    return std::make_unique<UserSection> (context, UserSection::spillBank, ToolWindowId::dcaSpill);
}
