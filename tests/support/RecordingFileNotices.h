// File notices for tests: every damaged file kept or held back and every save that failed is
// noted, and the recorder is installed for its own lifetime.
#pragma once

#include "model/seams/FileNotices.h"

#include <utility>
#include <vector>

struct RecordingFileNotices : FileNotices
{
    RecordingFileNotices() : installer (fileNoticesSeam, *this) {}

    void damagedFileKept (const juce::File& file, const juce::File& copy) override { kept.emplace_back (file, copy); }
    void damagedFileHeldBack (const juce::File& file, const juce::String& reason) override { heldBack.emplace_back (file, reason); }
    void fileNotSaved (const juce::File& file, const juce::String& reason) override { notSaved.emplace_back (file, reason); }

    void clear()
    {
        kept.clear();
        heldBack.clear();
        notSaved.clear();
    }

    std::vector<std::pair<juce::File, juce::File>> kept;         // the file, its copy
    std::vector<std::pair<juce::File, juce::String>> heldBack;   // the file, why no copy
    std::vector<std::pair<juce::File, juce::String>> notSaved;   // the file, why

private:
    InstalledSeam<FileNotices>::Installer installer;
};
