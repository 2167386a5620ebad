#include "model/startup/SettingsFiles.h"

#include "model/core/Cnode.h"
#include "model/seams/FileNotices.h"
#include "platform/AtomicFile.h"
#include "platform/FileReading.h"

#include <map>

namespace
{
juce::CriticalSection heldBackLock;
// Each file held back, with the cause the user was told.
std::map<juce::String, juce::String> heldBack;

/** Keeps every write of the program off `file` and tells the user why, once a session. */
void holdBack (const juce::File& file, const juce::String& why)
{
    {
        const juce::ScopedLock lock (heldBackLock);
        if (! heldBack.emplace (file.getFullPathName(), why).second)
            return;
    }
    fileNotices().damagedFileHeldBack (file, why);
}

/** The cause `file` was held back for; false when it is not held back. */
bool findHeldBack (const juce::File& file, juce::String& why)
{
    const juce::ScopedLock lock (heldBackLock);
    const auto found = heldBack.find (file.getFullPathName());
    if (found == heldBack.end())
        return false;
    why = found->second;
    return true;
}
} // namespace

bool isSettingsFileToRead (const juce::File& file)
{
    const auto found = platform::whatIsAt (file);
    if (found == platform::FileRead::read)
        return true;
    // The quit would find it in the file's place and write nothing there: the start says so.
    if (found != platform::FileRead::missing)
        holdBack (file, platform::describeFileRead (found));
    return false;
}

bool readSettingsFile (Cnode& node, const juce::File& file)
{
    if (! isSettingsFileToRead (file))
        return false;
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
        holdBack (file, kept.whyNot);
        return false;
    }
    if (kept.madeNow || repeated == RepeatedDamage::told)
        fileNotices().damagedFileKept (file, kept.copy);
    return true;
}

bool writeSettingsFile (const juce::File& file, const std::string& text)
{
    // A file held back was told at the start as one that will not be replaced: passing it by
    // is what the user was promised, not a failed save.
    if (file == juce::File() || isHeldBack (file))
        return false;

    const auto written = platform::replaceFile (file, text.data(), text.size());
    if (written.failed())
        fileNotices().fileNotSaved (file, written.getErrorMessage());
    return written.wasOk();
}

bool isHeldBack (const juce::File& file)
{
    juce::String why;
    return findHeldBack (file, why);
}

bool refuseHeldBackFile (const juce::File& file)
{
    juce::String why;
    if (! findHeldBack (file, why))
        return false;
    fileNotices().fileNotSaved (file, "it is left as it was found at the start (" + why + ")");
    return true;
}

void forgetHeldBackFiles()
{
    const juce::ScopedLock lock (heldBackLock);
    heldBack.clear();
}
