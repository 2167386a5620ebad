// The four bank pages as tables, by the console's meter banks: per page its meters (type, bank
// value, place, display flags) and then its texts, the strips' numbers coloured by their mute.
// Bank 1: the 32 channels' levels, gate and dynamics reductions. Bank 2: the 16 buses, 6
// matrices and the main buses with their dynamics reductions. Bank 3: aux sends, aux returns
// and the effect returns. Bank 4: the inputs, aux sends and returns, outputs, Veloxa outputs,
// AES/EBU and the monitor.
#include "meters/MeterBankPage.h"

#include "controls/pages/RowTexts.h"

#include <string>
#include <vector>

namespace
{
using K = ControlKind;
namespace F = MeterFlag;

// Flags for a plain level meter; the scaled variant below adds a scale on the left for the wider
// 34-pixel meters.
constexpr uint8_t levelFlags = F::set | F::showTicks;
constexpr uint8_t scaledLevel = F::set | F::showTicks | F::leftScale;

std::string number (int n) { return std::to_string (n); }

// Builds a mute path: ("bus", 3) gives "/bus/03/mix/on".
std::string muteOf (const char* family, int n)
{
    char path[32];
    std::snprintf (path, sizeof (path), "/%s/%02d/mix/on", family, n);
    return path;
}

// Collects one page's rows, tagging every meter row with the page's bank.
struct Rows
{
    explicit Rows (int meterBank) : bank (meterBank) {}

    // The meter type goes into look.number, and the bank value goes into meterValue.
    void meter (int type, int value, juce::Rectangle<int> bounds, uint8_t flags = 0)
    {
        rows.push_back ({ K::meter, nullptr, nullptr, bounds, {}, { .number = type, .meterBank = bank, .meterValue = value, .meterFlags = flags } });
    }
    void text (const char* caption, juce::Rectangle<int> bounds, const std::string& mutedBy = {})
    {
        RowLook look { .bold = true, .justification = juce::Justification::centred };
        // Only a row bound to a strip's mix/on parameter gets mutedColour as its off colour; rows
        // without a mute binding get an empty locator.
        if (! mutedBy.empty())
            look.offColour = MeterBankPage::mutedColour;
        rows.push_back ({ K::caption, nullptr, caption, bounds, mutedBy.empty() ? ParamLocator() : ParamLocator (keepRowText (mutedBy)), look });
    }
    // Each number k shows firstNumber + k. Its mute strip is strip(k) when given, and otherwise k
    // + 1.
    void numbers (int count, int firstNumber, std::function<juce::Rectangle<int> (int)> place, const char* family = nullptr,
                  std::function<int (int)> strip = nullptr)
    {
        for (int k = 0; k < count; ++k)
            text (keepRowText (number (firstNumber + k)), place (k), family != nullptr ? muteOf (family, strip ? strip (k) : k + 1) : std::string());
    }

    const int bank;
    std::vector<ControlRow> rows;
};

// Channel c's level meter and number sit 10 pixels further right from channel 17 on (its
// meter, the first of the second half, carries the scale); the reduction meters likewise.
int levelX (int c) { return c <= 16 ? 10 + 24 * c : 20 + 24 * c; }
// This switches at c < 16, unlike levelX, so number 17 sits at 404, lined up with the right 24
// pixels of its 34-pixel meter at 394.
int numberX (int c) { return c < 16 ? 10 + 24 * c : 20 + 24 * c; }
// Channel 16 (c = 15) ends at 366 + 38 = 404, and channel 17 starts 10 pixels on, at 400 + 34 gap
// offset from the first half.
int reductionX (int c) { return c < 16 ? 6 + 24 * c : 16 + 24 * c; }

std::vector<ControlRow> channelRows()
{
    Rows t (1);
    for (int c = 0; c < 32; ++c)
        t.meter (1, c, { levelX (c), 20, c == 16 ? 34 : 24, 100 }, c == 16 ? scaledLevel : levelFlags);
    for (int c = 0; c < 32; ++c)
        t.meter (2, 32 + c, { reductionX (c), 160, 38, 100 }, F::set | F::showTicks | (c == 15 ? F::rightLabels : 0));
    for (int c = 0; c < 32; ++c)
        t.meter (3, 64 + c, { reductionX (c), 290, 38, 100 }, F::set | F::showTicks | (c == 15 ? F::rightLabels : 0));
    t.text ("Input Channels", { 300, 4, 200, 20 });
    t.text ("Gain Reduction Gate", { 300, 140, 200, 20 });
    t.text ("Gain Reduction Dyn", { 300, 270, 200, 20 });
    t.numbers (32, 1, [] (int c) { return juce::Rectangle<int> { numberX (c), 120, 24, 18 }; }, "ch");
    return t.rows;
}

std::vector<ControlRow> mixBusRows()
{
    Rows t (2);
    // Values 0 to 15 are the buses. Bus 0 is 34 wide at 30, so it ends at 64, exactly where bus 1
    // starts (40 + 24).
    t.meter (1, 0, { 30, 30, 34, 100 }, scaledLevel);
    for (int b = 1; b < 16; ++b)
        t.meter (1, b, { 40 + 24 * b, 30, 24, 100 }, levelFlags);
    // Values 16 to 21 are the matrices. The wide value 16 ends at 488, where 80 + 24 × 17 places
    // value 17.
    t.meter (1, 16, { 454, 30, 34, 100 }, scaledLevel);
    for (int k = 17; k <= 21; ++k)
        t.meter (1, k, { 80 + 24 * k, 30, 24, 100 }, levelFlags);
    t.meter (1, 22, { 670, 30, 34, 100 }, scaledLevel); // main left
    t.meter (1, 23, { 704, 30, 24, 100 }, levelFlags);  // main right
    t.meter (1, 24, { 630, 30, 34, 100 }, scaledLevel); // mono/centre
    // Values 25 to 40 are the bus reductions, 41 to 46 the matrix reductions, and 47 and 48 the
    // main reductions, which makes 49 in all.
    for (int b = 0; b < 16; ++b)
        t.meter (3, 25 + b, { 36 + 24 * b, 200, 38, 100 }, F::set | F::showTicks | (b == 15 ? F::rightLabels : 0));
    for (int m = 0; m < 6; ++m)
        t.meter (3, 41 + m, { 460 + 24 * m, 200, 38, 100 }, F::set | F::showTicks | (m == 5 ? F::rightLabels : 0));
    t.meter (3, 47, { 686, 200, 38, 100 }, F::set | F::showTicks | F::rightLabels);
    t.meter (3, 48, { 636, 200, 38, 100 }, F::set | F::showTicks | F::rightLabels);

    t.text ("Mix Bus", { 150, 14, 200, 20 });
    t.text ("Matrix", { 460, 14, 150, 20 });
    t.text ("Main Bus", { 600, 14, 150, 20 });
    t.text ("Gain Reduction Dyn", { 150, 180, 200, 20 });
    t.text ("Gain Reduction Dyn", { 435, 180, 200, 20 });
    // The same numbers and mute-bound labels go under both rows of meters.
    for (int y : { 134, 300 })
    {
        t.numbers (16, 1, [y] (int b) { return juce::Rectangle<int> { 40 + 24 * b, y, 24, 18 }; }, "bus");
        t.numbers (6, 1, [y] (int m) { return juce::Rectangle<int> { 464 + 24 * m, y, 24, 18 }; }, "mtx");
        t.text ("M/C", { 640, y, 24, 18 }, "/main/m/mix/on");
        t.text ("LR", { 690, y, 24, 18 }, "/main/st/mix/on");
    }
    return t.rows;
}

std::vector<ControlRow> auxFxRows()
{
    Rows t (3);
    // Values 0 to 5 are the aux sends, 6 to 13 the aux returns and 14 to 21 the effect returns, 22
    // in all. Each group starts with a wide, scaled meter.
    t.meter (1, 0, { 70, 30, 34, 100 }, scaledLevel);
    for (int k = 1; k <= 5; ++k)
        t.meter (1, k, { 80 + 24 * k, 30, 24, 100 }, levelFlags);
    t.meter (1, 6, { 270, 30, 34, 100 }, scaledLevel);
    for (int k = 7; k <= 13; ++k)
        t.meter (1, k, { 136 + 24 * k, 30, 24, 100 }, levelFlags);
    t.meter (1, 14, { 506, 30, 34, 100 }, scaledLevel);
    const int returnX[] = { 536, 560, 580, 604, 624, 648, 668 };
    for (int k = 15; k <= 21; ++k)
        t.meter (1, k, { returnX[k - 15], 30, 24, 100 }, levelFlags);

    t.text ("Aux Sends", { 60, 16, 200, 20 });
    t.text ("Aux Returns", { 280, 16, 200, 20 });
    t.text ("ST FX Returns", { 500, 16, 200, 20 });
    // The send numbers have no family, so they are plain captions with no mute colouring.
    t.numbers (6, 1, [] (int k) { return juce::Rectangle<int> { 80 + 24 * k, 130, 24, 18 }; });
    t.numbers (8, 1, [] (int k) { return juce::Rectangle<int> { 280 + 24 * k, 130, 24, 18 }; }, "auxin");
    // An effect return pair's number follows the mute of its left strip.
    t.numbers (4, 1, [] (int k) { return juce::Rectangle<int> { 524 + 44 * k, 130, 24, 18 }; }, "fxrtn",
               [] (int k) { return 2 * k + 1; });
    return t.rows;
}

std::vector<ControlRow> inOutRows()
{
    Rows t (4);
    // Inputs reuse the channel page's x positions, including the wide meter at value 16.
    for (int k = 0; k < 32; ++k)
        t.meter (1, k, { levelX (k), 20, k == 16 ? 34 : 24, 100 }, k == 16 ? scaledLevel : levelFlags);
    // Values 32 to 39 are the aux returns, 40 to 55 the outputs, 56 to 71 the Veloxa outputs, 72
    // to 77 the aux sends, 78 and 79 AES/EBU, and 80 and 81 the monitor, 82 in all.
    t.meter (1, 32, { 190, 150, 34, 100 }, scaledLevel);
    for (int j = 0; j < 7; ++j)
        t.meter (1, 33 + j, { 224 + 24 * j, 150, 24, 100 }, levelFlags);
    for (int j = 0; j < 16; ++j)
        t.meter (1, 40 + j, { 10 + 24 * j, 280, 24, 100 }, levelFlags);
    t.meter (1, 56, { 394, 280, 34, 100 }, scaledLevel);
    for (int j = 0; j < 15; ++j)
        t.meter (1, 57 + j, { 428 + 24 * j, 280, 24, 100 }, levelFlags);
    for (int j = 0; j < 6; ++j)
        t.meter (1, 72 + j, { 10 + 24 * j, 150, 24, 100 }, levelFlags);
    t.meter (1, 78, { 644, 150, 34, 100 }, scaledLevel);
    t.meter (1, 79, { 678, 150, 24, 100 }, levelFlags);
    t.meter (1, 80, { 722, 150, 34, 100 }, scaledLevel);
    t.meter (1, 81, { 756, 150, 24, 100 }, levelFlags);

    t.text ("Inputs 1-16", { 100, 6, 200, 20 });
    t.text ("Inputs 17-32", { 500, 6, 200, 20 });
    t.text ("Aux Sends", { 4, 136, 150, 20 });
    t.text ("Aux Returns", { 196, 136, 200, 20 });
    t.text ("AES/EBU", { 628, 136, 100, 20 });
    t.text ("Monitor", { 706, 136, 100, 20 });
    t.text ("Outputs", { 100, 266, 200, 20 });
    t.text ("Veloxa Outputs", { 500, 266, 200, 20 });
    // None of this page's numbers name a family, so none of them change colour on mute.
    t.numbers (32, 1, [] (int k) { return juce::Rectangle<int> { numberX (k), 120, 24, 18 }; });
    t.numbers (6, 1, [] (int j) { return juce::Rectangle<int> { 10 + 24 * j, 250, 24, 18 }; });
    t.numbers (8, 1, [] (int j) { return juce::Rectangle<int> { 200 + 24 * j, 250, 24, 18 }; });
    t.numbers (2, 1, [] (int j) { return juce::Rectangle<int> { 652 + 24 * j, 250, 24, 18 }; });
    t.numbers (16, 1, [] (int j) { return juce::Rectangle<int> { 10 + 24 * j, 380, 24, 18 }; });
    t.numbers (16, 1, [] (int j) { return juce::Rectangle<int> { 404 + 24 * j, 380, 24, 18 }; });
    t.text ("L", { 732, 250, 24, 18 });
    t.text ("R", { 754, 250, 24, 18 });
    return t.rows;
}

// Stores each table in a deque, whose emplace_back keeps earlier elements at their addresses. That
// keeps every layout's span valid as more tables are added.
const std::vector<ControlRow>& keepRows (std::vector<ControlRow> (*make)())
{
    static std::deque<std::vector<ControlRow>> tables;
    return tables.emplace_back (make());
}
} // namespace

// clang-format off
const MeterBankLayout channelMeterLayout { "Channel", 1, 96, true,  keepRows (channelRows) };
// Mix Bus alone does not subscribe, because the link keeps bank 2 subscribed itself.
const MeterBankLayout mixBusMeterLayout  { "Mix Bus", 2, 49, false, keepRows (mixBusRows) };
const MeterBankLayout auxFxMeterLayout   { "Aux/FX",  3, 22, true,  keepRows (auxFxRows) };
const MeterBankLayout inOutMeterLayout   { "In/Out",  4, 82, true,  keepRows (inOutRows) };
// clang-format on
