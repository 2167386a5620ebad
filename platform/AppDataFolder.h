// Where every settings, show and library file lives: "Zenta-Edit/" inside the user's
// application-data folder.
#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** The program's own folder ("…/Zenta-Edit"), or a default File when the user's
    application-data folder cannot be determined. Never a relative path or "/":
    callers that get an invalid File read and write nothing. The folder is not created. */
juce::File appDataFolder();

/** appDataFolder() joined with a relative name; invalid when the base is. */
juce::File appDataFile (const juce::String& relativeName);
} // namespace platform
