// The automix page as a table: per channel 1-8 (column x = 340 + 56 c) its reduction meter,
// fader, weight slider, box, scale and X and Y group buttons; the two group enables; then what
// the page paints: the information panel and its sign's place, the captions' boxes, the rows of
// the group buttons and their connector, each channel's boxes, its "GR" label, the place of its
// colour and its number.
#include "controls/look/Palette.h"
#include "controls/pages/RowTexts.h"
#include "meters/MeterAutomix.h"

#include <string>
#include <vector>

namespace
{
using K = ControlKind;
constexpr juce::uint32 dark = Palette::panel, black = 0xff000000, light = 0xfffffaf8;

const char* channelPath (int c, const char* what)
{
    char path[40];
    std::snprintf (path, sizeof (path), "/ch/%02d/%s", c + 1, what);
    return keepRowText (path);
}

const char* id (const char* what, int c) { return keepRowText (what + std::to_string (c)); }

std::vector<ControlRow> automixRows()
{
    std::vector<ControlRow> rows;
    const auto x = [] (int c) { return 340 + 56 * c; };
    for (int c = 0; c < MeterAutomix::channels; ++c)
        rows.push_back ({ K::meter, id ("gr", c), nullptr, { x (c) + 32, 228, 24, 54 }, {},
                          { .number = 4, .meterFlags = MeterFlag::set | MeterFlag::showTicks } });
    rows.push_back ({ K::textSwitch, "enableX", "X", { 298, 340, 32, 20 }, "/config/amixenable/X", { .colour = Palette::accent } });
    rows.push_back ({ K::textSwitch, "enableY", "Y", { 298, 370, 32, 20 }, "/config/amixenable/Y", { .colour = Palette::accent } });
    for (int c = 0; c < MeterAutomix::channels; ++c)
        rows.push_back ({ K::stripFader, id ("fader", c), nullptr, { x (c) + 4, 36, 40, 110 }, channelPath (c, "mix/fader"), { .number = 3 } });
    for (int c = 0; c < MeterAutomix::channels; ++c)
        rows.push_back ({ K::fader, id ("weight", c), nullptr, { x (c), 219, 24, 114 }, channelPath (c, "automix/weight"),
                          { .number = 0, .colour = MeterAutomix::groupColours[0] } });
    for (int c = 0; c < MeterAutomix::channels; ++c)
        rows.push_back ({ K::valueText, id ("weightText", c), nullptr, { x (c), 204, 54, 16 }, channelPath (c, "automix/weight") });
    for (int c = 0; c < MeterAutomix::channels; ++c)
        rows.push_back ({ K::scale, nullptr, nullptr, { x (c), 223, 36, 106 }, {}, { .number = 8 } });
    // The group buttons the page makes: lit for the channel's group, a click joins or leaves it.
    for (int c = 0; c < MeterAutomix::channels; ++c)
    {
        rows.push_back ({ K::component, id ("groupX", c), nullptr, { x (c) + 16, 338, 24, 24 } });
        rows.push_back ({ K::component, id ("groupY", c), nullptr, { x (c) + 16, 368, 24, 24 } });
    }

    // The information panel: the place of its sign (whose picture the page draws into it at
    // half its size), its heading and its text.
    rows.push_back ({ K::place, "info", nullptr, { 20, 40, 12, 12 } });
    const RowLook text { .bold = true };
    rows.push_back ({ K::caption, nullptr, "Automix Information", { 36, 36, 360, 20 }, {}, { .colour = light, .fontSize = 16.0f, .bold = true } });
    const std::pair<int, const char*> lines[] = {
        { 60, "Automix is a feature that helps you control levels of" },
        { 80, "several channels without having to move any fader." },
        { 120, "The Automix algorithm detects the levels of the" },
        { 140, "assigned channels, and adjusts their volume to" },
        { 160, "keep a constant general level. The Weight parameter" },
        { 180, "can be used to adjust the priority of each channel" },
        { 200, "in that group." },
        { 220, "The meter shows the applied level reduction." },
    };
    for (auto [y, line] : lines)
        rows.push_back ({ K::caption, nullptr, line, { 20, y, 360, 20 }, {}, text });
    rows.push_back ({ K::caption, nullptr, "This feature is available on channels 1 to 8", { 20, 260, 360, 20 }, {},
                      { .colour = light, .bold = true } });

    // Caption boxes, the group rows and the line joining the enables to them.
    for (auto box : { juce::Rectangle<int> { 40, 354, 200, 22 }, { 340, 10, 446, 22 }, { 340, 180, 446, 22 }, { 290, 336, 496, 28 },
                      { 290, 366, 496, 28 }, { 254, 350, 20, 2 }, { 254, 378, 20, 2 }, { 254, 350, 2, 28 } })
        rows.push_back ({ K::panel, nullptr, nullptr, box, {}, { .colour = dark } });
    for (int c = 0; c < MeterAutomix::channels; ++c)
    {
        rows.push_back ({ K::panel, nullptr, nullptr, { x (c), 34, 54, 130 }, {}, { .colour = dark } });
        rows.push_back ({ K::panel, nullptr, nullptr, { x (c), 204, 54, 130 }, {}, { .colour = dark } });
        rows.push_back ({ K::panel, nullptr, nullptr, { x (c) + 36, 229, 16, 50 }, {}, { .colour = black } });
        rows.push_back ({ K::caption, nullptr, "GR", { x (c) + 36, 280, 16, 14 }, {},
                          { .fontSize = 9.0f, .justification = juce::Justification::centredRight } });
        // Where the page paints the channel's colour, under its fader.
        rows.push_back ({ K::place, id ("colour", c), nullptr, { x (c), 164, 54, 4 } });
    }
    const RowLook centred { .bold = true, .justification = juce::Justification::centred };
    rows.push_back ({ K::caption, nullptr, "Automix Group Enable", { 40, 354, 200, 22 }, {}, centred });
    rows.push_back ({ K::caption, nullptr, "Inputs Channels", { 340, 10, 446, 22 }, {}, centred });
    rows.push_back ({ K::caption, nullptr, "Automix Group/Weight", { 340, 180, 446, 22 }, {}, centred });
    for (int c = 0; c < MeterAutomix::channels; ++c)
        rows.push_back ({ K::caption, nullptr, keepRowText (std::to_string (c + 1)), { x (c), 146, 52, 16 }, {}, centred });
    return rows;
}
} // namespace

std::span<const ControlRow> meterAutomixRows()
{
    static const auto rows = automixRows();
    return rows;
}
