// The digit displays: each rule turns an engineering value into the four cells, the lit point
// and the minus sign the displays of the echo editors show, and a display paints its cells
// from the digit pictures and follows its parameter without writing it.
#include "controls/digits/SevenSegmentDisplay.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectPanelNames.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/SnapshotProbe.h"

#include <cmath>
#include <limits>

namespace
{
// Short names for the blank and minus frames, used in the cells of the table.
constexpr int B = SevenSegmentDisplay::blankFrame, M = SevenSegmentDisplay::minusFrame;

// One case: a rule and an input, the four frames expected left to right, the lit point, and a
// label printed on failure.
struct Reading
{
    DigitRule rule;
    float value;
    int cells[4];
    // Point k sits after cell k counting from 1. For 0.25, cells B,0,2,5 light point 2, after the
    // 0.
    int point; // lit point, 0 for none
    const char* what;
};

// clang-format off
const Reading readings[] = {
    { DigitRules::twoDecimals,     0.25f,    { B, 0, 2, 5 }, 2, "a quarter" },
    { DigitRules::twoDecimals,     150.0f,   { B, 1, 5, 0 }, 0, "whole from 100 on" },
    { DigitRules::twoDecimals,     50.0f,    { 5, 0, 0, 0 }, 2, "50 ms reads 50.00" },
    { DigitRules::twoDecimals,     1500.0f,  { 1, 5, 0, 0 }, 0, "1500 ms, no point" },
    { DigitRules::twoDecimals,     0.05f,    { B, 0, 0, 5 }, 2, "the zero after the point stays: 0.05, not 0. 5" },
    { DigitRules::kiloTwoDecimals, 20000.0f, { 2, 0, 0, 0 }, 2, "20 kHz reads 20.00" },
    { DigitRules::kiloTwoDecimals, 1000.0f,  { B, 1, 0, 0 }, 2, "1 kHz reads 1.00" },
    { DigitRules::magnitude,       -100.0f,  { M, 1, 0, 0 }, 0, "-100" },
    { DigitRules::whole,           7.4f,     { B, B, B, 7 }, 0, "leading zeros blank" },
    { DigitRules::whole,           0.0f,     { B, B, B, 0 }, 0, "zero shows one digit" },
    { DigitRules::whole,           123456.0f, { 3, 4, 5, 6 }, 0, "only the last four digits" },
    { DigitRules::oneDecimal,      5.5f,     { B, B, 5, 5 }, 3, "decay 5.5" },
    { DigitRules::ratioPattern,    3.0f,     { B, 0, 5, 0 }, 2, "pattern 3 reads 0.50" },
    { DigitRules::ratioPattern,    10.0f,    { M, 0, 5, 0 }, 2, "pattern 10 reads -0.50" },
    { DigitRules::ratioPattern,    6.0f,     { B, 1, 0, 0 }, 2, "pattern 6 reads 1.00" },
    { DigitRules::ratioPattern,    40.0f,    { M, 1, 0, 0 }, 2, "an index past the list is held to its end: 1.00 with the minus" },
    { DigitRules::ratioPattern,    -3.0f,    { M, 0, 2, 5 }, 2, "an index below the list is held to its start" },
    { DigitRules::twoDecimals,     -0.5f,    { M, 0, 0, 0 }, 2, "a negative result is zero, with the sign" },
    { DigitRules::whole,           std::numeric_limits<float>::max(), { 3, 6, 4, 7 }, 0, "no overflow: held to the largest int" },
    { DigitRules::whole,           std::nanf (""), { B, B, B, 0 }, 0, "no number shows zero" },
    { DigitRules::signOnly,        -2.0f,    { M, B, B, 0 }, 0, "only the sign" },
};
// clang-format on

class SevenSegmentDisplayTest : public ControlFixture
{
};

TEST_F (SevenSegmentDisplayTest, EachRuleShowsItsCellsPointAndSign)
{
    // A fresh display per case, so no reading carries into the next.
    for (const auto& r : readings)
    {
        SevenSegmentDisplay display (r.rule, SevenSegmentDisplay::smallGreen);
        display.setValue (r.value);
        for (int cell = 0; cell < 4; ++cell)
            EXPECT_EQ (display.cellFrame (cell), r.cells[cell]) << r.what << ", cell " << cell;
        // Any point outside 1 to 3 counts as none, matching the table's 0.
        const int point = display.getReading().point;
        EXPECT_EQ (point >= 1 && point <= 3 ? point : 0, r.point) << r.what;
    }
}

TEST_F (SevenSegmentDisplayTest, TheKindsOfBothDisplayFamiliesPickTheirRules)
{
    // Kinds outside each family's list fall back to signOnly, as do moddel kinds 0 and 4.
    EXPECT_EQ (DigitRules::green (0), DigitRules::ratioPattern);
    EXPECT_EQ (DigitRules::green (1), DigitRules::kiloTwoDecimals);
    EXPECT_EQ (DigitRules::green (4), DigitRules::magnitude);
    EXPECT_EQ (DigitRules::moddel (1), DigitRules::oneDecimal);
    for (int kind : { -1, 5, 99 })
    {
        EXPECT_EQ (DigitRules::green (kind), DigitRules::signOnly) << kind;
        EXPECT_EQ (DigitRules::moddel (kind), DigitRules::signOnly) << kind;
    }
    for (int kind : { 0, 4 })
        EXPECT_EQ (DigitRules::moddel (kind), DigitRules::signOnly) << "the wobble echo's kind " << kind << " sets only the sign";
}

TEST_F (SevenSegmentDisplayTest, PaintsEachCellFromItsPictureFrameAndTheLitPoint)
{
    // At 48x18 each of the four cells is 12 pixels wide. The digit picture holds its frames side
    // by side at the same width, so cell c's pixel (x,y) must equal frame f's pixel (12f + x, y).
    SevenSegmentDisplay display (DigitRules::twoDecimals, SevenSegmentDisplay::smallGreen);
    display.setSize (48, 18);
    display.setValue (0.25f);
    const auto digits = getBuiltinImage (ImageNames::digitsGreen);
    const auto points = getBuiltinImage (ImageNames::digitPoints);
    ASSERT_TRUE (digits.isValid() && points.isValid());
    SnapshotProbe shot (display);
    // The middle of cell 1 shows the middle of frame 0 (a dark centre), cell 2 a '2' there.
    for (int cell = 0; cell < 4; ++cell)
    {
        const int frame = display.cellFrame (cell);
        for (auto [x, y] : { std::pair { 6, 1 }, { 6, 8 }, { 2, 12 } })
            EXPECT_EQ (shot.at (12 * cell + x, y), digits.getPixelAt (12 * frame + x, y).getARGB()) << "cell " << cell << " at " << x << "," << y;
    }
    // Points are drawn on row 17, one pixel past a cell's last column (11, 23). For 0.25, point 2
    // matches the lit picture and point 1 the dark one.
    EXPECT_EQ (shot.at (11 + 12 + 1, 17), points.getPixelAt (4, 1).getARGB()) << "point 2 lit";
    EXPECT_EQ (shot.at (11 + 1, 17), points.getPixelAt (1, 1).getARGB()) << "point 1 dark";
}

TEST_F (SevenSegmentDisplayTest, FollowsItsParameterUntilUnbound)
{
    // Raw value 49 reads as 50 ms, shown as 5000 with point 2, that is 50.00.
    auto* time = new Cparam ("time", 3, 1.0f, 3000.0f, 3000, "%.0f");
    strip.add (time);
    SevenSegmentDisplay display (DigitRules::twoDecimals, SevenSegmentDisplay::smallGreen);
    display.attachParam (time);
    time->setValueIncoming (49); // 50 ms
    display.update();
    EXPECT_EQ (display.getReading().value, 5000);
    EXPECT_EQ (display.getReading().point, 2);
    // Once unbound, update leaves the last reading even though the parameter moved to 1499.
    display.attachParam (nullptr);
    time->setValueIncoming (1499);
    display.update();
    EXPECT_EQ (display.getReading().value, 5000) << "unbound, it keeps what it showed";
}

} // namespace
