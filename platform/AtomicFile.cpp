#include "platform/AtomicFile.h"

#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
/** The permission bits of an existing file, or -1. */
int permissionsOf (const juce::File& file)
{
    struct stat info {};
    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return -1;
    return (int) (info.st_mode & 07777);
}

/** Writes the bytes into a fresh file; `durable` syncs them to the disk before it returns
    (a batch syncs them all at once instead). False when any step fails. */
bool writeWhole (const juce::File& file, const void* data, size_t size, bool durable = true)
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

/** rename(2) replaces the target in one step; JUCE's own move deletes the target first. */
bool renameOver (const juce::File& from, const juce::File& to)
{
    return std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
}

juce::Result failure (const char* why) { return juce::Result::fail (why); }

bool isWritableTarget (const juce::File& target, const void* data, size_t size)
{
    if (target == juce::File() || target.isDirectory() || (data == nullptr && size > 0))
        return false;
    const auto folder = target.getParentDirectory();
    return folder.isDirectory() || folder.createDirectory().wasOk();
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

bool isReadOnlyFile (const juce::File& file)
{
    const int bits = permissionsOf (file);
    if (bits < 0)
        return false;
    return (bits & 0222) == 0 || ::access (file.getFullPathName().toRawUTF8(), W_OK) != 0;
}

juce::Result replaceFile (const juce::File& target, const void* data, size_t size)
{
    if (target == juce::File() || (data == nullptr && size > 0))
        return failure ("there is no place to write it");
    if (target.isDirectory())
        return failure ("a folder of that name is in its place");
    if (isReadOnlyFile (target))
        return failure ("it is read-only");

    const auto folder = target.getParentDirectory();
    if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
        return failure ("its folder cannot be made");

    // The temporary file deletes itself unless the rename below moved it away.
    juce::TemporaryFile temp (target, juce::TemporaryFile::useHiddenFile);
    if (! writeWhole (temp.getFile(), data, size))
        return failure (folder.hasWriteAccess() ? "writing it failed (the disk may be full)" : "its folder cannot be written");

    // The new file keeps the permissions the user gave the old one.
    if (const int bits = permissionsOf (target); bits >= 0)
        ::chmod (temp.getFile().getFullPathName().toRawUTF8(), (mode_t) bits);

    if (! renameOver (temp.getFile(), target))
        return failure ("its folder cannot be written");
    return juce::Result::ok();
}

bool replaceFileAtomically (const juce::File& target, const void* data, size_t size)
{
    return replaceFile (target, data, size).wasOk();
}

juce::File keepDamagedCopy (const juce::File& file, juce::Time now)
{
    if (! file.existsAsFile())
        return {};

    const auto base = file.getFileName() + ".damaged-" + now.formatted ("%Y-%m-%d-%H%M%S");
    auto kept = file.getSiblingFile (base);
    for (int n = 2; kept.exists(); ++n)
        kept = file.getSiblingFile (base + "-" + juce::String (n));

    juce::TemporaryFile temp (kept, juce::TemporaryFile::useHiddenFile);
    if (! file.copyFileTo (temp.getFile()) || ! renameOver (temp.getFile(), kept))
        return {};
    return kept;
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
