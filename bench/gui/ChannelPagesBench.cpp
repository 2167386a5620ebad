// Cost of the channel section's overview and equaliser pages: a selection change (the page
// binds the new strip, runs its reactions and paints whole), and one repaint of the
// equaliser's curve over the analyser after a new analyser frame. A frame at 60 Hz is 16.7 ms.
#include "app/ProgramActions.h"
#include "channel/ChannelDetail.h"
#include "channel/ChannelEq.h"
#include "controls/curves/CrtaCurve.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/settings/Cprefs.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cmath>
#include <memory>

namespace
{
struct Trees
{
    Trees()
    {
        local = installTrees (root);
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

// Strips of every kind in turn: channel, bus, aux, matrix, main.
constexpr int strips[] = { 4, 52, 33, 66, 70, 9 };

template <typename PageType>
void selectionChange (benchmark::State& state)
{
    Trees trees;
    PageType page (ChannelPageContext { { trees.root, *trees.local, trees.actions }, -1 });
    page.setVisible (true);
    juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    size_t next = 0;
    for (auto _ : state)
    {
        page.bind (strips[next++ % std::size (strips)]);
        juce::Graphics g (image);
        page.paintEntireComponent (g, false);
    }
}
} // namespace

static void BM_ChannelOverviewSelectionChange (benchmark::State& state) { selectionChange<ChannelDetail> (state); }
BENCHMARK (BM_ChannelOverviewSelectionChange)->Unit (benchmark::kMicrosecond);

static void BM_ChannelEqSelectionChange (benchmark::State& state) { selectionChange<ChannelEq> (state); }
BENCHMARK (BM_ChannelEqSelectionChange)->Unit (benchmark::kMicrosecond);

// The equaliser page's curve area after an analyser frame: the analyser's bars (or its
// spectrograph's new row) under the equaliser curve with its handles, as the page repaints it.
static void BM_EqCurveOverAnalyserRepaint (benchmark::State& state)
{
    Trees trees;
    trees.root.prefs->rta->rtaoneq->setValue (1);
    trees.root.prefs->rta->peakhold->setValue (2);
    trees.root.prefs->rta->visibility->setValue (10);
    ChannelEq page (ChannelPageContext { { trees.root, *trees.local, trees.actions }, -1 });
    page.setVisible (true);
    page.bind (52);
    auto& analyser = page.getAnalyser();
    analyser.setSpectrographMode (state.range (0) != 0);
    std::array<int16_t, CrtaCurve::bandCount> frame {};
    analyser.setDataSource ([&] { return frame.data(); });
    auto& curve = page.getCurve();
    juce::Image image (juce::Image::ARGB, curve.getWidth(), curve.getHeight(), true);
    int step = 0;
    for (auto _ : state)
    {
        ++step;
        for (int i = 0; i < CrtaCurve::bandCount; ++i)
            frame[(size_t) i] = (int16_t) (-20 * 256 + 2000 * std::sin ((float) (i + step) * 0.2f));
        analyser.frameArrived();
        juce::Graphics g (image);
        analyser.paintEntireComponent (g, false);
        curve.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_EqCurveOverAnalyserRepaint)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
