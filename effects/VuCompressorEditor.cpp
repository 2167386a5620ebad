/*
 * Builds and runs the editor for the VU-meter compressor kinds from one VuCompressorRow. rowsOf
 * lays out the named control rows, the constructor makes the knobs, switches and half switches at
 * those places, and attach picks the type's halves before bindAll binds them. pageParam maps a
 * table parameter to the page shown by adding the knob or switch stride on page 1. The ratio
 * lamps, the "all" switch and the off lamp hold no binding: showRatioLamps works out their state
 * from the parameters and switchClicked writes new values back. stepMeter reads the slot's meter
 * word at each meter step and repaints only the meter's place when the needle frame or segment
 * changes.
 */
#include "effects/VuCompressorEditor.h"

#include "controls/buttons/FxButton.h"
#include "controls/buttons/FxUserEdit.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/FrameLayout.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/pages/MadeRows.h"
#include "controls/sliders/FxRotary.h"
#include "model/fx/Cfxunit.h"
#include "model/local/LocalPageNodes.h"

#include <cmath>
#include <vector>

namespace
{
// Ratio values 0 to 3 each light one lamp, and value 4 lights all of them; both the lamp rules and
// the click logic below depend on this.
constexpr int allRatiosValue = 4, ratioLampCount = 4;
// The Marlow's segment: 14 x 7 at x 304 + 14 a, y 23, in three colours along its travel.
constexpr int segmentX = 304, segmentY = 23, segmentWidth = 14, segmentHeight = 7;
// Indexed in paint by segment: 0 for segments 0 to 3, 1 for 4 to 6, 2 for 7 to 10.
const juce::Colour segmentColours[3] = { juce::Colour (0xff3ddc4a), juce::Colour (0xffffc83a), juce::Colour (0xffff4030) };

// Width of one of `frames` side-by-side frames: a 440-pixel strip of 22 frames gives 20. A zero or
// negative count gives an empty size rather than dividing by zero.
juce::Point<int> frameSize (const juce::Image& strip, int frames)
{
    return frames > 0 ? juce::Point<int> (strip.getWidth() / frames, strip.getHeight()) : juce::Point<int>();
}

/** A kind's rows: its knobs ("knob1".."knobN"), switches ("switch1"..) and half switches
    ("layer1"..), each where its place in the kind's row says and as large as its picture's
    frame; then its face: the background, the type plates ("plate1"..) and the meter's place
    ("meter"), where the page paints the needle's frame or the lit segment. */
const MadeRows& rowsOf (const VuCompressorRow& row)
{
    // Components are added as knobs, then switches, then layers. The constructor's assertion looks
    // up switch i at index knobs.size() + i, so this order must hold.
    return madeRowsOf (row, [&row] (MadeRows& kind) {
        kind.name ("knob", row.knobs.size());
        kind.name ("switch", row.switches.size());
        kind.name ("layer", row.layers.size());
        kind.name ("plate", row.plates.size());
        // Each switch and layer picture holds two frames. The size is half the strip along the
        // layout: switches stack down (off above on), layers sit across.
        const auto framed = [] (const char* picture, FrameLayout layout) {
            const auto strip = getBuiltinImage (picture);
            return layout == FrameLayout::across ? juce::Point<int> (strip.getWidth() / 2, strip.getHeight())
                                                 : juce::Point<int> (strip.getWidth(), strip.getHeight() / 2);
        };
        for (const auto& k : row.knobs)
        {
            const auto strip = getBuiltinImage (k.strip);
            // A knob's bounds are one frame wide and the full strip high, placed at its top-left.
            kind.addComponent (juce::Rectangle<int> (frameSize (strip, k.frames).x, strip.getHeight()).withPosition (k.at));
        }
        for (const auto& s : row.switches)
        {
            const auto size = framed (s.picture, FrameLayout::down);
            kind.addComponent (juce::Rectangle<int> (size.x, size.y).withPosition (s.at));
        }
        for (const auto& layer : row.layers)
        {
            const auto size = framed (layer.picture, FrameLayout::across);
            kind.addComponent (juce::Rectangle<int> (size.x, size.y).withPosition (layer.at));
        }
        kind.rows.push_back (CEffectContent::facePicture (row.background));
        for (const auto& plate : row.plates)
            kind.addNamed (CEffectContent::facePicture (plate.picture, plate.at));
        // The segment meter spans 11 segments of 14 pixels from x 304, so segment 10 starts at x
        // 444. A needle row replaces this rectangle with one frame of its strip.
        juce::Rectangle<int> meter { segmentX, segmentY, 11 * segmentWidth, segmentHeight };
        if (row.needle.strip != nullptr)
        {
            const auto strip = getBuiltinImage (row.needle.strip);
            meter = { row.needle.at.x, row.needle.at.y, frameSize (strip, row.needle.frames).x, strip.getHeight() };
        }
        // The "meter" place is looked up by rowBounds in stepMeter and paint.
        kind.rows.push_back ({ ControlKind::place, "meter", nullptr, meter });
    });
}
} // namespace

std::span<const ControlRow> VuCompressorEditor::rows (const VuCompressorRow& row) { return rowsOf (row).rows; }

const char* VuCompressorEditor::knobId (size_t i) const { return rowsOf (row).idOf ("knob", i); }
const char* VuCompressorEditor::switchId (size_t i) const { return rowsOf (row).idOf ("switch", i); }
const char* VuCompressorEditor::layerId (size_t i) const { return rowsOf (row).idOf ("layer", i); }
const char* VuCompressorEditor::plateId (size_t i) const { return rowsOf (row).idOf ("plate", i); }

VuCompressorEditor::VuCompressorEditor (const PageContext& context, const VuCompressorRow& vuRow)
    : CEffectContent (context, rows (vuRow)), row (vuRow)
{
    setName ("VuCompressorEditor");
    for (const auto& k : row.knobs)
    {
        const auto strip = getBuiltinImage (k.strip);
        auto knob = std::make_unique<FxRotary> (strip, k.frames);
        // A strip with fewer than 10 frames is a position selector, such as the Tallow's
        // six-position Time knob, and is dragged vertically.
        if (k.frames < 10)
            knob->setVerticalDrag();
        placeComponent (knobId (knobs.size()), *knob);
        // The id uses knobs.size() before push_back, so it is this knob's index. Knobs stay hidden
        // until bindAll shows those whose parameter exists.
        setRowShown (knobId (knobs.size()), false);
        knobs.push_back (std::move (knob));
    }
    for (int i = 0; i < (int) row.switches.size(); ++i)
    {
        const auto& s = row.switches[(size_t) i];
        auto button = std::make_unique<FxButton> (getBuiltinImage (s.picture), FxButton::Frames::stacked);
        // Checks that the button's frame size matches the bounds the layout gave this switch.
        jassert (button->frameSize() == rows (row)[row.knobs.size() + (size_t) i].bounds.getBottomRight() - s.at);
        // Switches with the param rule toggle through their binding. Every other rule sends its
        // clicks to switchClicked.
        if (s.rule != VuSwitchRule::param)
            button->onClick = [this, i] { switchClicked (i); };
        placeComponent (switchId ((size_t) i), *button);
        switches.push_back (std::move (button));
    }
    for (const auto& layer : row.layers)
    {
        auto button = std::make_unique<FxButton> (getBuiltinImage (layer.picture), FxButton::Frames::sideBySide);
        placeComponent (layerId (layerSwitches.size()), *button);
        setRowShown (layerId (layerSwitches.size()), false);
        layerSwitches.push_back (std::move (button));
    }
    if (row.needle.strip != nullptr)
        needleStrip = getBuiltinImage (row.needle.strip);
    // A plate of one type is painted for that type only.
    for (size_t i = 0; i < row.plates.size(); ++i)
        paintWhile (plateId (i), [this, type = row.plates[i].type] { return type < 0 || type == getEffectType(); });

    // When watched parameters change, the lamps are recomputed, so edits made elsewhere also show.
    watch ({ "par" }, [this] { showRatioLamps(); });
    onMeters ({ meterBank }, [this] { stepMeter(); });
}

VuCompressorEditor::~VuCompressorEditor() = default;

Cfxpar* VuCompressorEditor::pageParam (int param, bool knob) const
{
    // Page 0, or a type with no halves, adds nothing. For the Tallow M/S type (halves 49, 6, 0),
    // knob parameter 1 on page 1 becomes 7, while the On switch stays at 0.
    const int stride = halves == nullptr || getEffectPage() != 1 ? 0 : knob ? halves->knobStride : halves->switchStride;
    return effectParam (param + stride);
}

void VuCompressorEditor::attach (int fxSlot, int page, int fxType)
{
    // Chosen before binding because pageParam reads it; if several entries match, the last one
    // wins.
    halves = nullptr;
    for (const auto& h : row.halves)
        if (h.type == fxType)
            halves = &h;
    CEffectContent::attach (fxSlot, page, fxType);
    // Without a slot, this method binds nothing and leaves the lamps and meter as they are.
    if (getSlot() < 0)
        return;
    bindAll();
    showRatioLamps();
    repaint();
}

// A knob whose parameter the type lacks is hidden and bound to nothing.
void VuCompressorEditor::bindAll()
{
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        auto* p = pageParam (row.knobs[i].param, true);
        bindControl (*knobs[i], p);
        // A knob whose parameter the type lacks gets a null binding and is hidden.
        setRowShown (knobId (i), p != nullptr);
    }
    for (size_t i = 0; i < switches.size(); ++i)
        if (row.switches[i].rule == VuSwitchRule::param)
        {
            auto* p = pageParam (row.switches[i].param, false);
            bindControl (*switches[i], p);
            setRowShown (switchId (i), p != nullptr);
        }
    // Only the layer switch whose type matches is shown and bound to the page node. The others are
    // unbound, so getLayerSwitch returns null for a one-page type.
    layerSwitch = nullptr;
    for (size_t i = 0; i < layerSwitches.size(); ++i)
    {
        const bool shown = row.layers[i].type == getEffectType();
        setRowShown (layerId (i), shown);
        bindControl (*layerSwitches[i], shown ? effectsNode()->fxlayer : nullptr);
        if (shown)
            layerSwitch = layerSwitches[i].get();
    }
}

// The lamps that stand for the ratio and for "off" show the parameters as they are.
void VuCompressorEditor::showRatioLamps()
{
    for (size_t i = 0; i < switches.size(); ++i)
    {
        const auto& s = row.switches[i];
        if (s.rule == VuSwitchRule::param)
            continue;
        const auto* p = pageParam (s.param, false);
        // A missing parameter reads as 0. That lights ratio lamp 0 and the off lamp.
        const int v = p != nullptr ? p->getValue() : 0;
        // The off lamp is lit whenever On is not 1.
        const bool lit = s.rule == VuSwitchRule::ratioLamp ? (v == s.value || v == allRatiosValue)
                       : s.rule == VuSwitchRule::allRatios ? v == allRatiosValue
                                                           : v != 1;
        switches[i]->setState (lit ? 1 : 0);
    }
}

void VuCompressorEditor::switchClicked (int index)
{
    const auto& s = row.switches[(size_t) index];
    auto* p = pageParam (s.param, false);
    if (p == nullptr)
        return;
    const int v = p->getValue();
    int next = v;
    if (s.rule == VuSwitchRule::offLamp)
        next = v == 1 ? 0 : 1;
    else if (s.rule == VuSwitchRule::allRatios)
        next = v == allRatiosValue ? allRatiosValue - 1 : allRatiosValue;
    else
    {
        // The lamps as they would be after the click: all four lit is "all"; none lit keeps
        // the ratio (its lamps light again); a lamp switched on picks its ratio.
        bool lamps[ratioLampCount];
        int litCount = 0;
        for (int j = 0; j < ratioLampCount; ++j)
        {
            // Each lamp's state after the click: lit now XOR it is the clicked lamp. With ratio 1,
            // clicking lamp 3 lights lamps 1 and 3, so the count is 2 and ratio 3 is picked.
            // Clicking lamp 1 lights nothing, so the ratio stays 1. With "all", clicking lamp 2
            // leaves three lit, so nothing changes.
            lamps[j] = (v == j || v == allRatiosValue) != (j == s.value);
            litCount += lamps[j] ? 1 : 0;
        }
        if (litCount == ratioLampCount)
            next = allRatiosValue;
        else if (litCount > 0 && lamps[s.value])
            next = s.value;
    }
    // The parameter is written and noted only when it changes. The lamps are refreshed either way,
    // so they show the parameter rather than the click.
    if (next != v)
    {
        p->setValue (next);
        noteFxUserEdit (*p);
    }
    showRatioLamps();
}

int VuCompressorEditor::needleFrameFor (const VuNeedle& needle, float word) noexcept
{
    if (needle.frames <= 0 || needle.top <= 0)
        return 0;
    // NaN reads as 0. The product is clamped to ±1e6 so that the truncation fits an int.
    const double product = std::isnan (word) ? 0.0 : juce::jlimit (-1.0e6, 1.0e6, (double) (needle.factor * word));
    const int n = juce::jlimit (1, needle.top, 1 - (int) std::trunc (product));
    // Tallow example (factor -34.1333, top 21, 22 frames). Word 0.5 gives a product of -17.07, so
    // n is 18 and the frame is 22 × 18 / 21 = 18. Word 0 gives frame 1. Word 1 clamps n to 21 and
    // gives frame 21.
    return std::min (needle.frames - 1, needle.frames * n / needle.top);
}

int VuCompressorEditor::segmentFor (float word) noexcept
{
    if (std::isnan (word))
        return 10;
    // Word 1 gives segment 0, word 0.5 gives 5, and word 0 gives 11, which is clamped to 10. NaN
    // also gives 10.
    return (int) juce::jlimit (0.0, 10.0, std::trunc ((1.0 - (double) word) * 11.0));
}

void VuCompressorEditor::stepMeter()
{
    if (getSlot() < 0)
        return;
    const bool needle = row.needle.strip != nullptr;
    // The meter word is 10 × slot, plus 1 on page 1 of a needle kind: slot 2, page 1 reads word
    // 21.
    const float word = meterWords().level (meterBank, 10 * getSlot() + (needle && getEffectPage() == 1 ? 1 : 0));
    // Refers to whichever of needleFrame or segment this row's meter uses, so one comparison
    // serves both meters.
    int& shown = needle ? needleFrame : segment;
    const int next = needle ? needleFrameFor (row.needle, word) : segmentFor (word);
    if (next == shown)
        return;
    shown = next;
    repaint (rowBounds ("meter"));
}

void VuCompressorEditor::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    const auto meter = rowBounds ("meter");
    if (row.needle.strip != nullptr)
    {
        // The source x of needleFrame × width picks that frame out of the side-by-side strip.
        g.drawImage (needleStrip, meter.getX(), meter.getY(), meter.getWidth(), meter.getHeight(), needleFrame * meter.getWidth(), 0,
                     meter.getWidth(), meter.getHeight());
        return;
    }
    g.setColour (segmentColours[segment <= 3 ? 0 : segment <= 6 ? 1 : 2]);
    g.fillRect (meter.getX() + segmentWidth * segment, meter.getY(), segmentWidth, meter.getHeight());
}
