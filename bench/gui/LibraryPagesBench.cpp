// Cost of the library window's pages: one whole paint of the channel library with the factory
// presets listed (the list, its section icons, the scope panel) and of the personal-monitor page
// with groups assigned; and a refresh of every slot record (a re-read of the library folder)
// delivered to the module, its reactions run and the channel page painted once. A frame at
// 60 Hz is 16.7 ms.
#include "app/ProgramActions.h"
#include "controls/pages/PageActions.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConfigSections.h"
#include "show/LibraryModule.h"
#include "store/Cfilestore.h"
#include "store/FactoryLibrary.h"
#include "store/Preset.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <mutex>
#include <vector>

namespace
{
struct KeptRecords : ChangeRecordSink
{
    KeptRecords() { setChangeRecordSink (this); }
    ~KeptRecords() override { setChangeRecordSink (nullptr); }
    void push (const ChangeRecord& record, bool) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        records.push_back (record);
    }
    std::vector<ChangeRecord> take()
    {
        std::lock_guard<std::mutex> lock (mutex);
        return std::exchange (records, {});
    }
    std::mutex mutex;
    std::vector<ChangeRecord> records;
};

struct Library
{
    Library()
    {
        local = installTrees (root);
        gPreset = &preset;
        actions.console = &root;
        actions.local = local.get();
        actions.showManager = &preset;
        installFactoryLibraries (store);
        refreshLibrarySlots (store, root);
        auto& lumera = *root.config->lumera;
        for (int i = 0; i < 48; ++i)
            lumera.assign[i]->setValue (i / 4 % 13);
        module = std::make_unique<LibraryModule> (PageContext { root, *local, actions });
        module->setVisible (true);
        records.take();
    }
    ~Library()
    {
        module = nullptr;
        gPreset = nullptr;
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
        folder.deleteRecursively();
    }

    void paintTab (int tab)
    {
        module->setCurrentTab (tab, false);
        juce::Graphics g (image);
        module->paintEntireComponent (g, false);
    }

    juce::ScopedJuceInitialiser_GUI gui;
    KeptRecords records;
    juce::File folder = juce::File::createTempFile ("library-bench");
    Cfilestore store { folder };
    Preset preset { store };
    Croot root;
    std::unique_ptr<Clocal> local;
    ProgramActions actions;
    std::unique_ptr<LibraryModule> module;
    juce::Image image { juce::Image::ARGB, LibraryModule::windowWidth, LibraryModule::windowHeight, true };
};
} // namespace

static void BM_LibraryChannelPagePaint (benchmark::State& state)
{
    Library library;
    for (auto _ : state)
        library.paintTab (0);
}
BENCHMARK (BM_LibraryChannelPagePaint)->Unit (benchmark::kMicrosecond);

static void BM_LibraryMonitorPagePaint (benchmark::State& state)
{
    Library library;
    for (auto _ : state)
        library.paintTab (3);
}
BENCHMARK (BM_LibraryMonitorPagePaint)->Unit (benchmark::kMicrosecond);

static void BM_LibrarySlotRefreshDelivered (benchmark::State& state)
{
    Library library;
    for (auto _ : state)
    {
        refreshLibrarySlots (library.store, library.root);
        for (const auto& record : library.records.take())
            library.module->update (record);
        library.module->runPagesReactions();
        library.paintTab (0);
    }
}
BENCHMARK (BM_LibrarySlotRefreshDelivered)->Unit (benchmark::kMillisecond);
