#include "show/EntryPage.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/UiFont.h"
#include "controls/text/TextFocusRelease.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/seams/ConsoleConnection.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "store/Cfilestore.h"
#include "store/ConsoleShowCommands.h"
#include "store/EntryFiles.h"
#include "store/Preset.h"

namespace
{
constexpr int numberColumn = 1;
constexpr int nameColumn = 2;
constexpr int notesColumn = 3;
constexpr int firstSafeColumn = 4;
constexpr int safeCount = 8;
constexpr int nameLength = ConsoleEntryNameLength;
constexpr int notesLength = ConsoleSceneNotesLength;

// The picture buttons' rows and the action each one's click runs (a page lacks some).
constexpr std::pair<const char*, EntryAction> buttonActions[] = {
    { "rename", EntryAction::rename },   { "notes", EntryAction::notes },
    { "save", EntryAction::save },       { "load", EntryAction::load },
    { "undo", EntryAction::undo },       { "copy", EntryAction::copy },
    { "paste", EntryAction::paste },     { "delete", EntryAction::remove },
    { "import", EntryAction::importEntries }, { "export", EntryAction::exportEntries },
    { "saveSettings", EntryAction::saveSettings }, { "loadSettings", EntryAction::loadSettings },
};
} // namespace

int effectiveShowMode (const PageContext& context, bool mixer)
{
    const int console = valueOr (context.console.prefs != nullptr ? context.console.prefs->show_control : nullptr);
    if (mixer)
        return console;
    const int selection = valueOr (context.console.guiprefs != nullptr ? context.console.guiprefs->show_control[0] : nullptr);
    if (selection != 3)
        return selection;
    return isConsoleLinkConnected() ? -1 : console;
}

EntryPage::EntryPage (const PageContext& pageContext, EntryKind entryKind, bool mixer)
    : TablePage (pageContext, entryPageLayout (entryKind).rows),
      kind (entryKind),
      layout (entryPageLayout (entryKind)),
      way (ShowWay::make (pageContext, mixer)),
      pageSet (mixer ? 1 : 0)
{
    setRowShown ("editShow", ! mixer);
    setRowShown ("mixerShow", mixer);
    setRowShown ("select", ! mixer);
    for (const char* id : { "import", "export", "saveSettings", "loadSettings" })
        if (hasRow (id))
            setRowShown (id, ! mixer);
    for (const auto& [id, action] : buttonActions)
        if (hasRow (id))
            onAction (id, [this, action = action] { act (action); });

    setUpShowList (list, layout.columns);
    placeComponent ("list", list);
    list.toBack(); // the rename buttons sit on its header

    buildEditors();
    if (kind == EntryKind::scene)
        buildSafeToggles();
    else
    {
        buildFilter();
        ownTicks = filterShown(); // the filter as it was kept, until the page has its own
    }
    safeMark = getBuiltinImage (ImageNames::showSafeMark);
    sceneZeroMark = getBuiltinImage (ImageNames::showSceneZeroMark);

    auto& scenes = *local().scenes;
    watch ({ &way->getShow(), "/-prefs/show_control", "local/setup/network/status" }, [this] { showChanged(); });
    watch ({ static_cast<Cnode*> (console().guiprefs->show_control[0]) }, [this] { showChanged(); });
    // A snippet's selection brings its scope into the shared filter, which the page writes.
    writeOnChange ({ static_cast<Cnode*> (pageState (false)) }, [this] { positionChanged(); });
    if (kind == EntryKind::snippet)
        writeOnChange ({ &way->getShow() }, [this] { showSelectedScope(); });
    onRequest (ParamLocator (pageState (true)), [this] { loadRequested(); });
    watch ({ static_cast<Cnode*> (scenes.select) }, [this] { selectModeChanged(); });
    if (auto* undo = hasRow ("undo") ? get<iButton> ("undo") : nullptr)
        watch ({ static_cast<Cnode*> (local().undopoint) }, [this, undo] {
            undo->setToggleState (valueOr (local().undopoint) > 0, juce::dontSendNotification);
        });

    // A load request left from before the page existed is not answered. The highlighted
    // snippet's scope comes into the filter once the page is shown (visibilityChanged).
    showPosition();
    showChanged();
    if (auto* undo = hasRow ("undo") ? get<iButton> ("undo") : nullptr)
        undo->setToggleState (valueOr (local().undopoint) > 0, juce::dontSendNotification);
}

EntryPage::~EntryPage()
{
    list.setModel (nullptr);
}

// ---------------------------------------------------------------------------------------------
// Building

void EntryPage::buildEditors()
{
    styleNameEditor (nameEditor, nameLength);
    styleNameEditor (notesEditor, notesLength);
    nameEditor.hideOnExit = true;
    notesEditor.hideOnExit = true;
    nameEditor.onCommit = [this] { nameCommitted(); };
    notesEditor.onCommit = [this] {
        if (editRow >= 0)
            way->edited (kind, editRow);
    };
    // Filed with the bound controls: a rename the console reports shows in an open editor.
    bindControl (nameEditor, nullptr);
    bindControl (notesEditor, nullptr);
    addChildComponent (nameEditor);
    addChildComponent (notesEditor);
}

void EntryPage::buildSafeToggles()
{
    for (const char* id : sceneSafeIds)
    {
        // The toggles show the selected scene's safes; each writes its bit itself, and the show
        // hears of it only from the user.
        chooseParam (id, [this] (const PageTarget&) { return way->entries().scenes[selectedRow]->safes; });
        onAction (id, [this] { way->edited (kind, selectedRow); });
    }
}

void EntryPage::buildFilter()
{
    for (int k = 0; k < (int) snippetFilterColumns().size(); ++k)
    {
        const auto& column = snippetFilterColumns()[(size_t) k];
        auto* all = get<xButton> (snippetAllId (k));
        all->setClickingTogglesState (true);
        onAction (snippetAllId (k), [this, &column, all] {
            // The whole column takes the button's new state; each toggle shows its parameter.
            for (int i = 0; i < column.count; ++i)
                if (auto* toggle = getFilterToggle (column.field, column.first + i))
                    if (auto* p = toggle->getParam())
                        p->setValue (all->getToggleState() ? 1 : 0);
        });
    }
}

MaskBitTick* EntryPage::getSafeToggle (int i) const
{
    return kind == EntryKind::scene && i >= 0 && i < safeCount ? get<MaskBitTick> (sceneSafeIds[i]) : nullptr;
}

tButton* EntryPage::getFilterToggle (int field, int bit) const
{
    if (kind != EntryKind::snippet || field < 0 || field >= snippetFilterFields || bit < 0 || bit >= snippetFilterBits[field])
        return nullptr;
    return get<tButton> (snippetFilterId (field, bit));
}

xButton* EntryPage::getAllButton (int column) const
{
    if (kind != EntryKind::snippet || column < 0 || column >= (int) snippetFilterColumns().size())
        return nullptr;
    return get<xButton> (snippetAllId (column));
}

Cparam* EntryPage::pageState (bool load) const
{
    auto& scenes = *local().scenes;
    if (kind == EntryKind::scene)
        return load ? scenes.scenecontrol[pageSet]->load : scenes.scenecontrol[pageSet]->pos;
    return load ? scenes.bitcontrol[pageSet]->load : scenes.bitcontrol[pageSet]->pos;
}

Cparam* EntryPage::newName() const
{
    auto& scenes = *local().scenes;
    return kind == EntryKind::scene ? scenes.name : scenes.snippetname;
}

juce::String EntryPage::nameText (int row) const
{
    auto* name = way->nameOf (kind, row);
    return name != nullptr ? juce::String (name->textCopy()) : juce::String();
}

// ---------------------------------------------------------------------------------------------
// Records

void EntryPage::showChanged()
{
    // The show's current entry: in this list's own mode its position; in cue mode the entry
    // the current cue recalls.
    const int mode = effectiveShowMode (getContext(), way->isMixer());
    const int current = valueOr (way->getShow().current, -1);
    currentEntry = -1;
    if (mode == layout.showControlMode)
        currentEntry = current;
    else if (mode == 0 && current >= 0)
        if (auto* cue = way->cue (current))
            currentEntry = valueOr (kind == EntryKind::scene ? cue->scene : cue->bit, -1);
    list.repaint();
}

void EntryPage::positionChanged()
{
    const int before = selectedRow;
    showPosition();
    // Moved from elsewhere (the show stepping keys, a recalled cue, an import), the selection
    // brings its snippet's scope into the filter, as a click does: a Save then writes a snippet
    // with its own scope, never with the one of the snippet selected before.
    if (kind == EntryKind::snippet && selectedRow != before)
        takeFilterOf (selectedRow);
}

void EntryPage::showSelectedScope()
{
    // The ticks take the scope of the highlighted snippet whenever this page has one to show:
    // when the page is first shown, and when the snippet's data arrives or changes (the
    // console's show copied or replaced, a file's show imported). A scope the ticks took
    // already is not taken again, so an unrelated record never undoes the user's own edits.
    if (kind != EntryKind::snippet)
        return;
    if (const auto scope = scopeOf (selectedRow); scope.has_value() && scope != scopeTaken)
        takeFilterOf (selectedRow);
}

void EntryPage::visibilityChanged()
{
    TablePage::visibilityChanged();
    if (kind != EntryKind::snippet)
        return;
    if (! isVisible())
    {
        // The shared filter held this page's ticks, the user's edits among them, until now.
        ownTicks = filterShown();
        return;
    }
    // Made the current tab: the filter shows this page's ticks, not those the other snippet
    // page left there; then the highlighted snippet's scope, once the message loop runs, if
    // the ticks have not taken it yet. The module shows its start tab while the program is
    // being built, before the change queue runs, and the ticks show their parameters only from
    // the records the queue hands on: then the filter still holds the page's ticks.
    showTicks (ownTicks);
    juce::MessageManager::callAsync ([page = juce::Component::SafePointer<EntryPage> (this)] {
        if (page != nullptr && page->isVisible())
            page->showSelectedScope();
    });
}

void EntryPage::showPosition()
{
    selectedRow = juce::jlimit (0, entryCount - 1, valueOr (pageState (false)));
    selectQuietly (selectedRow);
}

void EntryPage::selectQuietly (int row)
{
    const juce::ScopedValueSetter<bool> quiet (selectingQuietly, true);
    if (list.getSelectedRow() != row)
        list.selectRow (row);
    if (kind == EntryKind::scene)
        for (const char* id : sceneSafeIds)
            rebindRow (id);
    list.repaint();
}

void EntryPage::loadRequested()
{
    const int row = selectedRow;
    if (! hasData (row))
        return showInfoBox (layout.texts.emptyTitle, " ");
    auto& prefs = *console().prefs;
    if (valueOr (prefs.show_control) != layout.showControlMode)
        way->getShow().current->setValue (-1);

    auto* go = kind == EntryKind::scene ? console().action->goscene : console().action->gosnippet;
    const auto message = "#" + juce::String (row).paddedLeft ('0', 2) + ": " + nameText (row);
    confirmThen (isOn (prefs.confirm_sceneload) && valueOr (go, -1) < 0, { layout.texts.requestTitle, message },
                 [this, row] { loadEntry (row); });
}

void EntryPage::selectModeChanged()
{
    if (! isOn (local().scenes->select))
        marked.fill (0);
    list.repaint();
}

// ---------------------------------------------------------------------------------------------
// Actions

void EntryPage::act (EntryAction action)
{
    const int row = selectedRow;
    switch (action)
    {
        case EntryAction::rename: openNameEditor (row); return;
        case EntryAction::notes: openNotesEditor (row); return;
        case EntryAction::save: saveClicked (row); return;
        case EntryAction::load: loadClicked (row); return;
        case EntryAction::undo: closeEditors(); actions().stepShow (ShowStepRestore); return;
        case EntryAction::copy:
            closeEditors();
            copyEntry (row);
            return;
        case EntryAction::paste: pasteClicked (row); return;
        case EntryAction::remove: deleteClicked (row); return;
        case EntryAction::importEntries:
            closeEditors();
            if (auto* store = actions().showFileStore(); store != nullptr && kind == EntryKind::scene)
                importScenes (*store, console(), &local(), valueOr (pageState (false)));
            else if (store != nullptr)
                importSnippets (*store, console(), &local(), valueOr (pageState (false)));
            return;
        case EntryAction::exportEntries: closeEditors(); exportEntries(); return;
        case EntryAction::saveSettings: closeEditors(); actions().saveConsoleAsScene(); return;
        case EntryAction::loadSettings:
            closeEditors();
            if (auto* store = actions().showFileStore())
                loadSceneFileDialog (*store, console(), &local());
            return;
    }
}

void EntryPage::saveClicked (int row)
{
    closeEditors();
    // An empty entry is saved once it has a name (nameCommitted); one with data is saved over,
    // then may be renamed.
    if (! hasData (row))
        return openNameEditor (row);
    confirmThen (isOn (console().prefs->confirm_overwrite), { layout.texts.overwriteTitle, juce::String (row) + ": " + nameText (row) },
                 [this, row] {
                     if (way->save (kind, row) == SaveResult::nothingCaptured)
                         return showInfoBox ("Sorry, Snippet has no data!", "Please check filter settings...");
                     openNameEditor (row);
                 });
}

void EntryPage::loadClicked (int row)
{
    closeEditors();
    if (hasData (row))
        confirmThen (isOn (console().prefs->confirm_sceneload), { layout.texts.loadTitle, juce::String (row) + ": " + nameText (row) },
                     [this, row] { loadEntry (row); });
}

void EntryPage::copyEntry (int row)
{
    if (! hasData (row))
        return;
    copied = way->copy (kind, row);
    if (auto* paste = get<iButton> ("paste"))
        paste->setToggleState (true, juce::dontSendNotification);
}

void EntryPage::pasteClicked (int row)
{
    closeEditors();
    if (! copied.isSet() || copied.kind != kind || row < 0 || row >= entryCount)
        return;
    confirmThen (true, { layout.texts.pasteTitle + juce::String (copied.source), layout.texts.pasteMessage + juce::String (row) },
                 [this, what = copied, row] { way->paste (what, row); });
}

void EntryPage::deleteClicked (int row)
{
    closeEditors();
    if (std::any_of (marked.begin(), marked.end(), [] (char m) { return m != 0; }))
    {
        confirmThen (true, { layout.texts.deleteMarkedTitle, "" }, [this, rows = marked] {
            for (int r = 0; r < entryCount; ++r)
                if (rows[(size_t) r] != 0)
                {
                    way->remove (kind, r);
                    marked[(size_t) r] = 0;
                }
            list.repaint();
        });
        return;
    }
    if (hasData (row))
        confirmThen (isOn (console().prefs->confirm_overwrite), { layout.texts.deleteTitle, nameText (row) },
                     [this, row] { way->remove (kind, row); });
}

void EntryPage::exportEntries()
{
    auto* store = actions().showFileStore();
    if (store == nullptr)
        return;
    if (std::any_of (marked.begin(), marked.end(), [] (char m) { return m != 0; }))
    {
        if (kind == EntryKind::scene)
            exportSelectedScenes (*store, console(), marked.data());
        else
            exportSelectedSnippets (*store, console(), marked.data());
        return;
    }
    const int row = selectedRow;
    auto* copy = actions().entryCopyBuffer (kind == EntryKind::scene);
    if (! hasData (row) || copy == nullptr)
        return;
    // The file goes out under the header of the copy buffer, as its own name; the entry
    // exported is also the one Paste writes next, as after a copy.
    copyEntry (row);
    const auto name = nameText (row);
    if (kind == EntryKind::scene)
    {
        if (store->loadSceneFile (row))
            saveSceneAs (*store, *copy, false, name.toRawUTF8());
    }
    else if (store->loadSnippetFile (row))
    {
        saveSnippetAs (*store, *copy, name.toRawUTF8());
    }
}

void EntryPage::saveEntry (int row)
{
    if (way->save (kind, row) == SaveResult::nothingCaptured)
        showInfoBox ("Sorry, Snippet has no data!", "Please check filter settings...");
    list.repaint();
}

void EntryPage::loadEntry (int row)
{
    if (row < 0 || row >= entryCount || ! hasData (row))
        return;
    way->load (kind, row);

    // In this list's own mode the load makes it current and may step on to the next entry.
    const int mode = effectiveShowMode (getContext(), way->isMixer());
    if (mode != layout.showControlMode)
        return;
    way->getShow().current->setValue (row);
    if (isOn (console().prefs->scene_advance))
        actions().stepShow (ShowStepNext);
}

// ---------------------------------------------------------------------------------------------
// The in-place editors

void EntryPage::placeEditor (xTextbox& editor, int row, int column)
{
    const auto cell = list.getCellPosition (column, row, true).translated (list.getX(), list.getY());
    editor.setBounds (cell);
    editor.setVisible (true);
    editor.toFront (false);
    WindowKeys::giveKeysTo (editor);
}

void EntryPage::openNameEditor (int row)
{
    if (row < 0 || row >= entryCount)
        return;
    notesEditor.setVisible (false);
    editRow = row;
    // An entry with data is renamed; an empty one takes a name and is saved under it.
    if (hasData (row))
        bindControl (nameEditor, way->nameOf (kind, row));
    else
        bindControl (nameEditor, newName());
    placeEditor (nameEditor, row, nameColumn);
}

void EntryPage::openNotesEditor (int row)
{
    if (kind != EntryKind::scene || row < 0 || row >= entryCount)
        return;
    if (! hasData (row))
        return openNameEditor (row);
    nameEditor.setVisible (false);
    editRow = row;
    bindControl (notesEditor, way->entries().scenes[row]->notes);
    placeEditor (notesEditor, row, notesColumn);
}

void EntryPage::nameCommitted()
{
    const int row = editRow;
    if (row < 0)
        return;
    if (nameEditor.getBinding().getParam() != newName())
        return way->edited (kind, row);

    const auto name = juce::String (newName()->textCopy());
    if (name.isEmpty())
        return closeEditors();
    confirmThen (isOn (console().prefs->confirm_general), { layout.texts.saveNewTitle, juce::String (row) + ": " + name },
                 [this, row] { saveEntry (row); }, [this] { closeEditors(); });
}

void EntryPage::closeEditors()
{
    nameEditor.setVisible (false);
    notesEditor.setVisible (false);
    // A name half typed for an empty entry is dropped.
    auto& scenes = *local().scenes;
    for (auto* p : { newName(), kind == EntryKind::scene ? scenes.notes : nullptr })
        if (p != nullptr && ! p->textCopy().empty())
            p->parseText ("", 0);
    nameEditor.update();
    notesEditor.update();
}

// ---------------------------------------------------------------------------------------------
// The list

void EntryPage::userSelects (int row)
{
    if (row < 0 || row >= entryCount)
        return;
    selectedRow = row;
    selectQuietly (row);
    pageState (false)->setValue (row);
    if (kind == EntryKind::snippet)
        takeFilterOf (row);
}

std::optional<EntryPage::Scope> EntryPage::scopeOf (int row) const
{
    if (kind != EntryKind::snippet || row < 0 || row >= entryCount || ! hasData (row))
        return std::nullopt;
    auto* snippet = way->entries().snippets[row];
    return Scope { row, { snippet->eventtyp->getValue(), snippet->channels->getValue(), snippet->auxbuses->getValue(),
                          snippet->maingrps->getValue() } };
}

EntryPage::FilterMasks EntryPage::filterShown() const
{
    FilterMasks masks {};
    for (int field = 0; field < snippetFilterFields; ++field)
        for (int bit = 0; bit < snippetFilterBits[field]; ++bit)
            if (auto* toggle = getFilterToggle (field, bit))
                if (auto* p = toggle->getParam(); p != nullptr && p->getValue() != 0)
                    masks[(size_t) field] = (int) ((uint32_t) masks[(size_t) field] | (1u << bit));
    return masks;
}

void EntryPage::showTicks (const FilterMasks& masks)
{
    // The filter is the editor's own state (nothing of it goes to the console); its ticks are
    // its display.
    for (int field = 0; field < snippetFilterFields; ++field)
        for (int bit = 0; bit < snippetFilterBits[field]; ++bit)
            if (auto* toggle = getFilterToggle (field, bit))
                if (auto* p = toggle->getParam())
                    p->setValue ((((uint32_t) masks[(size_t) field]) >> bit) & 1u);
}

void EntryPage::takeFilterOf (int row)
{
    // Choosing a snippet with data makes what it captures the page's ticks; the shared filter
    // shows them while the page is shown, and the page puts them there when it is shown again.
    const auto scope = scopeOf (row);
    if (! scope.has_value())
        return;
    scopeTaken = scope;
    ownTicks = scope->masks;
    if (isVisible())
        showTicks (ownTicks);
}

void EntryPage::toggleMark (int row)
{
    if (row < 0 || row >= entryCount || ! hasData (row))
        return;
    marked[(size_t) row] = marked[(size_t) row] != 0 ? 0 : 1;
    list.repaint();
}

void EntryPage::selectedRowsChanged (int lastRow)
{
    // A click is decided when it ends (cellClicked); keys move the selection here.
    if (selectingQuietly || lastRow < 0 || juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        return;
    closeEditors();
    userSelects (lastRow);
}

void EntryPage::cellClicked (int row, int column, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return selectQuietly (selectedRow);

    if (e.mods.isCtrlDown() || isOn (local().scenes->select))
    {
        // Marking leaves the selection where it was.
        selectQuietly (selectedRow);
        toggleMark (row);
        closeEditors();
        return;
    }

    userSelects (row);
    if (! e.mods.isPopupMenu())
        return closeEditors();

    if (column == nameColumn)
        return openNameEditor (row);
    if (kind == EntryKind::scene && column == notesColumn)
        return openNotesEditor (row);
    closeEditors();
    if (kind == EntryKind::scene && column >= firstSafeColumn && column < firstSafeColumn + safeCount)
    {
        if (auto* toggle = getSafeToggle (column - firstSafeColumn))
            toggle->triggerClick();
        return;
    }
    if (kind == EntryKind::snippet)
        toggleMark (row);
}

void EntryPage::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    closeEditors();
    userSelects (row);
    pageState (true)->setValue (1);
}

void EntryPage::returnKeyPressed (int) { act (EntryAction::load); }

void EntryPage::deleteKeyPressed (int) { act (EntryAction::remove); }

void EntryPage::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    paintShowRow (g, width, height, selected, { row == currentEntry, isMarked (row) });
}

void EntryPage::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected)
{
    if (row < 0 || row >= entryCount)
        return;
    const RowMarks marks { row == currentEntry, isMarked (row) };
    if (column == numberColumn)
        return paintShowCell (g, juce::String (row), width, height, selected, marks, juce::Justification::centred);
    if (column == nameColumn)
        return paintShowCell (g, nameText (row), width, height, selected, marks);
    if (kind != EntryKind::scene)
        return;
    auto* scene = way->entries().scenes[row];
    if (column == notesColumn)
        return paintShowCell (g, juce::String (scene->notes->textCopy()), width, height, selected, marks);

    // Scene 0 is recalled without safes; the others show each safe that is set.
    const int bit = sceneSafeBitOf (column - firstSafeColumn);
    const auto& mark = row == 0 ? sceneZeroMark : ((scene->safes->getValue() >> bit) & 1) != 0 ? safeMark : juce::Image();
    if (mark.isValid())
        g.drawImage (mark, juce::Rectangle<float> ((float) (width - 20) / 2.0f, (float) (height - 20) / 2.0f, 20.0f, 20.0f));
    paintShowCellLines (g, width, height);
}
