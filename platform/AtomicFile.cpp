#include "platform/AtomicFile.h"

#include <cstdio>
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

/** Writes the bytes into a fresh file; false when any step fails. */
bool writeWhole (const juce::File& file, const void* data, size_t size)
{
    // A fresh file needs no truncating: JUCE's truncate syncs the empty file to the disk
    // before the flush below syncs it again, two syncs per file written.
    if (file.exists() && ! file.deleteFile())
        return false;
    juce::FileOutputStream out (file);
    if (! out.openedOk())
        return false;
    if (size > 0 && ! out.write (data, size))
        return false;
    out.flush();
    return ! out.getStatus().failed();
}

/** rename(2) replaces the target in one step; JUCE's own move deletes the target first. */
bool renameOver (const juce::File& from, const juce::File& to)
{
    return std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
}

juce::Result failure (const char* why) { return juce::Result::fail (why); }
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
} // namespace platform
