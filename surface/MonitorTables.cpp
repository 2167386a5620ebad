// The monitor module's pages as data, row by row in the order the pages are read.
#include "surface/MonitorTables.h"

#include "controls/look/Palette.h"

namespace
{
using K = ControlKind;

// Used by the talkback table's 5-pixel bar at x 170, as tall as the panel (356 pixels), which
// parts the talk-signal column from the rest. That table binds "enable" and "ext" to absolute
// paths shared by both talkback paths, and the talk keys to /-stat/talk/A and B. "auto", "latch",
// "level" and "destmap" are relative. Its two meters read bank 11: gain reduction from value 3 and
// output level from value 2.
constexpr juce::uint32 barColour = Palette::tab;
// Colour of the monitor page's Mute switch; the oscillator's Tone switch has the same value
// written out as a literal.
constexpr juce::uint32 red = 0xffff4242;
// Shorthand for the captions' justification in the three tables.
constexpr auto centred = juce::Justification::centred;

// The background row that opens each of the three tables, inset 5 pixels on every side of the
// page. The page is 696 by 366 (700 − 4, and 406 − 4 − 36), so the panel is 686 by 356 at (5, 5).
const juce::Rectangle<int> panel { 5, 5, MonitorTables::pageWidth - 10, MonitorTables::pageHeight - 10 };

// The seven items of the monitor page's "source" combo, bound to /config/solo/source and listed in
// this order. In the monitor table that follows, the delay time is bound four times: its fader,
// its own text box, and the feet and metres boxes, which MonitorControl gives the local unit
// conversions. Each of the four faders has a text box above it and a scale row beside it. The
// meter row carries only number 0, because MonitorControl feeds it from bank 11 itself.
const char* const soloSources[] = { "OFF", "LR Bus", "LR + M/C", "LR PFL", "LR AFL", "AUX 5/6", "AUX 7/8" };

// clang-format off
const ControlRow monitorTable[] = {
    // kind          id             text                   bounds                     parameter                    look
    { K::panel,      nullptr,       nullptr,               panel,                     {},                          { .colour = Palette::panel } },
    { K::caption,    nullptr,       "Solo Options",        { 100, 15, 160, 30 },      {},                          { .fontSize = 16.0f, .bold = true } },
    { K::caption,    nullptr,       "Monitor Source",      { 570, 15, 120, 30 },      {},                          { .fontSize = 16.0f, .bold = true } },
    { K::caption,    nullptr,       "Level",               { 0, 280, 90, 20 },        {},                          { .fontSize = 15.0f, .justification = centred } },
    { K::caption,    nullptr,       "Delay",               { 240, 280, 100, 20 },     {},                          { .fontSize = 15.0f, .justification = centred } },
    { K::caption,    nullptr,       "Dim Attenuation",     { 350, 280, 100, 20 },     {},                          { .fontSize = 15.0f, .justification = centred } },
    { K::caption,    nullptr,       "Source Trim",         { 460, 280, 100, 20 },     {},                          { .fontSize = 15.0f, .justification = centred } },
    { K::caption,    nullptr,       "Monitor Level",       { 570, 280, 100, 20 },     {},                          { .fontSize = 15.0f, .justification = centred } },
    { K::meter,      "meter",       nullptr,               { 26, 20, 41, 255 },       {},                          { .number = 0 } },
    { K::combo,      "source",      nullptr,               { 570, 40, 100, 24 },      "/config/solo/source",       { .items = soloSources } },
    { K::tickBox,    "exclusive",   "Exclusive (last)",    { 100, 40, 200, 20 },      "/config/solo/exclusive" },
    { K::tickBox,    "followsel",   "Solo follows Select", { 100, 60, 200, 20 },      "/config/solo/followsel" },
    { K::tickBox,    "followsolo",  "Select follows Solo", { 100, 80, 200, 20 },      "/config/solo/followsolo" },
    { K::tickBox,    "chmode",      "Channel Solo AFL",    { 100, 100, 200, 20 },     "/config/solo/chmode" },
    { K::tickBox,    "busmode",     "Mixbus Solo AFL",     { 100, 120, 200, 20 },     "/config/solo/busmode" },
    { K::tickBox,    "dcamode",     "DCA Solo AFL",        { 100, 140, 200, 20 },     "/config/solo/dcamode" },
    { K::tickBox,    "dimpfl",      "Use DIM for PFL",     { 100, 160, 200, 20 },     "/config/solo/dimpfl" },
    { K::tickBox,    "masterctrl",  "Use Master Fader",    { 100, 180, 200, 20 },     "/config/solo/masterctrl" },
    { K::textSwitch, "delay",       "Delay",               { 260, 40, 43, 24 },       "/config/solo/delay",        { .colour = Palette::accent } },
    { K::textSwitch, "dim",         "Dim",                 { 370, 40, 43, 24 },       "/config/solo/dim",          { .colour = Palette::accent } },
    { K::textSwitch, "mono",        "Mono",                { 480, 40, 43, 24 },       "/config/solo/mono",         { .colour = Palette::accent } },
    { K::textSwitch, "mute",        "Mute",                { 590, 80, 43, 24 },       "/config/solo/mute",         { .colour = red } },
    // The delay in feet and in metres: the delay time's own index, shown in those units.
    { K::valueText,  "delayFeet",   nullptr,               { 260, 82, 62, 17 },       "/config/solo/delaytime" },
    { K::valueText,  "delayMetres", nullptr,               { 260, 112, 62, 17 },      "/config/solo/delaytime" },
    { K::valueText,  "delaytimeText", nullptr,             { 260, 142, 62, 17 },      "/config/solo/delaytime" },
    { K::valueText,  "dimattText",  nullptr,               { 374, 142, 62, 17 },      "/config/solo/dimatt" },
    { K::valueText,  "sourcetrimText", nullptr,            { 484, 142, 62, 17 },      "/config/solo/sourcetrim" },
    { K::valueText,  "levelText",   nullptr,               { 584, 142, 62, 17 },      "/config/solo/level" },
    { K::fader,      "delaytime",   nullptr,               { 270, 160, 32, 114 },     "/config/solo/delaytime" },
    { K::fader,      "dimatt",      nullptr,               { 380, 160, 32, 114 },     "/config/solo/dimatt" },
    { K::fader,      "sourcetrim",  nullptr,               { 490, 160, 32, 114 },     "/config/solo/sourcetrim" },
    { K::fader,      "level",       nullptr,               { 600, 160, 32, 114 },     "/config/solo/level" },
    { K::scale,      nullptr,       nullptr,               { 270, 164, 32, 106 },     {},                          { .number = 11 } },
    { K::scale,      nullptr,       nullptr,               { 380, 164, 32, 106 },     {},                          { .number = 11 } },
    { K::scale,      nullptr,       nullptr,               { 478, 164, 42, 106 },     {},                          { .number = 7 } },
    { K::scale,      nullptr,       nullptr,               { 588, 164, 42, 106 },     {},                          { .number = 6 } },
};

// Relative paths are the path's own (/config/talk/A or B); the two captions that name the path
// and those of the models with an external talkback input are painted by the page.
const ControlRow talkbackTable[] = {
    // kind          id          text                 bounds                  parameter               look
    { K::panel,      nullptr,    nullptr,             panel,                  {},                     { .colour = Palette::panel } },
    { K::panel,      nullptr,    nullptr,             { 170, 5, 5, MonitorTables::pageHeight - 10 }, {}, { .colour = barColour } },
    { K::caption,    nullptr,    "Talk Signal A/B",   { 40, 8, 100, 20 },     {},                     { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption,    nullptr,    "Talkback A/B",      { 42, 200, 100, 20 },   {},                     { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption,    nullptr,    "Buses",             { 430, 33, 100, 20 },   {},                     { .fontSize = 15.0f, .bold = true } },
    { K::caption,    nullptr,    "Main",              { 562, 33, 100, 20 },   {},                     { .fontSize = 15.0f, .bold = true } },
    { K::caption,    nullptr,    "GR",                { 42, 157, 100, 20 },   {},                     { .fontSize = 14.0f } },
    { K::caption,    nullptr,    "Out Level",         { 100, 157, 100, 20 },  {},                     { .fontSize = 14.0f } },
    { K::caption,    nullptr,    "Talk Level",        { 300, 200, 100, 20 },  {},                     { .fontSize = 14.0f, .justification = centred } },
    { K::caption,    nullptr,    "Monitor Dim Mode",  { 270, 270, 160, 20 },  {},                     { .fontSize = 14.0f, .justification = centred } },
    { K::caption,    nullptr,    "Button Mode",       { 560, 270, 100, 20 },  {},                     { .fontSize = 14.0f, .justification = centred } },
    { K::meter,      "gr",       nullptr,             { 36, 37, 38, 120 },    {},                     { .number = 3, .meterBank = 11, .meterValue = 3 } },
    { K::meter,      "out",      nullptr,             { 108, 33, 34, 120 },   {},                     { .number = 1, .meterBank = 11, .meterValue = 2 } },
    { K::textSwitch, "enable",   "Enable",            { 50, 230, 83, 24 },    "/config/talk/enable",  { .colour = Palette::accent } },
    { K::textSwitch, "ext",      "Ext",               { 210, 230, 43, 24 },   "/config/talk/source",  { .colour = Palette::accent } },
    { K::textSwitch, "auto",     "Auto",              { 328, 230, 43, 24 },   "dim",                  { .colour = Palette::accent } },
    { K::textSwitch, "latch",    "Latch",             { 588, 230, 43, 24 },   "latch",                { .colour = Palette::accent } },
    { K::valueText,  "levelText", nullptr,            { 320, 70, 62, 17 },    "level" },
    { K::scale,      nullptr,    nullptr,             { 320, 94, 42, 106 },   {},                     { .number = 6 } },
    { K::fader,      "level",    nullptr,             { 332, 90, 32, 114 },   "level" },
    // The destinations: one flag per bit of the path's destination mask.
    { K::maskBit,    "dest0",    "MixBus 01",         { 430, 51, 80, 20 },    "destmap",              { .number = 0 } },
    { K::maskBit,    "dest1",    "MixBus 02",         { 430, 68, 80, 20 },    "destmap",              { .number = 1 } },
    { K::maskBit,    "dest2",    "MixBus 03",         { 430, 85, 80, 20 },    "destmap",              { .number = 2 } },
    { K::maskBit,    "dest3",    "MixBus 04",         { 430, 102, 80, 20 },   "destmap",              { .number = 3 } },
    { K::maskBit,    "dest4",    "MixBus 05",         { 430, 119, 80, 20 },   "destmap",              { .number = 4 } },
    { K::maskBit,    "dest5",    "MixBus 06",         { 430, 136, 80, 20 },   "destmap",              { .number = 5 } },
    { K::maskBit,    "dest6",    "MixBus 07",         { 430, 153, 80, 20 },   "destmap",              { .number = 6 } },
    { K::maskBit,    "dest7",    "MixBus 08",         { 430, 170, 80, 20 },   "destmap",              { .number = 7 } },
    { K::maskBit,    "dest8",    "MixBus 09",         { 430, 187, 80, 20 },   "destmap",              { .number = 8 } },
    { K::maskBit,    "dest9",    "MixBus 10",         { 430, 204, 80, 20 },   "destmap",              { .number = 9 } },
    { K::maskBit,    "dest10",   "MixBus 11",         { 430, 221, 80, 20 },   "destmap",              { .number = 10 } },
    { K::maskBit,    "dest11",   "MixBus 12",         { 430, 238, 80, 20 },   "destmap",              { .number = 11 } },
    { K::maskBit,    "dest12",   "MixBus 13",         { 430, 255, 80, 20 },   "destmap",              { .number = 12 } },
    { K::maskBit,    "dest13",   "MixBus 14",         { 430, 272, 80, 20 },   "destmap",              { .number = 13 } },
    { K::maskBit,    "dest14",   "MixBus 15",         { 430, 289, 80, 20 },   "destmap",              { .number = 14 } },
    { K::maskBit,    "dest15",   "MixBus 16",         { 430, 306, 80, 20 },   "destmap",              { .number = 15 } },
    { K::maskBit,    "dest16",   "Main LR",           { 562, 51, 80, 20 },    "destmap",              { .number = 16 } },
    { K::maskBit,    "dest17",   "Main M/C",          { 562, 68, 80, 20 },    "destmap",              { .number = 17 } },
    // Both talk keys, lit while the console talks on that path; the page talks or stops.
    { K::pressKey,   "talkA",    "Talk A",            { 30, 280, 53, 24 },    "/-stat/talk/A",        { .ownerClicks = true } },
    { K::pressKey,   "talkB",    "Talk B",            { 100, 280, 53, 24 },   "/-stat/talk/B",        { .ownerClicks = true } },
};

// Shown as a vertical radio group with 20 pixels between items. Three items × 20 = 60, the row's
// height. The talkback table above has 18 destination flags, bits 0 to 17 of "destmap", matching
// talkbackDestinationCount. Bits 0 to 15 stand in one column at x 430, 17 pixels apart, from y 51
// to 51 + 15 × 17 = 306. Bits 16 and 17 stand in a second column at x 562.
const char* const oscillatorTypes[] = { "Sine Wave", "Pink Noise", "White Noise" };
// A horizontal radio group with 130 pixels per item; 2 × 130 = 260, the row's width.
const char* const oscillatorFrequencies[] = { "Frequency 1", "Frequency 2" };
// The 26 items of the "dest" combo, in list order: 16 mix buses, 4 main choices and 6 matrices. In
// the oscillator table, the Tone row binds /-stat/osc/on with ownerClicks, so OscControl toggles
// the switch and sends it rather than the row doing so. The oscillator's meter reads bank 11,
// value 4.
const char* const oscillatorDestinations[] = {
    "MixBus 01", "MixBus 02", "MixBus 03", "MixBus 04", "MixBus 05", "MixBus 06", "MixBus 07",
    "MixBus 08", "MixBus 09", "MixBus 10", "MixBus 11", "MixBus 12", "MixBus 13", "MixBus 14",
    "MixBus 15", "MixBus 16", "Main L",    "Main R",    "Main L+R",  "Main M/C",  "Matrix 1",
    "Matrix 2",  "Matrix 3",  "Matrix 4",  "Matrix 5",  "Matrix 6",
};

// "Tone" is the page's own button: the oscillator switch is console state, sent at the click.
const ControlRow oscillatorTable[] = {
    // kind          id          text                 bounds                  parameter            look
    { K::panel,      nullptr,    nullptr,             panel,                  {},                  { .colour = Palette::panel } },
    { K::caption,    nullptr,    "Destination",       { 570, 15, 120, 30 },   {},                  { .fontSize = 16.0f, .bold = true } },
    { K::caption,    nullptr,    "Oscillator Type",   { 500, 160, 160, 30 },  {},                  { .fontSize = 16.0f, .bold = true } },
    { K::caption,    nullptr,    "Oscillator Level",  { 26, 290, 100, 30 },   {},                  { .fontSize = 15.0f, .justification = centred } },
    { K::caption,    nullptr,    "Frequency 1",       { 170, 290, 100, 30 },  {},                  { .fontSize = 15.0f, .justification = centred } },
    { K::caption,    nullptr,    "Frequency 2",       { 300, 290, 100, 30 },  {},                  { .fontSize = 15.0f, .justification = centred } },
    { K::caption,    nullptr,    "When activated, Oscillator replaces destination signal.", { 200, 36, 400, 30 }, {}, { .fontSize = 15.0f } },
    { K::meter,      "meter",    nullptr,             { 56, 20, 34, 120 },    {},                  { .number = 1, .meterBank = 11, .meterValue = 4 } },
    { K::radio,      "type",     nullptr,             { 500, 190, 100, 60 },  "/config/osc/type",  { .items = oscillatorTypes, .spacing = 20, .vertical = true } },
    { K::radio,      "fsel",     nullptr,             { 204, 110, 260, 24 },  "/config/osc/fsel",  { .items = oscillatorFrequencies, .spacing = 130 } },
    { K::combo,      "dest",     nullptr,             { 570, 40, 100, 24 },   "/config/osc/dest",  { .items = oscillatorDestinations } },
    { K::valueText,  "levelText", nullptr,            { 50, 160, 62, 17 },    "/config/osc/level" },
    { K::valueText,  "f1Text",   nullptr,             { 190, 160, 62, 17 },   "/config/osc/f1" },
    { K::valueText,  "f2Text",   nullptr,             { 324, 160, 62, 17 },   "/config/osc/f2" },
    { K::scale,      nullptr,    nullptr,             { 48, 184, 44, 106 },   {},                  { .number = 11 } },
    { K::scale,      nullptr,    nullptr,             { 200, 184, 32, 106 },  {},                  { .number = 11 } },
    { K::scale,      nullptr,    nullptr,             { 330, 184, 32, 106 },  {},                  { .number = 11 } },
    { K::fader,      "level",    nullptr,             { 60, 180, 32, 114 },   "/config/osc/level" },
    { K::fader,      "f1",       nullptr,             { 200, 180, 32, 114 },  "/config/osc/f1" },
    { K::fader,      "f2",       nullptr,             { 330, 180, 32, 114 },  "/config/osc/f2" },
    // The console's tone: the page writes it and sends it at once.
    { K::textSwitch, "tone",     "Tone",              { 140, 40, 43, 24 },    "/-stat/osc/on",     { .colour = 0xffff4242, .offText = Palette::caption, .ownerClicks = true } },
};
// clang-format on
} // namespace

// Each span views a static array, so it stays valid for the program's life, and its length follows
// the table when rows are added or removed.
std::span<const ControlRow> MonitorTables::monitorRows() { return monitorTable; }
std::span<const ControlRow> MonitorTables::talkbackRows() { return talkbackTable; }
std::span<const ControlRow> MonitorTables::oscillatorRows() { return oscillatorTable; }
