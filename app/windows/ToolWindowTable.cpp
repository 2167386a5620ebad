// The tool windows as data. A page module or section built by a later step takes its place by
// filling in its window's content column (null: an empty page of the given size is shown).
#include "app/windows/ToolWindowSpec.h"

namespace
{
using Id = ToolWindowId;
using P = Placement;
using S = DefaultSize;
using X = WindowExtra;
constexpr int none = -1;

constexpr int slotOf (FanOutSlot slot) { return (int) slot; }

// clang-format off
const ToolWindowSpec table[] = {
    // id              title            slot pin   all    size        placement          default size      screen bank-open bank-close page        fan-out slot                              bank  extra                   content
    { Id::setup,       "Setup",         1,  none, false, 600,  406,  P::savedSlot,      S::fixed,         3, none, none, 600,  406,  none,                                    none, X::none,                nullptr },
    { Id::routing,     "Routing",       2,  none, false, 1002, 570,  P::savedSlot,      S::fixed,         2, none, none, 1002, 570,  none,                                    none, X::none,                nullptr },
    { Id::showControl, "Show Control",  3,  2,    true,  880,  570,  P::savedSlot,      S::fixed,         8, none, none, 880,  570,  none,                                    none, X::none,                nullptr },
    { Id::library,     "Library",       4,  5,    true,  680,  570,  P::savedSlot,      S::fixed,         4, none, none, 680,  570,  none,                                    none, X::none,                nullptr },
    { Id::monitor,     "Monitor",       5,  6,    true,  700,  406,  P::savedSlot,      S::fixed,         6, 11,   11,   700,  406,  none,                                    none, X::none,                nullptr },
    { Id::recorder,    "Recorder",      6,  1,    true,  880,  510,  P::savedSlot,      S::recorder,      7, 12,   12,   880,  510,  none,                                    none, X::none,                nullptr },
    { Id::editAssigns, "Edit Assigns",  7,  none, false, 800,  496,  P::savedSlot,      S::fixed,         9, none, none, 800,  496,  none,                                    none, X::none,                nullptr },
    { Id::assignSetA,  "Assign Set A",  8,  7,    true,  252,  320,  P::savedOrContent, S::fixed,         0, none, none, 250,  292,  none,                                    none, X::repostSelectedStrip, nullptr },
    { Id::assignSetB,  "Assign Set B",  9,  7,    true,  252,  320,  P::savedOrContent, S::fixed,         0, none, none, 250,  292,  none,                                    none, X::repostSelectedStrip, nullptr },
    { Id::assignSetC,  "Assign Set C",  10, 7,    true,  252,  320,  P::savedOrContent, S::fixed,         0, none, none, 250,  292,  none,                                    none, X::repostSelectedStrip, nullptr },
    { Id::meters,      "Meters",        11, 3,    true,  810,  474,  P::savedOrCurrent, S::fixed,         1, 1,    none, 810,  474,  none,                                    none, X::none,                nullptr },
    { Id::rta,         "RTA",           12, 4,    true,  780,  430,  P::savedSlot,      S::fixed,         0, none, 15,   780,  430,  none,                                    none, X::analyser,            nullptr },
    { Id::buses1,      "Bus 1-8",       13, 8,    true,  0,    0,    P::savedOrContent, S::contentPadded, 0, none, none, 381,  470,  slotOf (FanOutSlot::busWindow1to8),     none, X::none,                nullptr },
    { Id::buses2,      "Bus 9-16",      14, 9,    true,  0,    0,    P::savedOrContent, S::contentPadded, 0, none, none, 381,  470,  slotOf (FanOutSlot::busWindow9to16),    none, X::none,                nullptr },
    { Id::matrix,      "Matrix/Main",   15, 10,   true,  0,    0,    P::savedOrContent, S::contentTight,  0, none, none, 399,  470,  slotOf (FanOutSlot::matrixWindow),      none, X::none,                nullptr },
    { Id::dcas,        "DCA 1-8",       16, 11,   true,  0,    0,    P::savedOrContent, S::contentTight,  0, none, none, 381,  378,  slotOf (FanOutSlot::dcaWindow),         none, X::none,                nullptr },
    { Id::user1,       nullptr,         17, 12,   true,  0,    0,    P::savedOrContent, S::userSection,   0, none, none, 128,  378,  slotOf (FanOutSlot::userWindow1),       6,    X::userBank,            nullptr },
    { Id::user2,       nullptr,         18, 13,   true,  0,    0,    P::savedOrContent, S::userSection,   0, none, none, 128,  378,  slotOf (FanOutSlot::userWindow2),       7,    X::userBank,            nullptr },
    { Id::dcaSpill,    "DCA Spill",     28, 14,   true,  0,    0,    P::savedOrContent, S::contentTight,  0, none, none, 128,  378,  slotOf (FanOutSlot::dcaSpillWindow),    8,    X::userBank,            nullptr },
    { Id::mainMeter,   "Main",          27, 15,   true,  130,  270,  P::savedOrCurrent, S::fixed,         0, none, none, 130,  244,  none,                                    none, X::none,                nullptr },
    { Id::fx1,         "FX 1 - ",       19, none, false, 854,  246,  P::savedOrCurrent, S::effect,        0, none, none, 854,  220,  none,                                    none, X::none,                nullptr },
    { Id::fx2,         "FX 2 - ",       20, none, false, 854,  246,  P::savedOrCurrent, S::effect,        0, none, none, 854,  220,  none,                                    none, X::none,                nullptr },
    { Id::fx3,         "FX 3 - ",       21, none, false, 854,  246,  P::savedOrCurrent, S::effect,        0, none, none, 854,  220,  none,                                    none, X::none,                nullptr },
    { Id::fx4,         "FX 4 - ",       22, none, false, 854,  246,  P::savedOrCurrent, S::effect,        0, none, none, 854,  220,  none,                                    none, X::none,                nullptr },
    { Id::fx5,         "FX 5 - ",       23, none, false, 854,  246,  P::savedOrCurrent, S::effect,        0, none, none, 854,  220,  none,                                    none, X::none,                nullptr },
    { Id::fx6,         "FX 6 - ",       24, none, false, 854,  246,  P::savedOrCurrent, S::effect,        0, none, none, 854,  220,  none,                                    none, X::none,                nullptr },
    { Id::fx7,         "FX 7 - ",       25, none, false, 854,  246,  P::savedOrCurrent, S::effect,        0, none, none, 854,  220,  none,                                    none, X::none,                nullptr },
    { Id::fx8,         "FX 8 - ",       26, none, false, 854,  246,  P::savedOrCurrent, S::effect,        0, none, none, 854,  220,  none,                                    none, X::none,                nullptr },
};
// clang-format on
static_assert (std::size (table) == (size_t) toolWindowCount);
} // namespace

std::span<const ToolWindowSpec> toolWindowTable()
{
    return table;
}

const ToolWindowSpec& toolWindowSpec (ToolWindowId id)
{
    return table[(size_t) id];
}
