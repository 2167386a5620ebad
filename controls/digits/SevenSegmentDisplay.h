// Four seven-segment digits with three decimal points, showing one parameter's engineering
// value by the display's rule (DigitRules.h). It only shows: bound like any control, it follows
// every refresh of its parameter and never writes. The digits and points are frames of
// built-in pictures; a face says which pictures and where the cells and points sit.
//
//   SevenSegmentDisplay time (DigitRules::twoDecimals, SevenSegmentDisplay::smallGreen);
//   bindControl (time, unit.pars[0]);   // reads 50.00 for 50 ms, 1500 for 1500 ms
#pragma once

#include "controls/binding/BoundControl.h"
#include "controls/digits/DigitRules.h"

#include <juce_gui_basics/juce_gui_basics.h>

struct SevenSegmentFace
{
    const char* digits;          // twelve frames side by side: 0-9, blank, minus
    int cellWidth, cellHeight;
    int pitch;                   // from one cell to the next
    const char* points;          // two frames side by side: unlit, lit
    juce::Point<int> firstPoint; // where point 1 (after cell 0) sits; the others follow by pitch
};

class SevenSegmentDisplay : public juce::Component,
                            public BoundControl
{
public:
    static constexpr int cells = 4;
    static constexpr int blankFrame = 10, minusFrame = 11;

    /** The echo editors' face: 12 x 17 green digits 12 pixels apart, 3 x 3 points under
        their right edge; the display is 48 x 18. */
    static const SevenSegmentFace smallGreen;

    SevenSegmentDisplay (DigitRule rule, const SevenSegmentFace& face);

    /** Binds p and shows its value; null unbinds and leaves the digits as they are. */
    void attachParam (Cparam* p) override;
    void update() { binding.refresh(); }
    ParamBinding& getBinding() noexcept override { return binding; }
    Cparam* getParam() const noexcept { return binding.getParam(); }

    /** Shows an engineering value by the display's rule. */
    void setValue (float engineeringValue);
    const DigitReading& getReading() const noexcept { return reading; }

    /** The picture frame each cell shows now (a digit, blankFrame or minusFrame). */
    int cellFrame (int cell) const noexcept;

    void paint (juce::Graphics& g) override;

private:
    const DigitRule rule;
    const SevenSegmentFace& face;
    juce::Image digits, points;
    DigitReading reading;
    ParamBinding binding { [this] (const Cparam& p) { setValue (p.toFloat()); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SevenSegmentDisplay)
};
