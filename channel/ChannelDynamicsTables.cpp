// The gate page and the dynamics page as tables: each control of the page with its place and
// the parameter of the bound strip it shows, then the painted panel, frames and captions, and
// the curves the page draws.
#include "channel/ChannelDynamics.h"

#include "channel/ChannelPageLook.h"
#include "model/console/KeySourceNames.h"

#include <array>

namespace
{
using K = ControlKind;
using namespace ChannelPageLook;

/** The key sources as a choice box lists them: groups of channels, aux inputs and effect
    returns, and buses, each after a separator. */
std::span<const char* const> keySourceItems()
{
    // The list is built once, on the first call, and kept in a static, so the span this returns
    // stays valid for the tables that store it.
    static const auto items = []
    {
        // There is room for every source plus one separator per group start, so even if every
        // start is reached, the writes fit.
        std::array<const char*, keySourceCount + std::size (keySourceGroupStarts)> list {};
        // n counts the slots written, and group indexes the next group start to look for.
        size_t n = 0, group = 0;
        for (int v = 0; v < keySourceCount; ++v)
        {
            // Group starts are checked one after another in order, and the separator goes before
            // the source at that start. With starts { 0, 3 }, the list would read separator,
            // source 0, 1, 2, separator, source 3 and so on.
            if (group < std::size (keySourceGroupStarts) && v == keySourceGroupStarts[group])
            {
                // A null entry is the separator; the source names follow it.
                list[n++] = nullptr;
                ++group;
            }
            // Names are taken by source value, so after each separator a name's slot is one
            // further from its value.
            list[n++] = KeySourceNames[v];
        }
        return list;
    }();
    return items;
}

// Listed top to bottom by the gate table's vertical radio: 5 items at spacing 18 make 90, the
// radio's height.
const char* const gateModes[] = { "Exp 2:1", "Exp 3:1", "Exp 4:1", "Gate", "Ducker" };
// Laid out side by side: 2 items at spacing 62 make 124, the width of the dynamics mode radio.
const char* const dynModes[] = { "Comp", "Exp" };
// Six knee choices in a vertical radio: 6 × 16 gives 96, the knee row's height.
const char* const knees[] = { "0", "1", "2", "3", "4", "5" };
// With detectors, each of the two vertical radios has 2 items at spacing 19, filling its height of
// 38.
const char* const envelopes[] = { "Lin", "Log" };
const char* const detectors[] = { "Peak", "RMS" };

// Bold is used by the three headings over the frames in both tables.
constexpr RowLook bold { .bold = true };
// Centring is used by the captions under the faders; the gate's threshold, GR, range and key
// source captions use the default look.
constexpr RowLook centred { .justification = juce::Justification::centred };
// Used by the gate's range and timing faders and by the dynamics' ratio, mix and gain faders. The
// dynamics' attack, hold and release faders do not use it.
constexpr RowLook filled { .colour = lit };

// clang-format off
const ControlRow gateRows[] = {
    // kind           id             text           bounds                     parameter             look
    { K::panel,       nullptr,       nullptr,       { 82, 3, 712, 300 },       {},                   { .colour = panel } },
    { K::frame,       nullptr,       nullptr,       { 213, 30, 114, 80 },      {},                   { .colour = frame } },
    { K::frame,       nullptr,       nullptr,       { 430, 30, 160, 80 },      {},                   { .colour = frame } },
    { K::frame,       nullptr,       nullptr,       { 620, 30, 160, 80 },      {},                   { .colour = frame } },
    { K::caption,     nullptr,       "Gain",        { 256, 10, 116, 18 },      {},                   bold },
    { K::caption,     nullptr,       "Gain Envelope", { 460, 10, 116, 18 },    {},                   bold },
    { K::caption,     nullptr,       "Side Chain Filter", { 640, 10, 136, 18 }, {},                  bold },
    { K::caption,     nullptr,       "Mode",        { 336, 120, 50, 18 } },
    { K::caption,     nullptr,       "Threshold",   { 200, 274, 95, 18 } },
    { K::caption,     nullptr,       "GR",          { 268, 274, 20, 18 } },
    { K::caption,     nullptr,       "Range",       { 308, 274, 95, 18 } },
    { K::caption,     nullptr,       "Key Source",  { 620, 118, 95, 18 } },
    { K::caption,     nullptr,       "Attack",      { 440, 274, 50, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Hold",        { 490, 274, 50, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Release",     { 540, 274, 50, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Type",        { 660, 274, 50, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Frequency",   { 700, 274, 80, 18 },      {},                   centred },

    { K::textSwitch,  "on",          "Active",      { 100, 30, 78, 26 },       "gate/on" },
    { K::radio,       "mode",        nullptr,       { 336, 28, 68, 90 },       "gate/mode",          { .items = gateModes, .spacing = 18, .vertical = true } },
    { K::stripFader,  "thr",         nullptr,       { 208, 160, 44, 114 },     "gate/thr",           { .number = 1 } },
    { K::valueText,   "thrText",     nullptr,       { 208, 144, 62, 17 },      "gate/thr" },
    { K::meter,       "gr",          nullptr,       { 260, 169, 38, 102 },     "gate",               { .number = 2, .meterBank = 6, .meterValue = 1 } },
    { K::fader,       "range",       nullptr,       { 310, 160, 32, 114 },     "gate/range",         filled },
    { K::fader,       "attack",      nullptr,       { 450, 160, 32, 114 },     "gate/attack",        filled },
    { K::fader,       "hold",        nullptr,       { 500, 160, 32, 114 },     "gate/hold",          filled },
    { K::fader,       "release",     nullptr,       { 550, 160, 32, 114 },     "gate/release",       filled },
    { K::fader,       "filterType",  nullptr,       { 670, 160, 32, 114 },     "gate/filter/type" },
    { K::fader,       "filterF",     nullptr,       { 720, 160, 32, 114 },     "gate/filter/f" },
    { K::scale,       nullptr,       nullptr,       { 310, 164, 47, 106 },     "gate",               { .number = 4 } },
    { K::scale,       nullptr,       nullptr,       { 450, 164, 32, 106 },     "gate",               { .number = 11 } },
    { K::scale,       nullptr,       nullptr,       { 500, 164, 32, 106 },     "gate",               { .number = 11 } },
    { K::scale,       nullptr,       nullptr,       { 550, 164, 32, 106 },     "gate",               { .number = 11 } },
    { K::scale,       nullptr,       nullptr,       { 670, 164, 32, 106 },     "gate",               { .number = 11 } },
    { K::scale,       nullptr,       nullptr,       { 720, 164, 32, 106 },     "gate",               { .number = 11 } },
    { K::valueText,   "rangeText",   nullptr,       { 305, 144, 62, 17 },      "gate/range" },
    { K::valueText,   "attackText",  nullptr,       { 440, 144, 52, 17 },      "gate/attack" },
    { K::valueText,   "holdText",    nullptr,       { 492, 144, 59, 17 },      "gate/hold" },
    { K::valueText,   "releaseText", nullptr,       { 550, 144, 62, 17 },      "gate/release" },
    { K::valueText,   "filterTypeText", nullptr,    { 668, 144, 42, 17 },      "gate/filter/type" },
    { K::valueText,   "filterFText", nullptr,       { 713, 144, 62, 17 },      "gate/filter/f" },
    { K::combo,       "keysrc",      nullptr,       { 692, 114, 88, 24 },      "gate/keysrc",        { .items = keySourceItems() } },
    { K::textSwitch,  "filter",      "Filter",      { 620, 168, 43, 24 },      "gate/filter/on" },
    { K::textSwitch,  "solo",        "Solo",        { 620, 198, 43, 24 },      "/-stat/keysolo",     { .colour = keySolo, .ownerClicks = true } },    // The transfer curve, the envelope and the key filter's response, each in its frame.
    { K::component,   "transferCurve", nullptr,     { 215, 32, 110, 76 } },
    { K::component,   "envelope",    nullptr,       { 432, 32, 156, 76 } },
    { K::component,   "keyCurve",    nullptr,       { 622, 32, 156, 76 } },
};

// The rows the dynamics hides while its timing is automatic have ids; so do their captions.
const ControlRow compRows[] = {
    // kind           id             text           bounds                     parameter             look
    { K::panel,       nullptr,       nullptr,       { 82, 3, 712, 300 },       {},                   { .colour = panel } },
    { K::frame,       nullptr,       nullptr,       { 213, 30, 114, 80 },      {},                   { .colour = frame } },
    { K::frame,       nullptr,       nullptr,       { 430, 30, 160, 80 },      {},                   { .colour = frame } },
    { K::frame,       nullptr,       nullptr,       { 620, 30, 160, 80 },      {},                   { .colour = frame } },
    { K::panel,       nullptr,       nullptr,      { 432, 32, 156, 76 },      {},                   { .colour = 0xff000000 } },
    { K::panel,       nullptr,       nullptr,       { 622, 32, 156, 76 },      {},                   { .colour = 0xff000000 } },
    { K::caption,     nullptr,       "Gain",        { 256, 10, 116, 18 },      {},                   bold },
    { K::caption,     nullptr,       "Gain Envelope", { 460, 10, 116, 18 },    {},                   bold },
    { K::caption,     nullptr,       "Side Chain Filter", { 640, 10, 136, 18 }, {},                  bold },
    { K::caption,     nullptr,       "Knee",        { 334, 116, 50, 18 } },
    { K::caption,     nullptr,       "Key Source",  { 620, 118, 95, 18 },      "dyn/keysrc" },
    { K::caption,     nullptr,       "Threshold",   { 160, 274, 95, 18 },      {},                   centred },
    { K::caption,     nullptr,       "GR",          { 240, 274, 20, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Ratio",       { 270, 274, 50, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Mix",         { 320, 274, 50, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Gain",        { 370, 274, 50, 18 },      {},                   centred },
    { K::caption,     "attackCaption", "Attack",    { 440, 274, 50, 18 },      {},                   centred },
    { K::caption,     "holdCaption", "Hold",        { 490, 274, 50, 18 },      {},                   centred },
    { K::caption,     "releaseCaption", "Release",  { 540, 274, 50, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Type",        { 660, 274, 50, 18 },      {},                   centred },
    { K::caption,     nullptr,       "Frequency",   { 700, 274, 80, 18 },      {},                   centred },

    { K::textSwitch,  "on",          "Active",      { 100, 30, 78, 26 },       "dyn/on" },
    { K::radio,       "mode",        nullptr,       { 213, 116, 124, 18 },     "dyn/mode",           { .items = dynModes, .spacing = 62 } },
    { K::radio,       "knee",        nullptr,       { 334, 20, 43, 96 },       "dyn/knee",           { .items = knees, .spacing = 16, .vertical = true } },
    { K::radio,       "env",         nullptr,       { 386, 30, 43, 38 },       "dyn/env",            { .items = envelopes, .spacing = 19, .vertical = true } },
    { K::radio,       "det",         nullptr,       { 386, 74, 43, 38 },       "dyn/det",            { .items = detectors, .spacing = 19, .vertical = true } },
    { K::textSwitch,  "auto",        "Auto Time",   { 470, 114, 78, 24 },      "dyn/auto" },
    { K::stripFader,  "thr",         nullptr,       { 186, 160, 44, 114 },     "dyn/thr",            { .number = 2 } },
    { K::valueText,   "thrText",     nullptr,       { 190, 144, 62, 17 },      "dyn/thr" },
    { K::meter,       "gr",          nullptr,       { 232, 169, 38, 102 },     "dyn",                { .number = 3, .meterBank = 6, .meterValue = 2 } },
    { K::fader,       "ratio",       nullptr,       { 280, 160, 32, 114 },     "dyn/ratio",          filled },
    { K::fader,       "mix",         nullptr,       { 330, 160, 32, 114 },     "dyn/mix",            filled },
    { K::fader,       "mgain",       nullptr,       { 380, 160, 32, 114 },     "dyn/mgain",          filled },
    { K::fader,       "attack",      nullptr,       { 450, 160, 32, 114 },     "dyn/attack" },
    { K::fader,       "hold",        nullptr,       { 500, 160, 32, 114 },     "dyn/hold" },
    { K::fader,       "release",     nullptr,       { 550, 160, 32, 114 },     "dyn/release" },
    { K::fader,       "filterType",  nullptr,       { 670, 160, 32, 114 },     "dyn/filter/type" },
    { K::fader,       "filterF",     nullptr,       { 720, 160, 32, 114 },     "dyn/filter/f" },
    { K::scale,       nullptr,       nullptr,       { 280, 164, 32, 106 },     "dyn",                { .number = 11 } },
    { K::scale,       nullptr,       nullptr,       { 330, 164, 32, 106 },     "dyn",                { .number = 11 } },
    { K::scale,       nullptr,       nullptr,       { 380, 164, 32, 106 },     "dyn",                { .number = 11 } },
    { K::scale,       "attackScale", nullptr,       { 450, 164, 32, 106 },     "dyn",                { .number = 11 } },
    { K::scale,       "holdScale",   nullptr,       { 500, 164, 32, 106 },     "dyn",                { .number = 11 } },
    { K::scale,       "releaseScale", nullptr,      { 550, 164, 32, 106 },     "dyn",                { .number = 11 } },
    { K::scale,       nullptr,       nullptr,       { 670, 164, 32, 106 },     "dyn",                { .number = 11 } },
    { K::scale,       nullptr,       nullptr,       { 720, 164, 32, 106 },     "dyn",                { .number = 11 } },
    { K::valueText,   "ratioText",   nullptr,       { 280, 144, 42, 17 },      "dyn/ratio" },
    { K::valueText,   "mixText",     nullptr,       { 326, 144, 46, 17 },      "dyn/mix" },
    { K::valueText,   "mgainText",   nullptr,       { 375, 144, 54, 17 },      "dyn/mgain" },
    { K::valueText,   "attackText",  nullptr,       { 440, 144, 52, 17 },      "dyn/attack" },
    { K::valueText,   "holdText",    nullptr,       { 492, 144, 59, 17 },      "dyn/hold" },
    { K::valueText,   "releaseText", nullptr,       { 550, 144, 62, 17 },      "dyn/release" },
    { K::valueText,   "filterTypeText", nullptr,    { 668, 144, 42, 17 },      "dyn/filter/type" },
    { K::valueText,   "filterFText", nullptr,       { 713, 144, 62, 17 },      "dyn/filter/f" },
    { K::combo,       "keysrc",      nullptr,       { 692, 114, 88, 24 },      "dyn/keysrc",         { .items = keySourceItems() } },
    { K::textSwitch,  "filter",      "Filter",      { 620, 168, 43, 24 },      "dyn/filter/on" },
    { K::textSwitch,  "solo",        "Solo",        { 620, 198, 43, 24 },      "/-stat/keysolo",     { .colour = keySolo, .ownerClicks = true } },    // The transfer curve, the envelope and the key filter's response, each in its frame.
    { K::component,   "transferCurve", nullptr,     { 215, 32, 110, 76 } },
    { K::component,   "envelope",    nullptr,       { 432, 32, 156, 76 } },
    { K::component,   "keyCurve",    nullptr,       { 622, 32, 156, 76 } },
};
// clang-format on

const char* const gateShape[] = { "on", "mode", "thr", "range" };
// Each name is joined to "dyn/" and watched; any change redraws the transfer curve. Ratio and knee
// take the place of the gate's range.
const char* const compShape[] = { "on", "mode", "thr", "ratio", "knee" };
// Each name is a row id of compRows, which setRowShown hides while "dyn/auto" reads 1. This is why
// those captions and scales have ids while the others are nullptr.
const char* const compTimingRows[] = {
    "attack", "hold", "release", "attackText", "holdText", "releaseText", "attackScale", "holdScale",
    "releaseScale", "attackCaption", "holdCaption", "releaseCaption", "env", "envelope",
};
} // namespace

// Each span covers the whole array, whose storage lasts as long as the program.
std::span<const ControlRow> gatePageRows() { return gateRows; }
std::span<const ControlRow> compPageRows() { return compRows; }

// Gate: section "gate", gate curves (0), console page 2, the gate's shape parameters, no timing
// rows and no automatic-timing switch.
const DynamicsPageLayout gatePageSpec { "gate", gateRows, 0, 2, gateShape, {}, nullptr };
// Dynamics: section "dyn", dynamics curves (1), console page 3, its shape parameters, and timing
// rows that are hidden through "dyn/auto".
const DynamicsPageLayout compPageSpec { "dyn", compRows, 1, 3, compShape, compTimingRows, "auto" };
