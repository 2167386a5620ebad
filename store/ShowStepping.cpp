// Show stepping: previous and next move a list's selection over empty or skipped entries,
// go asks the list's page to load the selection, restore offers the state saved before the
// last load (the editor's snapshot, or the console's own undo).
#include "store/ConsoleShowCommands.h"

#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/seams/ConsoleShowLink.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ConsoleSnapshot.h"
#include "store/FileDialogSteps.h"

#include <functional>

namespace
{
// The three lists show control can step through; selectList turns kind 1 into scenes, 2 into
// snippets and every other value into cues.
enum class ListKind
{
    cues,
    scenes,
    snippets,
};

/** The list the show-control selection chooses: its show, its kind and its page state. */
struct SelectedList
{
    // The local scene nodes; their per-page-set controls hold each list's position and load
    // request.
    Cscenenode* scenes = nullptr;
    Cshow* show = nullptr;
    ListKind kind = ListKind::cues;
    // Indexes the cuecontrol, scenecontrol and bitcontrol arrays, so one kind reaches either
    // show's controls.
    int pageSet = 0; // 0 the Edit show's pages, 1 the Mixer show's

    // The parameter holding the list's selected index. move reads and writes it, and go compares
    // it with the show's current entry.
    Cparam* position() const
    {
        switch (kind)
        {
            case ListKind::cues: return scenes->cuecontrol[pageSet]->pos;
            case ListKind::scenes: return scenes->scenecontrol[pageSet]->pos;
            case ListKind::snippets: return scenes->bitcontrol[pageSet]->pos;
        }
        return nullptr;
    }

    // Cues are started through their go parameter, scenes and snippets through load; go sets it to
    // 1.
    Cparam* loadRequest() const
    {
        switch (kind)
        {
            case ListKind::cues: return scenes->cuecontrol[pageSet]->go;
            case ListKind::scenes: return scenes->scenecontrol[pageSet]->load;
            case ListKind::snippets: return scenes->bitcontrol[pageSet]->load;
        }
        return nullptr;
    }
};


// Selection 3 means the Mixer show on page set 1, with its kind taken from prefs->show_control
// (cues when prefs are missing). Any other selection is itself the kind for the Edit show; for
// example 2 gives the Edit show's snippets on page set 0. It returns false without local scenes,
// guiprefs or the chosen show's file, so the steps below can dereference them freely.
bool selectList (Croot& console, Clocal& local, SelectedList& list)
{
    if (local.scenes == nullptr || console.guiprefs == nullptr)
        return false;

    list.scenes = local.scenes;
    const int selection = valueOr (console.guiprefs->show_control[0], 0);
    int kind = selection;
    if (selection == 3)
    {
        list.show = console.mixerShow;
        list.pageSet = 1;
        kind = console.prefs != nullptr ? valueOr (console.prefs->show_control, 0) : 0;
    }
    else
    {
        list.show = console.editShow;
    }
    list.kind = kind == 1 ? ListKind::scenes : kind == 2 ? ListKind::snippets : ListKind::cues;
    return list.show != nullptr && list.show->showfile != nullptr;
}

/** Steps from pos by `direction` over entries `passOver` says to pass, as far as the list's
    last (or first) entry, which is taken whatever it says; -1 when the step leaves the list
    or lands on an entry `usable` refuses. */
int stepOver (int pos, int direction, int count, const std::function<bool (int)>& passOver, const std::function<bool (int)>& usable)
{
    // Example with count 5, pos 1, direction +1 and passOver true for 2 and 3: index runs 2, 3, 4
    // and stops at 4, the last entry, which is taken if usable. From pos 0 with direction -1,
    // index is -1, the loop never runs and -1 is returned.
    int index = pos + direction;
    // Stops one short of either end, so the first or last entry is judged only by usable, never
    // passed over.
    auto inside = [&] { return direction < 0 ? index > 0 : index < count - 1; };
    while (inside() && passOver (index))
        index += direction;
    if (index < 0 || index >= count)
        return -1;
    return usable (index) ? index : -1;
}

// Cues pass over entries marked skip and refuse entries whose numb is 0. Scenes and snippets pass
// over, and refuse, entries without hasdata. The position is written only when a target is found.
ShowStepResult move (const SelectedList& list, int direction)
{
    auto& show = *list.show->showfile;
    auto* position = list.position();
    int target = -1;
    if (list.kind == ListKind::cues)
    {
        target = stepOver (position->getValue(), direction, Cshowfile::cueCount,
                           [&] (int i) { return show.cues[i]->skip->getValue() == 1; },
                           [&] (int i) { return show.cues[i]->numb->getValue() != 0; });
    }
    else
    {
        auto hasData = [&] (int i) {
            return (list.kind == ListKind::scenes ? show.scenes[i]->hasdata : show.snippets[i]->hasdata)->getValue() != 0;
        };
        target = stepOver (position->getValue(), direction, Cshowfile::sceneCount, [&] (int i) { return ! hasData (i); }, hasData);
    }

    if (target < 0)
        return ShowStepResult::unchanged;
    position->setValue (target);
    return ShowStepResult::moved;
}

// Undopoint 1 with a snapshot restores the editor's snapshot. Undopoint 2 asks the console to
// undo. Any other value, including 1 without a snapshot or a missing undopoint (read as 0),
// restores nothing.
ShowStepResult restore (Croot& console, Clocal& local)
{
    auto* undopoint = local.undopoint;
    const int point = valueOr (undopoint, 0);
    auto& ask = fileDialogSteps();

    if (hasConsoleSnapshot() && point == 1)
    {
        if (! ask.askOkCancel ("Restore console state?", juce::String ("Before last cue load: ") + consoleSnapshotTime()))
            return ShowStepResult::cancelled;
        restoreConsoleSnapshot (console, &local);
        return ShowStepResult::restored;
    }
    if (point == 2)
    {
        if (! ask.askOkCancel ("Restore console state?", "Before last cue or scene load."))
            return ShowStepResult::cancelled;
        // Cleared before the undo is sent, so a second restore finds nothing to offer.
        undopoint->setValue (0);
        if (auto* doundo = console.action != nullptr ? console.action->doundo : nullptr)
        {
            // Sent at once instead of waiting for the next batch of changes.
            doundo->setValue (1);
            consoleShowLink().sendParamNow (doundo);
        }
        return ShowStepResult::restored;
    }
    return ShowStepResult::nothingToRestore;
}

// Asking to load the entry that is already current changes nothing; with no current entry (read as
// -1) any position requests a load.
ShowStepResult go (const SelectedList& list)
{
    if (list.position()->getValue() == valueOr (list.show->current, -1))
        return ShowStepResult::unchanged;
    list.loadRequest()->setValue (1);
    return ShowStepResult::loadRequested;
}
} // namespace

// Every command is ignored when selectList finds no usable list.
ShowStepResult showControlStep (Croot& console, Clocal& local, int command)
{
    SelectedList list;
    if (! selectList (console, local, list))
        return ShowStepResult::unchanged;

    switch (command)
    {
        case ShowStepPrevious: return move (list, -1);
        case ShowStepNext: return move (list, +1);
        case ShowStepRestore: return restore (console, local);
        case ShowStepGo: return go (list);
        default: return ShowStepResult::unchanged;
    }
}
