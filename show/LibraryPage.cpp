/*
 * Runs one library page: a 100-row table whose cells and actions read and write the console's slot
 * records of the family's kind, a name editor laid over a Name cell, and per-row marks for acting
 * on several slots at once. Buttons and keys go through act, which closes the editor first and
 * repaints the list afterwards. Saves take their text from the family's content function and
 * recalls pass the read text to its recall function, both through the optional slot service from
 * actions(), so each does nothing when that service is absent. The effects page also paints the
 * active unit's effect name and rack tile, and greys presets that unit cannot take.
 */
#include "show/LibraryPage.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/UiFont.h"
#include "controls/pages/PageActions.h"
#include "controls/text/TextFocusRelease.h"
#include "model/console/Croot.h"
#include "model/core/ParamText.h"
#include "model/fx/Cfxunit.h"
#include "model/fx/FxCatalogue.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cprefs.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "store/LibraryPresets.h"

#include <algorithm>
#include <vector>

namespace
{
// Column ids match the ListColumn ids of LibraryPageFamily: 1 Pos, 2 Name, 3 Flags or Type; the
// routing list has no column 3.
constexpr int posColumn = 1;
constexpr int nameColumn = 2;
constexpr int thirdColumn = 3;
constexpr int nameEditorLength = 31;
// Opaque mid grey for the text of unavailable rows.
constexpr juce::uint32 unavailableText = 0xff808080;
// The rack image stacks 240 x 67 tiles vertically, so the tile of type t starts at y = 67 * t.
constexpr int rackTileWidth = 240, rackTileHeight = 67;

/** Where each section's icon sits in the Flags cell, in ChannelPresetSection bit order. */
constexpr int sectionIconX[6] = { 10, 44, 78, 112, 146, 210 };
// The EQ section's icon is drawn 42 wide; the other sections' icons are 20 wide.
constexpr int eqSection = 4;

// One-based and padded to two digits: row 0 gives "01", row 8 gives "09", row 99 gives "100".
juce::String slotNumberText (int row) { return juce::String (row + 1).paddedLeft ('0', 2); }
} // namespace

LibraryPage::LibraryPage (const PageContext& pageContext, const LibraryFamily& libraryFamily)
    : TablePage (pageContext, libraryFamily.rows), family (libraryFamily)
{
    setUpShowList (list, family.columns);
    placeComponent ("list", list);
    // Only the effects family has the activeEffect caption, and it is painted only while the
    // active unit's type is a valid effect.
    if (family.kind == LibraryEffectsKind)
    {
        setCaptionText ("activeEffect", [this] { return juce::String (FxLongNames[activeEffectType()]); });
        paintWhile ("activeEffect", [this] { return fxIsValidType (activeEffectType()); });
    }

    // Each id matches a pictureButton row of the family's table.
    onAction ("save", [this] { act (&LibraryPage::saveClicked); });
    onAction ("load", [this] { act (&LibraryPage::loadClicked); });
    onAction ("delete", [this] { act (&LibraryPage::deleteClicked); });
    onAction ("import", [this] { act (&LibraryPage::importClicked); });
    onAction ("export", [this] { act (&LibraryPage::exportSelection); });

    // The editor starts unbound and hidden; showNameEditor binds it to the family's name parameter
    // and shows it over a cell.
    styleNameEditor (nameEditor, nameEditorLength);
    nameEditor.hideOnExit = true;
    nameEditor.onCommit = [this] { nameCommitted(); };
    bindControl (nameEditor, nullptr);
    addChildComponent (nameEditor);

    // Index 2i holds section i's unlit icon and 2i + 1 its lit icon.
    for (int i = 0; i < 6; ++i)
    {
        sectionIcons[(size_t) (2 * i)] = getBuiltinImage (ImageNames::librarySectionIconName (i, false).c_str());
        sectionIcons[(size_t) (2 * i + 1)] = getBuiltinImage (ImageNames::librarySectionIconName (i, true).c_str());
    }

    // Turning the select switch off clears every mark.
    watch ({ "local/lib/select" }, [this] { selectModeChanged(); });
    // Imports, refreshes and other pages change the slot records: the list shows them.
    watch ({ "/-libs" }, [this] { list.repaint(); });
    if (family.kind == LibraryEffectsKind)
    {
        // The active effect's caption, tile and grey rows depend on actfx and on every unit's
        // type, so any of them changing repaints the page.
        std::vector<ParamLocator> places { "local/lib/actfx" };
        for (auto* unit : console().fxUnits)
            if (unit != nullptr)
                places.emplace_back (static_cast<Cnode*> (unit->type));
        watch (places, [this] { repaint(); });
    }
    // selectedRow starts at 0, so the first slot is selected.
    list.selectRow (selectedRow);
}

// Detaches the page as the list's model before the page's members are destroyed.
LibraryPage::~LibraryPage() { list.setModel (nullptr); }

// Null when the console has no libraries.
Clibpreset* LibraryPage::slot (int row) const
{
    return console().libs != nullptr ? console().libs->slot (family.kind, row) : nullptr;
}

bool LibraryPage::hasData (int row) const
{
    auto* s = slot (row);
    return s != nullptr && s->hasdata->getValue() > 0;
}

juce::String LibraryPage::slotName (int row) const
{
    auto* s = slot (row);
    return s != nullptr ? juce::String (s->name->textCopy()) : juce::String();
}

// Only used effects slots can be unavailable; an effects slot's flags hold the effect type it was
// saved from.
bool LibraryPage::isUnavailable (int row) const
{
    if (family.kind != LibraryEffectsKind || ! hasData (row))
        return false;
    return ! unitOffersEffectType (local().lib->actfx->getValue(), slot (row)->flags->getValue());
}

// ---------------------------------------------------------------------------------------------
// Actions

void LibraryPage::act (void (LibraryPage::*action)())
{
    // Closing first drops a half-typed name, so the action never runs with a rename still pending.
    closeEditor();
    (this->*action)();
    list.repaint();
}

// An empty slot opens the name editor and is saved when the name is committed; a used slot is
// overwritten under its current name.
void LibraryPage::saveClicked()
{
    const int row = selectedRow;
    if (row < 0 || row >= slotCount)
        return;
    if (! hasData (row))
        return showNameEditor (row);
    // With confirm_overwrite on, the overwrite waits for the user's yes.
    if (prefOn (console().prefs->confirm_overwrite))
        return confirmThen (true, { "Overwrite preset: ", message (row, slotName (row)) }, [this, row] { store (row, slotName (row)); });
    // Without the question the click is the user's consent: the slot is overwritten under its
    // name, and the name editor opens on it for a rename, as the question's answer would have
    // let the user keep or change the name. A Save never ends without saving.
    store (row, slotName (row));
    showNameEditor (row);
}

void LibraryPage::loadClicked()
{
    const int row = selectedRow;
    if (! hasData (row))
        return;
    // The question is asked only when confirm_sceneload is on.
    confirmThen (prefOn (console().prefs->confirm_sceneload), { family.loadTitle, message (row, slotName (row)) },
                 [this, row] { recallSlot (row); });
}

void LibraryPage::deleteClicked()
{
    // Marked rows take precedence over the selected row.
    if (std::any_of (marks.begin(), marks.end(), [] (char m) { return m != 0; }))
    {
        // The lambda keeps its own copy of the marks, so the rows deleted are the ones marked when
        // the question was asked; each deleted row's mark is then cleared.
        confirmThen (true, { "Delete selected presets?", "" }, [this, rows = marks] {
            for (int r = 0; r < slotCount; ++r)
                if (rows[(size_t) r] != 0)
                {
                    if (auto slots = actions().librarySlots())
                        slots->remove (family.kind, r);
                    marks[(size_t) r] = 0;
                }
            list.repaint();
        });
        return;
    }
    const int row = selectedRow;
    if (hasData (row))
        confirmThen (prefOn (console().prefs->confirm_overwrite), { "Delete preset? ", message (row, slotName (row)) }, [this, row] {
            if (auto slots = actions().librarySlots())
                slots->remove (family.kind, row);
            list.repaint();
        });
}

void LibraryPage::importClicked()
{
    if (auto slots = actions().librarySlots())
        slots->importFiles (family.kind, selectedRow);
}

void LibraryPage::exportSelection()
{
    auto slots = actions().librarySlots();
    if (! slots.has_value())
        return;
    // Marked rows are exported together; otherwise only a used selected row is saved under its
    // name.
    if (std::any_of (marks.begin(), marks.end(), [] (char m) { return m != 0; }))
        return slots->exportMarked (family.kind, marks.data());
    if (hasData (selectedRow))
        slots->saveAs (family.kind, selectedRow, slotName (selectedRow).toRawUTF8());
}

void LibraryPage::store (int row, const juce::String& name)
{
    // content sets the flags: section flags for channels, the effect type for effects, 0 for
    // routing.
    int flags = 0;
    auto text = family.content (getContext(), flags);
    // Empty text, meaning nothing to store or too large to fit, writes nothing, but the list is
    // still repainted.
    if (auto slots = actions().librarySlots(); slots.has_value() && ! text.empty())
        slots->write (family.kind, row, (int) text.size(), text.data(), name.toRawUTF8(), flags);
    list.repaint();
}

void LibraryPage::recallSlot (int row)
{
    std::string text;
    auto slots = actions().librarySlots();
    // The read is capped at the family's readLimit; an empty slot, a missing service or a failed
    // read returns without a message.
    if (! hasData (row) || ! slots.has_value() || ! slots->read (family.kind, row, text, family.readLimit))
        return;
    // Only the effects recall can return false: there is no unit, or the text does not suit the
    // unit's type.
    if (! family.recall (getContext(), text))
        showInfoBox ("Sorry, wrong effect type!", "");
}

// ---------------------------------------------------------------------------------------------
// The name editor

void LibraryPage::showNameEditor (int row)
{
    if (row < 0 || row >= slotCount)
        return;
    auto* name = family.nameParam (getContext());
    editRow = row;
    // A used slot is renamed from its name; an empty one takes a name and is saved under it.
    saveTarget = hasData (row) ? -1 : row;
    nameBefore = saveTarget < 0 ? slotName (row) : juce::String();
    // The family's name parameter is seeded with the old name, or cleared for an empty slot, and
    // the editor edits that parameter.
    setParamText (name, nameBefore);
    bindControl (nameEditor, name);
    // The cell's position is relative to the list; it is moved into page coordinates because the
    // editor is the page's child.
    const auto cell = list.getCellPosition (nameColumn, row, true).translated (list.getX(), list.getY());
    nameEditor.setBounds (cell);
    nameEditor.setVisible (true);
    nameEditor.toFront (false);
    WindowKeys::giveKeysTo (nameEditor);
}

void LibraryPage::nameCommitted()
{
    const int row = editRow;
    auto* param = family.nameParam (getContext());
    const juce::String name (param->textCopy());
    // Closes without asking when no row is open, the name is empty, or a rename keeps the old name
    // or its slot has become empty.
    if (row < 0 || name.isEmpty() || (saveTarget < 0 && (name == nameBefore || ! hasData (row))))
        return closeEditor();

    // For an empty slot the user is asked before saving; a no closes the editor.
    if (saveTarget >= 0)
        return confirmThen (true, { "Save preset?", message (row, name) }, [this, row, name] { store (row, name); },
                            [this] { closeEditor(); });
    confirmThen (true, { "Rename preset?", message (row, name) }, [this, row, name] {
        if (auto slots = actions().librarySlots())
            slots->rename (family.kind, row, name);
        list.repaint();
    }, [this] { closeEditor(); });
}

void LibraryPage::closeEditor()
{
    nameEditor.setVisible (false);
    editRow = -1;
    saveTarget = -1;
    // A name half typed is dropped.
    auto* name = family.nameParam (getContext());
    // The parameter is reset only when it holds text.
    if (! name->textCopy().empty())
        name->parseText ("", 0);
    bindControl (nameEditor, nullptr);
}

// ---------------------------------------------------------------------------------------------
// The list

void LibraryPage::selectModeChanged()
{
    if (! prefOn (local().lib->select))
        marks.fill (0);
    list.repaint();
}

void LibraryPage::userSelects (int row)
{
    if (row < 0 || row >= slotCount)
        return;
    selectedRow = row;
    // The flag makes the selectedRowsChanged callback that selectRow triggers return at once,
    // leaving selectedRow as set here.
    const juce::ScopedValueSetter<bool> quiet (selectingQuietly, true);
    if (list.getSelectedRow() != row)
        list.selectRow (row);
}

void LibraryPage::toggleMark (int row)
{
    if (row < 0 || row >= slotCount || ! hasData (row))
        return;
    // Only used slots can be marked; a second toggle unmarks.
    marks[(size_t) row] = marks[(size_t) row] != 0 ? 0 : 1;
    list.repaint();
}

void LibraryPage::selectedRowsChanged (int lastRow)
{
    if (selectingQuietly)
        return;
    // Selections made in the list itself, by click or key, update the page's selected row.
    selectedRow = lastRow;
}

void LibraryPage::cellClicked (int row, int column, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return closeEditor();
    // With Ctrl held or select mode on, a click re-selects the previous row, undoing the list's
    // own selection of the clicked row, and toggles the clicked row's mark.
    if (e.mods.isCtrlDown() || prefOn (local().lib->select))
    {
        // Marking leaves the selection where it was.
        userSelects (selectedRow);
        toggleMark (row);
        return closeEditor();
    }
    userSelects (row);
    // A right-click on Pos marks the row; on Name it opens the name editor there.
    if (e.mods.isPopupMenu() && column == posColumn)
        return toggleMark (row);
    if (e.mods.isPopupMenu() && column == nameColumn)
    {
        closeEditor();
        return showNameEditor (row);
    }
    closeEditor();
}

void LibraryPage::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    userSelects (row);
    // A double-click recalls without any confirmation.
    recallSlot (row);
    closeEditor();
}

// ---------------------------------------------------------------------------------------------
// Painting

void LibraryPage::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    paintShowRow (g, width, height, selected, { false, isMarked (row) });
}

void LibraryPage::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    if (row < 0 || row >= slotCount)
        return;
    const RowMarks rowMarks { false, isMarked (row) };
    // A preset the active effect unit cannot take is drawn grey through every column.
    const bool grey = isUnavailable (row);
    // Normal cells use the shared show-list look; grey cells draw their own text at 14 points,
    // inset 2 pixels, then the same cell lines.
    auto cell = [&] (const juce::String& text, juce::Justification justification) {
        if (! grey)
            return paintShowCell (g, text, width, height, selected, rowMarks, justification);
        g.setColour (juce::Colour (unavailableText));
        g.setFont (uiFont (14.0f));
        g.drawText (text, 2, 0, width - 4, height, justification, true);
        paintShowCellLines (g, width, height);
    };

    if (column == posColumn)
        return cell (slotNumberText (row), juce::Justification::centred);
    if (column == nameColumn)
        return cell (slotName (row), juce::Justification::centredLeft);
    // Any other column is left blank, so the routing list has no third-column painting.
    if (column != thirdColumn)
        return;
    if (family.kind == LibraryEffectsKind)
    {
        // An effects slot shows the name of the type held in its flags; an empty slot or invalid
        // type shows an empty cell.
        const int type = hasData (row) ? slot (row)->flags->getValue() : -1;
        return cell (fxIsValidType (type) ? juce::String (FxLongNames[type]) : juce::String(), juce::Justification::centred);
    }
    paintFlags (g, row);
    paintShowCellLines (g, width, height);
}

void LibraryPage::paintFlags (juce::Graphics& g, int row)
{
    if (! hasData (row))
        return;
    // Bit i marks section i as lit, and bit i + SectionPresentShift as present. For example, bits
    // 2 and 2 + SectionPresentShift draw sectionIcons[5] at x 78.
    const int flags = slot (row)->flags->getValue();
    for (int i = 0; i < 6; ++i)
    {
        const int on = 1 << i;
        if ((flags & (on << SectionPresentShift)) == 0)
            continue;
        const auto& icon = sectionIcons[(size_t) (2 * i + ((flags & on) != 0 ? 1 : 0))];
        const float width = i == eqSection ? 42.0f : 20.0f;
        g.drawImage (icon, juce::Rectangle<float> ((float) sectionIconX[i], 1.0f, width, 18.0f));
    }
}

void LibraryPage::paint (juce::Graphics& g)
{
    // The base page is painted first, and the effects overlay goes on top of it.
    TablePage::paint (g);
    if (family.kind == LibraryEffectsKind)
        paintActiveEffect (g);
}

int LibraryPage::activeEffectType() const
{
    // actfx is clamped into the unit range; a missing unit gives -1.
    const int unit = juce::jlimit (0, Croot::fxUnitCount - 1, local().lib->actfx->getValue());
    return console().fxUnits[unit] != nullptr ? console().fxUnits[unit]->currentType() : -1;
}

void LibraryPage::paintActiveEffect (juce::Graphics& g)
{
    const int type = activeEffectType();
    if (! fxIsValidType (type))
        return;
    const auto effectTileArea = rowBounds ("activeEffectTile");
    // The rack picture stacks one tile per catalogue type; at 240 x 4087 it is decoded when the
    // page first shows it, not while the program starts with the page hidden.
    if (! effectRack.isValid())
        effectRack = getBuiltinImage (ImageNames::effectRack);
    // The tile is drawn only when the image is tall enough: type 3 needs a height of at least 268
    // and reads from y 201, scaled into the activeEffectTile area.
    if (effectRack.isValid() && effectRack.getHeight() >= rackTileHeight * (type + 1))
        g.drawImage (effectRack, effectTileArea.getX(), effectTileArea.getY(), effectTileArea.getWidth(), effectTileArea.getHeight(),
                     0, rackTileHeight * type, rackTileWidth, rackTileHeight);
}
