// Cost of the user-control pages: a code changed by the console as the pages take it (the
// configuration page refills the row's lists, the assign set's page decodes the control through
// the engine, rebinds its rows and captions) and one whole paint of each page. A frame at 60 Hz
// is 16.7 ms.
#include "app/ProgramActions.h"
#include "link/usercontrol/UserControlEngine.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/settings/Cconfig.h"
#include "surface/AssignModule.h"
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
        engine = std::make_unique<UserControlEngine> (root, *local, services);
        actions.console = &root;
        actions.local = local.get();
        actions.userControls = engine.get();
    }
    ~Trees()
    {
        actions.userControls = nullptr;
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    Croot root;
    std::unique_ptr<Clocal> local;
    ProgramActions actions;
    UserControlServices services;
    std::unique_ptr<UserControlEngine> engine;
};

// Codes of every kind in turn, as the console might change button 1 of set A.
const char* const buttonCodes[] = { "P0151", "O05", "I64", "X102", "Mc01010", "S003", "T1", "U09", "L100", "A1", "P040S" };
const char* const encoderCodes[] = { "F05", "S0502", "X101", "MC01064", "DA", "U1", "P12" };

template <typename PageType>
void codeChange (benchmark::State& state)
{
    Trees trees;
    PageType page (PageContext { trees.root, *trees.local, trees.actions }, 0);
    page.setVisible (true);
    juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    size_t next = 0;
    for (auto _ : state)
    {
        const bool button = next % 2 == 0;
        auto* node = button ? trees.root.config->btn[0] : trees.root.config->enc[0];
        node->parseText (button ? buttonCodes[next / 2 % std::size (buttonCodes)] : encoderCodes[next / 2 % std::size (encoderCodes)]);
        page.update ({ ChangeLocal, 36, (uint16_t) (button ? 256 : 0), node });
        ++next;
        juce::Graphics g (image);
        page.paintEntireComponent (g, false);
    }
}
} // namespace

static void BM_UserControlPageCodeChange (benchmark::State& state) { codeChange<UserControl> (state); }
BENCHMARK (BM_UserControlPageCodeChange)->Unit (benchmark::kMicrosecond);

static void BM_UserAssignsPageCodeChange (benchmark::State& state) { codeChange<UserAssigns> (state); }
BENCHMARK (BM_UserAssignsPageCodeChange)->Unit (benchmark::kMicrosecond);
