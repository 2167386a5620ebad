/*
 * Carries out the library slot commands on a console tree and a file store, keeping each slot's
 * record (found through the tree's libs node) in step with the slot's file. write stamps the
 * slot's header over the first bytes of the text and puts the record's name, data flag and flags
 * back when the file is not written. rename reads the whole file and sends it back through write.
 * Save-as, export and import move files between slots and paths chosen in dialogs, record the last
 * path in gLastFilePath and report failures with warnFileError.
 */
#include "store/LibrarySlots.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/core/ParamText.h"
#include "model/settings/Cstate.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "store/Cfilestore.h"
#include "store/EntryFileCheck.h"
#include "store/EntryHeader.h"
#include "store/EntryPaths.h"
#include "store/FileDialogs.h"
#include "store/PresetWarning.h"

#include <vector>

namespace
{
struct LibraryKindFiles
{
    const char* pattern;
    const char* extension; // without the dot
};

// Indexed by kind, in the order 0 (.chn), 1 (.efx), 2 (.rou); isKind guards that range.
constexpr LibraryKindFiles libraryKindFiles[] = { { "*.chn", "chn" }, { "*.efx", "efx" }, { "*.rou", "rou" } };

bool isKind (int kind) { return kind >= 0 && kind < 3; }

// Every command starts here: a null result (no libs node, or no slot for this kind and index)
// makes it return before any file is touched.
Clibpreset* librarySlot (const Croot& console, int kind, int index)
{
    return console.libs != nullptr ? console.libs->slot (kind, index) : nullptr;
}

// Runs only after an export of marked slots went through to the end; a missing state tree or utils
// parameter skips it.
void clearUtilitySwitch (const Croot& console)
{
    if (console.stat != nullptr && console.stat->utils != nullptr)
        console.stat->utils->setValue (0);
}

/** Slot `index` copied as "NN-name.ext" into the folder gLastFilePath; false without data or
    when the copy failed. */
bool exportSlot (const Croot& console, Cfilestore& files, int kind, int index)
{
    auto* slot = librarySlot (console, kind, index);
    if (slot == nullptr || slot->hasdata->getValue() < 1)
        return false;

    // Example: kind 1, index 4, name "Vox" gives "05-Vox.efx" before sanitizeFileName; index 99
    // gives "100-…", because the padding never shortens.
    const auto name = juce::String (index + 1).paddedLeft ('0', 2) + "-" + juce::String (slot->name->textCopy()) + "." + libraryKindFiles[kind].extension;
    const auto path = juce::File (gLastFilePath).getChildFile (sanitizeFileName (name));
    if (! files.copyFile (libraryFileName (kind, index), path.getFullPathName(), false, true))
    {
        warnFileError();
        return false;
    }
    return true;
}
} // namespace

bool LibrarySlots::write (int kind, int index, int length, char* text, const char* name, int flags) const
{
    auto* slot = librarySlot (console, kind, index);
    // A text shorter than the header cannot take the header that is written over its start.
    if (slot == nullptr || text == nullptr || length < EntryHeaderSize)
        return false;

    // The slot takes its new values only with its file: a failed write leaves both as they were.
    const juce::String oldName (slot->name->textCopy());
    const int oldHasData = slot->hasdata->getValue();
    const int oldFlags = slot->flags->getValue();
    // The record changes before the header is built, so that writeLibraryHeaderLine, which is
    // given the slot, sees the new name, data flag and flags.
    setParamText (slot->name, name != nullptr ? name : "");
    slot->hasdata->setValue (1);
    // Routing slots keep the flags they had, and `flags` is ignored for them.
    if (kind != LibraryRoutingKind)
        slot->flags->setValue (flags);

    // The && means a failed header line skips the file write; either failure leads to the restore
    // below.
    const bool written = writeLibraryHeaderLine (text, *slot) && files.writeFile (libraryFileName (kind, index), text, length, false);
    if (! written)
    {
        warnFileError();
        setParamText (slot->name, oldName);
        slot->hasdata->setValue (oldHasData);
        slot->flags->setValue (oldFlags);
    }
    return written;
}

bool LibrarySlots::read (int kind, int index, std::string& text, int limit) const
{
    // Cleared first, so every false return leaves the text empty.
    text.clear();
    // libraryFileName is only asked for once a record exists for this kind and index.
    const char* path = librarySlot (console, kind, index) != nullptr ? libraryFileName (kind, index) : nullptr;
    if (path == nullptr || limit <= 0)
        return false;
    // One byte more than the limit tells a file that fits from one that would be cut.
    std::vector<char> bytes ((size_t) juce::jmin (limit + 1, FileStoreBufferSize));
    const int count = files.readFileInto (path, bytes.data(), (int) bytes.size());
    // Example with EffectPresetReadLimit 2048: the buffer holds 2049 bytes, so a 3000-byte file
    // reads as 2049 and is refused instead of being cut to 2048.
    if (count <= 0 || count > limit)
        return false;
    text.assign (bytes.data(), (size_t) count);
    return true;
}

bool LibrarySlots::rename (int kind, int index, const juce::String& newName) const
{
    auto* slot = librarySlot (console, kind, index);
    std::string text;
    // A limit of FileStoreBufferSize - 1 makes the read buffer exactly the store's buffer, so a
    // file that fills it is refused and never rewritten shortened.
    if (slot == nullptr || slot->hasdata->getValue() < 1 || ! read (kind, index, text, FileStoreBufferSize - 1)
        || (int) text.size() < EntryHeaderSize)
        return false;
    // The body goes back unchanged; only the header bytes are rewritten, with the new name and the
    // slot's current flags.
    return write (kind, index, (int) text.size(), text.data(), newName.toRawUTF8(), slot->flags->getValue());
}

bool LibrarySlots::remove (int kind, int index) const
{
    auto* slot = librarySlot (console, kind, index);
    // When the delete fails, the record keeps its data flag and name; its flags stay as they were
    // in either case.
    if (slot == nullptr || slot->hasdata->getValue() < 1 || ! files.deleteFile (libraryFileName (kind, index)))
        return false;
    slot->hasdata->setValue (0);
    setParamText (slot->name, "");
    return true;
}

void LibrarySlots::saveAs (int kind, int index, const char* defaultName) const
{
    if (librarySlot (console, kind, index) == nullptr)
        return;
    const auto& kindFiles = libraryKindFiles[kind];
    const auto path = saveDialog (files, DialogPlace::libraries, "Save as library preset file...", kindFiles.pattern, kindFiles.extension,
                                  defaultName, FolderAfterSave::always);
    // An empty File from the dialog ends the command with nothing copied.
    if (path == juce::File())
        return;
    // Recorded before the copy, so it names the chosen path even when the copy fails.
    gLastFilePath = path.getFullPathName();
    if (! files.copyFile (libraryFileName (kind, index), gLastFilePath, false, true))
        warnFileError();
}

// Marks are cleared one at a time as each slot is exported. When the loop stops at a slot without
// data or at a failed copy, the marks still set are that slot and the ones after it, and the
// utility switch is left as it was.
void LibrarySlots::exportMarked (int kind, char* marks) const
{
    if (! isKind (kind) || marks == nullptr || folderDialog (files, DialogPlace::libraries, "Export selected presets to...") == juce::File())
        return;
    for (int i = 0; i < LibrarySlotCount; ++i)
    {
        if (marks[i] == 0)
            continue;
        if (! exportSlot (console, files, kind, i))
            return;
        marks[i] = 0;
    }
    clearUtilitySwitch (console);
}

LibraryImport LibrarySlots::importFile (int kind, int slot, const juce::File& file) const
{
    std::string bytes;
    // A missing slot and a file refused by the header check end with the same warning.
    if (librarySlot (console, kind, slot) == nullptr || ! readEntryFileForImport (file, bytes, OldEntryForm::refused))
    {
        presetWarning ("Wrong preset header!");
        return LibraryImport::refused;
    }
    if (! files.writeFile (libraryFileName (kind, slot), bytes.data(), (int) bytes.size(), false))
    {
        warnFileError();
        return LibraryImport::writeFailed;
    }
    // The header carries the position the preset had where it was saved; here it is this slot.
    auto* record = librarySlot (console, kind, slot);
    // The record is loaded again from the header just written, then given this slot's position:
    // importing into index 9 sets pos to 10, whatever the file carried.
    files.readLibraryHeader (kind, slot, *record);
    record->pos->setValue (slot + 1);
    return LibraryImport::imported;
}

// Files go into consecutive slots from firstSlot on. A refused file ends the whole import, and
// running past the last slot ends it too. Example: with firstSlot 98 and four files, two are
// imported.
void LibrarySlots::importFiles (int kind, int firstSlot) const
{
    if (! isKind (kind))
        return;
    const auto chosen = multiOpenDialog (files, DialogPlace::libraries, "Please select preset(s) you want to import...",
                                         libraryKindFiles[kind].pattern);
    int slot = firstSlot;
    for (const auto& file : chosen)
    {
        if (slot < 0 || slot >= LibrarySlotCount)
            return;
        // Both follow each file before its import, so after the loop they name the last file
        // tried, even if that file was refused.
        setDialogFolder (file.getParentDirectory());
        gLastFilePath = file.getFullPathName();
        const auto result = importFile (kind, slot, file);
        if (result == LibraryImport::refused)
            return;
        if (result == LibraryImport::imported)
            ++slot; // a failed write leaves the slot for the next file
    }
}
