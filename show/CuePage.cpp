/*
 * Runs the cue list page for either the editor's show or the mixer's show through `way`, which
 * holds that show and applies each change. Picture buttons reach act, and table clicks and key
 * moves reach the cell and selection handlers. Each change is planned with the cuelist functions
 * on way->cueNumbers(), confirmed through questions whose answers arrive later, and then applied
 * by way. After that, followCurrent keeps the current cue on the same cue and selectAfterEdit
 * moves the selection. The selection lives in the pos parameter of the pageSet cuecontrol state
 * and the number selector's level in its numbidx. Watchers refresh the table, safes and selector
 * when the show, that position or the undo point change.
 */
#include "show/CuePage.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/text/TextFocusRelease.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "show/CuePageTables.h"
#include "show/EntryPage.h"
#include "show/EntryPageTables.h"
#include "show/ShowListLook.h"
#include "store/ConsoleShowCommands.h"
#include "store/ShowExport.h"

namespace
{
using namespace cuelist;

// Column ids that paintCell, openEditor and cellClicked switch on; safeCount is the number of
// scene safe toggles getSafeToggle serves.
constexpr int indexColumn = 1;
constexpr int nameColumn = 2;
constexpr int skipColumn = 3;
constexpr int sceneColumn = 4;
constexpr int snippetColumn = 5;
constexpr int safeCount = 8;

// The picture buttons' rows and the action each one's click runs.
constexpr std::pair<const char*, CueAction> buttonActions[] = {
    { "load", CueAction::load },       { "insert", CueAction::insert },       { "copy", CueAction::copy },
    { "undo", CueAction::undo },       { "add", CueAction::add },             { "delete", CueAction::remove },
    { "number", CueAction::number },   { "name", CueAction::name },           { "skip", CueAction::skip },
    { "scene", CueAction::scene },     { "snippet", CueAction::snippet },     { "import", CueAction::importShow },
    { "export", CueAction::exportShow },
};

// Gives a combo the show list's panel colours, with the palette's button text colour for its text
// and arrow.
void styleCombo (juce::ComboBox& combo)
{
    combo.setColour (juce::ComboBox::backgroundColourId, juce::Colour (showLook::panel));
    combo.setColour (juce::ComboBox::outlineColourId, juce::Colour (showLook::editorOutline));
    combo.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::buttonText));
    combo.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::buttonText));
}
} // namespace

// pageSet picks the cuecontrol state, 0 for the editor's show and 1 for the mixer's, so each page
// keeps its own position, go request and level.
CuePage::CuePage (const PageContext& pageContext, bool mixer)
    : TablePage (pageContext, cuePageRows()), way (ShowWay::make (pageContext, mixer)), pageSet (mixer ? 1 : 0)
{
    // The mixer page shows copy instead of insert, import and export, and only its own show row.
    setRowShown ("editShow", ! mixer);
    setRowShown ("mixerShow", mixer);
    for (const char* id : { "insert", "import", "export" })
        setRowShown (id, ! mixer);
    setRowShown ("copy", mixer);
    // The action is copied into each lambda, so each button runs its own action.
    for (const auto& [id, action] : buttonActions)
        onAction (id, [this, action = action] { act (action); });

    setUpShowList (list, cueListColumns());
    placeComponent ("list", list);

    buildEditors();
    // They only show the safes of the scene the selected cue recalls (bindSafes).
    for (const char* id : sceneSafeIds)
        get<MaskBitTick> (id)->setInterceptsMouseClicks (false, false);

    auto& state = *local().scenes->cuecontrol[pageSet];
    // Show content, the show_control prefs and network status all rebind the safes and redraw the
    // table, because any of them may change the effective show mode and so the marked current cue.
    watch ({ &way->getShow(), "/-prefs/show_control", "local/setup/network/status" }, [this] { showChanged(); });
    watch ({ static_cast<Cnode*> (console().guiprefs->show_control[0]) }, [this] { showChanged(); });
    // The console reported its list: a renumbered cue's old slot may now go; the number
    // selector's level follows the selected cue.
    writeOnChange ({ &way->getShow() }, [this] {
        way->cuesChanged();
        showOwnNumbers();
    });
    writeOnChange ({ static_cast<Cnode*> (state.pos) }, [this] { positionChanged(); });
    // The go parameter, which the load button and a double click set, runs goRequested, which
    // decides whether to ask before loading.
    onRequest (ParamLocator (state.go), [this] { goRequested(); });
    // The undo button is lit while the undo point is above 0.
    watch ({ static_cast<Cnode*> (local().undopoint) }, [this] {
        if (auto* undo = get<iButton> ("undo"))
            undo->setToggleState (valueOr (local().undopoint) > 0, juce::dontSendNotification);
    });

    // Cues behind an empty slot stay as they are: building the page deletes nothing.
    positionChanged();
    showChanged();
    if (auto* undo = get<iButton> ("undo"))
        undo->setToggleState (valueOr (local().undopoint) > 0, juce::dontSendNotification);
}

CuePage::~CuePage()
{
    // Detaches the list from its model before the page's members are destroyed.
    list.setModel (nullptr);
}

void CuePage::buildEditors()
{
    for (auto* combo : { &sceneCombo, &snippetCombo, &numberCombo })
    {
        styleCombo (*combo);
        combo->addListener (this);
        addChildComponent (*combo);
    }
    // The scene and snippet combos are filled here and again on each opening in openEditor.
    fillEntryItems (sceneCombo, true);
    fillEntryItems (snippetCombo, false);
    // Editable, so a number typed into the selector reaches comboBoxChanged with no item selected.
    numberCombo.setEditableText (true);
    showChoices();

    styleNameEditor (nameEditor, ConsoleEntryNameLength);
    nameEditor.hideOnExit = true;
    // The rename goes to the row selected at commit time; binding nullptr leaves the editor
    // unbound until openEditor binds the cue's name.
    nameEditor.onCommit = [this] { way->cueRenamed (selectedRow); };
    bindControl (nameEditor, nullptr);
    addChildComponent (nameEditor);

    auto& showName = getShowNameBox();
    styleNameEditor (showName, 31);
    chooseParam ("showName", [this] (const PageTarget&) { return way->entries().show->name; });
    showName.onCommit = [this] { way->fieldEdited (*way->entries().show->name); };
}

MaskBitTick* CuePage::getSafeToggle (int i) const
{
    // Null outside 0..safeCount-1.
    return i >= 0 && i < safeCount ? get<MaskBitTick> (sceneSafeIds[i]) : nullptr;
}

xTextbox& CuePage::getShowNameBox() const { return *get<xTextbox> ("showName"); }

int CuePage::numberOf (int row) const
{
    auto* cue = way->cue (row);
    // Gives 0, the empty number, when the row holds no cue.
    return cue != nullptr ? cue->numb->getValue() : 0;
}

juce::String CuePage::cueText (int row) const
{
    auto* cue = way->cue (row);
    return cue != nullptr ? "#" + numberText (cue->numb->getValue()) + ": " + juce::String (cue->name->textCopy()) : juce::String();
}

int CuePage::levelParam() const
{
    // The stored level is clamped to 0..2 so it can index the Choices arrays.
    return juce::jlimit (0, 2, valueOr (local().scenes->cuecontrol[pageSet]->numbidx));
}

void CuePage::setLevelParam (int level)
{
    local().scenes->cuecontrol[pageSet]->numbidx->setValue (juce::jlimit (0, 2, level));
}

// ---------------------------------------------------------------------------------------------
// Records

void CuePage::showChanged()
{
    const int mode = effectiveShowMode (getContext(), way->isMixer());
    // A current cue is marked only in show mode 0; otherwise -1 means none, which also makes
    // followCurrent do nothing.
    currentCue = mode == 0 ? valueOr (way->getShow().current, -1) : -1;
    bindSafes();
    list.updateContent();
    list.repaint();
}

void CuePage::positionChanged()
{
    // Clamped into 0..maxCues-1, so selectedRow always names a slot, possibly an empty one past
    // the last cue.
    selectedRow = juce::jlimit (0, maxCues - 1, valueOr (local().scenes->cuecontrol[pageSet]->pos));
    selectQuietly (selectedRow);
    showOwnNumbers();
}

void CuePage::showOwnNumbers()
{
    // The number selector offers the numbers around the selected cue's own, at its level, as
    // a click on the cue sets them: also when the selection moved by itself (the stepping
    // keys) or the cue arrived or changed after the page was built, so the selector never
    // shows one list and renumbers from another, and Add takes the selected cue's level. While
    // the user has it open (a new cue's numbers), it stays as it is.
    if (numberCombo.isVisible())
        return;
    int level = 0;
    const auto own = ownNumbers (numberOf (selectedRow), level);
    // The combo is rebuilt only when the numbers change, since showChoices clears and refills it.
    if (own.numbers != choices.numbers || own.taken != choices.taken)
    {
        choices = own;
        showChoices();
    }
    // numbidx follows the selected cue's own level so that Add and the selector agree; the
    // selected item changes without notification.
    if (level != levelParam())
    {
        setLevelParam (level);
        numberCombo.setSelectedItemIndex (level, juce::dontSendNotification);
    }
}

void CuePage::goRequested()
{
    const int row = selectedRow;
    auto* cue = way->cue (row);
    // Nothing loads for an empty or unnumbered slot.
    if (cue == nullptr || ! way->hasNumber (row))
        return;
    // Without the confirm pref, or while the console's gocue action holds a cue (>= 0), the cue
    // loads at once.
    if (! isOn (console().prefs->confirm_sceneload) || valueOr (console().action->gocue, -1) >= 0)
        return loadCue (row);
    // A cue with neither a scene nor a snippet (both below 0) only gets an info box and is not
    // loaded.
    if (cue->scene->getValue() < 0 && cue->bit->getValue() < 0)
        return showInfoBox ("Load empty Cue?", " ");
    confirmThen (true, { "Load Cue (scene and snippet)?", "#" + numberText (cue->numb->getValue()) + ": " + juce::String (cue->name->textCopy()) },
                 [this, row] { loadCue (row); });
}

// ---------------------------------------------------------------------------------------------
// Actions

void CuePage::act (CueAction action)
{
    const int row = selectedRow;
    // A selection outside the slots does nothing.
    if (row < 0 || row >= maxCues)
        return;
    const auto numbers = way->cueNumbers();
    const int count = (int) numbers.size();
    const bool numbered = way->hasNumber (row);

    switch (action)
    {
        case CueAction::load:
            closeEditors();
            local().scenes->cuecontrol[pageSet]->go->setValue (1);
            return;
        case CueAction::add:
            // Add needs the selection on a cue, or an empty list. The new cue goes after the row,
            // or for an empty list first, with choices 1.0.0, 0.1.0 and 0.0.1 from nextNumbers at
            // -1.
            if (row < count || count == 0)
            {
                choices = nextNumbers (numbers, count == 0 ? -1 : row);
                addCue (count == 0 ? 0 : row + 1, false);
            }
            return;
        case CueAction::remove:
            closeEditors();
            if (numbered)
                confirmThen (isOn (console().prefs->confirm_overwrite), { "Delete Cue? ", cueText (row) },
                             [this, row] { deleteCue (row); });
            return;
        case CueAction::insert:
            closeEditors();
            if (numbered)
            {
                int level = 0;
                // Insert gives the new cue the row's own number at its own level, so planInsert
                // finds the clash at row and renumbers from there.
                choices = ownNumbers (numberOf (row), level);
                setLevelParam (level);
                insertAt (row);
            }
            return;
        case CueAction::copy:
            closeEditors();
            // Copy also needs room for one more cue.
            if (row < count && count < maxCues && numbered)
            {
                choices = nextNumbers (numbers, row);
                addCue (row + 1, true);
            }
            return;
        case CueAction::number: return toggleEditor (numberCombo, indexColumn);
        case CueAction::name: return toggleEditor (nameEditor, nameColumn);
        case CueAction::scene: return toggleEditor (sceneCombo, sceneColumn);
        case CueAction::snippet: return toggleEditor (snippetCombo, snippetColumn);
        case CueAction::skip:
            closeEditors();
            if (numbered)
                toggleSkip (row);
            return;
        case CueAction::undo:
            closeEditors();
            actions().stepShow (ShowStepRestore);
            return;
        case CueAction::importShow:
            closeEditors();
            if (auto* store = actions().showFileStore())
                importShowDialog (*store, console(), &local());
            return;
        case CueAction::exportShow:
            closeEditors();
            if (auto* shows = actions().getShowManager())
                exportShowDialog (*shows, console());
            return;
    }
}

void CuePage::loadCue (int row)
{
    // selectedRow is set even when nothing loads.
    selectedRow = row;
    if (! way->hasNumber (row))
        return;
    way->loadCue (row);
    if (effectiveShowMode (getContext(), way->isMixer()) != 0)
        return;
    // Only in show mode 0 is the loaded row recorded as current, and only then can scene_advance
    // step to the next cue.
    way->getShow().current->setValue (row);
    if (isOn (console().prefs->scene_advance))
        actions().stepShow (ShowStepNext);
}

void CuePage::addCue (int position, bool copy)
{
    const auto numbers = way->cueNumbers();
    // add may take a finer level than levelParam when the coarser numbers are taken.
    const auto added = add (numbers, position, choices, levelParam());
    if (! added.added)
    {
        // The mixer page gets no offer to insert.
        if (way->isMixer())
            return;
        // No free number here: the cue may go in with the cues after it renumbered.
        const int row = selectedRow;
        ask ({ "You can't add a Cue here!", "Choose another position or insert here.", { "Insert", "Cancel" } }, [this, row] (int answer) {
            // The answer arrives later, so the row is checked again in case the list changed while
            // the question was open.
            if (answer != 0 || ! way->hasNumber (row))
                return;
            int level = 0;
            choices = ownNumbers (numberOf (row), level);
            setLevelParam (level);
            insertAt (row);
        });
        return;
    }

    // Stores the level actually used so the selector shows it.
    setLevelParam (added.level);
    way->addCue (numbers, added, position, copy);
    if (! way->isMixer())
        followCurrent (added.list);
    selectAfterEdit (added.selected);
    showChoices();
    // Opens the number selector over the new cue with the choices it was numbered from, so another
    // level can be picked or a number typed; showOwnNumbers leaves the selector alone while it is
    // open.
    openEditor (indexColumn);
}

void CuePage::insertAt (int row)
{
    const auto numbers = way->cueNumbers();
    // The new cue's number is the current choice at the stored level.
    const int number = choices.numbers[(size_t) levelParam()];
    const auto plan = planInsert (numbers, row, number);
    if (! plan.possible)
        return;

    // A plain insert, or a run of one cue, goes ahead with only the drop questions.
    if (plan.plain || plan.moved <= 1)
        return askDrops (plan, [this, plan] { applyInsert (plan); });

    // last is the old number of the run's last cue, shown as the end of the range.
    const int last = numbers[(size_t) plan.runLast];
    if (plan.level == sub)
    {
        confirmThen (true, { "Increment Cue numbers?", "From #" + numberText (number) + " to #" + numberText (last) },
                     [this, plan] { askDrops (plan, [this, plan] { applyInsert (plan); }); });
        return;
    }
    // Inserting 2.0.0 with a run ending at old 3.0.0 reads "#2.x.x ... #3.x.x"; at minor level,
    // 1.2.0 up to 1.4.0 reads "#1.2.x ... #1.4.x".
    const auto run = plan.level == major
                         ? "#" + juce::String (number / 100) + ".x.x ... #" + juce::String (last / 100) + ".x.x"
                         : "#" + juce::String (number / 100) + "." + juce::String (number % 100 / 10) + ".x ... #" + juce::String (last / 100) + "."
                               + juce::String (last % 100 / 10) + ".x";
    // Answer 1 adds a cue after the row with the next numbers instead of renumbering; any other
    // answer than 0 or 1 does nothing.
    ask ({ "Increment Cue numbers or add sub cue?", run, { "Increment", "Add Cue", "Cancel" } }, [this, plan, row] (int answer) {
        if (answer == 0)
            return askDrops (plan, [this, plan] { applyInsert (plan); });
        if (answer == 1)
        {
            choices = nextNumbers (way->cueNumbers(), row);
            addCue (row + 1, false);
        }
    });
}

void CuePage::askDrops (const InsertPlan& plan, std::function<void()> then)
{
    // The questions chain through confirmThen: first the family drop, then the cue past 500, then
    // `then`. plan and then are copied because the answers arrive later.
    auto askLast = [this, plan, then] {
        if (plan.droppedLast < 0)
            return then();
        confirmThen (true, { "Delete last Cue? ", cueText (plan.droppedLast), { "Delete", "Cancel" } }, then);
    };
    if (plan.dropped.empty())
        return askLast();

    const int first = plan.dropped.front();
    const int number = numberOf (first);
    const auto name = juce::String (way->cue (first)->name->textCopy());
    Question question { "Delete Cue? ", "#" + numberText (number) + ": " + name, { "Delete", "Cancel" } };
    // At minor level the dropped cue is named by its x.9 prefix, and several drops name the whole
    // family.
    if (plan.level == minor)
        question.message = "#" + juce::String (number / 100) + ".9: " + name;
    if (plan.dropped.size() > 1)
    {
        question.title = "Delete Cue and all Sub-Cues?";
        question.message = plan.level == minor ? "#" + juce::String (number / 100) + ".9: " + name + " and #" + juce::String (number / 100) + ".9.x"
                                               : "#" + juce::String (number / 100) + ": " + name + " and #" + juce::String (number / 100) + ".x";
    }
    confirmThen (true, question, askLast);
}

void CuePage::applyInsert (const InsertPlan& plan)
{
    // The numbers are read again because the plan was made before the questions; way gets the list
    // as it stands now together with the plan.
    way->insertCue (way->cueNumbers(), plan);
    followCurrent (plan.list);
    selectAfterEdit (plan.selected);
}

void CuePage::renumberTo (int number)
{
    const int row = selectedRow;
    const auto numbers = way->cueNumbers();
    const auto result = renumber (numbers, row, number);
    if (result.unchanged)
        return;

    // result is copied because apply may run only after the question.
    auto apply = [this, row, number, result] {
        way->renumberCue (way->cueNumbers(), row, number, result);
        if (! way->isMixer())
            followCurrent (result.list);
        selectAfterEdit (result.selected);
    };
    if (result.replaces < 0)
        return apply();
    const int replaced = result.replaces;
    ask ({ "Overwrite existing Cue? ", "#" + numberText (number) + ": " + juce::String (way->cue (replaced)->name->textCopy()), { "Overwrite", "Cancel" } },
         [this, apply, replaced] (int answer) {
             if (answer == 0)
                 return apply();
             selectAfterEdit (replaced); // the selection stays on the cue that has the number
         });
}

void CuePage::deleteCue (int row)
{
    const auto numbers = way->cueNumbers();
    if (row < 0 || row >= (int) numbers.size())
        return;
    way->deleteCue (numbers, row);
    if (way->isMixer())
    {
        // On the mixer page only the local marker changes: a current cue at or after the deleted
        // row is cleared.
        if (row <= currentCue)
            currentCue = -1;
    }
    else
    {
        // followCurrent gets -1 from indexAfter when the current cue itself was deleted.
        followCurrent (remove (numbers, row));
    }
    // Selects the cue that took the deleted one's place, or the new last cue: deleting row 4 of 5
    // selects row 3.
    selectAfterEdit (std::min (row, std::max (0, (int) numbers.size() - 2)));
}

void CuePage::toggleSkip (int row)
{
    auto* cue = way->cue (row);
    if (cue == nullptr)
        return;
    cue->skip->toggle();
    way->fieldEdited (*cue->skip);
    list.repaint();
}

void CuePage::followCurrent (const Layout& layout)
{
    // The editor's show keeps its current cue on the same cue wherever the operation moved it.
    if (currentCue < 0)
        return;
    way->getShow().current->setValue (indexAfter (layout, currentCue));
}

void CuePage::selectAfterEdit (int row)
{
    row = juce::jlimit (0, maxCues - 1, row);
    selectedRow = row;
    local().scenes->cuecontrol[pageSet]->pos->setValue (row);
    // selectQuietly keeps the list's selection callback from running userSelects again.
    selectQuietly (row);
    bindSafes();
    list.updateContent();
    list.repaint();
}

// ---------------------------------------------------------------------------------------------
// The in-place editors

void CuePage::fillEntryItems (juce::ComboBox& combo, bool scenes)
{
    combo.clear (juce::dontSendNotification);
    // Item id 1 is none and entry i gets id i + 2, so an item's index is the entry + 1: scene 3
    // sits at index 4 and -1 maps to index 0.
    combo.addItem ("- none -", 1);
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
    {
        auto* name = way->nameOf (scenes ? EntryKind::scene : EntryKind::snippet, i);
        combo.addItem (juce::String (i) + ": " + juce::String (name->textCopy()), i + 2);
    }
}

void CuePage::showChoices()
{
    numberCombo.clear (juce::dontSendNotification);
    for (int level = 0; level < 3; ++level)
        numberCombo.addItem (choices.label (level), level + 1);
    numberCombo.setSelectedItemIndex (levelParam(), juce::dontSendNotification);
}

void CuePage::placeOverCell (juce::Component& editor, int row, int column)
{
    // Only one editor is open at a time.
    closeEditors();
    // Cell bounds are relative to the list, so they are moved by the list's position into page
    // coordinates.
    editor.setBounds (list.getCellPosition (column, row, true).translated (list.getX(), list.getY()));
    editor.setVisible (true);
    editor.toFront (false);
    WindowKeys::giveKeysTo (editor);
}

void CuePage::toggleEditor (juce::Component& editor, int column)
{
    if (editor.isVisible())
        return closeEditors();
    if (way->hasNumber (selectedRow))
        openEditor (column);
}

void CuePage::openEditor (int column)
{
    const int row = selectedRow;
    auto* cue = way->cue (row);
    if (cue == nullptr)
        return;
    switch (column)
    {
        case indexColumn:
            placeOverCell (numberCombo, row, column);
            numberCombo.showPopup();
            return;
        case nameColumn:
            bindControl (nameEditor, cue->name);
            placeOverCell (nameEditor, row, column);
            return;
        case sceneColumn:
        case snippetColumn:
        {
            const bool scenes = column == sceneColumn;
            auto& combo = scenes ? sceneCombo : snippetCombo;
            // Refilled on each opening, so renamed scenes or snippets show their current names.
            fillEntryItems (combo, scenes);
            combo.setSelectedItemIndex ((scenes ? cue->scene : cue->bit)->getValue() + 1, juce::dontSendNotification);
            placeOverCell (combo, row, column);
            combo.showPopup();
            return;
        }
        default: return;
    }
}

void CuePage::closeEditors()
{
    for (auto* combo : { &sceneCombo, &snippetCombo, &numberCombo })
    {
        combo->hidePopup();
        combo->setVisible (false);
    }
    nameEditor.setVisible (false);
    nameEditor.update(); // a half-typed name is dropped
}

void CuePage::comboBoxChanged (juce::ComboBox* combo)
{
    auto* cue = way->cue (selectedRow);
    // The selection may have moved to an empty slot while the combo was open.
    if (cue == nullptr || ! way->hasNumber (selectedRow))
        return closeEditors();

    if (combo == &sceneCombo || combo == &snippetCombo)
    {
        auto* field = combo == &sceneCombo ? cue->scene : cue->bit;
        // The item index minus one is the entry, so "- none -" writes -1.
        field->setValue (combo->getSelectedItemIndex() - 1);
        way->fieldEdited (*field);
        closeEditors();
        list.repaint();
        return;
    }

    // The number selector: a level's choice, or a number typed into it.
    const int index = combo->getSelectedItemIndex();
    std::optional<int> number;
    // Indexes 0..2 are the level items; typed text that matches no item gives -1 and is parsed
    // instead.
    if (index >= 0 && index < 3)
    {
        setLevelParam (index);
        number = choices.numbers[(size_t) index];
    }
    else
    {
        number = parseTypedNumber (combo->getText());
    }
    // Editors close before renumbering, which may ask a question.
    closeEditors();
    if (number.has_value())
        renumberTo (*number);
}

// ---------------------------------------------------------------------------------------------
// The list

void CuePage::selectQuietly (int row)
{
    // selectingQuietly stays true until the scope ends, so a selectedRowsChanged caused by
    // selectRow is ignored.
    const juce::ScopedValueSetter<bool> quiet (selectingQuietly, true);
    if (list.getSelectedRow() != row)
        list.selectRow (row);
    bindSafes();
    list.repaint();
}

void CuePage::bindSafes()
{
    auto* cue = way->cue (selectedRow);
    const int scene = cue != nullptr && way->hasNumber (selectedRow) ? cue->scene->getValue() : -1;
    auto* safes = scene >= 0 && scene < Cshowfile::sceneCount ? way->entries().scenes[scene]->safes : nullptr;
    for (const char* id : sceneSafeIds)
    {
        auto* toggle = get<MaskBitTick> (id);
        bindControl (*toggle, safes);
        if (safes == nullptr)
            toggle->setToggleState (false, juce::dontSendNotification);
    }
}

void CuePage::userSelects (int row)
{
    // Unlike showOwnNumbers, a user's choice always resets the selector to the cue's own numbers
    // and level, even while it is open.
    selectedRow = juce::jlimit (0, maxCues - 1, row);
    local().scenes->cuecontrol[pageSet]->pos->setValue (selectedRow);
    selectQuietly (selectedRow);
    int level = 0;
    choices = ownNumbers (numberOf (selectedRow), level);
    setLevelParam (level);
    showChoices();
}

void CuePage::selectedRowsChanged (int lastRow)
{
    // Mouse changes are left to cellClicked, so only key moves get through here.
    if (selectingQuietly || lastRow < 0 || juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        return;
    closeEditors();
    // Keys move only over the cues; past the last one the selection stays on it.
    const int count = getCueCount();
    // With 3 cues, a key move to row 5 selects row 2.
    userSelects (lastRow < count ? lastRow : std::max (0, count - 1));
}

void CuePage::cellClicked (int row, int column, const juce::MouseEvent& e)
{
    // A click after a drag or on an empty row selects the last cue, or row 0 for an empty list.
    if (e.mouseWasDraggedSinceMouseDown() || ! way->hasNumber (row) || row >= getCueCount())
    {
        closeEditors();
        return userSelects (std::max (0, getCueCount() - 1));
    }
    userSelects (row);
    // A plain click only selects. A ctrl or popup-menu click opens the column's editor, or toggles
    // skip in the skip column.
    if (! (e.mods.isCtrlDown() || e.mods.isPopupMenu()))
        return closeEditors();
    if (column == skipColumn)
    {
        closeEditors();
        return toggleSkip (row);
    }
    openEditor (column);
}

void CuePage::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown() || ! way->hasNumber (row))
        return;
    closeEditors();
    userSelects (row);
    // Loads through the go request, like the load button.
    local().scenes->cuecontrol[pageSet]->go->setValue (1);
}

void CuePage::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    // The current cue's row is marked in the background.
    paintShowRow (g, width, height, selected, { row == currentCue, false });
}

void CuePage::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    auto* cue = way->cue (row);
    if (cue == nullptr)
        return;
    const RowMarks marks { row == currentCue, false };
    auto entryText = [this] (EntryKind kind, int index) {
        if (index < 0 || index >= Cshowfile::sceneCount)
            return juce::String();
        // Scene and snippet cells show a two-digit entry number and its name, as in "03: name"; an
        // entry outside the range shows nothing.
        return juce::String (index).paddedLeft ('0', 2) + ": " + juce::String (way->nameOf (kind, index)->textCopy());
    };
    juce::String text;
    auto justification = juce::Justification::centredLeft;
    switch (column)
    {
        case indexColumn: text = indexText (cue->numb->getValue()); break;
        case nameColumn: text = cue->name->textCopy(); break;
        case skipColumn:
            // "Skip" is shown only when the value is exactly 1.
            text = cue->skip->getValue() == 1 ? "Skip" : "";
            justification = juce::Justification::centred;
            break;
        case sceneColumn: text = entryText (EntryKind::scene, cue->scene->getValue()); break;
        case snippetColumn: text = entryText (EntryKind::snippet, cue->bit->getValue()); break;
        default: break;
    }
    paintShowCell (g, text, width, height, selected, marks, justification);
}
