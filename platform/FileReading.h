// The one way the program reads a file that comes from outside (its settings, the show,
// library slots, scenes, snippets, presets, imports, key maps): only a regular file is read (a
// link to one is followed), never more than the caller's limit, and nothing ever waits. A pipe,
// a device or a socket in a file's place is refused before it is opened, and the opened file is
// checked again, so a pipe that never gets a writer cannot hang a start and a device that never
// ends cannot fill the memory.
#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace platform
{
enum class FileRead
{
    read,     // the bytes are there
    missing,  // nothing of that name, or no place given
    folder,   // a folder has the name
    notAFile, // a pipe, a device, a socket: never read
    linkLoop, // links that lead round in a circle
    tooLarge, // more bytes than the caller takes
    failed,   // it could not be opened or read
};

/** The whole of `file` into `bytes` when it is a regular file of at most `limit` bytes;
    `bytes` is empty on any other answer. */
FileRead readRegularFile (const juce::File& file, juce::int64 limit, std::string& bytes);
FileRead readRegularFile (const juce::File& file, juce::int64 limit, juce::MemoryBlock& bytes);

/** Up to `size` bytes from the start of a regular file of any length (a header, a buffer's
    worth); `count` is how many came. */
FileRead readRegularFileStart (const juce::File& file, void* into, size_t size, size_t& count);

/** What a path holds, without opening it: read for a regular file (or a link to one). */
FileRead whatIsAt (const juce::File& file);

/** The answer in the user's words, for a box ("it is not a plain file"); empty for read. */
juce::String describeFileRead (FileRead answer);
} // namespace platform
