// Cost of the curve displays: painting the equaliser page's curve, and redrawing the
// thumbnails of a whole desk of 80 strips (equaliser, gate and dynamics) into one frame.
#include "controls/curves/CeqCurve.h"
#include "controls/curves/Cdyngraph.h"
#include "controls/curves/EqCurveFeed.h"
#include "model/console/Cchannel.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace
{
constexpr int pageWidth = 700; // the equaliser page's curve
constexpr int pageHeight = 300;
constexpr int deskStrips = 80;

// As a parent paints a child: moved to its place and clipped to its bounds.
void paintAt (juce::Graphics& g, juce::Component& c, int x, int y)
{
    const juce::Graphics::ScopedSaveState saved (g);
    g.setOrigin (x, y);
    g.reduceClipRegion (c.getLocalBounds());
    c.paintEntireComponent (g, false);
}

struct Desk
{
    Desk()
    {
        root.buildPaths();
        root.resolveSettings();
        local = std::make_unique<Clocal> (&root);
        local->buildPaths();
    }

    juce::ScopedJuceInitialiser_GUI gui;
    Croot root;
    std::unique_ptr<Clocal> local;
};
} // namespace

static void BM_EqualiserPagePaint (benchmark::State& state)
{
    Desk desk;
    CeqCurve curve (desk.root, *desk.local);
    curve.setBounds (0, 0, pageWidth, pageHeight);
    curve.setBandCount (6);
    feedEqCurve (curve, *desk.root.strips[48]);
    juce::Image image (juce::Image::ARGB, pageWidth, pageHeight, true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        curve.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_EqualiserPagePaint)->Unit (benchmark::kMicrosecond);

// Every strip's thumbnails designed from the model and painted, as a desk redraw does.
static void BM_DeskThumbnailsOneFrame (benchmark::State& state)
{
    Desk desk;
    struct Strip
    {
        std::unique_ptr<CeqCurve> eq;
        std::unique_ptr<Cdyngraph> gate, dyn;
    };
    std::vector<Strip> strips (deskStrips);
    for (int i = 0; i < deskStrips; ++i)
    {
        auto& s = strips[(size_t) i];
        s.eq = std::make_unique<CeqCurve> (desk.root, *desk.local);
        s.eq->setBounds (0, 0, 43, 32);
        s.eq->setThumbnailLook();
        s.gate = std::make_unique<Cdyngraph> (desk.root, 0, 43);
        s.gate->setBounds (0, 0, 39, 32);
        s.dyn = std::make_unique<Cdyngraph> (desk.root, 1, 43);
        s.dyn->setBounds (0, 0, 39, 32);
    }
    juce::Image image (juce::Image::ARGB, 45 * deskStrips, 110, true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        for (int i = 0; i < deskStrips; ++i)
        {
            auto& s = strips[(size_t) i];
            const int channel = i % Croot::stripCount; // DCA strips stand in as more channels
            feedEqCurve (*s.eq, *desk.root.strips[channel], 4);
            s.gate->setGateCurve (channel % 32);
            s.dyn->setCompCurve (channel % 32);
            paintAt (g, *s.eq, 45 * i, 0);
            paintAt (g, *s.gate, 45 * i, 36);
            paintAt (g, *s.dyn, 45 * i, 72);
        }
    }
    state.SetLabel ("80 strips: equaliser, gate and dynamics thumbnails");
}
BENCHMARK (BM_DeskThumbnailsOneFrame)->Unit (benchmark::kMillisecond);
