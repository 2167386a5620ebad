#include "platform/AppDataFolder.h"

namespace platform
{
juce::File appDataFolder()
{
    auto base = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    auto path = base.getFullPathName();

    // An unset HOME can leave JUCE with "" or a root-relative folder; writing there would
    // scatter settings across the file system, so such a base counts as unknown.
    if (path.isEmpty() || path == "/" || ! juce::File::isAbsolutePath (path))
        return {};

    return base.getChildFile ("Zenta-Edit");
}

juce::File appDataFile (const juce::String& relativeName)
{
    auto folder = appDataFolder();
    return folder == juce::File() ? juce::File() : folder.getChildFile (relativeName);
}
} // namespace platform
