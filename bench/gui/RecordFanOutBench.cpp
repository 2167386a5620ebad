// Change records through the program's fan-out to the page modules made at start-up (routing,
// show control, library, monitor, assigns, meters, RTA, main meter, setup) and the card alerts:
// one record for every parameter of the console tree, as a full copy from the console brings
// them; and, with the main window's sections joined too (the channel section, the desk showing
// its start bank, the main section), the faders of the first sixteen strips as a console
// streams them. records/s is how many the message thread hands on per second; the controls
// they concern are refreshed as in the program.
#include "app/ProgramActions.h"
#include "app/PageModules.h"
#include "app/RecordFanOut.h"
#include "meters/CardAlerts.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "surface/ChannelSection.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace
{
void collectParams (Cnode* node, std::vector<ChangeRecord>& records)
{
    if (node == nullptr)
        return;
    if (node->isParam())
    {
        records.push_back ({ ChangeLocal, 0, 0, node });
        return;
    }
    for (auto* child = node->firstChild(); child != nullptr && child != node; child = child->nextSibling())
        collectParams (child, records);
}

/** The program's trees and the page modules made at start-up, joined to a fan-out. */
struct ModulesFanOut
{
    ModulesFanOut() { fanOut.join (FanOutSection::cardAlerts, alerts); }

    /** Takes the trees out of the globals once everything made on them is gone. */
    struct TreesInstalled
    {
        ~TreesInstalled()
        {
            gLocalRoot = nullptr;
            gConsoleRoot = nullptr;
        }
    };

    juce::ScopedJuceInitialiser_GUI gui;
    Croot root;
    std::unique_ptr<Clocal> local = installTrees (root);
    TreesInstalled installed;
    ProgramActions actions;
    const PageContext context { root, *local, actions };
    RecordFanOut fanOut;
    PageModules modules { context, fanOut };
    CardAlerts alerts { context };
};

void BM_RecordsThroughPageModules (benchmark::State& state)
{
    ModulesFanOut program;
    std::vector<ChangeRecord> records;
    collectParams (&program.root, records);
    for (auto _ : state)
        for (auto& record : records)
            program.fanOut.deliver (record);
    state.SetItemsProcessed (state.iterations() * (int64_t) records.size());
    state.counters["records"] = (double) records.size();
}

void BM_FaderRecordsThroughTheWindow (benchmark::State& state)
{
    ModulesFanOut program;
    ChannelSection channel (program.context);
    FaderSection desk (program.context);
    MainSection main (program.context);
    desk.showActiveBank();
    program.fanOut.join (FanOutSection::channelSection, channel);
    program.fanOut.join (FanOutSection::faderSection, desk);
    program.fanOut.join (FanOutSection::mainSection, main);

    std::vector<ChangeRecord> records;
    for (int strip = 0; strip < 16; ++strip)
    {
        auto* fader = program.root.strips[strip]->mix->fader;
        ChangeRecord record;
        if (findChangeRecord (fader, ChangeLocal, fader, record))
            records.push_back (record);
    }
    for (auto _ : state)
        for (auto& record : records)
            program.fanOut.deliver (record);
    state.SetItemsProcessed (state.iterations() * (int64_t) records.size());
}
} // namespace

BENCHMARK (BM_RecordsThroughPageModules)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_FaderRecordsThroughTheWindow);
