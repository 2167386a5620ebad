/*
 * Describes the show safes page as static data: ten SafeGroup entries, each pairing a show mask
 * path with its all-ones value, bit captions and layout, plus the painted panels and captions.
 * makeRows builds, once, the rows SceneSafes is made from: painted rows first, then one mask tick
 * per bit in group order, then one "All" button per group. sceneSafeRowOf relies on that order to
 * find a tick's row, and sceneSafeAllId supplies the ids the "All" buttons are registered and
 * looked up by.
 */
#include "show/SceneSafesTable.h"

#include "controls/pages/RowTexts.h"
#include "show/ShowListLook.h"

#include <vector>

namespace
{
using K = ControlKind;

// Ticks are 26 pixels high but placed 20 apart, so neighbours overlap by 6; bit 3 of the inputs
// group sits at y 72 + 60 = 132.
constexpr int toggleHeight = 26;
constexpr int toggleStep = 20;

// clang-format off
const char* const inputLabels[] = { "HA Config", "Scribble Strip", "Eq", "Gate & Comp", "Insert", "Groups", "Fader, Pan", "Mute" };
// Sixteen captions, matching the group's all-ones value 65535.
const char* const busSendLabels[] = {
    "Bus 01 Send", "Bus 02 Send", "Bus 03 Send", "Bus 04 Send", "Bus 05 Send", "Bus 06 Send", "Bus 07 Send", "Bus 08 Send",
    "Bus 09 Send", "Bus 10 Send", "Bus 11 Send", "Bus 12 Send", "Bus 13 Send", "Bus 14 Send", "Bus 15 Send", "Bus 16 Send",
};
const char* const busLabels[] = { "Matrix Sends", "Config", "Eq", "Gate & Comp", "Insert", "Groups", "Fader, Pan", "Mute" };
// Seven captions only, matching the group's all-ones value 127; each group sets one bit per
// caption.
const char* const mixerLabels[] = { "Configuration", "Monitor", "Routing", "Out Patch", "User In", "User Out", "Surface state" };
const char* const channel1Labels[] = {
    "Ch 01", "Ch 02", "Ch 03", "Ch 04", "Ch 05", "Ch 06", "Ch 07", "Ch 08",
    "Ch 09", "Ch 10", "Ch 11", "Ch 12", "Ch 13", "Ch 14", "Ch 15", "Ch 16",
};
const char* const channel17Labels[] = {
    "Ch 17", "Ch 18", "Ch 19", "Ch 20", "Ch 21", "Ch 22", "Ch 23", "Ch 24",
    "Ch 25", "Ch 26", "Ch 27", "Ch 28", "Ch 29", "Ch 30", "Ch 31", "Ch 32",
};
const char* const returnLabels[] = {
    "Aux 01", "Aux 02", "Aux 03", "Aux 04", "Aux 05", "Aux 06", "Aux 07", "Aux 08",
    "FX 1L", "FX 1R", "FX 2L", "FX 2R", "FX 3L", "FX 3R", "FX 4L", "FX 4R",
};
const char* const busOutLabels[] = {
    "Bus 01", "Bus 02", "Bus 03", "Bus 04", "Bus 05", "Bus 06", "Bus 07", "Bus 08",
    "Bus 09", "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14", "Bus 15", "Bus 16",
};
const char* const mainLabels[] = {
    "Matrix 1", "Matrix 2", "Matrix 3", "Matrix 4", "Matrix 5", "Matrix 6", "Left/Right", "Center/Mono",
    "DCA 1 Group", "DCA 2 Group", "DCA 3 Group", "DCA 4 Group", "DCA 5 Group", "DCA 6 Group", "DCA 7 Group", "DCA 8 Group",
};
const char* const effectLabels[] = { "FX 1", "FX 2", "FX 3", "FX 4", "FX 5", "FX 6", "FX 7", "FX 8" };

// The effects column's ticks end at the right panel's edge, inside the page.
const SafeGroup groups[] = {
    // mask                               all ones  captions         first toggle  width  "All"
    { "/-show/showfile/show/inputs",      255,      inputLabels,     { 20, 72 },   100,   { 20, 250 } },
    { "/-show/showfile/show/mxsends",     65535,    busSendLabels,   { 130, 72 },  100,   { 130, 410 } },
    { "/-show/showfile/show/mxbuses",     255,      busLabels,       { 240, 72 },  100,   { 304, 216 } },
    { "/-show/showfile/show/console",     127,      mixerLabels,     { 240, 252 }, 100,   { 240, 410 } },
    { "/-show/showfile/show/chan16",      65535,    channel1Labels,  { 370, 72 },  90,    { 370, 410 } },
    { "/-show/showfile/show/chan32",      65535,    channel17Labels, { 450, 72 },  90,    { 450, 410 } },
    { "/-show/showfile/show/return",      65535,    returnLabels,    { 530, 72 },  90,    { 530, 410 } },
    { "/-show/showfile/show/buses",       65535,    busOutLabels,    { 610, 72 },  90,    { 610, 410 } },
    { "/-show/showfile/show/lrmtxdca",    65535,    mainLabels,      { 690, 72 },  100,   { 690, 410 } },
    { "/-show/showfile/show/effects",     255,      effectLabels,    { 800, 232 }, 66,    { 800, 410 } },
};

// Fills the two background panels.
constexpr RowLook fill { .colour = showLook::panel };
constexpr RowLook title { .fontSize = 15.0f, .justification = juce::Justification::centred };
constexpr RowLook heading { .fontSize = 15.0f };

// Fourteen rows: two panels, two titles and ten column headings; ticks start right after them.
const ControlRow paintedRows[] = {
    // kind       id       text                                     bounds
    { K::panel,   nullptr, nullptr,                                 { 5, 5, 346, 492 },   {}, fill },
    { K::panel,   nullptr, nullptr,                                 { 357, 5, 510, 492 }, {}, fill },
    { K::caption, nullptr, "Protected parameters for scene recall", { 24, 20, 300, 20 },  {}, title },
    { K::caption, nullptr, "Protected channels for scene recall",   { 460, 20, 300, 20 }, {}, title },
    { K::caption, nullptr, "Input Channels",                        { 20, 56, 100, 20 },  {}, heading },
    { K::caption, nullptr, "Bus Sends",                             { 130, 56, 100, 20 }, {}, heading },
    { K::caption, nullptr, "Buses",                                 { 240, 56, 100, 20 }, {}, heading },
    { K::caption, nullptr, "Mixer",                                 { 240, 236, 100, 20 }, {}, heading },
    { K::caption, nullptr, "Channels",                              { 370, 56, 100, 20 }, {}, heading },
    { K::caption, nullptr, "Channels",                              { 450, 56, 100, 20 }, {}, heading },
    { K::caption, nullptr, "Returns",                               { 530, 56, 100, 20 }, {}, heading },
    { K::caption, nullptr, "Buses",                                 { 610, 56, 100, 20 }, {}, heading },
    { K::caption, nullptr, "Matrix/Main/Groups",                    { 690, 56, 120, 20 }, {}, heading },
    { K::caption, nullptr, "Effects",                               { 800, 216, 66, 20 }, {}, heading },
};
// clang-format on

std::vector<ControlRow> makeRows()
{
    // Order fixed: 14 painted rows, then 8+16+8+7+16+16+16+16+16+8 = 127 ticks, then 10 "All"
    // buttons, 151 rows in all.
    std::vector<ControlRow> rows (std::begin (paintedRows), std::end (paintedRows));
    for (const auto& group : groups)
        for (int bit = 0; bit < (int) group.labels.size(); ++bit)
            rows.push_back ({ K::maskTick, nullptr, group.labels[(size_t) bit],
                              { group.firstToggle.x, group.firstToggle.y + toggleStep * bit, group.toggleWidth, toggleHeight },
                              group.mask, { .number = bit } });
    // Each "All" follows its own clicks only, never the mask: the page writes the mask.
    for (int group = 0; group < (int) std::size (groups); ++group)
        rows.push_back ({ K::textButton, sceneSafeAllId (group), "All",
                          juce::Rectangle<int> (40, 26).withPosition (groups[group].allButton), {}, { .colour = showLook::accent } });
    // Every tick is bound to its group's mask path, with its bit as the row's number.
    return rows;
}
} // namespace

std::span<const SafeGroup> sceneSafeGroups() { return groups; }

std::span<const ControlRow> sceneSafesRows()
{
    // Built on first call; the returned span refers to this static and stays valid from then on.
    static const std::vector<ControlRow> rows = makeRows();
    return rows;
}

const char* sceneSafeAllId (int group)
{
    // Made once, so each group always gets the same id pointer.
    static const auto ids = [] {
        std::vector<const char*> made;
        for (size_t g = 0; g < std::size (groups); ++g)
            made.push_back (numberedRowId ("all", (int) g));
        return made;
    }();
    // Groups outside 0..9 give "".
    return group >= 0 && group < (int) ids.size() ? ids[(size_t) group] : "";
}

int sceneSafeRowOf (int group, int bit)
{
    // Unknown groups or bits give -1.
    if (group < 0 || group >= (int) std::size (groups) || bit < 0 || bit >= (int) groups[group].labels.size())
        return -1;
    // Skips the painted rows and every earlier group's ticks: group 3, bit 2 is 14 + 8 + 16 + 8 +
    // 2 = 48.
    int row = (int) std::size (paintedRows);
    for (int g = 0; g < group; ++g)
        row += (int) groups[g].labels.size();
    return row + bit;
}
