// Cost of the effect pages and windows: the page painted whole (four columns with their rack
// pictures), a type change of a slot whose window is open (a new editor or rack selector and
// content, the title, the page's picture and tap binding), and one paint of the rack
// selector's visible rows. A frame at 60 Hz is 16.7 ms.
#include "app/ProgramActions.h"
#include "effects/Cchanfx.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace
{
/** The effect windows of the program, reduced to "open, showing this content". */
struct WindowActions : ProgramActions
{
    bool showEffectWindow (int slot, juce::Component& content, const juce::String&) override
    {
        shown[slot & 7] = &content;
        return true;
    }
    bool isWindowOpen (ToolWindowId id) override { return id >= ToolWindowId::fx1 && id < ToolWindowId::count && shown[(int) id - (int) ToolWindowId::fx1] != nullptr; }
    void closeWindow (ToolWindowId id) override { shown[((int) id - (int) ToolWindowId::fx1) & 7] = nullptr; }
    void subscribeMeterBank (int) override {}
    juce::Component* shown[8] {};
};

struct Trees
{
    ~Trees()
    {
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    Croot root;
    std::unique_ptr<Clocal> local = installTrees (root);
    WindowActions actions;
};
} // namespace

static void BM_EffectPagePaint (benchmark::State& state)
{
    Trees trees;
    Cchanfx page (ChannelPageContext { { trees.root, *trees.local, trees.actions }, 0 });
    page.setBounds (0, 0, 4 * Cchanfx::columnWidth, 306);
    juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        page.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_EffectPagePaint)->Unit (benchmark::kMicrosecond);

static void BM_EffectTypeChangeWithWindowOpen (benchmark::State& state)
{
    Trees trees;
    Cchanfx page (ChannelPageContext { { trees.root, *trees.local, trees.actions }, 0 });
    page.openEffectEditor (1, true);
    auto& type = *trees.root.fxUnits[1]->type;
    int next = 0;
    for (auto _ : state)
    {
        type.setValue (next++ % type.stepCount());
        page.getSlot (1).typeChanged();
        benchmark::DoNotOptimize (trees.actions.shown[1]);
    }
}
BENCHMARK (BM_EffectTypeChangeWithWindowOpen)->Unit (benchmark::kMicrosecond);

static void BM_RackSelectorPaint (benchmark::State& state)
{
    Trees trees;
    Cfxrackselect selector (*trees.root.fxUnits[0]);
    juce::Image image (juce::Image::ARGB, selector.getWidth(), selector.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        selector.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_RackSelectorPaint)->Unit (benchmark::kMicrosecond);
