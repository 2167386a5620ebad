// The two send grids as tables, written out by column: the bus grid of the inputs (16 sends,
// 46 pixels apart) and the matrix grid of the buses and mains (6 sends, 60 pixels apart). Each
// send has its tap points (shared with its pair's partner: the even send carries them), on
// switch, level text, level fader and destination name, and the on switch's two other places
// (the larger one where the send follows its subgroup and has no level, the one moved aside
// towards its partner when the destinations are linked); each pair a pan, the channel's pan it
// follows instead, its "LR PAN" switch, and on the matrix grid the link picture's place over
// its names; then the painted rows. The page's own table holds the two grids.
#include "channel/ChannelSends.h"

#include "channel/ChannelPageLook.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/pages/RowTexts.h"

#include <string>
#include <vector>

namespace
{
using K = ControlKind;
using namespace ChannelPageLook;

const char* const tapCaptions[] = { "Input", "Pre EQ", "Post EQ", "Pre Fader", "Post Fader", "Sub Group" };
const char* const noCaptions[] = { "", "", "", "", "", "" };

std::string sendPath (int send, const char* name)
{
    char path[32];
    std::snprintf (path, sizeof (path), "mix/%02d/%s", send + 1, name);
    return path;
}

constexpr int tapTop = 11, tapStep = 17;

std::vector<ControlRow> gridRows (int sends, int columnStep, int pairX, int pairStep, int taps, bool busGrid)
{
    std::vector<ControlRow> rows;
    const int labelRight = busGrid ? 856 : 472;
    rows.push_back ({ K::panel, nullptr, nullptr, { 82, 3, 840, 300 }, {}, { .colour = panel } });
    for (int j = 0; j < taps; ++j)
    {
        const juce::Rectangle<int> row { 84, 10 + tapStep * j, 64, 17 };
        rows.push_back ({ K::caption, nullptr, tapCaptions[j], row, {}, { .justification = juce::Justification::centredRight } });
        rows.push_back ({ K::caption, nullptr, tapCaptions[j], row.withX (labelRight) });
        // The pair's two columns share their taps: a line joins their switches.
        for (int k = 0; k < sends; k += 2)
            rows.push_back ({ K::panel, nullptr, nullptr, { (busGrid ? 170 : 174) + columnStep * k, 18 + tapStep * j, busGrid ? 20 : 28, 1 }, {}, { .colour = Palette::caption } });
    }
    for (int k = 0; k < sends; ++k)
    {
        const int x0 = 134 + columnStep * k;
        const auto label = busGrid ? "Bus " + std::to_string (k + 1) : "Mtx " + std::to_string (k + 1);
        rows.push_back ({ K::caption, nullptr, keepRowText (label), { 138 + columnStep * k, 280, 40, 18 }, {}, { .justification = juce::Justification::centred } });
        rows.push_back ({ K::radio, keepRowText ("tap" + std::to_string (k)), nullptr, { x0 + 17, tapTop, 15, tapStep * (taps - 1) + 18 },
                          sendPath (k & ~1, "type"), { .items = std::span (noCaptions, (size_t) taps), .spacing = tapStep, .vertical = true } });
        rows.push_back ({ K::pictureSwitch, keepRowText ("on" + std::to_string (k)), nullptr, { x0 + 13, 134, 18, 18 }, sendPath (k, "on"),
                          { .picture = ImageNames::sendOnButton, .picture2 = ImageNames::sendOnButtonDown } });
        rows.push_back ({ K::place, keepRowText ("onGroup" + std::to_string (k)), nullptr, { x0 + 4, 204, 36, 36 } });
        const int towardsPartner = k % 2 == 0 ? -5 : 5;
        rows.push_back ({ K::place, keepRowText ("onLinked" + std::to_string (k)), nullptr, { x0 + 13 + towardsPartner, 134, 18, 18 } });
        rows.push_back ({ K::valueText, keepRowText ("levelText" + std::to_string (k)), nullptr,
                          busGrid ? juce::Rectangle<int> { x0, 154, 46, 17 } : juce::Rectangle<int> { x0 - 2, 154, 60, 17 }, sendPath (k, "level") });
        rows.push_back ({ K::stripFader, keepRowText ("level" + std::to_string (k)), nullptr, { x0 - 4, 170, 44, 110 }, sendPath (k, "level"), { .number = 3 } });
        // The destination's name plate (the grid makes it for its destination).
        rows.push_back ({ K::component, keepRowText ("name" + std::to_string (k)), nullptr, { x0, 114, 45, 18 } });
    }
    for (int m = 0; m < sends / 2; ++m)
    {
        const juce::Rectangle<int> pan { pairX + pairStep * m - 43, 134, 40, 19 };
        rows.push_back ({ K::fader, keepRowText ("pan" + std::to_string (m)), nullptr, pan, sendPath (2 * m, "pan"), { .colour = lit } });
        rows.push_back ({ K::fader, keepRowText ("follow" + std::to_string (m)), nullptr, pan, "mix/pan", { .colour = lit } });
        rows.push_back ({ K::textSwitch, keepRowText ("lrPan" + std::to_string (m)), "LR PAN", { pairX + pairStep * m, 134, 22, 19 },
                          sendPath (2 * m, "panFollow"), { .colour = lit } });
        if (! busGrid)
            rows.push_back ({ K::place, keepRowText ("linkMark" + std::to_string (m)), nullptr, { 134 + columnStep * 2 * m + 42, 113, 20, 20 } });
    }
    if (busGrid)
    {
        rows.push_back ({ K::caption, nullptr, "dB", { 874, 154, 30, 17 } });
        rows.push_back ({ K::pictureSwitch, "sendsLink", nullptr, { 90, 114, 36, 36 }, "/-guiprefs/sendslink",
                          { .picture = ImageNames::sendsLinkButton, .picture2 = ImageNames::sendsLinkButtonDown } });
        constexpr RowLook small { .fontSize = 12.0f };
        rows.push_back ({ K::caption, nullptr, "Changes", { 86, 150, 60, 18 }, {}, small });
        rows.push_back ({ K::caption, nullptr, "affect", { 86, 166, 60, 18 }, {}, small });
        rows.push_back ({ K::caption, "all", "all", { 86, 182, 64, 18 }, {}, small });
        rows.push_back ({ K::caption, "allChannels", "Channels", { 86, 198, 64, 18 }, {}, small });
        rows.push_back ({ K::caption, "selected", "selected", { 86, 182, 64, 18 }, {}, small });
        rows.push_back ({ K::caption, "selectedChannel", "Channel", { 86, 198, 64, 18 }, {}, small });
    }
    return rows;
}

const std::vector<ControlRow>& busRows()
{
    static const auto rows = gridRows (16, 46, 202, 92, 6, true);
    return rows;
}

const std::vector<ControlRow>& matrixRows()
{
    static const auto rows = gridRows (6, 60, 209, 120, 5, false);
    return rows;
}

// clang-format off
const ControlRow pageRows[] = {
    // kind          id            text     bounds
    // The grid the bound strip has fills the page.
    { K::component,  "busGrid",    nullptr, { 0, 0, ChannelSends::pageWidth, ChannelSends::pageHeight } },
    { K::component,  "matrixGrid", nullptr, { 0, 0, ChannelSends::pageWidth, ChannelSends::pageHeight } },
};
// clang-format on
} // namespace

std::span<const ControlRow> busSendsRows() { return busRows(); }
std::span<const ControlRow> matrixSendsRows() { return matrixRows(); }
std::span<const ControlRow> sendsPageRows() { return pageRows; }

const SendsLayout busSendsLayout { 16, 48, 134, 46, 202, 92, busSendsRows() };
const SendsLayout matrixSendsLayout { 6, 64, 134, 60, 209, 120, matrixSendsRows() };
