// A model started in an application-data folder of the test's own (the folder that holds
// "Zenta-Edit"), released again when the test ends, so tests in one process never share
// trees, files or the snapshot.
#pragma once

#include "model/startup/ConsoleModels.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/startup/ModelStartup.h"
#include "store/ModelFiles.h"
#include "store/Cfilestore.h"
#include "tests/support/TempAppData.h"
#include "tests/support/NodeProbes.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

/** A text's lines, without their line ends. */
inline std::vector<std::string> linesOf (const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in (text);
    for (std::string line; std::getline (in, line);)
        lines.push_back (line);
    return lines;
}

struct ModelStartupFixture : TempAppData
{
    std::unique_ptr<Cfilestore> store = std::make_unique<Cfilestore> (folder);

    ModelStartupFixture() { gConsoleModel = 0; }

    ~ModelStartupFixture()
    {
        releaseModel();
        gConsoleModel = 0;
    }

    /** Starts the model; a running one is released first, as a program restart would. */
    bool start()
    {
        releaseModel();
        return initModel (*store);
    }

    static Cparam* param (const char* path) { return paramAt (gConsoleRoot, path); }
};
