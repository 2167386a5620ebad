#include "platform/AtomicFile.h"

#include "platform/FileReading.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
/** A damaged file larger than this is no file of ours; it is held back uncopied. */
constexpr juce::int64 largestKeptCopy = 256 * 1024 * 1024;

const char* pathOf (const juce::File& file) { return file.getFullPathName().toRawUTF8(); }

/** The permission bits of an existing file, or -1. */
int permissionsOf (const juce::File& file)
{
    struct stat info {};
    if (::stat (pathOf (file), &info) != 0)
        return -1;
    return (int) (info.st_mode & 07777);
}

/** Every byte written, or the error that stopped it. */
int writeAll (int fd, const void* data, size_t size)
{
    auto* bytes = static_cast<const char*> (data);
    while (size > 0)
    {
        const auto n = ::write (fd, bytes, size);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        bytes += n;
        size -= (size_t) n;
    }
    return 0;
}

/** Writes the bytes into a fresh file, which takes the permissions (and, for a process that
    may give them, the owner) of `like` from its first moment, so that no byte of a private
    file is ever readable by others. Every write is checked; `durable` syncs the file to the
    disk before it returns (a batch syncs them all at once instead). 0, or the error of the
    step that failed. */
int writeNewFile (const juce::File& file, const void* data, size_t size, const struct stat* like, bool durable)
{
    // A fresh file needs no truncating, and a left-over one is nobody's.
    if (::unlink (pathOf (file)) != 0 && errno != ENOENT)
        return errno;
    const int fd = ::open (pathOf (file), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return errno;
    if (like != nullptr)
    {
        if (::geteuid() == 0 && (like->st_uid != 0 || like->st_gid != 0))
            (void) ::fchown (fd, like->st_uid, like->st_gid);
        (void) ::fchmod (fd, like->st_mode & 07777);
    }

    int error = size > 0 ? writeAll (fd, data, size) : 0;
    if (error == 0 && durable && ::fsync (fd) != 0)
        error = errno;
    if (::close (fd) != 0 && error == 0)
        error = errno;
    return error;
}

/** Why a write or a rename failed, in the user's words. */
juce::String reasonFor (int error)
{
    switch (error)
    {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EROFS: return "its disk is read-only";
        case EACCES:
        case EPERM: return "its folder cannot be written";
        case EIO: return "the disk reported an error";
        case EFBIG: return "it is too large for its disk";
        case ENAMETOOLONG: return "its name is too long";
        default: return "writing it failed (" + juce::String (std::strerror (error)) + ")";
    }
}

/** Why a deletion failed, in the user's words. */
juce::String reasonForRemoval (int error)
{
    switch (error)
    {
        case EPERM: return "it is locked against changes";
        case EACCES: return "its folder cannot be written";
        case EROFS: return "its disk is read-only";
        case EBUSY: return "it is in use by the system";
        case EIO: return "the disk reported an error";
        default: return "deleting it failed (" + juce::String (std::strerror (error)) + ")";
    }
}

/** rename(2) replaces the target in one step; JUCE's own move deletes the target first.
    0, or the error. */
int renameOver (const juce::File& from, const juce::File& to)
{
    return std::rename (pathOf (from), pathOf (to)) == 0 ? 0 : errno;
}

juce::Result failure (const juce::String& why) { return juce::Result::fail (why); }

/** Makes everything written to the file system of `folder` durable: its files' bytes and,
    after renames, the folder entries. */
void syncFileSystemOf (const juce::File& folder, bool wholeFileSystem)
{
#if defined(__linux__)
    const int fd = ::open (pathOf (folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

/** Where the bytes for `target` go and what stands there now: the end of its links, and that
    file's state when it exists. An empty reason when it may be written. */
struct Place
{
    juce::File file;
    struct stat info {};
    bool exists = false;
    juce::String whyNot;
};

Place placeFor (const juce::File& target, const void* data, size_t size)
{
    Place place;
    if (target == juce::File() || (data == nullptr && size > 0))
    {
        place.whyNot = "there is no place to write it";
        return place;
    }
    place.file = followLinks (target);
    if (place.file == juce::File())
    {
        place.whyNot = describeFileRead (FileRead::linkLoop);
        return place;
    }
    place.exists = ::stat (pathOf (place.file), &place.info) == 0;
    if (place.exists && S_ISDIR (place.info.st_mode))
        place.whyNot = "a folder of that name is in its place";
    else if (place.exists && ! S_ISREG (place.info.st_mode))
        place.whyNot = "something that is not a file (a device, a pipe) is in its place";
    else if (isReadOnlyFile (place.file))
        place.whyNot = "it is read-only";
    else
    {
        const auto folder = place.file.getParentDirectory();
        if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
            place.whyNot = "its folder cannot be made";
    }
    return place;
}

/** The earlier copy of `file` kept beside it that holds exactly `bytes`, if any. */
juce::File earlierCopyHolding (const juce::File& file, const std::string& bytes)
{
    for (const auto& copy : file.getParentDirectory().findChildFiles (juce::File::findFiles, false, file.getFileName() + ".damaged-*"))
    {
        std::string held;
        if (copy.getSize() == (juce::int64) bytes.size()
            && readRegularFile (copy, (juce::int64) bytes.size(), held) == FileRead::read && held == bytes)
            return copy;
    }
    return {};
}
} // namespace

bool isReadOnlyFile (const juce::File& file)
{
    const int bits = permissionsOf (file);
    if (bits < 0)
        return false;
    // A file on a disk mounted read-only is no read-only file: its write fails and says so.
    return (bits & 0222) == 0 || (::access (pathOf (file), W_OK) != 0 && errno != EROFS);
}

juce::File followLinks (const juce::File& file)
{
    auto path = file;
    // As the system does: a chain longer than this is taken for a circle.
    for (int hop = 0; hop < 40; ++hop)
    {
        struct stat info {};
        if (path == juce::File() || ::lstat (pathOf (path), &info) != 0 || ! S_ISLNK (info.st_mode))
            return path;
        char text[4096];
        const auto n = ::readlink (pathOf (path), text, sizeof (text) - 1);
        if (n <= 0)
            return path;
        text[n] = 0;
        // A relative link is read from the folder the link is in.
        path = text[0] == '/' ? juce::File (juce::String::fromUTF8 (text, (int) n))
                              : path.getParentDirectory().getChildFile (juce::String::fromUTF8 (text, (int) n));
    }
    return {};
}

juce::Result replaceFile (const juce::File& target, const void* data, size_t size)
{
    const auto place = placeFor (target, data, size);
    if (place.whyNot.isNotEmpty())
        return failure (place.whyNot);

    // The temporary file deletes itself unless the rename below moved it away. It is made in
    // the folder of the file replaced (a link's target), where a rename is one step.
    juce::TemporaryFile temp (place.file, juce::TemporaryFile::useHiddenFile);
    if (const int error = writeNewFile (temp.getFile(), data, size, place.exists ? &place.info : nullptr, true))
        return failure (reasonFor (error));
    if (const int error = renameOver (temp.getFile(), place.file))
        return failure (reasonFor (error));
    syncFileSystemOf (place.file.getParentDirectory(), false);
    return juce::Result::ok();
}

bool replaceFileAtomically (const juce::File& target, const void* data, size_t size)
{
    return replaceFile (target, data, size).wasOk();
}

juce::Result removeFile (const juce::File& target)
{
    if (target == juce::File())
        return failure ("there is no place to delete it from");
    struct stat info {};
    if (::lstat (pathOf (target), &info) != 0)
        return errno == ENOENT ? juce::Result::ok() : failure (reasonForRemoval (errno));
    if (S_ISDIR (info.st_mode))
        return failure ("a folder of that name is in its place");
    if (::unlink (pathOf (target)) != 0 && errno != ENOENT)
        return failure (reasonForRemoval (errno));
    return juce::Result::ok();
}

KeptCopy keepDamagedCopy (const juce::File& file, juce::Time now)
{
    KeptCopy result;
    std::string bytes;
    struct stat original {};
    const auto read = readRegularFile (file, largestKeptCopy, bytes);
    if (read != FileRead::read || ::stat (pathOf (file), &original) != 0)
    {
        result.whyNot = read != FileRead::read ? describeFileRead (read) : juce::String ("it cannot be read");
        return result;
    }

    // A file that stays as it is (a library slot) is found damaged at every start: the copy
    // kept the first time serves for all of them.
    if (const auto earlier = earlierCopyHolding (file, bytes); earlier != juce::File())
    {
        result.copy = earlier;
        return result;
    }

    const auto base = file.getFileName() + ".damaged-" + now.formatted ("%Y-%m-%d-%H%M%S");
    auto kept = file.getSiblingFile (base);
    for (int n = 2; kept.exists(); ++n)
        kept = file.getSiblingFile (base + "-" + juce::String (n));

    juce::TemporaryFile temp (kept, juce::TemporaryFile::useHiddenFile);
    if (const int error = writeNewFile (temp.getFile(), bytes.data(), bytes.size(), &original, true))
    {
        result.whyNot = "no copy could be made: " + reasonFor (error);
        return result;
    }
    // Only a copy that reads back as the original counts as kept.
    std::string copied;
    if (readRegularFile (temp.getFile(), (juce::int64) bytes.size(), copied) != FileRead::read || copied != bytes)
    {
        result.whyNot = "no copy could be made: the copy did not read back as written";
        return result;
    }
    if (const int error = renameOver (temp.getFile(), kept))
    {
        result.whyNot = "no copy could be made: " + reasonFor (error);
        return result;
    }
    syncFileSystemOf (kept.getParentDirectory(), false);
    result.copy = kept;
    result.madeNow = true;
    return result;
}

AtomicFileBatch::AtomicFileBatch() = default;
AtomicFileBatch::~AtomicFileBatch() = default;

void AtomicFileBatch::noteFailure (const juce::String& why)
{
    if (failure.isEmpty())
        failure = why;
}

bool AtomicFileBatch::add (const juce::File& target, const void* data, size_t size)
{
    const auto place = placeFor (target, data, size);
    if (place.whyNot.isNotEmpty())
    {
        noteFailure (place.whyNot);
        return false;
    }
    auto temp = std::make_unique<juce::TemporaryFile> (place.file, juce::TemporaryFile::useHiddenFile);
    if (const int error = writeNewFile (temp->getFile(), data, size, place.exists ? &place.info : nullptr, false))
    {
        noteFailure (reasonFor (error));
        return false;
    }
    pending.push_back ({ place.file, std::move (temp) });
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
    {
        if (const int error = renameOver (p.temp->getFile(), p.target))
        {
            noteFailure (reasonFor (error));
            ok = false;
        }
    }
    for (const auto& folder : folders)
        syncFileSystemOf (juce::File (folder), false);
    pending.clear(); // a temporary file that was not renamed deletes itself
    return ok;
}
} // namespace platform
