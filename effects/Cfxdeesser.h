// The sibilance tamer editor (stereo and dual): four knobs for the low and high bands, each in
// an arc of seven lamps that grows with the band's sibilance (meter bank 10), a lamp per knob
// lit while its band works, and the male/female and mid/side switches.
//
// The stereo type without mid/side has only two bands: the right-hand knobs then show the same
// two parameters as the left-hand ones (both bound to them), so turning one moves the other and
// no parameter is ever copied into another from a refresh.
#pragma once

#include "controls/buttons/FxButton.h"
#include "controls/meters/LampMeter.h"
#include "controls/sliders/FxRotary.h"
#include "effects/CEffectContent.h"

#include <array>
#include <span>

class Cfxdeesser : public CEffectContent
{
public:
    static constexpr int knobCount = 4;
    static constexpr int meterBank = 10;
    static constexpr int dualType = 43;

    explicit Cfxdeesser (const PageContext& context);

    /** The editor's face and controls: the background, the places of the labels its type and
        mode choose, the mid/side switch's label; the four level arcs, the knobs over them with
        their band lamps, the two male/female switches and the mid/side switch. */
    static std::span<const ControlRow> rows();

    void attach (int fxSlot, int page, int fxType) override;

    FxRotary& getKnob (int i) { return *knobs[(size_t) i]; }
    FxButton& getLamp (int i) { return *lamps[(size_t) i]; }
    /** S1, S2 (male/female of each band pair) and S3 (mid/side, the stereo type only). */
    FxButton& getSwitch (int i) { return *switches[(size_t) i]; }
    LampMeter& getMeter (int i) { return *meters[(size_t) i]; }
    /** The arc's boundary for a sibilance word: the first of 0.8, 0.5, 0.3, 0.2, 0.1, 0.05,
        0.01 it is above; 7 when none. */
    static int arcStep (float word) noexcept;

    /** The face, and the labels' frames for the type and the mode. */
    void paint (juce::Graphics& g) override;

private:
    bool isDual() const noexcept { return getEffectType() == dualType; }
    bool midSide() const;
    void bindRightBands();
    void stepMeters();

    std::array<std::unique_ptr<LampMeter>, knobCount> meters;
    std::array<std::unique_ptr<FxRotary>, knobCount> knobs;
    std::array<std::unique_ptr<FxButton>, knobCount> lamps;
    std::array<std::unique_ptr<FxButton>, 3> switches;
};
