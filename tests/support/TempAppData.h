// A temporary application-data folder of the test's own, removed when the test ends, with
// small readers and writers for the files in it.
#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

struct TempAppData
{
    // Tests run in parallel processes: the name carries the process id and a random part,
    // and a folder that already exists is never shared.
    TempAppData()
    {
        const auto temp = juce::File::getSpecialLocation (juce::File::tempDirectory);
        do
            folder = temp.getChildFile ("zenta-test-" + juce::String ((int) getpid()) + "-"
                                        + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        while (folder.exists() || ! folder.createDirectory().wasOk());
    }

    // The framework takes a socket or a device node for a folder and cannot delete it.
    ~TempAppData()
    {
        std::error_code ignored;
        std::filesystem::remove_all (folder.getFullPathName().toStdString(), ignored);
    }

    /** Empties the folder, whatever stands in it. */
    void clear() const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator (folder.getFullPathName().toStdString(), ignored))
            std::filesystem::remove_all (entry.path(), ignored);
    }

    TempAppData (const TempAppData&) = delete;
    TempAppData& operator= (const TempAppData&) = delete;

    juce::File file (const juce::String& relative) const { return folder.getChildFile (relative); }

    std::string read (const juce::String& relative) const
    {
        juce::MemoryBlock data;
        file (relative).loadFileAsData (data);
        return std::string ((const char*) data.getData(), data.getSize());
    }

    void write (const juce::String& relative, const std::string& text) const
    {
        auto f = file (relative);
        f.getParentDirectory().createDirectory();
        // The framework's replace deletes the file for no bytes; an empty file is a file.
        if (text.empty())
            f.deleteFile() && f.create().wasOk();
        else
            f.replaceWithData (text.data(), text.size());
    }

    juce::File folder;
};
