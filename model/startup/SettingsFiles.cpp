#include "model/startup/SettingsFiles.h"

#include "model/core/Cnode.h"
#include "model/seams/FileNotices.h"
#include "platform/AtomicFile.h"

namespace
{
juce::CriticalSection heldBackLock;
juce::Array<juce::File> heldBack;
} // namespace

bool readSettingsFile (Cnode& node, const juce::File& file)
{
    const auto reading = node.readTextFile (file);
    if (reading.isDamaged())
        keepDamagedFile (file);
    return reading.opened;
}

bool keepDamagedFile (const juce::File& file, RepeatedDamage repeated)
{
    // Met again in the same session (the library refreshed): the user has heard of it.
    if (isHeldBack (file))
        return false;

    // The copy is made now, at the start: whatever the session does, the original survives.
    const auto kept = platform::keepDamagedCopy (file);
    if (! kept.wasKept())
    {
        {
            const juce::ScopedLock lock (heldBackLock);
            heldBack.addIfNotAlreadyThere (file);
        }
        fileNotices().damagedFileHeldBack (file, kept.whyNot);
        return false;
    }
    if (kept.madeNow || repeated == RepeatedDamage::told)
        fileNotices().damagedFileKept (file, kept.copy);
    return true;
}

bool writeSettingsFile (const juce::File& file, const std::string& text)
{
    if (file == juce::File() || refuseHeldBackFile (file))
        return false;

    const auto written = platform::replaceFile (file, text.data(), text.size());
    if (written.failed())
        fileNotices().fileNotSaved (file, written.getErrorMessage());
    return written.wasOk();
}

bool isHeldBack (const juce::File& file)
{
    const juce::ScopedLock lock (heldBackLock);
    return heldBack.contains (file);
}

bool refuseHeldBackFile (const juce::File& file)
{
    if (! isHeldBack (file))
        return false;
    fileNotices().fileNotSaved (file, "it could not be read and no copy of it could be kept, so it is left as it is");
    return true;
}

void forgetHeldBackFiles()
{
    const juce::ScopedLock lock (heldBackLock);
    heldBack.clear();
}
