// The editor of the compressors with a VU meter (Tallow, Velour, Zephyrn) and of the Marlow
// stereo processor: one class reading one row of VuCompressorTable.cpp per kind. It builds the
// row's knobs and switches, binds them to the parameters of the page shown, and moves its meter
// from the slot's word of meter bank 14 at the meter step.
//
// The meter is drawn from the word directly; nothing is written to show it. The Zephyrn's
// ratio lamps, "all" switch and off lamp are worked out from the ratio and On parameters, and
// their clicks write those parameters: no lamp state is kept in a node of its own.
#pragma once

#include "effects/CEffectContent.h"
#include "effects/VuCompressorTable.h"

#include <memory>
#include <span>
#include <vector>

class FxButton;
class FxRotary;

class VuCompressorEditor : public CEffectContent
{
public:
    static constexpr int meterBank = 14;

    VuCompressorEditor (const PageContext& context, const VuCompressorRow& row);
    ~VuCompressorEditor() override;

    /** A kind's controls and their places: its knobs, switches and half switches, each as
        large as a frame of its picture; its background, type plates and the meter's place. */
    static std::span<const ControlRow> rows (const VuCompressorRow& row);

    void attach (int fxSlot, int page, int fxType) override;
    /** The face, and the needle's frame or the Marlow's lit segment at the meter's place. */
    void paint (juce::Graphics& g) override;

    const VuCompressorRow& getRow() const noexcept { return row; }
    FxRotary& getKnob (int i) const { return *knobs.at ((size_t) i); }
    FxButton& getSwitch (int i) const { return *switches.at ((size_t) i); }
    /** Null while the type has one page. */
    FxButton* getLayerSwitch() const noexcept { return layerSwitch; }

    /** The needle's frame shown now (0 before the first word). */
    int getNeedleFrame() const noexcept { return needleFrame; }
    /** The Marlow's lit segment, 0 (x 304) .. 10 (x 444). */
    int getSegment() const noexcept { return segment; }

    /** The needle frame for a meter word: n = 1 - trunc (factor x word), held to 1 .. top,
        shown as the frame a value index n of a node of top + 1 steps gets. */
    static int needleFrameFor (const VuNeedle& needle, float word) noexcept;
    /** The Marlow's segment for a word: trunc ((1 - word) x 11), held to 0 .. 10. */
    static int segmentFor (float word) noexcept;

private:
    const char* knobId (size_t i) const;
    const char* switchId (size_t i) const;
    const char* layerId (size_t i) const;
    const char* plateId (size_t i) const;
    Cfxpar* pageParam (int param, bool knob) const;
    void bindAll();
    void showRatioLamps();
    void switchClicked (int index);
    void stepMeter();

    const VuCompressorRow& row;
    juce::Image needleStrip;
    std::vector<std::unique_ptr<FxRotary>> knobs;
    std::vector<std::unique_ptr<FxButton>> switches;
    std::vector<std::unique_ptr<FxButton>> layerSwitches; // one per two-page type of the row
    FxButton* layerSwitch = nullptr;
    const VuHalves* halves = nullptr;
    int needleFrame = 0, segment = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VuCompressorEditor)
};

/** The maker of the editor table's row for one of these kinds. */
template <EffectEditorKind kind>
std::unique_ptr<CEffectContent> makeVuCompressor (const PageContext& context)
{
    const auto* row = vuCompressorRow (kind);
    return row != nullptr ? std::make_unique<VuCompressorEditor> (context, *row) : nullptr;
}
