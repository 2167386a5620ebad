// What the user must hear about the program's own files: one that could not be read whole
// (kept aside under a name that says so before anything replaces it, or, when no copy can be
// made, held back and never replaced), one that could not be written, and factory presets that
// could not be installed into the library (a later start installs them). The model and the
// file store are headless; the application installs the notice board that tells the user in
// the window. Until then a line goes to standard error.
#pragma once

#include "platform/InstalledSeam.h"

#include <juce_core/juce_core.h>

class FileNotices
{
public:
    virtual ~FileNotices() = default;

    /** `file` could not be read whole; its original is kept as `kept`. */
    virtual void damagedFileKept (const juce::File& file, const juce::File& kept);

    /** `file` could not be read whole and no copy of it could be made, for the reason given
        in the user's words: it is left as it is and will not be replaced. */
    virtual void damagedFileHeldBack (const juce::File& file, const juce::String& reason);

    /** `file` could not be written, for the reason given in the user's words. */
    virtual void fileNotSaved (const juce::File& file, const juce::String& reason);

    /** `missing` of the `total` factory presets could not be written into the library
        `folder`, for the reason given in the user's words; a later start installs them. */
    virtual void factoryPresetsNotInstalled (const juce::File& folder, int missing, int total, const juce::String& reason);
};

/** Where the application installs its notice board. */
extern InstalledSeam<FileNotices> fileNoticesSeam;

/** The installed notices, or the ones that write to standard error. Never null. */
inline FileNotices& fileNotices() { return fileNoticesSeam.get(); }
