// Four seven-segment digits showing one parameter (see SevenSegmentDisplay.h).
#include "controls/digits/SevenSegmentDisplay.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectPanelNames.h"

// Digit cells are 12 wide and 17 high at a pitch of 12, and point 1 sits at (11, 16).
const SevenSegmentFace SevenSegmentDisplay::smallGreen { ImageNames::digitsGreen, 12, 17, 12, ImageNames::digitPoints, { 11, 16 } };

// A null rule falls back to signOnly. The face is held by reference, so it must outlive the
// display.
SevenSegmentDisplay::SevenSegmentDisplay (DigitRule displayRule, const SevenSegmentFace& displayFace)
    : rule (displayRule != nullptr ? displayRule : DigitRules::signOnly), face (displayFace),
      digits (getBuiltinImage (face.digits)), points (getBuiltinImage (face.points))
{
    // Clicks pass through to whatever lies underneath, since the display only shows.
    setInterceptsMouseClicks (false, false);
}

void SevenSegmentDisplay::attachParam (Cparam* p) { binding.bind (p); }

void SevenSegmentDisplay::setValue (float engineeringValue)
{
    reading = rule (engineeringValue);
    // Clamping keeps the digit arithmetic non-negative; the sign travels in reading.negative
    // instead.
    reading.value = std::max (reading.value, 0);
    repaint();
}

int SevenSegmentDisplay::cellFrame (int cell) const noexcept
{
    static constexpr int divisors[cells] = { 1000, 100, 10, 1 };
    if (cell < 0 || cell >= cells)
        return blankFrame;
    if (cell == 0 && reading.negative)
        return minusFrame;
    const int d = divisors[cell];
    // For example, value 250 in cell 1 divides by 100 to give digit 2.
    const int digit = (reading.value / d) % 10;
    // Leading zeros are blank; a zero at or after the cell before the point stays (0.25, 0.05).
    const bool beforePoint = reading.point < 1 || reading.point > 3 || cell < reading.point - 1;
    // The last cell is never blanked, so value 5 with no point shows three blanks and then 5.
    if (cell < cells - 1 && digit == 0 && reading.value < d && beforePoint)
        return blankFrame;
    return digit;
}

void SevenSegmentDisplay::paint (juce::Graphics& g)
{
    const int cw = face.cellWidth, ch = face.cellHeight;
    for (int cell = 0; cell < cells; ++cell)
        g.drawImage (digits, face.pitch * cell, 0, cw, ch, cellFrame (cell) * cw, 0, cw, ch);
    // The points picture holds two frames side by side, so one frame is half its width. Source x
    // pw selects the lit frame.
    const int pw = points.getWidth() / 2, ph = points.getHeight();
    // Point n follows cell n-1, which puts it pitch times (n-1) right of firstPoint.
    for (int point = 1; point < cells; ++point)
        g.drawImage (points, face.firstPoint.x + face.pitch * (point - 1), face.firstPoint.y, pw, ph,
                     point == reading.point ? pw : 0, 0, pw, ph);
}
