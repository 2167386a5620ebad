#include "platform/FileReading.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
FileRead kindOf (const struct stat& info)
{
    if (S_ISREG (info.st_mode))
        return FileRead::read;
    return S_ISDIR (info.st_mode) ? FileRead::folder : FileRead::notAFile;
}

/** An open regular file, closed with this object. */
class RegularFile
{
public:
    explicit RegularFile (const juce::File& file)
    {
        answer = whatIsAt (file);
        if (answer != FileRead::read)
            return;

        // Non-blocking: should a pipe take the file's place after the look above, the open
        // returns at once instead of waiting for a writer, and the check below refuses it.
        fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        struct stat info {};
        if (fd < 0 || ::fstat (fd, &info) != 0)
        {
            answer = fd < 0 && errno == ENOENT ? FileRead::missing : FileRead::failed;
            return;
        }
        answer = kindOf (info);
        size = (juce::int64) info.st_size;
    }

    ~RegularFile()
    {
        if (fd >= 0)
            ::close (fd);
    }

    /** Up to `wanted` bytes; fewer only at the file's end. -1 when a read fails. */
    ssize_t readUpTo (char* into, size_t wanted)
    {
        size_t total = 0;
        while (total < wanted)
        {
            const auto n = ::read (fd, into + total, wanted - total);
            if (n == 0)
                break;
            if (n < 0)
            {
                if (errno == EINTR)
                    continue;
                return -1;
            }
            total += (size_t) n;
        }
        return (ssize_t) total;
    }

    FileRead answer = FileRead::failed;
    juce::int64 size = 0;

private:
    int fd = -1;

    JUCE_DECLARE_NON_COPYABLE (RegularFile)
};
} // namespace

FileRead whatIsAt (const juce::File& file)
{
    if (file == juce::File())
        return FileRead::missing;
    struct stat info {};
    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
    {
        if (errno == ELOOP)
            return FileRead::linkLoop;
        return errno == ENOENT || errno == ENOTDIR ? FileRead::missing : FileRead::failed;
    }
    return kindOf (info);
}

FileRead readRegularFile (const juce::File& file, juce::int64 limit, std::string& bytes)
{
    bytes.clear();
    RegularFile in (file);
    if (in.answer != FileRead::read)
        return in.answer;
    if (limit < 0 || in.size > limit)
        return FileRead::tooLarge;

    // The size is only a hint: the file may grow while it is read (or be one of the kernel's
    // own, which tell 0), so it is read in steps to its end, one byte past the limit at most.
    constexpr size_t step = 64 * 1024;
    for (;;)
    {
        const auto have = bytes.size();
        const auto room = (size_t) (limit + 1) - have;
        const auto expected = (size_t) in.size > have ? (size_t) in.size - have : 0;
        // One byte more than expected: a single read finds the end of a file that kept its size.
        const auto wanted = juce::jmin (room, juce::jmax (step, expected + 1));
        bytes.resize (have + wanted);
        const auto n = in.readUpTo (bytes.data() + have, wanted);
        if (n < 0)
        {
            bytes.clear();
            return FileRead::failed;
        }
        bytes.resize (have + (size_t) n);
        if ((juce::int64) bytes.size() > limit)
        {
            bytes.clear();
            return FileRead::tooLarge;
        }
        if ((size_t) n < wanted)
            return FileRead::read;
    }
}

FileRead readRegularFile (const juce::File& file, juce::int64 limit, juce::MemoryBlock& bytes)
{
    std::string text;
    const auto answer = readRegularFile (file, limit, text);
    bytes.replaceAll (text.data(), text.size());
    return answer;
}

FileRead readRegularFileStart (const juce::File& file, void* into, size_t size, size_t& count)
{
    count = 0;
    RegularFile in (file);
    if (in.answer != FileRead::read || into == nullptr || size == 0)
        return in.answer;
    const auto n = in.readUpTo (static_cast<char*> (into), size);
    if (n < 0)
        return FileRead::failed;
    count = (size_t) n;
    return FileRead::read;
}

juce::String describeFileRead (FileRead answer)
{
    switch (answer)
    {
        case FileRead::read: return {};
        case FileRead::missing: return "it is not there";
        case FileRead::folder: return "a folder of that name is in its place";
        case FileRead::notAFile: return "it is not a plain file (a device, a pipe or a socket)";
        case FileRead::linkLoop: return "its links lead round in a circle";
        case FileRead::tooLarge: return "it is far larger than any file of this program";
        case FileRead::failed: return "it cannot be read";
    }
    return {};
}
} // namespace platform
