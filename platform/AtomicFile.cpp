#include "platform/AtomicFile.h"

#include <cstdio>
#include <set>

#if defined(__linux__)
    #include <fcntl.h>
    #include <unistd.h>
#endif

namespace platform
{
namespace
{
bool isWritableTarget (const juce::File& target, const void* data, size_t size)
{
    if (target == juce::File() || target.isDirectory() || (data == nullptr && size > 0))
        return false;
    const auto folder = target.getParentDirectory();
    return folder.isDirectory() || folder.createDirectory().wasOk();
}

/** Writes the bytes to a fresh file; `durable` syncs them to the disk before it returns. */
bool writeWhole (const juce::File& file, const void* data, size_t size, bool durable)
{
    // A fresh file needs no truncating: JUCE's truncate syncs the empty file to the disk
    // before the flush below syncs it again, two syncs per file written.
    if (file.exists() && ! file.deleteFile())
        return false;
    if (durable)
    {
        juce::FileOutputStream out (file);
        if (! out.openedOk())
            return false;
        if (size > 0 && ! out.write (data, size))
            return false;
        out.flush(); // syncs the file to the disk
        return ! out.getStatus().failed();
    }
    auto* f = std::fopen (file.getFullPathName().toRawUTF8(), "wb");
    if (f == nullptr)
        return false;
    const bool written = size == 0 || std::fwrite (data, 1, size, f) == size;
    return std::fclose (f) == 0 && written;
}

bool renameOver (const juce::File& from, const juce::File& to)
{
    // rename(2) replaces the target in one step; JUCE's own move deletes the target first.
    return std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
}

/** Makes everything written to the file system of `folder` durable: its files' bytes and,
    after renames, the folder entries. */
void syncFileSystemOf (const juce::File& folder, bool wholeFileSystem)
{
#if defined(__linux__)
    const int fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (wholeFileSystem)
        ::syncfs (fd);
    else
        ::fsync (fd);
    ::close (fd);
#else
    (void) folder;
    (void) wholeFileSystem;
#endif
}
} // namespace

bool replaceFileAtomically (const juce::File& target, const void* data, size_t size)
{
    if (! isWritableTarget (target, data, size))
        return false;

    // The temporary file deletes itself unless the rename below moved it away.
    juce::TemporaryFile temp (target, juce::TemporaryFile::useHiddenFile);
    return writeWhole (temp.getFile(), data, size, true) && renameOver (temp.getFile(), target);
}

AtomicFileBatch::AtomicFileBatch() = default;
AtomicFileBatch::~AtomicFileBatch() = default;

bool AtomicFileBatch::add (const juce::File& target, const void* data, size_t size)
{
    if (! isWritableTarget (target, data, size))
        return false;
    auto temp = std::make_unique<juce::TemporaryFile> (target, juce::TemporaryFile::useHiddenFile);
    if (! writeWhole (temp->getFile(), data, size, false))
        return false;
    pending.push_back ({ target, std::move (temp) });
    return true;
}

bool AtomicFileBatch::commit()
{
    if (pending.empty())
        return true;

    // The bytes first: a target is never renamed to a file whose bytes could still be lost.
    std::set<juce::String> folders;
    for (const auto& p : pending)
        folders.insert (p.target.getParentDirectory().getFullPathName());
    for (const auto& folder : folders)
        syncFileSystemOf (juce::File (folder), true);

    bool ok = true;
    for (auto& p : pending)
        ok = renameOver (p.temp->getFile(), p.target) && ok;
    for (const auto& folder : folders)
        syncFileSystemOf (juce::File (folder), false);
    pending.clear(); // a temporary file that was not renamed deletes itself
    return ok;
}
} // namespace platform
