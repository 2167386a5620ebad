// Cost of the routing window: a whole paint of the largest grid page (sixteen outputs against
// 78 sources, with its labels and tap legend) and of the user-output page (both grids, the
// names beside them), and a console's routing change reaching the module (the record handed to
// its eleven pages and their reactions run). A frame at 60 Hz is 16.7 ms.
#include "app/ProgramActions.h"
#include "model/console/Coutputs.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/settings/Cconfig.h"
#include "setup/routing/RoutingModule.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace
{
struct Trees
{
    Trees()
    {
        local = installTrees (root);
        for (int o = 0; o < Croot::outputCount; ++o)
            root.outputs[o]->src->setValueIncoming (o % 77);
        for (int s = 0; s < 48; ++s)
            root.config->outSlots[s]->setValueIncoming (s * 4 % 209);
    }
    ~Trees()
    {
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    Croot root;
    std::unique_ptr<Clocal> local;
    ProgramActions actions;
};

void paintTab (benchmark::State& state, int tab)
{
    Trees trees;
    RoutingModule module ({ trees.root, *trees.local, trees.actions });
    module.setVisible (true);
    module.selectTab (tab);
    auto& page = module.getPage (tab);
    juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        page.paintEntireComponent (g, false);
    }
}
} // namespace

static void BM_RoutingOutputsPagePaint (benchmark::State& state) { paintTab (state, 4); }
BENCHMARK (BM_RoutingOutputsPagePaint)->Unit (benchmark::kMicrosecond);

static void BM_RoutingUserOutPagePaint (benchmark::State& state) { paintTab (state, 10); }
BENCHMARK (BM_RoutingUserOutPagePaint)->Unit (benchmark::kMicrosecond);

static void BM_RoutingModuleConsoleChange (benchmark::State& state)
{
    Trees trees;
    RoutingModule module ({ trees.root, *trees.local, trees.actions });
    auto& src = *trees.root.outputs[5]->src;
    ChangeRecord record;
    int value = 0;
    for (auto _ : state)
    {
        src.setValueIncoming (++value % 77);
        findChangeRecord (&src, ChangeLocal, &src, record);
        module.update (record);
        module.runPendingReactions();
        for (int t = 0; t < module.getTabCount(); ++t)
            module.getPage (t).runPendingReactions();
    }
}
BENCHMARK (BM_RoutingModuleConsoleChange)->Unit (benchmark::kMicrosecond);
