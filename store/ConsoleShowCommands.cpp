/*
 * Sends scene, snippet and cue commands to the console over the show link, after checking each
 * request against the mixer show file. The checks need an index in range and, for most commands,
 * an entry that holds data (scenes, snippets) or has a nonzero number (cues). Each function
 * returns whether its checks passed, not whether anything was sent: with no connection, it returns
 * true and sends nothing. Scene and cue loads also set the local undo point to 2. Names and notes
 * are cleaned before they go out.
 */
#include "store/ConsoleShowCommands.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleShowLink.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"

#include <utility>

namespace
{
constexpr const char* SceneType = "scene";
constexpr const char* SnippetType = "snippet";
constexpr const char* CueType = "cue";

Cshowfile* showOf (Cshow* show) { return show != nullptr ? show->showfile : nullptr; }
Cshowfile* mixerShow (const Croot& console) { return showOf (console.mixerShow); }

bool inRange (int index, int count) { return index >= 0 && index < count; }

// Null when there is no mixer show or the index is outside 0..sceneCount-1. The snippet and cue
// lookups below follow the same rule.
Csceneentry* mixerScene (const Croot& console, int index)
{
    auto* show = mixerShow (console);
    return show != nullptr && inRange (index, Cshowfile::sceneCount) ? show->scenes[index] : nullptr;
}

Cbitentry* mixerSnippet (const Croot& console, int index)
{
    auto* show = mixerShow (console);
    return show != nullptr && inRange (index, Cshowfile::snippetCount) ? show->snippets[index] : nullptr;
}

Ccueentry* mixerCue (const Croot& console, int index)
{
    auto* show = mixerShow (console);
    return show != nullptr && inRange (index, Cshowfile::cueCount) ? show->cues[index] : nullptr;
}

template <typename Entry>
bool hasData (const Entry* entry) { return entry != nullptr && entry->hasdata->getValue() != 0; }

// A cue counts as present only when its number is nonzero; many commands below need this instead
// of hasdata.
bool hasNumber (const Ccueentry* cue) { return cue != nullptr && cue->numb->getValue() != 0; }

void markUndoPoint (Clocal* local, int value)
{
    if (local != nullptr && local->undopoint != nullptr)
        local->undopoint->setValue (value);
}

// The cleaned text lives in this object, and a temporary Name lasts until the end of the send call
// it is built in.
struct Name
{
    Name (const char* text, int maxLength) { cleanConsoleName (text, maxLength, bytes); }
    char bytes[ConsoleSceneNotesLength + 1];
};

/** A cue number the show's cues can hold (1 and up to the "numb" range). */
bool isCueNumber (const Croot& console, int number)
{
    // The upper limit is read from the first cue's "numb" range, so number 0 is always refused.
    auto* first = mixerCue (console, 0);
    return first != nullptr && number >= 1 && number <= first->numb->getMaxValue();
}

/** Runs `send` on the link when the checks passed and a console is connected. */
template <typename Send>
bool command (bool accepted, Send&& send)
{
    // Passing the checks is enough for a true result, even when no console is connected.
    if (! accepted)
        return false;
    auto& link = consoleShowLink();
    if (link.isConnected())
        send (link);
    return true;
}

/** A load the console can undo: the undo point becomes 2 even when nothing could be sent. */
template <typename Send>
bool load (Clocal* local, bool accepted, Send&& send)
{
    // The undo point is set only when the checks pass.
    if (! command (accepted, std::forward<Send> (send)))
        return false;
    markUndoPoint (local, 2);
    return true;
}
} // namespace

void cleanConsoleName (const char* text, int maxLength, char* out)
{
    int n = 0;
    // Copying stops at maxLength characters or at the end of text. A null text gives an empty
    // string, so `out` needs room for maxLength + 1 bytes.
    for (; text != nullptr && text[n] != 0 && n < maxLength; ++n)
    {
        const auto b = (unsigned char) text[n];
        // Control bytes, DEL and double quotes become spaces: "A\"B" goes out as "A B".
        out[n] = (b < 0x20 || b == 0x7f || b == '"') ? ' ' : (char) b;
    }
    out[n] = 0;
}

bool saveSceneOnConsole (const Croot& console, const char* name, const char* notes, int index)
{
    // A save needs only an existing slot, so it can fill an empty one. Rename and delete need a
    // slot that holds data.
    return command (mixerScene (console, index) != nullptr, [&] (ConsoleShowLink& l) {
        l.sendSave (SceneType, index, Name (name, ConsoleEntryNameLength).bytes, Name (notes, ConsoleSceneNotesLength).bytes);
    });
}

bool loadSceneOnConsole (const Croot& console, Clocal* local, int index)
{
    return load (local, hasData (mixerScene (console, index)), [&] (ConsoleShowLink& l) { l.sendLoad (SceneType, index); });
}

bool copySceneOnConsole (const Croot& console, int from, int to)
{
    // A copy checks only that both slots exist, not that the source holds data.
    return command (mixerScene (console, from) != nullptr && mixerScene (console, to) != nullptr, [&] (ConsoleShowLink& l) { l.sendCopy (SceneType, from, to); });
}

bool renameSceneOnConsole (const Croot& console, const char* name, const char* notes, int index)
{
    return command (hasData (mixerScene (console, index)), [&] (ConsoleShowLink& l) {
        l.sendRename (SceneType, index, Name (name, ConsoleEntryNameLength).bytes, Name (notes, ConsoleSceneNotesLength).bytes);
    });
}

bool deleteSceneOnConsole (const Croot& console, int index)
{
    return command (hasData (mixerScene (console, index)), [&] (ConsoleShowLink& l) { l.sendDelete (SceneType, index); });
}

bool saveSnippetOnConsole (const Croot& console, const char* name, int index)
{
    return command (mixerSnippet (console, index) != nullptr,
                    [&] (ConsoleShowLink& l) { l.sendSave (SnippetType, index, Name (name, ConsoleEntryNameLength).bytes, ""); });
}

bool loadSnippetOnConsole (const Croot& console, int index)
{
    // The console's snippet load has no undo of its own: the undo point stays.
    return command (hasData (mixerSnippet (console, index)), [&] (ConsoleShowLink& l) { l.sendLoad (SnippetType, index); });
}

bool copySnippetOnConsole (const Croot& console, int from, int to)
{
    return command (mixerSnippet (console, from) != nullptr && mixerSnippet (console, to) != nullptr,
                    [&] (ConsoleShowLink& l) { l.sendCopy (SnippetType, from, to); });
}

bool renameSnippetOnConsole (const Croot& console, const char* name, int index)
{
    return command (hasData (mixerSnippet (console, index)),
                    [&] (ConsoleShowLink& l) { l.sendRename (SnippetType, index, Name (name, ConsoleEntryNameLength).bytes, ""); });
}

bool deleteSnippetOnConsole (const Croot& console, int index)
{
    return command (hasData (mixerSnippet (console, index)), [&] (ConsoleShowLink& l) { l.sendDelete (SnippetType, index); });
}

bool loadCueOnConsole (const Croot& console, Clocal* local, int cue)
{
    return load (local, hasNumber (mixerCue (console, cue)), [&] (ConsoleShowLink& l) { l.sendLoad (CueType, cue); });
}

bool copyCueOnConsole (const Croot& console, int cue, int number)
{
    auto* entry = mixerCue (console, cue);
    // A cue number the show cannot hold is refused like the cue's own number.
    const bool accepted = hasNumber (entry) && entry->numb->getValue() != number && isCueNumber (console, number);
    return command (accepted, [&] (ConsoleShowLink& l) { l.sendCopy (CueType, cue, number); });
}

bool renameCueOnConsole (const Croot& console, int cue, const char* name)
{
    return command (hasNumber (mixerCue (console, cue)),
                    [&] (ConsoleShowLink& l) { l.sendRename (CueType, cue, Name (name, ConsoleEntryNameLength).bytes, ""); });
}

bool deleteCueOnConsole (const Croot& console, int cue)
{
    // A delete needs only the cue entry to exist; it does not check the cue's number.
    return command (mixerCue (console, cue) != nullptr, [&] (ConsoleShowLink& l) { l.sendDelete (CueType, cue); });
}

bool addCueOnConsole (const Croot& console, int number)
{
    return command (isCueNumber (console, number), [&] (ConsoleShowLink& l) { l.sendAddCue (number); });
}
