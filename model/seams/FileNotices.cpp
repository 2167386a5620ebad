/*
 * Writes each file notice as one line, starting with the program's name, to standard error, and
 * installs these notices as the default until the application installs its own.
 */
#include "model/seams/FileNotices.h"

#include <iostream>

void FileNotices::damagedFileKept (const juce::File& file, const juce::File& kept)
{
    std::cerr << "Zenta-Edit: " << file.getFullPathName() << " could not be read whole; its original is kept as "
              << kept.getFullPathName() << std::endl;
}

void FileNotices::damagedFileHeldBack (const juce::File& file, const juce::String& reason)
{
    std::cerr << "Zenta-Edit: " << file.getFullPathName() << " could not be read whole (" << reason
              << "); it is left as it is" << std::endl;
}

void FileNotices::fileNotSaved (const juce::File& file, const juce::String& reason)
{
    std::cerr << "Zenta-Edit: " << file.getFullPathName() << " was not saved: " << reason << std::endl;
}

void FileNotices::factoryPresetsNotInstalled (const juce::File& folder, int missing, int total, const juce::String& reason)
{
    std::cerr << "Zenta-Edit: " << missing << " of the " << total << " factory presets could not be installed in "
              << folder.getFullPathName() << ": " << reason << "; a later start installs them" << std::endl;
}

namespace
{
FileNotices toStandardError;
}

// Being constinit, the seam already refers to the standard-error notices before any dynamic
// initialisation runs, so notices raised during start-up have somewhere to go.
constinit InstalledSeam<FileNotices> fileNoticesSeam { toStandardError };
