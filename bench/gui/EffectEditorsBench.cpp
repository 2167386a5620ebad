// One meter step of the effect editors with meters, as the 50 ms meter clock runs it: the bank
// words read, the meters or the analyser worked out, and the repaint the step causes painted.
// The graphic equaliser is the busiest (an analyser frame under 32 faders); the multiband
// compressor's five 21-lamp meters are the busiest lamp meters; the limiter's two lamp columns
// are the plainest. Compare the time with the 50 ms tick.
#include "app/ProgramActions.h"
#include "effects/Cfxgeq.h"
#include "effects/Cfxlimiter.h"
#include "effects/Cfxtiermix.h"
#include "link/OscSub.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/fx/FxCatalogue.h"
#include "model/local/Clocal.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <bit>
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

    void setType (int slot, int type)
    {
        for (int position = 0; position < fxUnitTypeCount (slot); ++position)
            if (fxUnitTypeAt (slot, position) == type)
                root.fxUnits[slot]->type->setValue (position);
    }

    juce::ScopedJuceInitialiser_GUI gui;
    Croot root;
    std::unique_ptr<Clocal> local;
    ProgramActions actions;
};

int16_t analyserLevel (int band, int step) { return (int16_t) (-20 * 256 + 2000 * std::sin ((float) (band + step) * 0.2f)); }
} // namespace

// The graphic equaliser owning the analyser: a new frame of bank 15 read into the curve, then
// the curve's area repainted with the faders over it (bars, or the spectrograph's new row).
static void BM_GraphicEqMeterStep (benchmark::State& state)
{
    Trees trees;
    constexpr int slot = 2;
    trees.setType (slot, 24);
    trees.root.prefs->rta->rtaongeq->setValue (slot);
    trees.root.prefs->rta->peakhold->setValue (2);
    trees.root.prefs->rta->visibility->setValue (10);
    trees.root.stat->rtamodegeq->setValue (state.range (0) != 0 ? 1 : 0);
    Cfxgeq editor ({ trees.root, *trees.local, trees.actions });
    editor.setVisible (true);
    editor.attach (slot, 0, 24);
    editor.runAllReactions();
    const auto area = editor.getAnalyser().getBounds();
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    int step = 0;
    for (auto _ : state)
    {
        ++step;
        for (int w = 0; w < CrtaCurve::bandCount / 2; ++w)
            gMeterBanks[15][w] = (int32_t) ((uint32_t) (uint16_t) analyserLevel (2 * w, step)
                                            | ((uint32_t) (uint16_t) analyserLevel (2 * w + 1, step) << 16));
        editor.update ({ ChangeMeters, 1, 15, nullptr });
        editor.feedMetersNow();
        juce::Graphics g (image);
        g.reduceClipRegion (area);
        editor.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_GraphicEqMeterStep)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);

// The limiter: two reduction words light their columns; the lamps that changed repaint.
static void BM_LimiterMeterStep (benchmark::State& state)
{
    Trees trees;
    constexpr int slot = 1;
    trees.setType (slot, 30);
    Cfxlimiter editor ({ trees.root, *trees.local, trees.actions });
    editor.setVisible (true);
    editor.attach (slot, 0, 30);
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    int step = 0;
    for (auto _ : state)
    {
        ++step;
        for (int i = 0; i < 2; ++i)
            gMeterBanks[14][10 * slot + i] = std::bit_cast<int32_t> (0.05f + 0.05f * std::sin ((float) (step + 7 * i) * 0.3f));
        editor.feedMetersNow();
        juce::Graphics g (image);
        g.reduceClipRegion (editor.getMeter (0).getBounds().getUnion (editor.getMeter (1).getBounds()));
        editor.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_LimiterMeterStep)->Unit (benchmark::kMicrosecond);

// The multiband compressor in its level mode: five band words walk their meters up and down;
// the lamps that changed repaint.
static void BM_TiermixMeterStep (benchmark::State& state)
{
    Trees trees;
    constexpr int slot = 3;
    trees.setType (slot, 59);
    trees.root.fxUnits[slot]->pars[28]->setValue ((int) state.range (0));
    Cfxtiermix editor ({ trees.root, *trees.local, trees.actions });
    editor.setVisible (true);
    editor.attach (slot, 0, 59);
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Rectangle<int> meters;
    for (int k = 0; k < Cfxtiermix::bandCount; ++k)
        meters = meters.getUnion (editor.getMeter (k).getBounds());
    int step = 0;
    for (auto _ : state)
    {
        ++step;
        for (int k = 0; k < Cfxtiermix::bandCount; ++k)
            gMeterBanks[14][10 * slot + 2 * k] = std::bit_cast<int32_t> (0.5f + 0.5f * std::sin ((float) (step + 3 * k) * 0.3f));
        editor.feedMetersNow();
        juce::Graphics g (image);
        g.reduceClipRegion (meters);
        editor.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_TiermixMeterStep)->Arg (0)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
