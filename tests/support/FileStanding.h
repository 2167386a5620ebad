// Small probes for tests that put odd things where the program keeps its files: what stands at
// a path without following a link, a file's bytes, and a link made the system's way round
// (the link's place first, then where it leads).
#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <sys/stat.h>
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
