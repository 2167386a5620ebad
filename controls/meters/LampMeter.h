// A column, row or arc of lamps that shows a level or a position: every lamp meter of the effect
// editors (band meters, level lamps, gain-reduction columns, sibilance arcs) and the lamp scales
// that show where a value stands. One class, told by its look where each lamp sits and how it
// looks, and by its owner's rule which lamps burn:
//   - a threshold rule (lamps n .. last lit), at once or with hysteresis: the boundary walks
//     one lamp per passed threshold and (for some meters) the lamp it stops on lights at the
//     next step there;
//   - a linear rule (lamps first .. last lit, a column that fills);
//   - a position rule (one lamp lit).
// A lamp repaints only when its state changes. The rules' numbers come from LampRules.
#pragma once

#include "controls/meters/gui_meter_led.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <span>
#include <vector>

struct LampMeterLook
{
    int count = 0;                             // lamps, lamp 0 first
    int kind = 0;                              // gui_meter_led kind of every lamp ...
    int kindStep = 0;                          // ... plus this per lamp (a look per position)
    juce::Rectangle<int> lamp;                 // lamp 0's bounds
    juce::Point<float> step {};                // from one lamp to the next (truncated per lamp)
    std::span<const juce::Point<int>> places {}; // each lamp's top-left instead (an arc)
    std::span<const int> kinds {};             // each lamp's kind instead
};

class LampMeter : public juce::Component
{
public:
    explicit LampMeter (const LampMeterLook& look);
    ~LampMeter() override;

    int lampCount() const noexcept { return (int) lamps.size(); }
    bool isLit (int lamp) const noexcept;
    /** The lit lamps as a string, lamp 0 first: '#' lit, '.' dark (for tests and traces). */
    juce::String pattern() const;

    /** Lamps first .. last lit, every other dark (first > last: all dark). */
    void showRange (int first, int last);
    /** One lamp lit (none when outside the meter). */
    void showOnly (int lamp) { showRange (lamp, lamp); }
    /** Threshold rule at once: lamps n .. last lit. */
    void showFrom (int n) { showRange (n, lampCount() - 1); }
    /** Threshold rule with hysteresis: the boundary walks to n, lighting the lamps it passes
        on the way up and darkening those it passes on the way down; with `restingLampLights`
        the lamp it rests on lights when the next step finds n there again. n = lampCount()
        darkens the meter. */
    void stepTo (int n, bool restingLampLights = true);
    /** Every lamp dark and the boundary back at the last lamp. */
    void darken();
    int getBoundary() const noexcept { return boundary; }

private:
    void setLamp (int lamp, bool on);

    std::vector<std::unique_ptr<gui_meter_led>> lamps;
    int boundary = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LampMeter)
};

/** The numbers the lamp rules work on, as the editors' meters compute them. */
namespace LampRules
{
/** The first k whose threshold the value is above (thresholds descending); the count when none. */
int firstAbove (float value, std::span<const float> thresholds) noexcept;
/** The same with "at or above". */
int firstAtOrAbove (float value, std::span<const float> thresholds) noexcept;
/** 20 log10 (v) for v above `floorLevel`, else `floorDb`; a broken word (NaN) is the floor. */
float decibels (float v, float floorLevel, float floorDb) noexcept;
/** trunc (x * scale + 0.5) computed in float then double, limited to lo .. hi; NaN gives lo. */
int scaled (float x, float scale, int lo, int hi) noexcept;
} // namespace LampRules
