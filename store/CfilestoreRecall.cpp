/*
 * Recalls scene, snippet and cue files onto the console tree. Each recall resets a shared report
 * and reads its entry files whole before it changes anything. Where a scene is involved it takes a
 * console snapshot, then filters the text through filterSceneText, adds the counts to the report
 * and passes the text to finish. finish warns about damaged lines and either uploads the text over
 * the console-show link when it is connected or queues it as a text job on the console.
 * snippetScopeDump appends the parts of one strip that gSnippetScopeFlags selects to the store's
 * buffer.
 */
#include "store/Recall.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdelay.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/routing/HeadampLookup.h"
#include "model/console/Cheadamp.h"
#include "model/seams/ConsoleShowLink.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ConsoleSnapshot.h"
#include "platform/FileReading.h"
#include "store/Cfilestore.h"
#include "store/EntryHeader.h"
#include "store/EntryPaths.h"
#include "store/PresetWarning.h"
#include "store/SceneText.h"
#include "store/ShowFiles.h"

#include <cstring>

// Thirteen flags, indexes 0..12 as tested in snippetScopeDump; a non-zero flag selects its part of
// the strip.
int32_t gSnippetScopeFlags[13] {};

namespace
{
/** A whole console state is far below this; anything larger is not a scene of ours. */
constexpr juce::int64 sceneTextFileLimit = 16 * 1024 * 1024;

// Reset at the start of each recall. `read` is set only once the files have been read.
RecallReport lastReport;

// Allocates exactly text.size() bytes with new[], with no terminator. Both callers return early on
// empty text before calling it.
char* ownedCopy (const std::string& text)
{
    auto* copy = new char[text.size()];
    std::memcpy (copy, text.data(), text.size());
    return copy;
}

bool readEntryFile (const Cfilestore& store, const char* path, std::string& text)
{
    return readWholeFile (store.resolve (path), text, FileStoreBufferSize);
}

/** The scene part of a recall: the "#1." conversion, then the whole text (scene 0 and
    below, header and all) or the text through the safes of `scene`. */
FilteredText sceneText (Croot& root, const std::string& text, int scene)
{
    // The "#1." conversion runs before filtering, whatever the scene number.
    if (isOldHeader (text.data(), (int) text.size()))
        convertOldScene (root);

    SceneTextOptions options;
    // From scene 1 up, the header line is skipped and that scene's safes apply. Scene 0 and below
    // pass the whole text unfiltered by safes.
    options.skipFirstLine = scene >= 1;
    options.applySafes = scene >= 1;
    options.scene = scene;
    return filterSceneText (root, text.data(), (int) text.size(), options);
}

FilteredText wholeText (Croot& root, const std::string& text)
{
    // Default options skip no line and apply no safes.
    return filterSceneText (root, text.data(), (int) text.size(), {});
}

void report (const FilteredText& filtered)
{
    // The counts are summed, so a cue reports its scene and snippet together.
    lastReport.delivered += filtered.kept;
    lastReport.protectedLines += filtered.protectedLines;
    lastReport.damaged += filtered.damaged;
}

void finish (Croot& console, std::string text)
{
    // For example, 3 damaged lines give "3 damaged lines skipped!". The text is delivered anyway.
    if (lastReport.damaged > 0)
        presetWarning (juce::String (juce::String (lastReport.damaged) + " damaged lines skipped!").toRawUTF8());
    deliverRecallText (console, std::move (text));
}

Cshowfile* editShowOf (const Croot& console) { return console.editShow != nullptr ? console.editShow->showfile : nullptr; }

bool hasData (Cparam* hasdata) { return hasdata != nullptr && hasdata->getValue() > 0; }
} // namespace

const RecallReport& lastRecallReport() { return lastReport; }

void queueOnNode (Cnode& node, const std::string& text)
{
    // Empty text changes nothing.
    if (text.empty())
        return;
    // Without a change queue a queued job would be dropped unapplied: apply it now.
    if (getChangeRecordSink() == nullptr)
        node.applyTextBlock (text.data(), (int) text.size(), TextSource::Editor);
    else
        node.queueTextJob (ownedCopy (text), (int) text.size(), true, TextSource::Editor);
}

bool readWholeFile (const juce::File& file, std::string& text, juce::int64 limit)
{
    // An empty file counts as a failed read.
    return platform::readRegularFile (file, limit, text) == platform::FileRead::read && ! text.empty();
}

void deliverRecallText (Croot& console, std::string text)
{
    auto& link = consoleShowLink();
    // When connected, the text is only uploaded and is not applied to the local tree.
    if (link.isConnected())
    {
        if (! text.empty())
            link.uploadText (ownedCopy (text), (int) text.size());
        return;
    }
    queueOnNode (console, text);
}

bool Cfilestore::recallScene (Croot& console, Clocal* local, int scene)
{
    // The report is reset before the read, so a failed read leaves it empty with `read` false.
    lastReport = {};
    std::string text;
    if (! readEntryFile (*this, sceneFilePath (scene), text))
        return false;
    lastReport.read = true;

    // The snapshot comes before sceneText because convertOldScene may change the tree.
    saveConsoleSnapshot (console, local);
    auto filtered = sceneText (console, text, scene);
    report (filtered);
    finish (console, std::move (filtered.text));
    return true;
}

bool Cfilestore::recallSnippet (Croot& console, int snippet)
{
    lastReport = {};
    std::string text;
    if (! readEntryFile (*this, snippetFilePath (snippet), text))
        return false;
    // An older snippet is refused after the read; `read` stays false.
    if (isOldHeader (text.data(), (int) text.size()))
        return false;
    lastReport.read = true;

    auto filtered = wholeText (console, text);
    report (filtered);
    finish (console, std::move (filtered.text));
    return true;
}

bool Cfilestore::recallCue (Croot& console, Clocal* local, int scene, int snippet)
{
    lastReport = {};
    std::string sceneFile, snippetFile;
    if (! readEntryFile (*this, sceneFilePath (scene), sceneFile) || ! readEntryFile (*this, snippetFilePath (snippet), snippetFile))
        return false;
    // An older snippet is refused before anything of the tree or the snapshot changes.
    if (isOldHeader (snippetFile.data(), (int) snippetFile.size()))
        return false;
    lastReport.read = true;

    saveConsoleSnapshot (console, local);
    auto filtered = sceneText (console, sceneFile, scene);
    report (filtered);
    auto snippetPart = wholeText (console, snippetFile);
    report (snippetPart);
    // Scene lines come first and snippet lines after them, delivered as one text.
    finish (console, filtered.text + snippetPart.text);
    return true;
}

bool recallCueOffline (Cfilestore& store, Croot& console, Clocal* local, int cue)
{
    auto* show = editShowOf (console);
    // The cue must be in range and its numb must be non-zero.
    if (show == nullptr || cue < 0 || cue >= Cshowfile::cueCount || show->cues[cue]->numb->getValue() == 0)
        return false;

    const int s = show->cues[cue]->scene->getValue();
    const int b = show->cues[cue]->bit->getValue();
    // A part takes part only when its index is within the show's counts and its hasdata is above
    // 0.
    const bool sceneHasData = s >= 0 && s < Cshowfile::sceneCount && hasData (show->scenes[s]->hasdata);
    const bool snippetHasData = b >= 0 && b < Cshowfile::snippetCount && hasData (show->snippets[b]->hasdata);
    auto* scenes = local != nullptr ? local->scenes : nullptr;

    // True once a recall was attempted; a failed read only gives warnFileError.
    if (sceneHasData && snippetHasData)
    {
        if (! store.recallCue (console, local, s, b))
            warnFileError();
        return true;
    }
    if (sceneHasData)
    {
        // The local scene control shows the recalled position before the recall runs.
        if (scenes != nullptr)
            scenes->scenecontrol[0]->pos->setValue (s);
        if (! store.recallScene (console, local, s))
            warnFileError();
        return true;
    }
    if (snippetHasData)
    {
        if (scenes != nullptr)
            scenes->bitcontrol[0]->pos->setValue (b);
        if (! store.recallSnippet (console, b))
            warnFileError();
        return true;
    }
    // False when neither the scene nor the snippet has data.
    return false;
}

bool loadSceneTextFile (Croot& console, Clocal* local, const juce::String& path)
{
    lastReport = {};
    if (path.isEmpty())
        return false;

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (path);
    std::string text;
    // The limit here is 16 MiB rather than the store's buffer size.
    if (! readWholeFile (file, text, sceneTextFileLimit))
        return false;
    lastReport.read = true;

    saveConsoleSnapshot (console, local);
    if (isOldHeader (text.data(), (int) text.size()))
        convertOldScene (console);

    SceneTextOptions options;
    options.skipFirstLine = true;
    options.applySafes = true;
    options.scene = 0;
    auto filtered = filterSceneText (console, text.data(), (int) text.size(), options);
    report (filtered);
    finish (console, std::move (filtered.text));
    return true;
}

bool loadPresetFile (const juce::File& file, Cnode* target)
{
    std::string text;
    // Preset text goes straight to the target node without filtering and without touching the
    // report.
    if (target == nullptr || ! readWholeFile (file, text, FileStoreBufferSize))
        return false;
    queueOnNode (*target, text);
    return true;
}

namespace
{
// Dumps parts one after another into the store's buffer from `end`. After the first failure, any
// further add does nothing.
struct ScopeDump
{
    Cfilestore& store;
    int end;
    bool failed = false;

    void add (const Cnode* node)
    {
        if (node == nullptr || failed)
            return;
        // Each part is dumped where the previous one ended, with cut 0.
        const int next = store.dumpNode (*node, end, 0);
        if (next == dumpTextFailed)
            failed = true;
        else
            end = next;
    }

    void addSends (const Cchmix* mix, int first, int last)
    {
        // The range is cut at the mix's sendCount.
        for (int i = first; mix != nullptr && i <= last && i < mix->sendCount; ++i)
            add (mix->sends[i]);
    }
};

bool scopeOn (int flag) { return gSnippetScopeFlags[flag] != 0; }
} // namespace

int snippetScopeDump (Cfilestore& store, const Croot& console, int strip, int position)
{
    auto* s = stripOf (&console, strip);
    // An unknown strip leaves the buffer alone and returns `position`.
    if (s == nullptr)
        return position;

    ScopeDump dump { store, position };
    auto* mix = s->mix;
    if (scopeOn (0))
    {
        if (auto* source = s->findPath ("config/source"); source != nullptr && source->isParam())
            dump.add (headampOfChannel (consolePartsOf (console), static_cast<Cparam*> (source)->getValue() - 1, true));
        dump.add (s->preamp);
        dump.add (s->delay);
    }
    if (scopeOn (1))
        dump.add (s->config);
    if (scopeOn (2))
        dump.add (s->eq);
    if (scopeOn (3))
    {
        dump.add (s->gate);
        dump.add (s->dyn);
    }
    if (scopeOn (4))
        dump.add (s->insert);
    if (scopeOn (5))
        dump.add (s->grp);
    if (mix != nullptr)
    {
        if (scopeOn (6))
        {
            dump.add (mix->fader);
            dump.add (mix->pan);
        }
        if (scopeOn (7))
            dump.add (mix->on);
        // Strips below 48 offer sends 0..15 in three groups. Flag 12 covers sends 0..5 for strips
        // 48..63 and for strips from 70 up.
        if (strip < 48)
        {
            if (scopeOn (8))
                dump.addSends (mix, 0, 7);
            if (scopeOn (9))
                dump.addSends (mix, 8, 11);
            if (scopeOn (10))
                dump.addSends (mix, 12, 15);
        }
        if (scopeOn (11))
        {
            dump.add (mix->st);
            dump.add (mix->mono);
            dump.add (mix->mlevel);
        }
        if (scopeOn (12) && ((strip >= 48 && strip < 64) || strip >= 70))
            dump.addSends (mix, 0, 5);
    }

    // A failure resets the length to `position`, dropping every part dumped so far, and returns
    // -1.
    if (dump.failed)
    {
        store.setLength (position);
        return -1;
    }
    // The length ends at the last part dumped.
    store.setLength (dump.end);
    return dump.end;
}
