/*
 * Shows the console show's cue list beside editors for the selected cue's MIDI event, and sends
 * user edits of those fields to the console at once. The table model methods fill the list from
 * the show file's cues. Clicks and key moves go through selectCue, which records the row, writes
 * it to the local midicontrol position and rebinds the editors with setTarget. selectQuietly only
 * moves the list's highlight, flagged so that selectedRowsChanged ignores it. Watches redraw the
 * list when cues change, re-show the editors when the mode changes and track the console's current
 * cue.
 */
#include "show/ScenesMidi.h"

#include "controls/buttons/rButton.h"
#include "controls/text/xTextbox.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "show/CueListOps.h"
#include "show/ShowListLook.h"

namespace
{
using K = ControlKind;

constexpr int indexColumn = 1, nameColumn = 2, modeColumn = 3;
// Values of miditype as the code uses them: any mode but 0 uses channel and number; 2 and 3 also
// use the value field.
constexpr int modeOff = 0, modeControl = 2, modeNote = 3;
constexpr int cuesMode = 0; // the console steps its cues ("/-prefs/show_control")

const char* const modeItems[] = { "Off", "Program Chan", "Control Chan", "Note" };
// Short names for the list's mode column, indexed by miditype.
const char* const modeNames[] = { "Off", "Prog", "Cntr", "Note" };

constexpr RowLook fill { .colour = showLook::panel };
constexpr RowLook heading { .fontSize = 15.0f };
constexpr RowLook modes { .colour = showLook::text, .items = modeItems, .spacing = 20, .vertical = true };

// clang-format off
const ControlRow midiRows[] = {
    // kind         id              text                                             bounds                   parameter of the cue
    { K::panel,     nullptr,        nullptr,                                         { 406, 34, 380, 140 },   {}, fill },
    { K::component, "list",         nullptr,                                         { 10, 34, 380, 460 } },
    { K::caption,   nullptr,        "Cue List",                                      { 160, 6, 100, 20 },     {}, heading },
    { K::caption,   nullptr,        "MIDI Commands sent from mixer upon Cue recall", { 420, 6, 340, 20 },     {}, heading },
    { K::caption,   nullptr,        "Selected MIDI Event",                           { 420, 40, 260, 20 },    {}, heading },
    { K::caption,   nullptr,        "Midi Mode",                                     { 420, 64, 60, 20 } },
    { K::caption,   "channelLabel", "Channel",                                       { 550, 64, 60, 20 } },
    { K::caption,   "numberLabel",  "Number",                                        { 630, 64, 60, 20 } },
    { K::caption,   "valueLabel",   "Value",                                         { 710, 64, 60, 20 } },
    { K::caption,   "velocityLabel", "Velocity",                                     { 710, 64, 60, 20 } },
    { K::radio,     "mode",         nullptr,                                         { 420, 85, 140, 104 },   "miditype", modes },
    { K::valueText, "channel",      nullptr,                                         { 550, 85, 50, 20 },     "midichan" },
    { K::valueText, "number",       nullptr,                                         { 630, 85, 50, 20 },     "midipara1" },
    { K::valueText, "value",        nullptr,                                         { 710, 85, 50, 20 },     "midipara2" },
};

// Column ids match the cases of cellText.
const ListColumn columns[] = { { indexColumn, "Index", 80 }, { nameColumn, "Cue Name", 200 }, { modeColumn, "Midi Mode", 80 } };
// clang-format on

} // namespace

std::span<const ControlRow> ScenesMidi::rows() { return midiRows; }

juce::String ScenesMidi::indexText (int number) { return cuelist::indexText (number, 1); }

// The constructor's last steps run in order: followCurrent finds the current cue before the first
// paint, then the list and the editors are set to cue 0.
ScenesMidi::ScenesMidi (const PageContext& context) : TablePage (context, midiRows)
{
    setUpShowList (list, columns);
    placeComponent ("list", list);

    // A mode click hands the bound miditype parameter to fieldEdited, which always sends it.
    getModeButtons().setClickCallback ([this] (int) { fieldEdited (getModeButtons().getParam()); });
    for (const auto* id : { "channel", "number", "value" })
    {
        auto& box = getBox (id);
        box.setJustification (juce::Justification::centred);
        // Each box sends the parameter it is bound to when its edit is committed.
        box.onCommit = [this, &box] { fieldEdited (box.getBinding().getParam()); };
    }

    watch ({ "miditype" }, [this] { showMode(); });
    watch ({ "/-show/showfile/cue" }, [this] { list.repaint(); });
    watch ({ static_cast<Cnode*> (console().mixerShow->current) }, [this] { followCurrent(); });

    followCurrent();
    selectQuietly (selectedCue);
    setTarget ({ cue (selectedCue), selectedCue });
}

// The list, destroyed after this body, must no longer call back into this page.
ScenesMidi::~ScenesMidi() { list.setModel (nullptr); }

rButton& ScenesMidi::getModeButtons() const { return *get<rButton> ("mode"); }

xTextbox& ScenesMidi::getBox (std::string_view id) const { return *get<xTextbox> (id); }

Ccueentry* ScenesMidi::cue (int row) const
{
    auto* show = console().mixerShow->showfile;
    // Rows outside 0..cueCount-1 give null.
    return row >= 0 && row < Cshowfile::cueCount ? show->cues[row] : nullptr;
}

// True only for an existing cue with a nonzero number; an empty cue's number is 0.
bool ScenesMidi::hasNumber (int row) const { return valueOr (cue (row) != nullptr ? cue (row)->numb : nullptr) != 0; }

void ScenesMidi::selectCue (int row)
{
    selectedCue = row;
    // Keeps the local midicontrol position equal to the selected row.
    local().scenes->midicontrol->pos->setValue (row);
    selectQuietly (row);
    setTarget ({ cue (row), row });
}

void ScenesMidi::selectQuietly (int row)
{
    // The setter restores the flag on leaving, so only selectRow calls made here are ignored by
    // selectedRowsChanged.
    const juce::ScopedValueSetter<bool> quiet (selectingQuietly, true);
    if (list.getSelectedRow() != row)
        list.selectRow (row);
    list.repaint();
}

void ScenesMidi::showMode()
{
    // The editors and their captions the selected cue's mode uses.
    const int mode = valueOr (cue (selectedCue)->miditype);
    for (const auto* id : { "channel", "number", "channelLabel", "numberLabel" })
        setRowShown (id, mode != modeOff);
    // Modes 2 and 3 both show the value box; "Value" and "Velocity" share one place and only one
    // of them is shown.
    setRowShown ("value", mode >= modeControl);
    setRowShown ("valueLabel", mode == modeControl);
    setRowShown ("velocityLabel", mode == modeNote);
    repaint();
}

void ScenesMidi::followCurrent()
{
    // While the console steps its scenes or snippets, its current position is not a cue.
    if (valueOr (console().prefs != nullptr ? console().prefs->show_control : nullptr) == cuesMode)
        currentCue = valueOr (console().mixerShow->current, -1);
    list.repaint();
}

void ScenesMidi::fieldEdited (Cparam* field)
{
    auto* c = cue (selectedCue);
    if (c == nullptr || field == nullptr)
        return;
    const int mode = valueOr (c->miditype);
    // A field is sent only when the cue's mode uses it: with mode 1, an edit of midipara2 stays in
    // the editor; miditype is always sent.
    const bool used = field == c->miditype || ((field == c->midichan || field == c->midipara1) && mode != modeOff)
                      || (field == c->midipara2 && mode >= modeControl);
    if (used)
        actions().sendNodeNow (*field);
}

juce::String ScenesMidi::cellText (int row, int column) const
{
    auto* c = cue (row);
    if (c == nullptr)
        return {};
    switch (column)
    {
        case indexColumn: return indexText (valueOr (c->numb));
        case nameColumn: return c->name->textCopy();
        case modeColumn:
        {
            const int mode = valueOr (c->miditype);
            // Empty cues and out-of-range modes leave the mode cell blank.
            return hasNumber (row) && mode >= 0 && mode < (int) std::size (modeNames) ? modeNames[mode] : "";
        }
        default: return {};
    }
}

// All cues are listed, empty ones included.
int ScenesMidi::getNumRows() { return Cshowfile::cueCount; }

void ScenesMidi::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    // The console's current cue is painted highlighted.
    paintShowRow (g, width, height, selected, { row == currentCue, false });
}

void ScenesMidi::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    paintShowCell (g, cellText (row, column), width, height, selected, { row == currentCue, false },
                   column == modeColumn ? juce::Justification::centred : juce::Justification::centredLeft);
}

void ScenesMidi::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // A drag, or an empty cue, leaves the selection where it was.
    if (e.mouseWasDraggedSinceMouseDown() || ! hasNumber (row))
        return selectQuietly (selectedCue);
    selectCue (row);
}

void ScenesMidi::selectedRowsChanged (int lastRow)
{
    // A click is taken when it ends (cellClicked); the keys move the selection at once.
    if (selectingQuietly || lastRow < 0 || juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        return;
    if (hasNumber (lastRow))
        selectCue (lastRow);
    else
        selectQuietly (selectedCue);
}
