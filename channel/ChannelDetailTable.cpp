// The channel overview's rows, panel by panel: input, noise gate, main out with the groups,
// then the equaliser and dynamics columns that move with the strip's processing order.
#include "channel/ChannelDetailTable.h"

#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"

namespace
{
using K = ControlKind;
namespace I = ImageNames;

// Caption alignments shared by the rows below.
constexpr RowLook right { .justification = juce::Justification::centredRight };
constexpr RowLook left { .justification = juce::Justification::centredLeft };
constexpr RowLook centred { .justification = juce::Justification::centred };
constexpr RowLook boldCentred { .bold = true, .justification = juce::Justification::centred };
// A picture switch's images for its off and on states.
constexpr RowLook picture (const char* off, const char* on) { return { .picture = off, .picture2 = on }; }
// Like picture, but with ownerClicks set, so the page handles the click; the two link rows use it
// and reach linkClicked.
constexpr RowLook owned (const char* off, const char* on) { return { .picture = off, .picture2 = on, .ownerClicks = true }; }
// The bit of the group mask a button toggles: dca1 uses bit 0 and dca8 uses bit 7, and likewise
// for mute1 to mute6.
constexpr RowLook maskBit (int bit) { return { .number = bit }; }

// clang-format off
const ControlRow rows[] = {
    // kind              id             text            bounds                   parameter
    // Channel input
    { K::caption,        "linkText",    "Stereo Link",  { 95, 31, 95, 18 },      {},                right },
    { K::caption,        "phantomText", "Phantom",      { 95, 58, 95, 18 },      {},                right },
    { K::caption,        "polarityText", "Polarity",    { 95, 85, 95, 18 },      "preamp/invert",   right },
    { K::caption,        "delayText",   "Delay",        { 95, 112, 95, 18 },     "delay/on",        right },
    { K::caption,        "insertText",  "Insert",       { 95, 164, 93, 18 },     "insert/pos",      right },
    { K::caption,        "dynText",     "Dyn.",         { 95, 218, 91, 18 },     "dyn/pos",         right },
    { K::caption,        "gainText",    "Gain",         { 85, 274, 50, 18 },     {},                centred },
    { K::caption,        "trimText",    "Trim",         { 85, 274, 56, 18 },     {},                centred },
    { K::pictureSwitch,  "polarity",    nullptr,        { 98, 80, 24, 24 },      "preamp/invert",   picture (I::detailPolarity, I::detailPolarityDown) },
    { K::pictureSwitch,  "delay",       nullptr,        { 98, 107, 24, 24 },     "delay/on",        picture (I::detailDelay, I::detailDelayDown) },
    { K::pictureSwitch,  "insertPos",   nullptr,        { 160, 183, 24, 24 },    "insert/pos",      picture (I::positionPre, I::positionPost) },
    { K::pictureSwitch,  "dynPos",      nullptr,        { 160, 237, 24, 24 },    "dyn/pos",         picture (I::positionPre, I::positionPost) },
    { K::fader,          "trim",        nullptr,        { 94, 160, 32, 114 },    "preamp/trim",     { .colour = Palette::accent } },
    { K::scale,          "trimScale",   nullptr,        { 96, 164, 42, 106 },    "preamp/trim",     { .number = 2 } },
    // Noise gate
    { K::textSwitch,     "gateOn",      "Gate",         { 235, 26, 50, 24 },     "gate/on" },
    { K::frame,          nullptr,       nullptr,        { 207, 55, 104, 104 },   "gate",            { .colour = Palette::outline } },
    { K::stripFader,     "gateThr",     nullptr,        { 214, 160, 44, 114 },   "gate/thr",        { .number = 1 } },
    { K::meter,          "gateGr",      nullptr,        { 268, 169, 38, 102 },   "gate",            { .number = 2, .meterBank = 6, .meterValue = 1 } },
    { K::caption,        nullptr,       "Threshold",    { 204, 274, 60, 18 },    "gate",            left },
    { K::caption,        nullptr,       "GR",           { 277, 274, 30, 18 },    "gate",            left },
    { K::component,      "gateCurve",   nullptr,        { 209, 57, 100, 100 } },
    // Main out
    { K::pictureSwitch,  "mainSt",      nullptr,        { 596, 26, 24, 24 },     "mix/st",          picture (I::detailMainStereo, I::detailMainStereoDown) },
    { K::pictureSwitch,  "mainMono",    nullptr,        { 596, 53, 24, 24 },     "mix/mono",        picture (I::detailMainMono, I::detailMainMonoDown) },
    { K::caption,        "mainStText",  "Main Stereo",  { 610, 30, 84, 18 },     {},                right },
    { K::caption,        "mainMonoText", "Mono/Center", { 610, 57, 84, 18 },     {},                right },
    { K::caption,        "balanceText", "Balance",      { 585, 64, 116, 18 },    {},                centred },
    { K::fader,          "panBar",      nullptr,        { 595, 82, 60, 24 },     "mix/pan",         { .number = 1, .colour = Palette::accent } },
    { K::valueText,      "panText",     nullptr,        { 656, 85, 43, 19 },     "mix/pan" },
    { K::caption,        "automixText", "Auto Mix",     { 585, 110, 116, 18 },   {},                boldCentred },
    { K::caption,        "dcaText",     "DCA Groups",   { 585, 152, 116, 18 },   "grp/dca",         boldCentred },
    { K::maskBit,        "dca1",        "1",            { 594, 170, 20, 20 },    "grp/dca",         maskBit (0) },
    { K::maskBit,        "dca2",        "2",            { 620, 170, 20, 20 },    "grp/dca",         maskBit (1) },
    { K::maskBit,        "dca3",        "3",            { 646, 170, 20, 20 },    "grp/dca",         maskBit (2) },
    { K::maskBit,        "dca4",        "4",            { 672, 170, 20, 20 },    "grp/dca",         maskBit (3) },
    { K::maskBit,        "dca5",        "5",            { 594, 196, 20, 20 },    "grp/dca",         maskBit (4) },
    { K::maskBit,        "dca6",        "6",            { 620, 196, 20, 20 },    "grp/dca",         maskBit (5) },
    { K::maskBit,        "dca7",        "7",            { 646, 196, 20, 20 },    "grp/dca",         maskBit (6) },
    { K::maskBit,        "dca8",        "8",            { 672, 196, 20, 20 },    "grp/dca",         maskBit (7) },
    { K::caption,        "muteText",    "Mute Groups",  { 585, 221, 116, 18 },   "grp/mute",        boldCentred },
    { K::maskBit,        "mute1",       "1",            { 602, 240, 22, 22 },    "grp/mute",        maskBit (0) },
    { K::maskBit,        "mute2",       "2",            { 632, 240, 22, 22 },    "grp/mute",        maskBit (1) },
    { K::maskBit,        "mute3",       "3",            { 662, 240, 22, 22 },    "grp/mute",        maskBit (2) },
    { K::maskBit,        "mute4",       "4",            { 602, 270, 22, 22 },    "grp/mute",        maskBit (3) },
    { K::maskBit,        "mute5",       "5",            { 632, 270, 22, 22 },    "grp/mute",        maskBit (4) },
    { K::maskBit,        "mute6",       "6",            { 662, 270, 22, 22 },    "grp/mute",        maskBit (5) },
    // The equaliser column (x from its left edge)
    { K::textSwitch,     "eqOn",        "EQ",           { 34, 26, 50, 24 },      "eq/on" },
    { K::pictureSwitch,  "lowcutOn",    nullptr,        { 17, 136, 24, 24 },     "preamp/hpon",     picture (I::lowCutSwitch, I::lowCutSwitchDown) },
    { K::fader,          "lowcutFreq",  nullptr,        { 13, 160, 32, 114 },    "preamp/hpf",      { .colour = Palette::accent } },
    { K::scale,          "lowcutScale", nullptr,        { 13, 164, 60, 106 },    "preamp/hpf",      { .number = 3 } },
    { K::component,      "eqCurve",     nullptr,        { 8, 57, 100, 73 } },
    // The dynamics column (x from its left edge)
    { K::textSwitch,     "dynOn",       "Comp",         { 34, 26, 50, 24 },      "dyn/on" },
    { K::stripFader,     "dynThr",      nullptr,        { 15, 160, 44, 114 },    "dyn/thr",         { .number = 2 } },
    { K::meter,          "dynGr",       nullptr,        { 65, 169, 38, 102 },    "dyn",             { .number = 3, .meterBank = 6, .meterValue = 2 } },
    { K::component,      "dynCurve",    nullptr,        { 8, 57, 100, 100 } },
    // Stereo link (its picture points to the partner strip), phantom power, the input gain, the insert switch
    { K::pictureSwitch,  "linkLeft",    nullptr,        { 98, 26, 24, 24 },      {},                owned (I::detailLinkLeft, I::detailLinkLeftDown) },
    { K::pictureSwitch,  "linkRight",   nullptr,        { 98, 26, 24, 24 },      {},                owned (I::detailLinkRight, I::detailLinkRightDown) },
    { K::pictureSwitch,  "phantom",     nullptr,        { 98, 53, 24, 24 },      {},                picture (I::detailPhantom, I::detailPhantomDown) },
    { K::pictureSwitch,  "insertOn",    nullptr,        { 0, 26, 24, 24 },       "insert/on",       picture (I::detailInsert, I::detailInsertDown) },
    { K::fader,          "gain",        nullptr,        { 94, 160, 32, 114 },    {},                { .colour = Palette::accent } },
    { K::scale,          "gainScale",   nullptr,        { 82, 164, 42, 106 } },
    // Sends: a level, or a switch for a send that feeds a group bus, per row; a linked pair's pan
    { K::fader,          "send1",      nullptr,        { 706, 24, 110, 20 },        {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn1",    nullptr,        { 749, 24, 20, 20 },         {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send2",      nullptr,        { 706, 41, 110, 20 },        {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn2",    nullptr,        { 749, 41, 20, 20 },         {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send3",      nullptr,        { 706, 58, 110, 20 },        {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn3",    nullptr,        { 749, 58, 20, 20 },         {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send4",      nullptr,        { 706, 75, 110, 20 },        {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn4",    nullptr,        { 749, 75, 20, 20 },         {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send5",      nullptr,        { 706, 92, 110, 20 },        {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn5",    nullptr,        { 749, 92, 20, 20 },         {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send6",      nullptr,        { 706, 109, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn6",    nullptr,        { 749, 109, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send7",      nullptr,        { 706, 126, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn7",    nullptr,        { 749, 126, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send8",      nullptr,        { 706, 143, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn8",    nullptr,        { 749, 143, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send9",      nullptr,        { 706, 160, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn9",    nullptr,        { 749, 160, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send10",     nullptr,        { 706, 177, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn10",   nullptr,        { 749, 177, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send11",     nullptr,        { 706, 194, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn11",   nullptr,        { 749, 194, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send12",     nullptr,        { 706, 211, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn12",   nullptr,        { 749, 211, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send13",     nullptr,        { 706, 228, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn13",   nullptr,        { 749, 228, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send14",     nullptr,        { 706, 245, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn14",   nullptr,        { 749, 245, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send15",     nullptr,        { 706, 262, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn15",   nullptr,        { 749, 262, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "send16",     nullptr,        { 706, 279, 110, 20 },       {},                { .number = 1 } },
    { K::pictureSwitch,  "sendOn16",   nullptr,        { 749, 279, 20, 20 },        {},                picture (I::sendPower, I::sendPowerDown) },
    { K::fader,          "sendPan1",   nullptr,        { 715, 44, 92, 14 },          {},                { .number = 1 } },
    { K::fader,          "sendPan2",   nullptr,        { 715, 78, 92, 14 },          {},                { .number = 1 } },
    { K::fader,          "sendPan3",   nullptr,        { 715, 112, 92, 14 },         {},                { .number = 1 } },
    { K::fader,          "sendPan4",   nullptr,        { 715, 146, 92, 14 },         {},                { .number = 1 } },
    { K::fader,          "sendPan5",   nullptr,        { 715, 180, 92, 14 },         {},                { .number = 1 } },
    { K::fader,          "sendPan6",   nullptr,        { 715, 214, 92, 14 },         {},                { .number = 1 } },
    { K::fader,          "sendPan7",   nullptr,        { 715, 248, 92, 14 },         {},                { .number = 1 } },
    { K::fader,          "sendPan8",   nullptr,        { 715, 282, 92, 14 },         {},                { .number = 1 } },
    // The insert's choices as the console names them (those it lacks skipped); choosing one may ask first
    { K::combo,          "insertSel",  nullptr,        { 86, 136, 108, 24 },         "insert/sel",      { .ownerClicks = true, .pageItems = true, .selectsByValue = true } },
    // Auto Mix group X or Y (channels 1-8 only: the others have no group)
    { K::groupKey,       "automixX",   "X",            { 620, 128, 20, 20 },         "automix/group",   { .number = 1 } },
    { K::groupKey,       "automixY",   "Y",            { 646, 128, 20, 20 },         "automix/group",   { .number = 2 } },
    // A mark after each send row that shows a level (the page paints it while its row shows).
    { K::panel,          "sendMark1",  nullptr,        { 783, 24, 1, 20 }           },
    { K::panel,          "sendMark2",  nullptr,        { 783, 41, 1, 20 }           },
    { K::panel,          "sendMark3",  nullptr,        { 783, 58, 1, 20 }           },
    { K::panel,          "sendMark4",  nullptr,        { 783, 75, 1, 20 }           },
    { K::panel,          "sendMark5",  nullptr,        { 783, 92, 1, 20 }           },
    { K::panel,          "sendMark6",  nullptr,        { 783, 109, 1, 20 }          },
    { K::panel,          "sendMark7",  nullptr,        { 783, 126, 1, 20 }          },
    { K::panel,          "sendMark8",  nullptr,        { 783, 143, 1, 20 }          },
    { K::panel,          "sendMark9",  nullptr,        { 783, 160, 1, 20 }          },
    { K::panel,          "sendMark10", nullptr,        { 783, 177, 1, 20 }          },
    { K::panel,          "sendMark11", nullptr,        { 783, 194, 1, 20 }          },
    { K::panel,          "sendMark12", nullptr,        { 783, 211, 1, 20 }          },
    { K::panel,          "sendMark13", nullptr,        { 783, 228, 1, 20 }          },
    { K::panel,          "sendMark14", nullptr,        { 783, 245, 1, 20 }          },
    { K::panel,          "sendMark15", nullptr,        { 783, 262, 1, 20 }          },
    { K::panel,          "sendMark16", nullptr,        { 783, 279, 1, 20 }          },
};
// clang-format on
} // namespace

// The span views the namespace-level rows array, which lasts for the whole program. In the table,
// the eq and dynamics rows give x from their column's edge, and placeColumns shifts them. Send
// rows are 17 pixels apart from y 24, so send16 sits at 24 + 15 × 17 = 279. Pan k's bar at 44 +
// 34k lies over the second row of its pair, which refreshSends hides. Both link rows share one
// spot, and only one of them shows at a time.
std::span<const ControlRow> channelDetailRows() { return rows; }
