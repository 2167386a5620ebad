#include "platform/AtomicFile.h"

#include <cstdio>

namespace platform
{
bool replaceFileAtomically (const juce::File& target, const void* data, size_t size)
{
    if (target == juce::File() || target.isDirectory() || (data == nullptr && size > 0))
        return false;

    const auto folder = target.getParentDirectory();
    if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
        return false;

    // The temporary file deletes itself unless the rename below moved it away.
    juce::TemporaryFile temp (target, juce::TemporaryFile::useHiddenFile);
    {
        // A fresh file needs no truncating: JUCE's truncate syncs the empty file to the disk
        // before the flush below syncs it again, two syncs per file written.
        if (temp.getFile().exists() && ! temp.getFile().deleteFile())
            return false;
        juce::FileOutputStream out (temp.getFile());
        if (! out.openedOk())
            return false;
        if (size > 0 && ! out.write (data, size))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    // rename(2) replaces the target in one step; JUCE's own move deletes the target first.
    const auto from = temp.getFile().getFullPathName();
    const auto to = target.getFullPathName();
    return std::rename (from.toRawUTF8(), to.toRawUTF8()) == 0;
}
} // namespace platform
