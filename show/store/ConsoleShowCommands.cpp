/*
 * Turns the Mixer show's scene, snippet and cue operations into the console link's save, load,
 * copy, rename, delete and add-cue commands. Each command first checks its target in the mirrored
 * Mixer show under the console root. An index out of range returns false and sends nothing. So
 * does an entry without data for scene and snippet load, rename and delete, and a cue without a
 * number for cue load, copy and rename. A command that passes is sent only while the link is
 * connected, but it still returns true offline.
 */
#include "show/store/ConsoleShowCommands.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleShowLink.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"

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

void setUndoPoint (int value)
{
    if (gLocalRoot != nullptr && gLocalRoot->undopoint != nullptr)
        gLocalRoot->undopoint->setValue (value);
}

// The cleaned text lives only as long as the send call. Its buffer holds ConsoleSceneNotesLength
// characters plus the terminator, so maxLength must not exceed that.
struct Name
{
    Name (const char* text, int maxLength) { cleanConsoleName (text, maxLength, bytes); }
    char bytes[ConsoleSceneNotesLength + 1];
};

ConsoleShowLink& link() { return consoleShowLink(); }

bool sendWhenConnected() { return link().isConnected(); }
} // namespace

void cleanConsoleName (const char* text, int maxLength, char* out)
{
    int n = 0;
    // At most maxLength bytes are copied, stopping at the terminator. A null text gives an empty
    // string, and out must hold maxLength + 1 bytes.
    for (; text != nullptr && text[n] != 0 && n < maxLength; ++n)
    {
        const auto b = (unsigned char) text[n];
        // Control bytes, DEL and double quotes each become a space, so a"b is sent as "a b". All
        // other bytes pass unchanged.
        out[n] = (b < 0x20 || b == 0x7f || b == '"') ? ' ' : (char) b;
    }
    out[n] = 0;
}

bool saveSceneOnConsole (const char* name, const char* notes, int index)
{
    if (mixerScene (index) == nullptr)
        return false;
    if (sendWhenConnected())
        link().sendSave (SceneType, index, Name (name, ConsoleEntryNameLength).bytes, Name (notes, ConsoleSceneNotesLength).bytes);
    return true;
}

bool loadSceneOnConsole (int index)
{
    if (! hasData (mixerScene (index)))
        return false;
    if (sendWhenConnected())
        link().sendLoad (SceneType, index);
    // A scene load sets the local undo point to 2 even when offline. Cue loads do the same, but
    // snippet loads do not.
    setUndoPoint (2);
    return true;
}

bool copySceneOnConsole (int from, int to)
{
    if (mixerScene (from) == nullptr || mixerScene (to) == nullptr)
        return false;
    if (sendWhenConnected())
        link().sendCopy (SceneType, from, to);
    return true;
}

bool renameSceneOnConsole (const char* name, const char* notes, int index)
{
    if (! hasData (mixerScene (index)))
        return false;
    if (sendWhenConnected())
        link().sendRename (SceneType, index, Name (name, ConsoleEntryNameLength).bytes, Name (notes, ConsoleSceneNotesLength).bytes);
    return true;
}

bool deleteSceneOnConsole (int index)
{
    if (! hasData (mixerScene (index)))
        return false;
    if (sendWhenConnected())
        link().sendDelete (SceneType, index);
    return true;
}

bool saveSnippetOnConsole (const char* name, int index)
{
    if (mixerSnippet (index) == nullptr)
        return false;
    // Snippets carry no notes, so the second text is empty.
    if (sendWhenConnected())
        link().sendSave (SnippetType, index, Name (name, ConsoleEntryNameLength).bytes, "");
    return true;
}

bool loadSnippetOnConsole (int index)
{
    if (! hasData (mixerSnippet (index)))
        return false;
    if (sendWhenConnected())
        link().sendLoad (SnippetType, index);
    return true;
}

bool copySnippetOnConsole (int from, int to)
{
    if (mixerSnippet (from) == nullptr || mixerSnippet (to) == nullptr)
        return false;
    if (sendWhenConnected())
        link().sendCopy (SnippetType, from, to);
    return true;
}

bool renameSnippetOnConsole (const char* name, int index)
{
    if (! hasData (mixerSnippet (index)))
        return false;
    if (sendWhenConnected())
        link().sendRename (SnippetType, index, Name (name, ConsoleEntryNameLength).bytes, "");
    return true;
}

bool deleteSnippetOnConsole (int index)
{
    if (! hasData (mixerSnippet (index)))
        return false;
    if (sendWhenConnected())
        link().sendDelete (SnippetType, index);
    return true;
}

bool loadCueOnConsole (int cue)
{
    if (! hasNumber (mixerCue (cue)))
        return false;
    if (sendWhenConnected())
        link().sendLoad (CueType, cue);
    setUndoPoint (2);
    return true;
}

bool copyCueOnConsole (int cue, int number)
{
    auto* entry = mixerCue (cue);
    // A cue number the show cannot hold is refused like the cue's own number.
    if (! hasNumber (entry) || entry->numb->getValue() == number || number < 1 || number > entry->numb->getMaxValue())
        return false;
    // Reaching this line means the cue has a number, and the new number differs from it and lies
    // in 1 to that field's maximum. For example, row 0 numbered 5 and copied to 5 has already
    // returned false.
    if (sendWhenConnected())
        link().sendCopy (CueType, cue, number);
    return true;
}

bool renameCueOnConsole (int cue, const char* name)
{
    if (! hasNumber (mixerCue (cue)))
        return false;
    if (sendWhenConnected())
        link().sendRename (CueType, cue, Name (name, ConsoleEntryNameLength).bytes, "");
    return true;
}

bool deleteCueOnConsole (int cue)
{
    // A cue delete checks only that the row is in range, not that the cue has a number.
    if (mixerCue (cue) == nullptr)
        return false;
    if (sendWhenConnected())
        link().sendDelete (CueType, cue);
    return true;
}

bool addCueOnConsole (int number)
{
    // The maximum of cue 0's number field bounds the new number. Whether the list has room is not
    // checked here.
    auto* first = mixerCue (0);
    if (first == nullptr || number < 1 || number > first->numb->getMaxValue())
        return false;
    if (sendWhenConnected())
        link().sendAddCue (number);
    return true;
}
