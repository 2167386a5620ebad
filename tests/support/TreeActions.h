// A page's actions on the test's own trees, show manager, meter banks and buffers (copied
// scene and snippet, channel preset) instead of the process-wide ones, noting the commands the
// page asks for; and a guard that takes the process-wide trees, show manager and meter banks
// away for a while, so that a page which still read them would be seen to do nothing (or to
// show silence).
#pragma once

#include "controls/pages/PageActions.h"
#include "link/OscSub.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/show/ShowEntries.h"
#include "store/ChannelPreset.h"
#include "store/Preset.h"

#include <juce_core/juce_core.h>

#include <cstring>

struct TreeActions : PageActions
{
    TreeActions (Croot& consoleTree, Clocal& localTree, Preset* showManager = nullptr)
        : console (consoleTree), local (localTree), shows (showManager)
    {
        sceneCopy.buildPaths();
        snippetCopy.buildPaths();
    }

    Preset* getShowManager() override { return shows; }
    const MeterBankTable& meterBanks() override { return banks; }
    Cnode* entryCopyBuffer (bool scene) override { return scene ? static_cast<Cnode*> (&sceneCopy) : static_cast<Cnode*> (&snippetCopy); }
    ChannelPresetBuffer* channelPresetBuffer() override { return &channelPreset; }

    void stepShow (int command) override
    {
        noted.add ("step " + juce::String (command));
        PageActions::stepShow (command);
    }

    void saveConsoleAsScene() override
    {
        noted.add ("save scene");
        PageActions::saveConsoleAsScene();
    }

    Croot& console;
    Clocal& local;
    Preset* shows;
    MeterBankTable banks {};
    Csceneentry sceneCopy { 0, "scncopy", "copy-paste-buffer" };
    Cbitentry snippetCopy { 0, "bitcopy" };
    ChannelPresetBuffer channelPreset;
    juce::StringArray noted;

protected:
    Croot* consoleTree() override { return &console; }
    Clocal* localTree() override { return &local; }
};

/** gConsoleRoot, gLocalRoot and gPreset null and gMeterBanks silent while it lives; all put
    back as they were at its end. */
class WithoutProcessTrees
{
public:
    WithoutProcessTrees() : console (gConsoleRoot), local (gLocalRoot), shows (gPreset)
    {
        std::memcpy (banks, gMeterBanks, sizeof banks);
        std::memset (gMeterBanks, 0, sizeof gMeterBanks);
        gConsoleRoot = nullptr;
        gLocalRoot = nullptr;
        gPreset = nullptr;
    }

    ~WithoutProcessTrees()
    {
        gConsoleRoot = console;
        gLocalRoot = local;
        gPreset = shows;
        std::memcpy (gMeterBanks, banks, sizeof banks);
    }

    WithoutProcessTrees (const WithoutProcessTrees&) = delete;
    WithoutProcessTrees& operator= (const WithoutProcessTrees&) = delete;

private:
    Croot* const console;
    Clocal* const local;
    Preset* const shows;
    MeterBankTable banks {};
};
