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
Cshowfile* mixerShow() { return gConsoleRoot != nullptr ? showOf (gConsoleRoot->mixerShow) : nullptr; }

bool inRange (int index, int count) { return index >= 0 && index < count; }

Csceneentry* mixerScene (int index)
{
    auto* show = mixerShow();
    return show != nullptr && inRange (index, Cshowfile::sceneCount) ? show->scenes[index] : nullptr;
}

Cbitentry* mixerSnippet (int index)
{
    auto* show = mixerShow();
    return show != nullptr && inRange (index, Cshowfile::snippetCount) ? show->snippets[index] : nullptr;
}

Ccueentry* mixerCue (int index)
{
    auto* show = mixerShow();
    return show != nullptr && inRange (index, Cshowfile::cueCount) ? show->cues[index] : nullptr;
}

template <typename Entry>
bool hasData (const Entry* entry) { return entry != nullptr && entry->hasdata->getValue() != 0; }

bool hasNumber (const Ccueentry* cue) { return cue != nullptr && cue->numb->getValue() != 0; }

void markUndoPoint (int value)
{
    if (gLocalRoot != nullptr && gLocalRoot->undopoint != nullptr)
        gLocalRoot->undopoint->setValue (value);
}

struct Name
{
    Name (const char* text, int maxLength) { cleanConsoleName (text, maxLength, bytes); }
    char bytes[ConsoleSceneNotesLength + 1];
};

/** A cue number the show's cues can hold (1 and up to the "numb" range). */
bool isCueNumber (int number)
{
    auto* first = mixerCue (0);
    return first != nullptr && number >= 1 && number <= first->numb->getMaxValue();
}

/** Runs `send` on the link when the checks passed and a console is connected. */
template <typename Send>
bool command (bool accepted, Send&& send)
{
    if (! accepted)
        return false;
    auto& link = consoleShowLink();
    if (link.isConnected())
        send (link);
    return true;
}

/** A load the console can undo: the undo point becomes 2 even when nothing could be sent. */
template <typename Send>
bool load (bool accepted, Send&& send)
{
    if (! command (accepted, std::forward<Send> (send)))
        return false;
    markUndoPoint (2);
    return true;
}
} // namespace

void cleanConsoleName (const char* text, int maxLength, char* out)
{
    int n = 0;
    for (; text != nullptr && text[n] != 0 && n < maxLength; ++n)
    {
        const auto b = (unsigned char) text[n];
        out[n] = (b < 0x20 || b == 0x7f || b == '"') ? ' ' : (char) b;
    }
    out[n] = 0;
}

bool saveSceneOnConsole (const char* name, const char* notes, int index)
{
    return command (mixerScene (index) != nullptr, [&] (ConsoleShowLink& l) {
        l.sendSave (SceneType, index, Name (name, ConsoleEntryNameLength).bytes, Name (notes, ConsoleSceneNotesLength).bytes);
    });
}

bool loadSceneOnConsole (int index)
{
    return load (hasData (mixerScene (index)), [&] (ConsoleShowLink& l) { l.sendLoad (SceneType, index); });
}

bool copySceneOnConsole (int from, int to)
{
    return command (mixerScene (from) != nullptr && mixerScene (to) != nullptr, [&] (ConsoleShowLink& l) { l.sendCopy (SceneType, from, to); });
}

bool renameSceneOnConsole (const char* name, const char* notes, int index)
{
    return command (hasData (mixerScene (index)), [&] (ConsoleShowLink& l) {
        l.sendRename (SceneType, index, Name (name, ConsoleEntryNameLength).bytes, Name (notes, ConsoleSceneNotesLength).bytes);
    });
}

bool deleteSceneOnConsole (int index)
{
    return command (hasData (mixerScene (index)), [&] (ConsoleShowLink& l) { l.sendDelete (SceneType, index); });
}

bool saveSnippetOnConsole (const char* name, int index)
{
    return command (mixerSnippet (index) != nullptr,
                    [&] (ConsoleShowLink& l) { l.sendSave (SnippetType, index, Name (name, ConsoleEntryNameLength).bytes, ""); });
}

bool loadSnippetOnConsole (int index)
{
    // The console's snippet load has no undo of its own: the undo point stays.
    return command (hasData (mixerSnippet (index)), [&] (ConsoleShowLink& l) { l.sendLoad (SnippetType, index); });
}

bool copySnippetOnConsole (int from, int to)
{
    return command (mixerSnippet (from) != nullptr && mixerSnippet (to) != nullptr,
                    [&] (ConsoleShowLink& l) { l.sendCopy (SnippetType, from, to); });
}

bool renameSnippetOnConsole (const char* name, int index)
{
    return command (hasData (mixerSnippet (index)),
                    [&] (ConsoleShowLink& l) { l.sendRename (SnippetType, index, Name (name, ConsoleEntryNameLength).bytes, ""); });
}

bool deleteSnippetOnConsole (int index)
{
    return command (hasData (mixerSnippet (index)), [&] (ConsoleShowLink& l) { l.sendDelete (SnippetType, index); });
}

bool loadCueOnConsole (int cue)
{
    return load (hasNumber (mixerCue (cue)), [&] (ConsoleShowLink& l) { l.sendLoad (CueType, cue); });
}

bool copyCueOnConsole (int cue, int number)
{
    auto* entry = mixerCue (cue);
    // A cue number the show cannot hold is refused like the cue's own number.
    const bool accepted = hasNumber (entry) && entry->numb->getValue() != number && isCueNumber (number);
    return command (accepted, [&] (ConsoleShowLink& l) { l.sendCopy (CueType, cue, number); });
}

bool renameCueOnConsole (int cue, const char* name)
{
    return command (hasNumber (mixerCue (cue)),
                    [&] (ConsoleShowLink& l) { l.sendRename (CueType, cue, Name (name, ConsoleEntryNameLength).bytes, ""); });
}

bool deleteCueOnConsole (int cue)
{
    return command (mixerCue (cue) != nullptr, [&] (ConsoleShowLink& l) { l.sendDelete (CueType, cue); });
}

bool addCueOnConsole (int number)
{
    return command (isCueNumber (number), [&] (ConsoleShowLink& l) { l.sendAddCue (number); });
}
