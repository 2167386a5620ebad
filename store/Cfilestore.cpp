/*
 * Implements the file store. Every relative path is resolved below the base folder and refused
 * when it would leave it. Reads go through the platform's regular-file readers with a size limit.
 * Writes go through writeResolved, which checks the length, refuses held-back files, replaces the
 * target whole and reports a failure through fileNotices. The transfer buffer has one spare byte,
 * so a full read or dump can still be null-terminated at buffer[length]. Entry headers are read
 * from the start of scene, snippet and library files and applied to nodes, and older scene headers
 * pass through the store's own older entry.
 */
#include "store/Cfilestore.h"

#include "platform/AtomicFile.h"

#include "model/core/Cnode.h"
#include "model/seams/FileNotices.h"
#include "model/show/ShowFileV1.h"
#include "model/startup/SettingsFiles.h"
#include "platform/AppDataFolder.h"
#include "platform/FileReading.h"
#include "store/EntryHeader.h"
#include "store/EntryPaths.h"
#include "store/PresetWarning.h"

#include <cstdio>
#include <cstring>

namespace
{
// The base is the parent of the platform's application-data folder, or a default File when that
// folder is unknown.
juce::File baseFromAppDataFolder()
{
    auto folder = platform::appDataFolder();
    return folder == juce::File() ? juce::File() : folder.getParentDirectory();
}

// Rejects an empty path, the root "/" and relative paths, so the base is never the file system
// root.
bool usableBase (const juce::File& folder)
{
    const auto path = folder.getFullPathName();
    return path.isNotEmpty() && path != "/" && juce::File::isAbsolutePath (path);
}

// Reads a whole small file; false when it is missing, no regular file, empty or larger than limit.
bool loadSmallFile (const juce::File& file, juce::MemoryBlock& into, juce::int64 limit)
{
    // Succeeds only when the read reports `read` and at least one byte came in.
    return platform::readRegularFile (file, limit, into) == platform::FileRead::read && into.getSize() > 0;
}
} // namespace

Cfilestore::Cfilestore() : Cfilestore (baseFromAppDataFolder())
{
}

// The buffer has FileStoreBufferSize + 1 bytes so that loadWhole can null-terminate after a read
// of 100000 bytes. oldScene is the working older entry and pristineOldScene is the blank copy it
// is reset from.
Cfilestore::Cfilestore (const juce::File& applicationDataFolder)
    : buffer (std::make_unique<char[]> ((size_t) FileStoreBufferSize + 1)),
      baseFolder (usableBase (applicationDataFolder) ? applicationDataFolder : juce::File()),
      oldScene (std::make_unique<Csceneentry_V1> (0, "", "")),
      pristineOldScene (std::make_unique<Csceneentry_V1> (0, "", ""))
{
    buffer[0] = 0;
}

Cfilestore::~Cfilestore() = default;
Cfilestore::Cfilestore (Cfilestore&&) noexcept = default;
Cfilestore& Cfilestore::operator= (Cfilestore&&) noexcept = default;

void Cfilestore::setLength (int newLength) noexcept
{
    // Clamps into the buffer: setLength (-5) gives 0 and setLength (200000) gives 100000.
    length = juce::jlimit (0, FileStoreBufferSize, newLength);
}

juce::File Cfilestore::resolve (const juce::String& relativePath) const
{
    // An absolute relativePath is refused, so resolve only ever yields files below the base.
    if (! hasBaseFolder() || relativePath.isEmpty() || juce::File::isAbsolutePath (relativePath))
        return {};

    auto file = baseFolder.getChildFile (relativePath);
    // getChildFile resolves "..": a name from outside must never lead out of the base.
    return file.isAChildOf (baseFolder) ? file : juce::File();
}

bool Cfilestore::writeFile (const juce::String& path, const char* data, int count, bool absolute)
{
    if (path.isEmpty())
        return false;
    // Even with `absolute` set the path must really be absolute; the write then goes through the
    // File overload.
    if (absolute)
        return juce::File::isAbsolutePath (path) && writeFile (juce::File (path), data, count);

    auto target = resolve (path);
    // The limit FileStoreBufferSize allows counts from 1 to 99999.
    return target != juce::File() && writeResolved (target, data, count, FileStoreBufferSize);
}

bool Cfilestore::addFileToBatch (platform::AtomicFileBatch& batch, const juce::String& path, const char* data, int count)
{
    const auto target = path.isNotEmpty() ? resolve (path) : juce::File();
    // Uses the same bounds and held-back check as writeResolved, but the file is only written when
    // the batch is committed.
    return target != juce::File() && data != nullptr && count >= 1 && count < FileStoreBufferSize
           && ! refuseHeldBackFile (target) && batch.add (target, data, (size_t) count);
}

bool Cfilestore::writeFile (const juce::File& file, const char* data, int count)
{
    return file != juce::File() && writeResolved (file, data, count, FileStoreBufferSize);
}

bool Cfilestore::writeBufferTo (const juce::File& file, int count)
{
    // The check keeps the read inside the buffer; writeFile then still limits the count to
    // 1..99999.
    return count <= FileStoreBufferSize && writeFile (file, buffer.get(), count);
}

bool Cfilestore::writeResolved (const juce::File& target, const char* data, int count, int limit)
{
    // `count` must be below `limit`, which callers set. copyFile passes FileStoreBufferSize + 1 so
    // that a source of exactly 100000 bytes can be copied.
    if (data == nullptr || count < 1 || count >= limit)
        return false;
    // A damaged file that could not be kept at this start (a library slot) stays as it is.
    if (refuseHeldBackFile (target))
        return false;

    // An entry, a library slot or an export the user asked for: a failure is a save that
    // failed, told as the settings files' are.
    const auto written = platform::replaceFile (target, data, (size_t) count);
    if (written.failed())
        fileNotices().fileNotSaved (target, written.getErrorMessage());
    return written.wasOk();
}

int Cfilestore::readFileInto (const char* path, char* into, int size) const
{
    // A null path becomes an empty string, which resolves to a default File, so the read fails and
    // gives 0.
    return readFileInto (resolve (path != nullptr ? juce::String (path) : juce::String()), into, size);
}

int Cfilestore::readFileInto (const juce::File& file, char* into, int size)
{
    size_t count = 0;
    // Reads at most `size` bytes from the start of a regular file; any other outcome gives 0.
    if (into == nullptr || size < 1 || platform::readRegularFileStart (file, into, (size_t) size, count) != platform::FileRead::read)
        return 0;
    return (int) count;
}

int Cfilestore::loadWhole (const char* path)
{
    // The old contents are always replaced: a failed read sets the length to 0 and leaves the
    // buffer as an empty string.
    length = readFileInto (path, buffer.get(), FileStoreBufferSize);
    buffer[length] = 0;
    return length;
}

bool Cfilestore::loadSceneFile (int index)
{
    return loadWhole (sceneFilePath (index)) > 0;
}

bool Cfilestore::loadSnippetFile (int index)
{
    return loadWhole (snippetFilePath (index)) > 0;
}

bool Cfilestore::copyFile (const juce::String& from, const juce::String& to, bool fromAbsolute, bool toAbsolute)
{
    // An absolute path is used as it stands only if it is really absolute; any other path is
    // resolved below the base.
    auto fileFor = [this] (const juce::String& path, bool absolute) {
        if (absolute)
            return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
        return resolve (path);
    };

    const auto source = fileFor (from, fromAbsolute);
    const auto target = fileFor (to, toAbsolute);

    juce::MemoryBlock data;
    if (source == juce::File() || ! loadSmallFile (source, data, FileStoreBufferSize))
    {
        presetWarning ("file has no valid data!");
        return false;
    }

    // The limit is one above the buffer size, because the source may be exactly
    // FileStoreBufferSize bytes long.
    if (target == juce::File() || ! writeResolved (target, (const char*) data.getData(), (int) data.getSize(), FileStoreBufferSize + 1))
        return false;

    // Also returns false when only the time stamp fails, although the copy is already written.
    return target.setLastModificationTime (juce::Time::getCurrentTime());
}

bool Cfilestore::deleteFile (const char* path)
{
    const auto file = resolve (path != nullptr ? juce::String (path) : juce::String());
    // Folders and held-back files are refused without a notice.
    if (file == juce::File() || file.isDirectory() || refuseHeldBackFile (file))
        return false;
    // A file that stays is told as a save that failed: what the user deleted is still there.
    const auto removed = platform::removeFile (file);
    if (removed.failed())
        fileNotices().fileNotSaved (file, "it could not be deleted: " + removed.getErrorMessage());
    return removed.wasOk();
}

bool Cfilestore::deleteSceneFile (int index)
{
    return deleteFile (sceneFilePath (index));
}

bool Cfilestore::deleteSnippetFile (int index)
{
    return deleteFile (snippetFilePath (index));
}

bool Cfilestore::libraryFolderExists() const
{
    return resolve (LibraryFolderName).isDirectory();
}

bool Cfilestore::ensureLibraryFolder()
{
    const auto folder = resolve (LibraryFolderName);
    // False when the path cannot be resolved or the folder is already there.
    if (folder == juce::File() || folder.isDirectory())
        return false;

    // A plain file of that name is the user's: it is left alone and the creation fails.
    if (! folder.exists())
        folder.createDirectory();
    return true;
}

bool Cfilestore::readLibraryHeader (int kind, int index, Cnode& slot) const
{
    // Holds the header text plus its terminator.
    char values[EntryHeaderSize + 1];
    if (readEntryHeaderText (resolve (libraryFileName (kind, index)), values) == HeaderForm::none)
        return false;
    applyEntryValues (slot, values);
    return true;
}

bool Cfilestore::readSceneHeader (int index, Cnode& scene, Cnode& oldScene) const
{
    char values[EntryHeaderSize + 1];
    // The form tells whether the header is the current one, the older "#1." one, or none.
    const auto form = readEntryHeaderText (resolve (sceneFilePath (index)), values);
    if (form == HeaderForm::none)
        return false;

    if (form == HeaderForm::current)
    {
        applyEntryValues (scene, values);
        return true;
    }

    // Older values land in oldScene. Only name, notes and safes are copied across, and only where
    // both sides are parameters.
    applyEntryValues (oldScene, values);
    for (const char* name : { "name", "notes", "safes" })
    {
        auto* from = oldScene.findPath (name);
        auto* to = scene.findPath (name);
        if (from != nullptr && to != nullptr && from->isParam() && to->isParam())
            to->copyValuesFrom (from);
    }
    return true;
}

bool Cfilestore::readSceneHeader (int index, Cnode& scene)
{
    // Resetting from the pristine entry keeps values from an earlier older file out of this read.
    oldScene->copyValuesFrom (pristineOldScene.get());
    return readSceneHeader (index, scene, *oldScene);
}

bool Cfilestore::readSnippetHeader (int index, Cnode& snippet) const
{
    char values[EntryHeaderSize + 1];
    // Only the current form is accepted; an older snippet header is refused like a missing file.
    if (readEntryHeaderText (resolve (snippetFilePath (index)), values) != HeaderForm::current)
        return false;
    applyEntryValues (snippet, values);
    return true;
}

bool Cfilestore::writeEntryFile (const juce::File& target, const Cnode& entry)
{
    // The length must cover at least the 128 header bytes, for example 128 for a header with no
    // body. makeEntryHeader then writes over bytes 0..127.
    if (length <= EntryHeaderSize - 1 || ! makeEntryHeader (entry, buffer.get()))
        return false;
    // A target that resolve could not produce is a default File, which writeFile refuses.
    return writeFile (target, buffer.get(), length);
}

bool Cfilestore::writeSceneFile (int index, const Cnode& scene)
{
    return writeEntryFile (resolve (sceneFilePath (index)), scene);
}

bool Cfilestore::writeSnippetFile (int index, const Cnode& snippet)
{
    return writeEntryFile (resolve (snippetFilePath (index)), snippet);
}

bool Cfilestore::writeEntryFileAs (const juce::File& file, const Cnode& entry)
{
    return writeEntryFile (file, entry);
}

Cfilestore& theFileStore()
{
    // A function-local static, built on the first call.
    static Cfilestore store;
    return store;
}
