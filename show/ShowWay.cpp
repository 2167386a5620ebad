/*
 * Implements the two ways a show page acts on a show, and ShowWay::make picks one. EditWay works
 * on the editor's own show through the local file store. Its saves first put the console state or
 * a snippet capture in the store's buffer, then write the entry's header with that buffer as the
 * entry's file. When a write fails, the entry is taken back from its file. EditWay rewrites the
 * cue list in place from the layouts the cuelist operations compute. MixerWay sends each operation
 * as a console show command or a direct field send. For a renumber, MixerWay holds the old cue's
 * delete until cuesChanged sees the console's report of the copy.
 */
#include "show/ShowWay.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "controls/pages/PageActions.h"
#include "model/console/Croot.h"
#include "model/core/NodeText.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/seams/ConsoleShowLink.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/show/ShowOperations.h"
#include "store/Cfilestore.h"
#include "store/ConsoleShowCommands.h"
#include "store/EntryPaths.h"
#include "store/Preset.h"
#include "store/PresetWarning.h"
#include "store/Recall.h"
#include "store/ShowFiles.h"
#include "store/SnippetCapture.h"

#include <vector>

namespace
{
std::string textOf (const Cparam* p) { return p != nullptr ? p->textCopy() : std::string(); }

/** The snippet filter's toggles packed into a snippet's four masks, bit i from toggle i. */
SnippetScope filterScope (const Csavebits& filter)
{
    // Bit i is set only when toggle i exists and is non-zero. For example, toggles 0 and 2 on give
    // 0b101 = 5. The mask is built unsigned so that bit 31 can be set, then cast to the signed
    // field.
    auto pack = [] (Cparam* const* toggles, int count) {
        uint32_t mask = 0;
        for (int i = 0; i < count; ++i)
            if (toggles[i] != nullptr && toggles[i]->getValue() != 0)
                mask |= 1u << i;
        return (int32_t) mask;
    };
    // This reads 27, 32, 32 and 16 toggles from eventtyp, channels, auxbuses and maingrps. Each of
    // those arrays must hold at least that many pointers.
    return { pack (filter.eventtyp, 27), pack (filter.channels, 32), pack (filter.auxbuses, 32), pack (filter.maingrps, 16) };
}

void writeScope (Cbitentry& snippet, const SnippetScope& scope)
{
    snippet.eventtyp->setValue (scope.eventtyp);
    snippet.channels->setValue (scope.channels);
    snippet.auxbuses->setValue (scope.auxbuses);
    snippet.maingrps->setValue (scope.maingrps);
}

// Any kind other than scene maps to the snippet file path.
const char* filePathOf (EntryKind kind, int index) { return kind == EntryKind::scene ? sceneFilePath (index) : snippetFilePath (index); }

// -------------------------------------------------------------------------------------------

class EditWay final : public ShowWay
{
public:
    using ShowWay::ShowWay;

    bool isMixer() const noexcept override { return false; }

    // The scene dump and the snippet capture both run before the entry's header is touched. So a
    // state that does not fit is refused with the entry unchanged.
    SaveResult save (EntryKind kind, int index) override
    {
        auto* target = entry (kind, index);
        auto* files = context.actions.showFileStore();
        if (target == nullptr || files == nullptr)
            return SaveResult::failed;
        auto& store = *files;
        auto& names = *context.local.scenes;

        if (kind == EntryKind::scene)
        {
            // The state is dumped behind the first EntryHeaderSize bytes, which the file's header
            // line takes.
            if (store.dumpNode (context.console, EntryHeaderSize, 0) == dumpTextFailed)
            {
                presetWarning ("Console state does not fit a scene file!");
                return SaveResult::failed;
            }
            auto& scene = *static_cast<Csceneentry*> (target);
            if (! hasData (kind, index))
            {
                const auto name = textOf (names.name), notes = textOf (names.notes);
                scene.name->parseText (name.c_str(), (int) name.size());
                scene.notes->parseText (notes.c_str(), (int) notes.size());
                scene.hasdata->setValue (1);
            }
            if (! store.writeSceneFile (index, scene))
            {
                warnFileError();
                // The entry's fields were changed before the write. Taking them back from the file
                // keeps the list and the file in step.
                takeFromFile (kind, index);
                return SaveResult::failed;
            }
            return SaveResult::saved;
        }

        const auto scope = filterScope (*names.savebits);
        // captureSnippet returns where the captured data ends. EntryHeaderSize means the filter
        // chose nothing beyond the header. A negative value means the capture did not fit.
        const int end = captureSnippet (store, context.console, scope);
        if (end == EntryHeaderSize)
            return SaveResult::nothingCaptured;
        if (end < 0)
        {
            presetWarning ("Snippet does not fit a snippet file!");
            return SaveResult::failed;
        }
        auto& snippet = *static_cast<Cbitentry*> (target);
        writeScope (snippet, scope);
        if (snippet.hasdata->getValue() != 1)
        {
            // An unused snippet takes the locally typed snippet name, or a single '-' when that
            // name is empty.
            auto name = textOf (names.snippetname);
            if (name.empty())
                name.push_back ('-'); // not = "-": GCC 12 at -O3 warns of that falsely (-Wrestrict)
            snippet.name->parseText (name.c_str(), (int) name.size());
            snippet.hasdata->setValue (1);
        }
        if (! store.writeSnippetFile (index, snippet))
        {
            warnFileError();
            takeFromFile (kind, index);
            return SaveResult::failed;
        }
        return SaveResult::saved;
    }

    bool load (EntryKind kind, int index) override
    {
        auto* store = context.actions.showFileStore();
        if (! hasData (kind, index) || store == nullptr)
            return false;
        return kind == EntryKind::scene ? store->recallScene (context.console, &context.local, index)
                                        : store->recallSnippet (context.console, index);
    }

    CopiedEntry copy (EntryKind kind, int index) override
    {
        // The base copy returns an unset entry for an empty or out-of-range index, and then no
        // file is read.
        auto copied = ShowWay::copy (kind, index);
        auto* store = context.actions.showFileStore();
        if (! copied.isSet() || store == nullptr)
            return copied;
        // The file is read into a scratch buffer of the store's size. A negative read length is
        // kept as an empty string, and paste then refuses that.
        std::vector<char> bytes ((size_t) FileStoreBufferSize);
        const int length = store->readFileInto (filePathOf (kind, index), bytes.data(), FileStoreBufferSize);
        copied.fileBytes.assign (bytes.data(), (size_t) std::max (length, 0));
        return copied;
    }

    void paste (const CopiedEntry& copied, int index) override
    {
        auto* target = entry (copied.kind, index);
        auto* files = context.actions.showFileStore();
        if (target == nullptr || ! copied.isSet() || files == nullptr)
            return;
        auto& store = *files;
        // A file shorter than its header line is no entry file: nothing to paste.
        if ((int) copied.fileBytes.size() <= EntryHeaderSize || (int) copied.fileBytes.size() >= FileStoreBufferSize)
        {
            warnFileError();
            return;
        }
        std::copy (copied.fileBytes.begin(), copied.fileBytes.end(), store.getBuffer());
        store.setLength ((int) copied.fileBytes.size());
        // The copied values are put on the target before the write, so the header written carries
        // the source entry's values.
        copied.values.applyTo (*target);
        const bool written = copied.kind == EntryKind::scene ? store.writeSceneFile (index, *target) : store.writeSnippetFile (index, *target);
        if (! written)
        {
            warnFileError();
            takeFromFile (copied.kind, index);
        }
    }

    void remove (EntryKind kind, int index) override
    {
        auto* store = context.actions.showFileStore();
        if (store == nullptr)
            return;
        if (kind == EntryKind::scene)
            clearSceneEntry (*store, context.console, index);
        else
            clearSnippetEntry (*store, context.console, index);
    }

    void edited (EntryKind kind, int index) override
    {
        // The file keeps its body and takes the entry's header as it is now.
        auto* target = entry (kind, index);
        auto* files = context.actions.showFileStore();
        if (target == nullptr || ! hasData (kind, index) || files == nullptr)
            return;
        auto& store = *files;
        // An entry whose file cannot be loaded is left as edited, with no warning.
        const bool loaded = kind == EntryKind::scene ? store.loadSceneFile (index) : store.loadSnippetFile (index);
        if (! loaded)
            return;
        const bool written = kind == EntryKind::scene ? store.writeSceneFile (index, *target) : store.writeSnippetFile (index, *target);
        if (! written)
        {
            warnFileError();
            takeFromFile (kind, index);
        }
    }

    bool loadCue (int row) override
    {
        auto* store = context.actions.showFileStore();
        return store != nullptr && recallCueOffline (*store, context.console, &context.local, row);
    }
    void fieldEdited (Cparam&) override {}
    void cueRenamed (int) override {}

    void addCue (std::span<const int> numbers, const cuelist::AddResult& added, int, bool) override
    {
        // The whole used list is rewritten from the add layout. A slot with no source takes an
        // empty cue with the added number.
        apply ((int) numbers.size(), added.list, emptyCue (added.number));
    }

    void renumberCue (std::span<const int> numbers, int, int, const cuelist::RenumberResult& result) override
    {
        if (! result.unchanged)
            apply ((int) numbers.size(), result.list, {});
    }

    void insertCue (std::span<const int> numbers, const cuelist::InsertPlan& plan) override
    {
        if (! plan.possible)
            return;
        // The new cue's number comes from a slot with no source (from < 0); if several exist, the
        // last one wins. If none exists, the number stays 0.
        int number = 0;
        for (const auto& slot : plan.list)
            if (slot.from < 0)
                number = slot.number;
        apply ((int) numbers.size(), plan.list, emptyCue (number));
    }

    void deleteCue (std::span<const int> numbers, int row) override
    {
        if (row >= 0 && row < (int) numbers.size())
            apply ((int) numbers.size(), cuelist::remove (numbers, row), {});
    }

private:
    /** After a write of its file failed (the store told the user), the entry shows the file
        as it stayed, as the show file and the next start will. */
    void takeFromFile (EntryKind kind, int index)
    {
        if (auto* store = context.actions.showFileStore())
        {
            if (kind == EntryKind::scene)
                takeSceneEntryFromFile (*store, context.console, index);
            else
                takeSnippetEntryFromFile (*store, context.console, index);
        }
    }

    /** Writes the list a cue operation leads to over the used part of the cue list; slots it
        no longer fills are emptied. Cues after the used part (behind an empty slot) stay, and
        join the list when it grows into that slot as far as they keep its order: the first
        that would not is emptied, so the list stays sorted (the operations and the show
        stepping rely on that) and the cues after it stay kept. */
    void apply (int oldCount, const cuelist::Layout& layout, const EntryValues& newCue)
    {
        // All old values are taken out before any slot is written. Otherwise a slot could be
        // overwritten before a later slot reads it as its source.
        auto& file = entries();
        std::vector<EntryValues> old;
        old.reserve ((size_t) oldCount);
        for (int i = 0; i < oldCount; ++i)
            old.push_back (EntryValues::of (*file.cues[i]));

        // A layout longer than the list's capacity is cut to Cshowfile::cueCount.
        const int count = std::min ((int) layout.size(), Cshowfile::cueCount);
        for (int i = 0; i < count; ++i)
        {
            const auto& slot = layout[(size_t) i];
            auto* target = file.cues[i];
            if (slot.from >= 0 && slot.from < oldCount)
                old[(size_t) slot.from].applyTo (*target);
            else
                newCue.applyTo (*target);
            target->numb->setValue (slot.number);
        }
        // Slots the shorter list no longer fills are cleared. For example, deleting one of 5 cues
        // writes slots 0 to 3 and clears slot 4.
        for (int i = count; i < oldCount; ++i)
            clearCueEntry (context.console, i);
        // Only a grown list can reach the cues kept behind the old used part, so the order is
        // checked only then.
        if (count <= oldCount)
            return;
        std::vector<int> slots;
        for (int i = 0; i < Cshowfile::cueCount; ++i)
            slots.push_back (file.cues[i]->numb->getValue());
        // At most one slot is cleared here. firstJoinedOutOfOrder gives -1 when the joined cues
        // keep their order.
        if (const int stray = cuelist::firstJoinedOutOfOrder (slots, count); stray >= 0)
            clearCueEntry (context.console, stray);
    }
};

// -------------------------------------------------------------------------------------------

class MixerWay final : public ShowWay
{
public:
    using ShowWay::ShowWay;

    bool isMixer() const noexcept override { return true; }

    SaveResult save (EntryKind kind, int index) override
    {
        if (entry (kind, index) == nullptr)
            return SaveResult::failed;
        auto& names = *context.local.scenes;
        // An entry that already has data resends its own name (and notes). An empty entry takes
        // the ones typed in the local scene state.
        const bool data = hasData (kind, index);

        if (kind == EntryKind::scene)
        {
            auto* scene = entries().scenes[index];
            const auto name = data ? textOf (scene->name) : textOf (names.name);
            const auto notes = data ? textOf (scene->notes) : textOf (names.notes);
            return saveSceneOnConsole (context.console, name.c_str(), notes.c_str(), index) ? SaveResult::saved : SaveResult::failed;
        }

        // The entry chosen is the one written: its scope, then (connected) its fields one by one.
        auto* snippet = entries().snippets[index];
        // The scope is written to the mirrored entry even when offline. The field sends that
        // follow happen only while connected.
        writeScope (*snippet, filterScope (*names.savebits));
        if (consoleShowLink().isConnected())
            for (auto* field : { snippet->name, snippet->eventtyp, snippet->channels, snippet->auxbuses, snippet->maingrps, snippet->hasdata })
                context.actions.sendNodeNow (*field);
        const auto name = data ? textOf (snippet->name) : textOf (names.snippetname);
        return saveSnippetOnConsole (context.console, name.c_str(), index) ? SaveResult::saved : SaveResult::failed;
    }

    bool load (EntryKind kind, int index) override
    {
        return kind == EntryKind::scene ? loadSceneOnConsole (context.console, &context.local, index)
                                        : loadSnippetOnConsole (context.console, index);
    }

    void paste (const CopiedEntry& copied, int index) override
    {
        if (! copied.isSet())
            return;
        if (copied.kind == EntryKind::scene)
            copySceneOnConsole (context.console, copied.source, index);
        else
            copySnippetOnConsole (context.console, copied.source, index);
    }

    void remove (EntryKind kind, int index) override
    {
        if (kind == EntryKind::scene)
            deleteSceneOnConsole (context.console, index);
        else
            deleteSnippetOnConsole (context.console, index);
    }

    void edited (EntryKind kind, int index) override
    {
        if (entry (kind, index) == nullptr)
            return;
        if (kind == EntryKind::scene)
        {
            auto* scene = entries().scenes[index];
            // The safes go as a direct field send, and the rename command then carries the name
            // and notes.
            context.actions.sendNodeNow (*scene->safes);
            renameSceneOnConsole (context.console, textOf (scene->name).c_str(), textOf (scene->notes).c_str(), index);
            return;
        }
        renameSnippetOnConsole (context.console, textOf (entries().snippets[index]->name).c_str(), index);
    }

    bool loadCue (int row) override { return loadCueOnConsole (context.console, &context.local, row); }
    void fieldEdited (Cparam& field) override { context.actions.sendNodeNow (field); }

    void cueRenamed (int row) override
    {
        // A row without a number is not renamed on the console.
        if (auto* c = cue (row); c != nullptr && hasNumber (row))
            renameCueOnConsole (context.console, row, textOf (c->name).c_str());
    }

    void addCue (std::span<const int> numbers, const cuelist::AddResult& added, int position, bool copy) override
    {
        if (! added.added)
            return;
        // A plain add sends only the number. A copy copies the cue just before the position, and a
        // copy at position 0 sends nothing.
        if (! copy)
            addCueOnConsole (context.console, added.number);
        else if (position >= 1)
            copyCueOnConsole (context.console, position - 1, added.number);
        // Appended: shown at once, until the console reports its list.
        if (position == (int) numbers.size() && position < Cshowfile::cueCount)
            entries().cues[position]->numb->setValue (added.number);
    }

    void renumberCue (std::span<const int> numbers, int row, int number, const cuelist::RenumberResult& result) override
    {
        if (result.unchanged || row < 0 || row >= (int) numbers.size())
            return;
        const int oldNumber = numbers[(size_t) row];
        // If the copy is refused or the link is offline, nothing is pending and the old cue stays.
        if (! copyCueOnConsole (context.console, row, number) || ! consoleShowLink().isConnected())
            return;
        // The old cue goes once the console reports the copy: its index is then the one the
        // console gives it, wherever the copy landed.
        pendingDelete = { oldNumber, number, result.replaces >= 0 };
        // This check runs at once. When the copy replaced a cue that already had the number, no
        // index shifts, so the old cue is deleted now. Otherwise the delete waits for a report.
        cuesChanged();
    }

    void insertCue (std::span<const int>, const cuelist::InsertPlan&) override {}

    void deleteCue (std::span<const int> numbers, int row) override
    {
        if (row >= 0 && row < (int) numbers.size())
            deleteCueOnConsole (context.console, row);
    }

    void cuesChanged() override
    {
        // An oldNumber of 0 means nothing is pending, since number 0 marks an unused cue slot.
        if (pendingDelete.oldNumber == 0)
            return;
        const auto numbers = cueNumbers();
        auto indexOf = [&] (int number) {
            const auto it = std::find (numbers.begin(), numbers.end(), number);
            return it == numbers.end() ? -1 : (int) (it - numbers.begin());
        };
        // For example, cue 3 renumbered to 7 in the list 1, 3, 5 waits while reports show 1, 3, 5.
        // Once a report shows 1, 3, 5, 7, the cue at index 1 is deleted.
        const int old = indexOf (pendingDelete.oldNumber);
        if (old < 0)
        {
            pendingDelete = {}; // gone already
            return;
        }
        // A copy onto a cue that had the number changes no index; a new number must show first.
        if (! pendingDelete.replaced && indexOf (pendingDelete.newNumber) < 0)
            return;
        pendingDelete = {};
        deleteCueOnConsole (context.console, old);
    }

private:
    struct PendingDelete
    {
        int oldNumber = 0;
        int newNumber = 0;
        bool replaced = false;
    };
    PendingDelete pendingDelete;
};
} // namespace

ShowWay::ShowWay (const PageContext& pageContext, Cshow& shown) : context (pageContext), show (shown) {}

std::unique_ptr<ShowWay> ShowWay::make (const PageContext& context, bool mixer)
{
    if (mixer)
        return std::make_unique<MixerWay> (context, *context.console.mixerShow);
    return std::make_unique<EditWay> (context, *context.console.editShow);
}

Cshowfile& ShowWay::entries() const noexcept { return *show.showfile; }

Cnode* ShowWay::entry (EntryKind kind, int index) const
{
    // Scenes and snippets share the sceneCount bound.
    if (index < 0 || index >= Cshowfile::sceneCount)
        return nullptr;
    return kind == EntryKind::scene ? static_cast<Cnode*> (entries().scenes[index]) : static_cast<Cnode*> (entries().snippets[index]);
}

bool ShowWay::hasData (EntryKind kind, int index) const
{
    if (entry (kind, index) == nullptr)
        return false;
    const auto* hasdata = kind == EntryKind::scene ? entries().scenes[index]->hasdata : entries().snippets[index]->hasdata;
    return hasdata->getValue() != 0;
}

Cparam* ShowWay::nameOf (EntryKind kind, int index) const
{
    if (entry (kind, index) == nullptr)
        return nullptr;
    return kind == EntryKind::scene ? entries().scenes[index]->name : entries().snippets[index]->name;
}

Ccueentry* ShowWay::cue (int row) const
{
    return row >= 0 && row < Cshowfile::cueCount ? entries().cues[row] : nullptr;
}

bool ShowWay::hasNumber (int row) const
{
    auto* c = cue (row);
    return c != nullptr && c->numb->getValue() != 0;
}

std::vector<int> ShowWay::cueNumbers() const
{
    std::vector<int> numbers;
    // This stops at the first cue without a number, so cues kept behind a gap are not included.
    for (int i = 0; i < Cshowfile::cueCount && hasNumber (i); ++i)
        numbers.push_back (entries().cues[i]->numb->getValue());
    return numbers;
}

CopiedEntry ShowWay::copy (EntryKind kind, int index)
{
    CopiedEntry copied;
    auto* source = entry (kind, index);
    if (source == nullptr || ! hasData (kind, index))
        return copied;
    copied.kind = kind;
    copied.source = index;
    copied.values = EntryValues::of (*source);
    if (auto* buffer = context.actions.entryCopyBuffer (kind == EntryKind::scene))
        copied.values.applyTo (*buffer);
    return copied;
}

EntryValues emptyCue (int number)
{
    // numb, name, skip, scene, bit, miditype, midichan, midipara1, midipara2
    EntryValues cue;
    // The values follow the field order above: scene and bit start at -1, and midichan starts at
    // 1. Then the name slot (index 1) is replaced so that it alone has true as its first member.
    for (int value : { number, 0, 0, -1, -1, 0, 1, 0, 0 })
        cue.values.push_back ({ false, value, {} });
    cue.values[1] = { true, 0, {} };
    return cue;
}
