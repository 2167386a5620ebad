/*
 * Edits a five-band effect with ten knobs, six switches, five lamp meters, band lamps and a
 * crossover graph. All parameter numbers are relative to one half: for the dual type, page 1 adds
 * halfStride through halfParam. The shown band comes first from the solo parameter, then from a
 * band held after a solo, then from the slot's selection node. Knobs 9 and 10 and the lock switch
 * bind to that band and are rebound when showDerived sees it change. Parameter watches feed
 * showDerived, clicks change parameters and then call it, and bank deliveries drive stepMeters in
 * the mode set by meterSelParam.
 */
#include "effects/Cfxtiermix.h"

#include "controls/buttons/FxUserEdit.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "controls/images/EffectPanelNames.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/pages/RowTexts.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int onParam = 0, soloParam = 1, spacingParam = 8, meterSelParam = 28;
constexpr int bandThreshold = -1, bandGain = -2; // the selected band's knobs
constexpr int firstBandParam = 13;
// Each band has three consecutive parameters starting at 13. Band 2, for example, uses threshold
// 19, gain 20 and lock 21.
constexpr int bandThrParam (int band) { return firstBandParam + 3 * band; }
constexpr int bandGainParam (int band) { return firstBandParam + 1 + 3 * band; }
constexpr int bandLockParam (int band) { return firstBandParam + 2 + 3 * band; }

using K = ControlKind;
// The knobs' parameters, in the order of their rows "knob1".."knob10".
constexpr int knobParams[Cfxtiermix::knobCount] = { 2, 3, 4, 6, 8, 10, 11, 12, bandThreshold, bandGain };
constexpr int knobFrames = 65;
// The switches' parameters in the order of getSwitch (-1: the band's lock; -2: worked out, the solo).
constexpr int switchParams[Cfxtiermix::switchCount] = { 5, -1, 7, 9, -2, onParam };

constexpr const char* knobIds[Cfxtiermix::knobCount] = { "knob1", "knob2", "knob3", "knob4", "knob5",
                                                         "knob6", "knob7", "knob8", "knob9", "knob10" };
constexpr const char* switchIds[Cfxtiermix::switchCount] = { "autoRelease", "lock", "sideChain", "slope", "solo", "on" };
constexpr const char* meterIds[Cfxtiermix::bandCount] = { "meter1", "meter2", "meter3", "meter4", "meter5" };
// The band lamps' click areas, top (band 5) to bottom (band 1).
constexpr const char* bandSpotIds[Cfxtiermix::bandCount] = { "band5", "band4", "band3", "band2", "band1" };

constexpr int meterX = 517, meterPitch = 39, meterY = 36;
constexpr int knobWidth = 38, knobHeight = 34, switchWidth = 19, switchHeight = 13;
LampMeterLook bandMeterLook (int band)
{
    return { .count = 21, .kind = 5 + band, .lamp = { 0, 0, 13, 5 }, .step = { 0.0f, 6.0f } };
}

// Level mode: lamp n stands for levels above -t(n) dB.
const float levelThresholds[21] = { -0.2f, -2.0f, -4.0f, -6.0f, -8.0f, -10.0f, -12.0f, -15.0f, -18.0f, -21.0f, -24.0f,
                                    -27.0f, -30.0f, -33.0f, -36.0f, -39.0f, -42.0f, -45.0f, -48.0f, -51.0f, -54.0f };

const juce::uint32 bandColours[Cfxtiermix::bandCount] = { 0xfff98487, 0xffffc183, 0xfffabeff, 0xffb5b1ff, 0xff00ccc9 };
constexpr int graphWidth = 166; // the crossover graph's, which crossoverEdges divides
// A band's gain marker beside its meter, as high as the band's gain.
constexpr int markerX = 509, markerZeroY = 154, markerStep = 3;

// A band lamp's looks: plain, the band shown, a locked band.
constexpr int lampLooks = 3;
constexpr const char* lampLookNames[lampLooks] = { "Plain", "Shown", "Locked" };
// Band 0 with look 2, for example, gives "lamp1Locked".
std::string bandLampId (int band, int look) { return "lamp" + std::to_string (band + 1) + lampLookNames[look]; }
constexpr const char* legendIds[3] = { "legendGain", "legendLevel", "legendPosition" };

/** The face: the background, each band lamp in each of its looks (band 1 at the bottom), the
    stereo type's plate where the dual type has its half switch, the legend of each meter mode
    and the scales between the meters of the level mode and of the others; the place of the
    crossover graph. The page paints those its state chooses. */
std::vector<ControlRow> faceRows()
{
    using namespace EffectEditorNames;
    // The background is a few pixels wider than the editor, which cuts it.
    std::vector<ControlRow> rows = {
        { K::picture, nullptr, nullptr, { 0, 0, CEffectContent::editorWidth, 212 }, {}, { .picture = tiermixBackground } },
    };
    // Band lamps sit at y 170 - 13*band, so band 0 is at 170 and band 4 at 118. These places match
    // the click spots placed below.
    for (int band = 0; band < Cfxtiermix::bandCount; ++band)
        for (int look = 0; look < lampLooks; ++look)
            rows.push_back ({ K::picture, keepRowText (bandLampId (band, look)), nullptr, { 280, 170 - 13 * band, 13, 13 }, {},
                              { .picture = tiermixBandLamps[look] } });
    rows.push_back ({ K::picture, "plate", nullptr, { 0, 88, 55, 36 }, {}, { .picture = tiermixPlate } });
    for (int mode = 0; mode < 3; ++mode)
        rows.push_back ({ K::picture, legendIds[mode], nullptr, { 512, 18, 176, 11 }, {}, { .picture = tiermixLegends[mode] } });
    // Four copies of each scale share the same places between the meters, and paintWhile paints
    // only one set.
    for (const auto& [id, picture] : { std::pair { "gainScale", tiermixGainScale }, { "levelScale", tiermixLevelScale } })
        for (int x : { 530, 569, 608, 647 })
            rows.push_back ({ K::picture, id, nullptr, { x, 33, 17, 128 }, {}, { .picture = picture } });
    // This place row carries only bounds; paint reads them through rowBounds to draw the graph.
    rows.push_back ({ K::place, "crossover", nullptr, { 519, 174, graphWidth, 6 } });
    return rows;
}

std::vector<ControlRow> makeRows()
{
    const juce::Point<int> knobAt[Cfxtiermix::knobCount] = {
        { 80, 27 }, { 151, 27 }, { 222, 27 }, { 293, 27 }, { 364, 27 }, { 435, 27 }, { 80, 121 }, { 151, 121 }, { 364, 121 }, { 435, 121 },
    };
    const juce::Point<int> switchAt[Cfxtiermix::switchCount] = {
        { 268, 68 }, { 411, 164 }, { 218, 123 }, { 218, 136 }, { 218, 149 }, { 218, 162 },
    };
    auto rows = faceRows();
    for (int i = 0; i < Cfxtiermix::knobCount; ++i)
        rows.push_back ({ K::component, knobIds[i], nullptr, juce::Rectangle<int> (knobWidth, knobHeight).withPosition (knobAt[i]) });
    for (int i = 0; i < Cfxtiermix::switchCount; ++i)
        rows.push_back ({ K::component, switchIds[i], nullptr, juce::Rectangle<int> (switchWidth, switchHeight).withPosition (switchAt[i]) });
    rows.push_back ({ K::component, "ab", nullptr, { 0, 88, 55, 36 } }); // the dual type's half switch
    for (int k = 0; k < Cfxtiermix::bandCount; ++k)
        rows.push_back ({ K::component, meterIds[k], nullptr, { meterX + meterPitch * k, meterY, 13, 126 } });
    // A click on the meters steps their mode; the band lamps lie beside the solo switch.
    rows.push_back ({ K::component, "meterMode", nullptr, { 506, 12, 190, 190 } });
    // Spot j lies at y 118 + 13*j and selects band bandCount-1-j, so spot 0 at y 118 is band 5,
    // matching the lamp drawn there.
    for (int j = 0; j < Cfxtiermix::bandCount; ++j)
        rows.push_back ({ K::component, bandSpotIds[j], nullptr, { 280, 118 + 13 * j, 13, 13 } });
    return rows;
}
} // namespace

std::span<const ControlRow> Cfxtiermix::rows()
{
    // The table is static, so the span stays valid for the life of the program.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

Cfxtiermix::Cfxtiermix (const PageContext& context)
    : CEffectContent (context, rows()),
      abSwitch (getBuiltinImage (EffectEditorNames::tiermixAB), FxButton::Frames::sideBySide)
{
    setName ("Cfxtiermix");
    using namespace EffectEditorNames;
    for (int i = 0; i < knobCount; ++i)
    {
        auto& knob = knobs[(size_t) i];
        knob = std::make_unique<FxRotary> (getBuiltinImage (ImageNames::fxKnob38x34), knobFrames);
        placeComponent (knobIds[i], *knob);
    }
    for (int i = 0; i < switchCount; ++i)
    {
        auto& button = switches[(size_t) i];
        button = std::make_unique<FxButton> (getBuiltinImage (tiermixSwitch), FxButton::Frames::stacked);
        placeComponent (switchIds[i], *button);
    }
    // The solo switch shows the soloed band; its click is the editor's.
    switches[solo]->onClick = [this] { soloClicked(); };
    placeComponent ("ab", abSwitch);
    // The half switch stays hidden until attach meets the dual type.
    setRowShown ("ab", false);

    for (int k = 0; k < bandCount; ++k)
    {
        auto& meter = meters[(size_t) k];
        meter = std::make_unique<LampMeter> (bandMeterLook (k));
        placeComponent (meterIds[k], *meter);
    }
    meterSpot.onClick = [this] { meterClicked(); };
    placeComponent ("meterMode", meterSpot);
    for (int j = 0; j < bandCount; ++j)
    {
        auto& spot = bandSpots[(size_t) j];
        // The index is flipped because the spots run from top to bottom; j = 0 selects band index
        // 4.
        spot.onClick = [this, j] { bandClicked (bandCount - 1 - j); };
        placeComponent (bandSpotIds[j], spot);
    }

    // The face's pictures the state chooses, none before the editor shows a slot.
    for (int band = 0; band < bandCount; ++band)
        for (int look = 0; look < lampLooks; ++look)
            paintWhile (bandLampId (band, look), [this, band, look] { return getSlot() >= 0 && bandLook (band) == look; });
    paintWhile ("plate", [this] { return getSlot() >= 0 && getEffectType() != dualType; });
    for (int mode = 0; mode < 3; ++mode)
        paintWhile (legendIds[mode], [this, mode] { return getSlot() >= 0 && meterMode() == mode; });
    paintWhile ("gainScale", [this] { return getSlot() >= 0 && meterMode() != 1; });
    paintWhile ("levelScale", [this] { return getSlot() >= 0 && meterMode() == 1; });

    // Changes to "par" or to any local effects node, including the band selection, rerun
    // showDerived.
    std::vector<ParamLocator> places { "par" };
    for (auto* node : context.local.effects)
        places.emplace_back ((Cnode*) node);
    watch (places, [this] { showDerived(); });
    onMeters ({ meterBank }, [this] { stepMeters(); });
}

Cfxpar* Cfxtiermix::halfParam (int number) const { return effectParam (offset + number); }

int Cfxtiermix::parValue (int number) const
{
    const auto* p = halfParam (number);
    // A parameter the type lacks reads as 0, which means no solo, mode 0, gain 0 and so on.
    return p != nullptr ? p->getValue() : 0;
}

int Cfxtiermix::shownBand() const
{
    // A solo value of 1..5 names a band, and 0 means no solo. For example, 3 shows band index 2.
    const int soloed = parValue (soloParam);
    if (soloed > 0)
        return juce::jlimit (0, bandCount - 1, soloed - 1);
    if (heldBand >= 0)
        return heldBand;
    return selectedBand();
}

int Cfxtiermix::selectedBand() const
{
    const auto* node = effectsNode();
    return node != nullptr ? juce::jlimit (0, bandCount - 1, node->fxtiermixsel->getValue()) : 0;
}

int Cfxtiermix::meterMode() const { return juce::jlimit (0, 2, parValue (meterSelParam)); }

// The shown look outranks the locked look, so the shown band never appears locked.
int Cfxtiermix::bandLook (int band) const { return band == shownBand() ? 1 : parValue (bandLockParam (band)) > 0 ? 2 : 0; }

void Cfxtiermix::attach (int fxSlot, int page, int fxType)
{
    // Clearing boundBand and shownMode to -1 makes showDerived rebind the controls and darken the
    // meters. heldBand survives an attach to the same slot, such as a page change.
    offset = fxType == dualType && page == 1 ? halfStride : 0;
    boundBand = -1;
    shownMode = -1;
    if (fxSlot != getSlot())
        heldBand = -1;
    CEffectContent::attach (fxSlot, page, fxType);
    if (getSlot() < 0)
        return;
    // The current selection is recorded here, so showDerived does not mistake it for a new pick
    // and drop a held band.
    seenSelection = selectedBand();
    const bool dual = fxType == dualType;
    setRowShown ("ab", dual);
    bindControl (abSwitch, dual ? effectsNode()->fxlayer : nullptr);
    bindControls();
    for (auto& meter : meters)
        meter->darken();
    showDerived();
}

void Cfxtiermix::bindControls()
{
    const int band = shownBand();
    boundBand = band;
    for (int i = 0; i < knobCount; ++i)
    {
        const int param = knobParams[i];
        // Only knobs 9 and 10 follow the band; the others bind fixed parameters of the half.
        bindControl (*knobs[(size_t) i], halfParam (param == bandThreshold ? bandThrParam (band) : param == bandGain ? bandGainParam (band) : param));
    }
    for (int i = 0; i < switchCount; ++i)
    {
        const int param = switchParams[i];
        // The solo switch stays unbound. showDerived sets its state and soloClicked handles its
        // clicks.
        if (param == -2)
            continue;
        bindControl (*switches[(size_t) i], halfParam (param == -1 ? bandLockParam (band) : param));
    }
}

// Everything that follows the console's parameters or the slot's selection without being one
// control's own value; runs once per delivery and writes nothing.
void Cfxtiermix::showDerived()
{
    if (getSlot() < 0)
        return;
    // A band a solo showed stays shown when the solo ends, until a band is picked.
    if (const int soloed = parValue (soloParam); soloed > 0)
        heldBand = juce::jlimit (0, bandCount - 1, soloed - 1);
    // A selection changed from outside, as in a bandClicked, releases the held band.
    if (const int selection = selectedBand(); selection != seenSelection)
    {
        seenSelection = selection;
        heldBand = -1;
    }
    // Controls are rebound only when the shown band changes, not on every delivery.
    if (shownBand() != boundBand)
        bindControls();
    switches[solo]->setState (parValue (soloParam) > 0 ? 1 : 0);
    const int mode = meterMode();
    if (mode != shownMode)
    {
        // A new mode starts from dark meters.
        for (auto& meter : meters)
            meter->darken();
        shownMode = mode;
    }
    for (int k = 0; k < bandCount; ++k)
    {
        const int gain = parValue (bandGainParam (k));
        // When a band's gain changes, that band's meter is darkened before the next delivery
        // redraws its range.
        if (gain != shownGains[(size_t) k])
            meters[(size_t) k]->darken();
        shownGains[(size_t) k] = gain;
    }
    repaint();
}

void Cfxtiermix::bandClicked (int band)
{
    // The held band is cleared so that the band just picked is the one shown.
    heldBand = -1;
    if (auto* node = effectsNode())
        node->fxtiermixsel->setValue (band);
    // With a band soloed, the solo follows the band the user picks.
    if (auto* soloBand = halfParam (soloParam); soloBand != nullptr && soloBand->getValue() > 0)
    {
        soloBand->setValue (band + 1);
        noteFxUserEdit (*soloBand);
    }
    showDerived();
}

void Cfxtiermix::soloClicked()
{
    auto* soloBand = halfParam (soloParam);
    if (soloBand == nullptr)
        return;
    // Turning solo on solos the band being shown. For example, shown band index 2 writes 3;
    // turning it off writes 0.
    soloBand->setValue (soloBand->getValue() > 0 ? 0 : shownBand() + 1);
    noteFxUserEdit (*soloBand);
    showDerived();
}

void Cfxtiermix::meterClicked()
{
    auto* selector = halfParam (meterSelParam);
    if (selector == nullptr)
        return;
    // The mode cycles through 0, 1, 2 and back to 0.
    selector->setValue ((selector->getValue() + 1) % 3);
    noteFxUserEdit (*selector);
    showDerived();
}

// NaN input returns first > last, which is an empty range. The anchor lamp is 10 - trunc(gainDb -
// 0.5). Only a negative word extends the range downward, and a positive word gives the anchor
// alone. Example: gain 3 dB and word -1 give lamp 10 - 2 = 8 and end 8 - trunc(-5.5) = 13, so the
// range is {8, 13}.
std::pair<int, int> Cfxtiermix::gainLamps (float word, float gainDb) noexcept
{
    if (std::isnan (word) || std::isnan (gainDb))
        return { 1, 0 };
    const int lamp = juce::jlimit (0, 20, 10 - (int) std::trunc (gainDb - 0.5f));
    const int end = juce::jlimit (0, 20, lamp - (int) juce::jlimit (-100.0, 100.0, std::trunc (6.0 * (double) word + 0.5)));
    return { lamp, std::max (lamp, end) };
}

int Cfxtiermix::levelStep (float word) noexcept
{
    // The word becomes decibels, with a floor of -100, and is then looked up in levelThresholds.
    return LampRules::firstAbove (LampRules::decibels (word, 0.0f, -100.0f), levelThresholds);
}

int Cfxtiermix::positionLamp (float word) noexcept
{
    if (std::isnan (word))
        return -1;
    // Lamp 10 is the centre, and each 1/6 of the word moves one lamp. For example, 0.5 gives 10 +
    // trunc(3.5) = 13, and NaN gives -1.
    return 10 + (int) juce::jlimit (-100.0, 100.0, std::trunc (6.0 * (double) word + 0.5));
}

void Cfxtiermix::stepMeters()
{
    if (getSlot() < 0)
        return;
    const int mode = meterMode();
    // Each band has two words per slot, one for each half. For example, slot 1, band 3, half B
    // reads word 10 + 6 + 1 = 17.
    const int half = offset > 0 ? 1 : 0;
    for (int k = 0; k < bandCount; ++k)
    {
        const float word = meterWords().level (meterBank, 10 * getSlot() + 2 * k + half);
        auto& meter = *meters[(size_t) k];
        if (mode == 1)
            meter.stepTo (levelStep (word), false); // the lamp the walk rests on stays as it is
        else if (mode == 2)
            meter.showOnly (positionLamp (word));
        else
        {
            const auto* gain = halfParam (bandGainParam (k));
            const auto [first, last] = gainLamps (word, gain != nullptr ? gain->toFloat() : 0.0f);
            meter.showRange (first, last);
        }
    }
}

std::array<int, 4> Cfxtiermix::crossoverEdges (int a) noexcept
{
    // The spacing is clamped to ±50, and negative values use different spreads. With a = 0 the
    // edges are 0.2, 0.4, 0.6 and 0.8 of 166, giving 33, 66, 99 and 132. With a = 50 they are 53,
    // 92, 124 and 149.
    a = juce::jlimit (-50, 50, a);
    const bool low = a < 0;
    auto edge = [a] (double spread, double centre) { return (int) std::trunc (graphWidth * ((double) a * spread / 100.0 + centre)); };
    return { edge (low ? 0.14 : 0.24, 0.2), edge (low ? 0.26 : 0.32, 0.4), edge (0.3, 0.6), edge (low ? 0.24 : 0.2, 0.8) };
}

void Cfxtiermix::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    if (getSlot() < 0)
        return;
    // Gain markers are drawn only outside level mode, rising 3 pixels per gain step from y 154.
    if (meterMode() != 1)
        for (int k = 0; k < bandCount; ++k)
            g.drawImageAt (getBuiltinImage (EffectEditorNames::tiermixMarkers[k]), markerX + meterPitch * k,
                           markerZeroY - markerStep * parValue (bandGainParam (k)));

    const auto graph = rowBounds ("crossover");
    const auto* spacing = halfParam (spacingParam);
    const auto edges = crossoverEdges (spacing != nullptr ? juce::roundToInt (spacing->toFloat()) : 0);
    int from = 0;
    for (int k = 0; k < bandCount; ++k)
    {
        // Edges are clamped between the previous edge and the graph width, so no fill has a
        // negative width. The last band always runs to the right end.
        const int to = k < 4 ? juce::jlimit (from, graph.getWidth(), edges[(size_t) k]) : graph.getWidth();
        g.setColour (juce::Colour (bandColours[k]));
        g.fillRect (graph.getX() + from, graph.getY(), to - from, graph.getHeight());
        from = to;
    }
    g.setColour (juce::Colours::black);
    // The black divider lines are drawn at the unclamped edges, one pixel wide.
    for (int e : edges)
        g.fillRect (graph.getX() + e, graph.getY(), 1, graph.getHeight());
}
