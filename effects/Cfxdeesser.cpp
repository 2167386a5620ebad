/*
 * Builds the de-esser editor from a static row table and fills its placed components: four lamp
 * arcs, a knob over each with its band lamp, and three switches. attach binds the left knobs and
 * lamps to parameters 0 and 1, the right ones through bindRightBands, and the switches by type. A
 * watch on the mid/side parameter rebinds the right bands when it changes, and records of meter
 * bank 10 step the arcs. paint picks the frames of the title, mode and side labels from the type
 * and the mid/side state. Until attach gives a slot, nothing is bound or stepped.
 */
#include "effects/Cfxdeesser.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "controls/images/EffectPanelNames.h"
#include "controls/images/FrameLayout.h"
#include "controls/meters/MeterBankWords.h"
#include "effects/EffectParamPaths.h"
#include "model/fx/Cfxunit.h"

#include <vector>

namespace
{
using K = ControlKind;
// Parameter indices in the unit: 4 is the male/female setting and 5 mid/side; in the dual type the
// second switch is bound to 5 instead.
constexpr int maleParam = 4, midSideParam = 5;
// Frame count handed to each FxRotary along with the knob picture.
constexpr int knobFrames = 65;
// Indexed by band; meterAt is not in left-to-right order (meter 2 sits at x 282, meter 1 at 417),
// and stepMeters feeds meter m from word 4*slot+m in this same index order.
const juce::Point<int> knobAt[Cfxdeesser::knobCount] = { { 108, 50 }, { 266, 50 }, { 448, 50 }, { 604, 50 } };
const juce::Point<int> lampAt[Cfxdeesser::knobCount] = { { 167, 80 }, { 221, 80 }, { 507, 80 }, { 561, 80 } };
// The two male/female switches first, then the mid/side switch between them at x 366, in the order
// of switchIds.
const juce::Point<int> switchAt[3] = { { 194, 80 }, { 534, 80 }, { 366, 80 } };
const juce::Point<int> meterAt[Cfxdeesser::knobCount] = { { 77, 64 }, { 417, 64 }, { 282, 64 }, { 622, 64 } };

// Lamp k of an arc stands for the k-th threshold; meters 0 and 1 open to the right, 2 and 3 to
// the left, each around its knob.
const float arcThresholds[7] = { 0.8f, 0.5f, 0.3f, 0.2f, 0.1f, 0.05f, 0.01f };
const juce::Point<int> arcRight[7] = { { 0, 0 }, { 2, 10 }, { 6, 20 }, { 12, 28 }, { 21, 34 }, { 30, 38 }, { 41, 40 } };
const juce::Point<int> arcLeft[7] = { { 40, 0 }, { 38, 10 }, { 34, 20 }, { 28, 28 }, { 20, 34 }, { 11, 38 }, { 0, 40 } };

// Meters 0 and 2 get kind 10, meters 1 and 3 kind 17; meters 0 and 1 use the right-opening places
// and 2 and 3 the left-opening ones, each lamp an 8x8 box.
LampMeterLook arcLook (int m)
{
    return { .count = 7, .kind = m % 2 == 0 ? 10 : 17, .kindStep = 1, .lamp = { 0, 0, 8, 8 }, .places = m < 2 ? arcRight : arcLeft };
}

// One frame of a built-in picture that holds `frames` frames in the FrameLayout::down arrangement.
juce::Image frameOf (const char* name, int frames, int frame)
{
    return getImageFrame (getBuiltinImage (name), frames, frame, FrameLayout::down);
}
constexpr const char* meterIds[Cfxdeesser::knobCount] = { "meter1", "meter2", "meter3", "meter4" };
constexpr const char* knobIds[Cfxdeesser::knobCount] = { "knob1", "knob2", "knob3", "knob4" };
constexpr const char* lampIds[Cfxdeesser::knobCount] = { "lamp1", "lamp2", "lamp3", "lamp4" };
constexpr const char* switchIds[3] = { "male1", "male2", "midSide" };

std::vector<ControlRow> makeRows()
{
    using namespace EffectEditorNames;
    std::vector<ControlRow> rows = {
        { K::picture, nullptr, nullptr, { 0, 0, 753, 131 }, {}, { .picture = deesserBackground } },
        // Where the page paints the frame of a label its type and mode choose: the title, the
        // mode under it and the names of the band pairs' sides.
        { K::place, "title", nullptr, { 339, 7, 71, 47 } },
        { K::place, "mode", nullptr, { 327, 106, 96, 12 } },
        { K::place, "sides1", nullptr, { 187, 62, 34, 7 } },
        { K::place, "sides2", nullptr, { 527, 62, 34, 7 } },
        // The mid/side switch's label, with the switch (the stereo type's).
        { K::picture, "midSideLabel", nullptr, { 350, 67, 49, 9 }, {}, { .picture = deesserMidSideLabel } },
    };
    // The arcs first: the knobs lie over them.
    for (int i = 0; i < Cfxdeesser::knobCount; ++i)
        rows.push_back ({ K::component, meterIds[i], nullptr, juce::Rectangle<int> (50, 50).withPosition (meterAt[i]) });
    for (int i = 0; i < Cfxdeesser::knobCount; ++i)
    {
        rows.push_back ({ K::component, knobIds[i], nullptr, juce::Rectangle<int> (35, 35).withPosition (knobAt[i]) });
        rows.push_back ({ K::component, lampIds[i], nullptr, juce::Rectangle<int> (18, 18).withPosition (lampAt[i]) });
    }
    for (int i = 0; i < 3; ++i)
        rows.push_back ({ K::component, switchIds[i], nullptr, juce::Rectangle<int> (18, 18).withPosition (switchAt[i]) });
    return rows;
}
} // namespace

std::span<const ControlRow> Cfxdeesser::rows()
{
    // Built on the first call only; the span points into this function-local static, so it stays
    // valid for every editor that keeps it.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

Cfxdeesser::Cfxdeesser (const PageContext& context) : CEffectContent (context, rows())
{
    setName ("Cfxdeesser");
    using namespace EffectEditorNames;
    for (int i = 0; i < knobCount; ++i)
    {
        auto& meter = meters[(size_t) i];
        meter = std::make_unique<LampMeter> (arcLook (i));
        placeComponent (meterIds[i], *meter);
    }
    for (int i = 0; i < knobCount; ++i)
    {
        // The knobs lie over the arcs around them.
        auto& knob = knobs[(size_t) i];
        knob = std::make_unique<FxRotary> (getBuiltinImage (ImageNames::fxKnob35), knobFrames);
        placeComponent (knobIds[i], *knob);
        knob->setAlwaysOnTop (true);

        // A band's lamp only shows whether the band works.
        auto& lamp = lamps[(size_t) i];
        lamp = std::make_unique<FxButton> (getBuiltinImage (deesserLamp), FxButton::Frames::stacked);
        lamp->setInterceptsMouseClicks (false, false);
        placeComponent (lampIds[i], *lamp);
    }
    for (int i = 0; i < 3; ++i)
    {
        auto& button = switches[(size_t) i];
        button = std::make_unique<FxButton> (getBuiltinImage (i < 2 ? deesserMaleSwitch : deesserMidSideSwitch), FxButton::Frames::stacked);
        placeComponent (switchIds[i], *button);
    }
    // The label is painted only in the stereo type, where attach also shows the mid/side switch.
    paintWhile ("midSideLabel", [this] { return ! isDual(); });
    // A mid/side change moves knobs 2 and 3 between parameters 0/1 and 2/3 and changes which
    // side-label frames paint, so it rebinds first and then repaints.
    watch ({ effectParamPath (midSideParam) }, [this] {
        bindRightBands();
        repaint();
    });
    onMeters ({ meterBank }, [this] { stepMeters(); });
}

bool Cfxdeesser::midSide() const
{
    // False without a unit or without parameter 5; any nonzero value counts as on.
    const auto* ms = unit() != nullptr ? unit()->pars[midSideParam] : nullptr;
    return ms != nullptr && ms->getValue() != 0;
}

void Cfxdeesser::attach (int fxSlot, int page, int fxType)
{
    CEffectContent::attach (fxSlot, page, fxType);
    // An unattached editor binds nothing and returns before the repaint.
    if (getSlot() < 0)
        return;
    for (int i = 0; i < 2; ++i)
    {
        auto* p = effectParam (i);
        bindControl (*knobs[(size_t) i], p);
        // Each lamp is bound to the same parameter as its knob, with the extra flag set.
        bindControl (*lamps[(size_t) i], p, true);
    }
    bindRightBands();
    bindControl (*switches[0], effectParam (maleParam));
    // In the stereo type both male/female switches bind parameter 4 and move together, as the
    // shared knobs do; in the dual type the second takes parameter 5.
    bindControl (*switches[1], effectParam (isDual() ? midSideParam : maleParam));
    setRowShown (switchIds[2], ! isDual());
    // In the dual type the mid/side switch is both hidden and unbound.
    bindControl (*switches[2], isDual() ? nullptr : effectParam (midSideParam));
    repaint();
}

// The right-hand bands: their own parameters in the dual type or with mid/side on, otherwise
// the left-hand ones again (the stereo type's two bands act on both sides).
void Cfxdeesser::bindRightBands()
{
    if (getSlot() < 0)
        return;
    // Example: stereo with mid/side off gives first 0, so knob 2 binds parameter 0 and knob 3
    // parameter 1; the dual type or mid/side on gives parameters 2 and 3.
    const int first = isDual() || midSide() ? 2 : 0;
    for (int i = 2; i < knobCount; ++i)
    {
        auto* p = effectParam (first + i - 2);
        bindControl (*knobs[(size_t) i], p);
        bindControl (*lamps[(size_t) i], p, true);
    }
}

int Cfxdeesser::arcStep (float word) noexcept { return LampRules::firstAbove (word, arcThresholds); }

void Cfxdeesser::stepMeters()
{
    if (getSlot() < 0)
        return;
    for (int m = 0; m < knobCount; ++m)
        meters[(size_t) m]->stepTo (arcStep (meterWords().level (meterBank, 4 * getSlot() + m)));
}

void Cfxdeesser::paint (juce::Graphics& g)
{
    // The table's rows are painted first, so the label frames drawn below land on top of the
    // background.
    TablePage::paint (g);
    using namespace EffectEditorNames;
    const auto paintFrame = [&] (const char* place, const char* picture, int frames, int frame) {
        const auto at = rowBounds (place).getPosition();
        g.drawImageAt (frameOf (picture, frames, frame), at.x, at.y);
    };
    const bool dual = isDual();
    // The title uses frame 1 for the dual type and 0 for stereo; the mode label reverses this.
    paintFrame ("title", deesserTitle, 2, dual ? 1 : 0);
    paintFrame ("mode", deesserModeLabel, 2, dual ? 0 : 1);
    const int ms = midSide() ? 1 : 0;
    // The side labels use frames 0 and 1 in the dual type; in stereo they use 2 and 3 with
    // mid/side off and 4 and 5 with it on.
    paintFrame ("sides1", deesserSideLabels, 6, dual ? 0 : 2 + 2 * ms);
    paintFrame ("sides2", deesserSideLabels, 6, dual ? 1 : 3 + 2 * ms);
}
