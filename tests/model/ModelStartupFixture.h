// A model started in an application-data folder of the test's own (the folder that holds
// "Zenta-Edit"), released again when the test ends, so tests in one process never share
// trees, files or the snapshot.
#pragma once

#include "model/ConsoleModels.h"
#include "model/Cparam.h"
#include "model/Croot.h"
#include "model/ModelStartup.h"
#include "show/store/Cfilestore.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <string>

struct ModelStartupFixture
{
    juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getChildFile ("zenta-model-" + juce::Uuid().toString());
    std::unique_ptr<Cfilestore> store;

    ModelStartupFixture()
    {
        folder.createDirectory();
        store = std::make_unique<Cfilestore> (folder);
        gConsoleModel = 0;
    }

    ~ModelStartupFixture()
    {
        releaseModel();
        gConsoleModel = 0;
        folder.deleteRecursively();
    }

    /** Starts the model; a running one is released first, as a program restart would. */
    bool start()
    {
        releaseModel();
        return initModel (*store);
    }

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
        f.replaceWithData (text.data(), text.size());
    }

    static Cparam* param (const char* path)
    {
        auto* node = gConsoleRoot != nullptr ? gConsoleRoot->findPath (path) : nullptr;
        return node != nullptr && node != gConsoleRoot && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
    }
};
