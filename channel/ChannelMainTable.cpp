// The main output page as a table: the main output panel (assignments, pan, mono/centre level,
// panning mode, the levels that reach the main buses) and the group panel (automix, DCA and
// mute groups with their Edit buttons), each control with its place and the parameter of the
// bound strip it shows, then the painted panels and captions.
#include "channel/ChannelMain.h"

#include "channel/ChannelPageLook.h"
#include "controls/images/ImageNames.h"

namespace
{
using K = ControlKind;
using namespace ChannelPageLook;

// The choices of the vertical "mode" radio, listed top to bottom 20 pixels apart, so the two rows
// fill its 40-pixel box exactly. The radio is bound to "/config/mono/mode", the console's panning
// mode, whose path starts with a slash, unlike the strip's own paths such as "mix/st".
const char* const panningModes[] = { "LR + Mono", "LCR" };
// The heading look, bold and centred. It is taken by the two panel titles and the Auto Mix, DCA
// Group and Mute Group captions. Each sits in a box wider than its text, so the centring decides
// where the words land, for example "Main Output" in a 122-pixel box at x 206.
constexpr RowLook bold { .bold = true, .justification = juce::Justification::centred };
// Centred but not bold. It is used by the captions over the assignment switches, pan and panning
// mode, and by the Left, Mono and Right captions. Those three are 34 pixels wide at x 318, 352 and
// 388, over the 30-pixel level displays at 320, 354 and 388. "Balance" and "Panorama" occupy the
// same rectangle at 116,124, so showing both at once would overlap them.
constexpr RowLook centred { .justification = juce::Justification::centred };
// 12-point and centred, for the two "Edit" captions under the group edit buttons. A 44-wide
// caption at x 750 has its middle at 772, the same as a 24-wide button at 760. Its top at 194 or
// 264 is where the button above ends (170 + 24, 240 + 24).
constexpr RowLook small { .fontSize = 12.0f, .justification = juce::Justification::centred };

// Sets only the row's number, the zero-based bit the switch carries, so "dca3", captioned 3,
// carries 2. The mute switches use it too, bound to "grp/mute" instead of "grp/dca". They run only
// to bit 5, since the table has six of them against eight DCA switches.
constexpr RowLook dcaBit (int bit) { return { .number = bit }; }

// clang-format off
const ControlRow mainRows[] = {
    // kind            id               text                 bounds                    parameter              look
    { K::panel,        "mainPanel",     nullptr,             { 82, 3, 354, 300 },      {},                    { .colour = panel } },
    { K::panel,        nullptr,         nullptr,             { 440, 3, 354, 300 },     "grp",                 { .colour = panel } },
    { K::caption,      "mainTitle",     "Main Output",       { 206, 16, 122, 18 },     {},                    bold },
    { K::caption,      nullptr,         "Group Assignments", { 546, 16, 140, 18 },     "grp",                 bold },
    { K::caption,      "automixCaption", "Auto Mix",          { 556, 75, 120, 18 },     "automix",             bold },
    { K::caption,      nullptr,         "DCA Group",         { 556, 145, 120, 18 },    "grp",                 bold },
    { K::caption,      nullptr,         "Mute Group",        { 556, 215, 120, 18 },    "grp",                 bold },
    { K::caption,      nullptr,         "Edit",              { 750, 194, 44, 18 },     "grp",                 small },
    { K::caption,      nullptr,         "Edit",              { 750, 264, 44, 18 },     "grp",                 small },
    { K::caption,      "balanceCaption", "Balance",          { 116, 124, 100, 18 },    {},                    centred },
    { K::caption,      "stereoCaption", "Main Stereo",       { 116, 56, 100, 18 },     "mix/st",              centred },
    { K::caption,      "panCaption",    "Panorama",          { 116, 124, 100, 18 },    "mix/st",              centred },
    { K::caption,      "monoCaption",   "Mono/Center",       { 216, 56, 100, 18 },     "mix/mono",            centred },
    { K::caption,      "modeCaption",   "Panning Mode",      { 316, 56, 100, 18 },     {},                    centred },
    { K::caption,      "leftCaption",   "Left",              { 318, 142, 34, 18 },     {},                    centred },
    { K::caption,      "centreCaption", "Mono",              { 352, 142, 34, 18 },     {},                    centred },
    { K::caption,      "rightCaption",  "Right",             { 388, 142, 34, 18 },     {},                    centred },
    { K::caption,      "weightCaption", "Weight",            { 450, 144, 60, 18 },     "automix" },
    { K::caption,      "grCaption",     "GR",                { 510, 144, 40, 18 },     "automix" },

    { K::pictureSwitch, "st",           nullptr,             { 154, 78, 24, 24 },      "mix/st",              { .picture = ImageNames::detailMainStereo, .picture2 = ImageNames::detailMainStereoDown } },
    { K::pictureSwitch, "mono",         nullptr,             { 253, 78, 24, 24 },      "mix/mono",            { .picture = ImageNames::detailMainMono, .picture2 = ImageNames::detailMainMonoDown } },
    { K::valueText,    "panText",       nullptr,             { 144, 150, 43, 19 },     "mix/pan" },
    { K::fader,        "pan",           nullptr,             { 122, 174, 86, 32 },     "mix/pan",             { .number = 1, .colour = lit } },
    { K::stripFader,   "mlevel",        nullptr,             { 240, 160, 40, 110 },    "mix/mlevel",          { .number = 3 } },
    { K::valueText,    "mlevelText",    nullptr,             { 240, 140, 62, 17 },     "mix/mlevel" },
    { K::radio,        "mode",          nullptr,             { 330, 78, 100, 40 },     "/config/mono/mode",   { .colour = off, .items = panningModes, .spacing = 20, .vertical = true } },
    { K::fader,        "weight",        nullptr,             { 452, 34, 32, 114 },     "automix/weight",      { .colour = lit } },
    { K::valueText,    "weightText",    nullptr,             { 442, 18, 62, 17 },      "automix/weight" },
    { K::scale,        "weightScale",   nullptr,             { 452, 38, 47, 106 },     "automix",             { .number = 8 } },
    { K::meter,        "automixGr",     nullptr,             { 504, 42, 38, 102 },     "automix",             { .number = 4 } },
    { K::maskBit,      "dca1",          "1",                 { 492, 170, 24, 24 },     "grp/dca",             dcaBit (0) },
    { K::maskBit,      "dca2",          "2",                 { 524, 170, 24, 24 },     "grp/dca",             dcaBit (1) },
    { K::maskBit,      "dca3",          "3",                 { 556, 170, 24, 24 },     "grp/dca",             dcaBit (2) },
    { K::maskBit,      "dca4",          "4",                 { 588, 170, 24, 24 },     "grp/dca",             dcaBit (3) },
    { K::maskBit,      "dca5",          "5",                 { 620, 170, 24, 24 },     "grp/dca",             dcaBit (4) },
    { K::maskBit,      "dca6",          "6",                 { 652, 170, 24, 24 },     "grp/dca",             dcaBit (5) },
    { K::maskBit,      "dca7",          "7",                 { 684, 170, 24, 24 },     "grp/dca",             dcaBit (6) },
    { K::maskBit,      "dca8",          "8",                 { 716, 170, 24, 24 },     "grp/dca",             dcaBit (7) },
    { K::maskBit,      "mute1",         "1",                 { 515, 240, 24, 24 },     "grp/mute",            dcaBit (0) },
    { K::maskBit,      "mute2",         "2",                 { 551, 240, 24, 24 },     "grp/mute",            dcaBit (1) },
    { K::maskBit,      "mute3",         "3",                 { 587, 240, 24, 24 },     "grp/mute",            dcaBit (2) },
    { K::maskBit,      "mute4",         "4",                 { 623, 240, 24, 24 },     "grp/mute",            dcaBit (3) },
    { K::maskBit,      "mute5",         "5",                 { 659, 240, 24, 24 },     "grp/mute",            dcaBit (4) },
    { K::maskBit,      "mute6",         "6",                 { 695, 240, 24, 24 },     "grp/mute",            dcaBit (5) },
    { K::groupKey,     "automixX",      "X",                 { 590, 100, 24, 24 },     "automix/group",       { .number = 1 } },
    { K::groupKey,     "automixY",      "Y",                 { 622, 100, 24, 24 },     "automix/group",       { .number = 2 } },
    // The pop-ups that edit a group's members: DCA groups, mute groups.
    { K::pictureButton, "dcaEdit",      nullptr,             { 760, 170, 24, 24 },     {},                    { .picture = ImageNames::groupEdit, .picture2 = ImageNames::groupEditDown } },
    { K::pictureButton, "muteEdit",     nullptr,             { 760, 240, 24, 24 },     {},                    { .picture = ImageNames::groupEdit, .picture2 = ImageNames::groupEditDown } },
    // The left, mono/centre and right levels the strip reaches the main buses at (the page feeds them).
    { K::component,    "leftLevel",     nullptr,             { 320, 160, 30, 110 } },
    { K::component,    "centreLevel",   nullptr,             { 354, 160, 30, 110 } },
    { K::component,    "rightLevel",    nullptr,             { 388, 160, 30, 110 } },
    // The dark face behind the levels (while the strip feeds the main buses).
    { K::panel,        "levelsFace",    nullptr,             { 310, 140, 120, 140 },   {},                    { .number = 6, .colour = 0xff000000 } },
};
// clang-format on
} // namespace

// Returns the table ChannelMain is built from, as a span over a namespace-scope array, so the span
// stays valid for the program's whole run. The row ids are the keys the page reads back:
// automixSwitch looks up "automixX" and "automixY", and editButton looks up "dcaEdit" and
// "muteEdit". Renaming one of these ids here has to be matched in the header. Rows with an empty
// parameter column, such as the Edit buttons and the three level components, are tied to no
// parameter of the strip.
std::span<const ControlRow> channelMainRows() { return mainRows; }
