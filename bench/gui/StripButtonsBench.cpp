// Paint budget of the controls library: a channel strip's worth of bound buttons (about 20)
// painted into an image, and the refresh path from a change record to the controls it names.
#include "controls/binding/BoundControls.h"
#include "controls/buttons/FxButton.h"
#include "controls/buttons/gButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/xButton.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/DefaultLookAndFeel.h"
#include "controls/look/Palette.h"
#include "model/core/ChangeRecord.h"
#include "model/core/Cnode.h"
#include "model/core/Cparam.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace
{
// Labels of the three-way radio group, one per choice of the 0..2 parameter it binds.
const char* const sourceLabels[] = { "Pre", "Post", "Grp" };

// The buttons of one channel strip, 70 pixels wide, each bound to a switch of its own.
struct StripButtons : juce::Component
{
    explicit StripButtons (Cnode& strip)
    {
        // Each call adds a fresh parameter to the strip, numbered by its position in params, so
        // the eighteen switches never share one.
        auto next = [&strip, this] (int steps) {
            // A parameter of range 0..steps-1: next (2) makes an on/off switch, next (3) the three
            // choices of the radio group.
            auto* p = strip.add (new Cparam ("p", (int) params.size(), 0, steps - 1));
            params.push_back (p);
            return p;
        };
        // The ten mute buttons cycle these on-colours by i % 3, so button 4 takes the green one.
        const juce::uint32 textOn[] = { Palette::Marker::yellowOn, Palette::Marker::greenOn, 0xffe0e0e0 };
        for (int i = 0; i < 10; ++i)
        {
            auto& b = *xButtons.emplace_back (std::make_unique<xButton> ("Mute", juce::Colour (0xffff4242)));
            b.setColour (juce::TextButton::textColourOnId, juce::Colour (textOn[i % 3]));
            b.attachParam (next (2));
            // Rows 24 pixels apart: button 9 sits at y 218 and ends at 240, above the icon row at
            // 250.
            b.setBounds (2, 2 + 24 * i, 66, 22);
            addAndMakeVisible (b);
        }
        for (int i = 0; i < 4; ++i)
        {
            auto& b = *iButtons.emplace_back (std::make_unique<iButton>());
            b.setImages (getBuiltinImage (ImageNames::headerButton), getBuiltinImage (ImageNames::headerButtonDown));
            b.attachParam (next (2));
            // Icons 17 pixels apart: the fourth starts at x 53 and ends at 69, inside the 70-pixel
            // strip.
            b.setBounds (2 + 17 * i, 250, 16, 16);
            addAndMakeVisible (b);
        }
        for (int i = 0; i < 2; ++i)
        {
            auto& b = *tButtons.emplace_back (std::make_unique<tButton> ("Link"));
            b.attachParam (next (2));
            b.setBounds (2, 270 + 20 * i, 66, 18);
            addAndMakeVisible (b);
        }
        fx.attachParam (next (2));
        fx.setBounds (2, 312, 28, 15);
        addAndMakeVisible (fx);
        round.setButtonText ("1");
        round.setBounds (40, 312, 20, 20);
        addAndMakeVisible (round);
        sources.attachParam (next (3));
        sources.setBounds (2, 336, 66, 18);
        addAndMakeVisible (sources);
        setSize (70, 360);
    }

    // In creation order: ten mute switches, four icon switches, two link switches, the effect
    // switch, then the radio group's parameter.
    std::vector<Cparam*> params;
    std::vector<std::unique_ptr<xButton>> xButtons;
    std::vector<std::unique_ptr<iButton>> iButtons;
    std::vector<std::unique_ptr<tButton>> tButtons;
    FxButton fx { getBuiltinImage (ImageNames::mainToggle), FxButton::Frames::stacked };
    gButton round;
    rButton sources { { false, sourceLabels, 3, 22, 0xffededed } };
};

struct GuiSetUp
{
    // Installed before any button paints, so every control draws with this look.
    GuiSetUp() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel); }
    // Runs before the members are destroyed, so the default is cleared while lookAndFeel still
    // exists.
    ~GuiSetUp() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }
    juce::ScopedJuceInitialiser_GUI juce;
    DefaultLookAndFeel lookAndFeel;
};

void BM_PaintStripButtons (benchmark::State& state)
{
    GuiSetUp gui;
    Cnode strip ("ch", 1, 0);
    StripButtons buttons (strip);
    // Indices 0, 2, … 16 are turned on, so half the switches, the effect switch among them, paint
    // lit while the radio group stays at 0.
    for (int i = 0; i < (int) buttons.params.size(); i += 2)
        buttons.params[(size_t) i]->setValueIncoming (1);
    BoundControls bound;
    // Only the ten mute buttons are registered; refreshAll brings them up to their parameters'
    // values once, before timing starts.
    for (auto& b : buttons.xButtons)
        bound.add (b->getBinding());
    bound.refreshAll();

    juce::Image image (juce::Image::ARGB, buttons.getWidth(), buttons.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        buttons.paintEntireComponent (g, true);
        // Keeps the painted pixels observed so the drawing is not optimised away.
        benchmark::DoNotOptimize (image.getPixelData());
    }
    state.counters["buttons"] = 21; // 18 buttons and a three-way radio group
}
BENCHMARK (BM_PaintStripButtons)->Unit (benchmark::kMicrosecond);

// A page of 200 bound controls receiving one record: the index finds the one control it names.
void BM_RefreshOneRecordOnABusyPage (benchmark::State& state)
{
    GuiSetUp gui;
    Cnode strip ("ch", 1, 0);
    std::vector<std::unique_ptr<xButton>> buttons;
    BoundControls bound;
    for (int i = 0; i < 200; ++i)
    {
        auto* p = strip.add (new Cparam ("p", i, 0, 1));
        auto& b = *buttons.emplace_back (std::make_unique<xButton>());
        bound.bind (b, p);
    }
    // The second child, the parameter numbered 1, is the one the record names.
    auto* target = static_cast<Cparam*> (strip.firstChild()->nextSibling());
    const ChangeRecord record { ChangeLocal, 1, 0, target };
    int value = 0;
    for (auto _ : state)
    {
        // Alternates 1, 0, 1 … so every pass flips the target's value before the refresh.
        target->setValueIncoming (value ^= 1);
        benchmark::DoNotOptimize (bound.refresh (record));
    }
}
// Reported in the library's default unit, nanoseconds, since one refresh is far shorter than a
// paint.
BENCHMARK (BM_RefreshOneRecordOnABusyPage);
} // namespace
