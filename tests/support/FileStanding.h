// Small probes for tests that put odd things where the program keeps its files: what stands at
// a path without following a link, a file's bytes, a link made the system's way round (the
// link's place first, then where it leads), a socket and a device node.
#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

/** What stands at a path, a link not followed: "link to <target>", "pipe", "file", "folder",
    "missing" or "other". */
inline std::string whatStandsAt (const juce::File& file)
{
    struct stat info {};
    const auto path = file.getFullPathName().toStdString();
    if (::lstat (path.c_str(), &info) != 0)
        return "missing";
    if (S_ISLNK (info.st_mode))
    {
        char target[4096] {};
        const auto n = ::readlink (path.c_str(), target, sizeof (target) - 1);
        return "link to " + std::string (target, n > 0 ? (size_t) n : 0);
    }
    if (S_ISFIFO (info.st_mode))
        return "pipe";
    if (S_ISDIR (info.st_mode))
        return "folder";
    return S_ISREG (info.st_mode) ? "file" : "other";
}

/** All the bytes of a regular file (a test's own: never a pipe). */
inline std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return std::string ((const char*) data.getData(), data.getSize());
}

/** A link at `link` that leads to `target` (as written: absolute or relative to the link). */
inline bool makeLink (const juce::File& link, const juce::String& target)
{
    return ::symlink (target.toRawUTF8(), link.getFullPathName().toRawUTF8()) == 0;
}

/** A unix socket bound at `at` (left there when its descriptor is closed). */
inline bool makeSocket (const juce::File& at)
{
    const int fd = ::socket (AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const auto path = at.getFullPathName().toStdString();
    if (fd < 0 || path.size() >= sizeof (address.sun_path))
    {
        if (fd >= 0)
            ::close (fd);
        return false;
    }
    std::copy (path.begin(), path.end(), address.sun_path);
    const bool made = ::bind (fd, (sockaddr*) &address, sizeof (address)) == 0;
    ::close (fd);
    return made;
}

/** A block device node at `at` (the first loop device's numbers; nothing opens it). Needs the
    right to make device nodes, which root has. */
inline bool makeBlockDevice (const juce::File& at)
{
    return ::mknod (at.getFullPathName().toRawUTF8(), S_IFBLK | 0600, makedev (7, 0)) == 0;
}

/** Whether this process may make device nodes (not in a user namespace of its own, nor in a
    container without that right): a test that needs one is skipped where it may not. */
inline bool canMakeDeviceNodes()
{
    const auto probe = juce::File::createTempFile ("device-probe");
    const bool made = makeBlockDevice (probe);
    ::unlink (probe.getFullPathName().toRawUTF8());
    return made;
}
