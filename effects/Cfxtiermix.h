// The multiband compressor editor (stereo and dual Tiermix): the compressor's knobs and
// switches, the threshold, gain and lock of one selected band (picked with the five band lamps),
// the crossover graph, and five band meters fed from meter bank 14 in the mode the meter
// selector names (gain, level or position of each band).
//
// What the editor shows is worked out from the console's parameters: the solo lamp is lit
// while a band is soloed, the band shown is the soloed one while there is one (and stays shown
// when the solo ends, until a band is picked), the meters' mode is the meter selector. Only the
// user's clicks write: a band lamp picks the band (and moves the solo with it), the meter area
// steps the meter mode, the solo switch solos the band shown or ends the solo.
#pragma once

#include "controls/buttons/FxButton.h"
#include "controls/buttons/jButton.h"
#include "controls/meters/LampMeter.h"
#include "controls/sliders/FxRotary.h"
#include "effects/CEffectContent.h"

#include <array>
#include <span>

class Cfxtiermix : public CEffectContent
{
public:
    static constexpr int knobCount = 10;
    static constexpr int bandCount = 5;
    static constexpr int meterBank = 14;
    static constexpr int halfStride = 29;
    static constexpr int dualType = 60;

    // The switches, in the order of getSwitch.
    enum Switch { autoRelease, lock, sideChain, slope, solo, on, switchCount };

    explicit Cfxtiermix (const PageContext& context);

    /** The editor's face and controls: the background, the band lamps' looks, the plate, the
        meter modes' legends and scales, the crossover graph's place; the knobs, the switches
        (in the order of getSwitch), the half switch, the band meters, the meter area and the
        band lamps' click areas. */
    static std::span<const ControlRow> rows();

    void attach (int fxSlot, int page, int fxType) override;

    FxRotary& getKnob (int i) { return *knobs[(size_t) i]; }
    FxButton& getSwitch (int i) { return *switches[(size_t) i]; }
    FxButton& getABSwitch() { return abSwitch; }
    LampMeter& getMeter (int band) { return *meters[(size_t) band]; }
    /** The click area of band lamp j, top (band 4) to bottom (band 0). */
    jButton& getBandSpot (int j) { return bandSpots[(size_t) j]; }
    jButton& getMeterSpot() { return meterSpot; }

    /** The band whose threshold, gain and lock are shown: the soloed band, else the band the
        last solo showed, else the slot's selection. */
    int shownBand() const;
    /** The meters' mode: 0 gain, 1 level, 2 position (the meter selector). */
    int meterMode() const;

    /** The lamps a band's meter word lights, by mode (gain mode also needs the band's gain in
        dB); returns first and last lamp (first > last: none) or, for the level mode, the
        threshold step the meter walks to. */
    static std::pair<int, int> gainLamps (float word, float gainDb) noexcept;
    static int levelStep (float word) noexcept;
    static int positionLamp (float word) noexcept;
    /** The band edges of the crossover graph (pixels into its 166) for a spacing -50 .. 50. */
    static std::array<int, 4> crossoverEdges (int spacing) noexcept;

    /** The face, the bands' gain markers and the crossover graph. */
    void paint (juce::Graphics& g) override;

private:
    /** Band lamp `band`'s look: 1 for the band shown, else 2 while it is locked, else 0. */
    int bandLook (int band) const;
    Cfxpar* halfParam (int number) const;
    int parValue (int number) const;
    int selectedBand() const;
    void bindControls();
    void showDerived();
    void bandClicked (int band);
    void meterClicked();
    void soloClicked();
    void stepMeters();

    std::array<std::unique_ptr<FxRotary>, knobCount> knobs;
    std::array<std::unique_ptr<FxButton>, switchCount> switches;
    FxButton abSwitch;
    std::array<std::unique_ptr<LampMeter>, bandCount> meters;
    std::array<jButton, bandCount> bandSpots;
    jButton meterSpot;
    int offset = 0;
    int boundBand = -1;
    int heldBand = -1;      // the band a solo showed, kept after it ends; -1 none
    int seenSelection = -1; // the slot's selection when last looked at
    int shownMode = -1;
    std::array<int, bandCount> shownGains {};
};
