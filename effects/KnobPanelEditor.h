// The editor of every effect that is a fixed panel: the transposers, the small reverbs and
// chambers, the choruses and sweeps, the echoes (with their digit displays and mode pictures),
// the enhancers, amps and valve stages, the vintage equalisers and the space chorus. One class
// reads one row of KnobPanelTable.cpp: it builds the row's knobs, switches, pictures and
// displays, binds them to the slot's parameters of the half it shows, hides what the type does
// not use, and letters the panel with the effect's name and each control's parameter.
//
// A refresh only shows: knobs, lamps and digits follow their parameters through the page's
// bound controls, the lamp that stands for "all off" is worked out from its parameters, and
// nothing is written but by the user's click or drag.
//
// The lettering is painted from the catalogue, so one faceplate picture serves every panel of a
// family and size and the knob strips are shared by size. For the dual effects the row gives the
// stride to half B, and the half switch is bound to the slot's page. A control whose parameter the
// type lacks is hidden and bound to nothing.
#pragma once

#include "effects/CEffectContent.h"
#include "effects/KnobPanelTable.h"

#include <memory>
#include <span>
#include <vector>

class FxButton;
class FxRotary;
class FramePicture;
class SevenSegmentDisplay;

class KnobPanelEditor : public CEffectContent
{
public:
    KnobPanelEditor (const PageContext& context, const KnobPanelRow& row);
    ~KnobPanelEditor() override;

    /** A panel's controls and their places: its knobs, switches, pictures, digit displays and
        half switch, each where the panel's row puts it and as large as a frame of its picture
        (a switch or picture as large as its click area), and its faceplate. */
    static std::span<const ControlRow> rows (const KnobPanelRow& row);

    void attach (int fxSlot, int page, int fxType) override;
    void update (const ChangeRecord& record) override;
    /** The faceplate, the stereo types' label in the half switch's place and the lettering. */
    void paint (juce::Graphics& g) override;

    const KnobPanelRow& getRow() const noexcept { return row; }
    /** 1 while half B of a dual effect is shown, else 0. */
    int getHalf() const noexcept { return half; }
    /** The slot's parameter a control of the row shows on the current half (null: unused). */
    Cfxpar* paramOfHalf (int param) const noexcept;

    FxRotary& getKnob (int i) const { return *knobs.at ((size_t) i); }
    FxButton& getSwitch (int i) const { return *switches.at ((size_t) i); }
    FramePicture& getPicture (int i) const { return *pictures.at ((size_t) i); }
    SevenSegmentDisplay& getDisplay (int i) const { return *displays.at ((size_t) i); }
    /** Null for a row without a half switch. */
    FxButton* getLayerSwitch() const noexcept { return layerSwitch.get(); }

    struct Caption
    {
        juce::Rectangle<int> area;
        juce::String text;
        juce::Justification justification;
    };
    /** The lettering painted now: the effect's name, then each shown control's caption. */
    const std::vector<Caption>& getCaptions() const noexcept { return captions; }

private:
    const char* knobId (size_t i) const;
    const char* switchId (size_t i) const;
    const char* pictureId (size_t i) const;
    const char* displayId (size_t i) const;
    void build();
    void bindKnobs();
    void bindSwitches();
    void bindPictures();
    void bindDisplays();
    void bindLayerSwitch();
    void letter();
    void addCaption (const juce::Component& control, const juce::String& text, CaptionAt where);
    void switchClicked (int index);
    void showAllOffLamps();
    bool twoChannel() const noexcept;

    const KnobPanelRow& row;
    juce::Image faceplate;
    std::vector<std::unique_ptr<FxRotary>> knobs;
    std::vector<std::unique_ptr<FxButton>> switches;
    std::vector<std::unique_ptr<FramePicture>> pictures;
    std::vector<std::unique_ptr<SevenSegmentDisplay>> displays;
    std::unique_ptr<FxButton> layerSwitch;
    juce::Image stereoLabel;
    std::vector<Caption> captions;
    int half = 0;
    int allOffReads = -1; // the parameters behind the "all off" lamps, which update reads

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobPanelEditor)
};

/** The maker of the editor table's row for a panel kind. */
template <EffectEditorKind kind>
std::unique_ptr<CEffectContent> makeKnobPanel (const PageContext& context)
{
    const auto* row = knobPanelRow (kind);
    return row != nullptr ? std::make_unique<KnobPanelEditor> (context, *row) : nullptr;
}
