// File notices for tests: every damaged file kept or held back, every save that failed and every
// factory installation left unfinished is noted, and the recorder is installed for its own
// lifetime.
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
    void factoryPresetsNotInstalled (const juce::File& folder, int missing, int total, const juce::String& reason) override
    {
        notInstalled.push_back ({ folder, missing, total, reason });
    }

    void clear()
    {
        kept.clear();
        heldBack.clear();
        notSaved.clear();
        notInstalled.clear();
    }

    struct LibraryNotice
    {
        juce::File folder;
        int missing, total;
        juce::String reason;
    };

    std::vector<std::pair<juce::File, juce::File>> kept;         // the file, its copy
    std::vector<std::pair<juce::File, juce::String>> heldBack;   // the file, why no copy
    std::vector<std::pair<juce::File, juce::String>> notSaved;   // the file, why
    std::vector<LibraryNotice> notInstalled;

private:
    InstalledSeam<FileNotices>::Installer installer;
};
