// The setup pages' rows (see SetupTables.h). Preferences of the console ("/-prefs") that the
// console keeps are sent by the pages when the user clicks them (the queue never sends "/-"
// paths); the editor's own preferences ("-guiprefs", the confirmation and view flags) stay here.
#include "setup/SetupTables.h"

#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"

#include <vector>

namespace
{
using K = ControlKind;
using SetupTables::blue;

constexpr auto centred = juce::Justification::centred;

// A 5-pixel margin on every side: width and height shrink by 10, so the panel stops 5 pixels short
// of each page edge.
const juce::Rectangle<int> wholePanel { 5, 5, SetupTables::pageWidth - 10, SetupTables::pageHeight - 10 };

// Section titles use 15-point bold; plainHeading has the same size without bold and is used for
// sub-captions such as "MIDI Input".
constexpr RowLook heading { .fontSize = 15.0f, .bold = true };
constexpr RowLook plainHeading { .fontSize = 15.0f };

// Listed top to bottom as radioLook stacks them; each radio row's height below is 20 pixels per
// item.
const char* const sampleRates[] = { "48 kHz", "44.1 kHz" };
// Four sources, so the "clocksource" radio is 4 x 20 = 80 pixels high.
const char* const syncSources[] = { "Internal", "AES50 A", "AES50 B", "Exp. Card" };
const char* const panningModes[] = { "LR + Mono", "LCR enable" };
// Three modes, giving the "show_control" radio its 60-pixel height.
const char* const showControlModes[] = { "Cues", "Scenes", "Snippets" };

// Items are stacked vertically 20 pixels apart, so a radio's height in its row is 20 times its
// item count: 40 for two items, 60 for three, 80 for four.
constexpr RowLook radioLook (std::span<const char* const> items) { return { .items = items, .spacing = 20, .vertical = true }; }

// clang-format off
const char* const initialiseItems[] = { "Mixer", "Show Data", "Libraries" };

// A row with a parameter path is bound to that parameter, and a row with {} is either decoration
// or a control the page acts on itself. The grey panel runs from x 5 to 401, so the third column
// (x 420) sits outside it, on the page background. Headings sit about 26 pixels above their
// controls, e.g. "Sample Rate" at y 6 over its radio at y 32.
const ControlRow mixerTable[] = {
    // kind          id                text                          bounds                 parameter                      look
    { K::panel,      nullptr,          nullptr,                      { 5, 5, 396, SetupTables::pageHeight - 10 }, {},     { .colour = SetupTables::panelColour } },
    { K::caption,    nullptr,          "Sample Rate",                { 40, 6, 160, 30 },    {},                            heading },
    { K::caption,    nullptr,          "Synchronization",            { 40, 66, 160, 30 },   {},                            heading },
    { K::caption,    nullptr,          "Show Control",               { 40, 176, 200, 30 },  {},                            heading },
    { K::caption,    nullptr,          "Panning Mode",               { 40, 266, 200, 30 },  {},                            heading },
    { K::caption,    nullptr,          "General Prefs",              { 220, 6, 200, 30 },   {},                            heading },
    { K::caption,    nullptr,          "Mute System",                { 220, 96, 200, 30 },  {},                            heading },
    { K::caption,    nullptr,          "Link Preferences",           { 220, 186, 200, 30 }, {},                            heading },
    { K::caption,    nullptr,          "Confirm Pop-Ups (Edit)",     { 420, 6, 174, 30 },   {},                            heading },
    { K::caption,    nullptr,          "View Preferences (Edit)",    { 420, 96, 174, 30 },  {},                            heading },
    { K::caption,    nullptr,          "Initialize Settings (Edit)", { 420, 166, 174, 30 }, {},                            heading },
    { K::caption,    nullptr,          "Custom boot file",           { 420, 210, 160, 30 }, {},                            heading },
    { K::caption,    nullptr,          "Time and Date",              { 420, 276, 160, 30 }, {},                            heading },
    { K::radio,      "clockrate",      nullptr,                      { 40, 32, 200, 40 },   "/-prefs/clockrate",           radioLook (sampleRates) },
    { K::radio,      "clocksource",    nullptr,                      { 40, 92, 200, 80 },   "/-prefs/clocksource",         radioLook (syncSources) },
    { K::radio,      "panning",        nullptr,                      { 40, 292, 160, 40 },  "/config/mono/mode",           radioLook (panningModes) },
    { K::radio,      "show_control",   nullptr,                      { 40, 202, 160, 60 },  "/-prefs/show_control",        radioLook (showControlModes) },
    { K::tickBox,    "confirm_general",   "General",                 { 420, 30, 174, 20 },  "/-prefs/confirm_general" },
    { K::tickBox,    "confirm_overwrite", "Overwrite/Delete",        { 420, 50, 174, 20 },  "/-prefs/confirm_overwrite" },
    { K::tickBox,    "confirm_sceneload", "Scene/Preset Load",       { 420, 70, 174, 20 },  "/-prefs/confirm_sceneload" },
    { K::tickBox,    "scene_advance",  "Scene Go Next",              { 220, 30, 180, 20 },  "/-prefs/scene_advance" },
    { K::tickBox,    "safe_masterlevels", "Safe Main Levels",        { 220, 50, 180, 20 },  "/-prefs/safe_masterlevels" },
    { K::tickBox,    "clockmode",      "12h Clock Mode",             { 220, 70, 180, 20 },  "/-prefs/clockmode" },
    { K::tickBox,    "selfollowsbank", "Select follows Bank",        { 420, 120, 174, 20 }, "/-prefs/selfollowsbank" },
    { K::tickBox,    "autosel",        "Auto Select",                { 420, 140, 174, 20 }, "/-prefs/autosel" },
    { K::tickBox,    "hardmute",       "Hard Mutes",                 { 220, 120, 180, 20 }, "/-prefs/hardmute" },
    { K::tickBox,    "dcamute",        "DCA Groups",                 { 220, 140, 180, 20 }, "/-prefs/dcamute" },
    // "/-prefs/invertmutes" has a third value the console sets ("MIDI"): the tick box is the
    // page's own display, which shows value 1 and writes 0 or 1.
    { K::tickBox,    "invertmutes",    "Channel ON buttons",         { 220, 160, 180, 20 } },
    { K::tickBox,    "hadly",          "HA Config",                  { 220, 210, 180, 20 }, "/config/linkcfg/hadly" },
    { K::tickBox,    "eq",             "EQ",                         { 220, 230, 180, 20 }, "/config/linkcfg/eq" },
    { K::tickBox,    "dyn",            "Dyn",                        { 220, 250, 180, 20 }, "/config/linkcfg/dyn" },
    { K::tickBox,    "fdrmute",        "Fader, Mute",                { 220, 270, 180, 20 }, "/config/linkcfg/fdrmute" },
    { K::tickBox,    "monolink",       "M/C depends on Main LR",     { 220, 290, 180, 20 }, "/config/mono/link" },
    { K::tickBox,    "synctime",       "OnConnect",                  { 518, 302, 72, 24 },  "/-guiprefs/synctime/synctime" },
    // The page acts on these: the initialisation chosen, the boot file (its option is the
    // page's own, off at start) and the console's clock.
    { K::combo,      "initialise",     nullptr,                      { 420, 190, 140, 25 }, {},                            { .items = initialiseItems } },
    { K::textButton, "createBoot",     "Create",                     { 420, 236, 92, 24 },  {},                            { .colour = Palette::accent } },
    { K::tickBox,    "noPopUp",        "NoPopUp",                    { 518, 236, 72, 24 } },
    { K::textButton, "syncClock",      "Sync Mixer",                 { 420, 302, 92, 24 },  {},                            { .colour = Palette::accent } },
    // The console's clock as the page last read it.
    { K::caption,    "clock",          nullptr,                      { 420, 260, 174, 30 }, {},                            { .colour = SetupTables::blue, .fontSize = 15.0f, .bold = true, .ellipsis = true } },
};

// Four modes, so the "pcShow" radio is 80 pixels high.
const char* const pcShowModes[] = { "PC Cues", "PC Scenes", "PC Snippets", "Use mixer setting" };
// Two transports, so the "pcTransport" radio is 40 pixels high.
const char* const pcTransports[] = { "USB 2-Track", "Live 32-Track" };

// Index i is the window of "winontop#i"; ON_TOP takes rows 0..14 from here, row 15 is written by
// hand, and onTopWindowLabels hands the same texts to other code.
const char* const onTopLabels[] = { "FX 1-8", "Recorder", "Show Control", "Meters", "RTA", "Library", "Monitor",
                                    "Assign Set A-C", "Bus 1-8", "Bus 9-16", "Matrix/Main", "DCAs", "USER 1",
                                    "USER 2", "DCA Spill", "Main" };

// "Main" sits beside "Meters" on one line: that toggle is narrower so the two never overlap.
#define ON_TOP(i, y) { K::tickBox, "winontop" #i, onTopLabels[i], { 460, y, (i) == 3 ? 66 : 130, 20 }, "/-guiprefs/winontop#" #i }

// The ON_TOP rows step 19 pixels down from y 34, so index 14 sits at 34 + 14 x 19 = 300. Index 3
// ("Meters", y 91) is only 66 wide and ends at x 526, and the hand-written "Main" row starts at
// 528 on the same line. The "pcShow" and "pcTransport" radios share the path
// /-guiprefs/show_control with suffixes #0 and #1, the same suffix form that ON_TOP and "updrate"
// use.
const ControlRow guiTable[] = {
    // kind          id                text                              bounds                 parameter                          look
    { K::panel,      nullptr,          nullptr,                          wholePanel,            {},                                { .colour = SetupTables::panelColour } },
    { K::caption,    nullptr,          "PC Show Control",                { 40, 6, 200, 30 },    {},                                heading },
    { K::caption,    nullptr,          "PC Transport Control",           { 40, 116, 170, 30 },  {},                                heading },
    { K::caption,    nullptr,          "Preferences",                    { 40, 186, 170, 30 },  {},                                heading },
    { K::caption,    nullptr,          "Mixer UI Link",                  { 220, 6, 200, 30 },   {},                                heading },
    { K::caption,    nullptr,          "Window Mode",                    { 220, 116, 200, 30 }, {},                                heading },
    { K::caption,    nullptr,          "Sends Taps",                     { 220, 206, 200, 30 }, {},                                heading },
    { K::caption,    nullptr,          "Reduced Update Rate",            { 220, 266, 230, 30 }, {},                                heading },
    { K::caption,    nullptr,          "Always on Top",                  { 460, 6, 100, 30 },   {},                                heading },
    { K::radio,      "pcShow",         nullptr,                          { 40, 34, 160, 80 },   "/-guiprefs/show_control#0",       radioLook (pcShowModes) },
    { K::radio,      "pcTransport",    nullptr,                          { 40, 144, 160, 40 },  "/-guiprefs/show_control#1",       radioLook (pcTransports) },
    { K::tickBox,    "sendslink",      "Apply changes to all channels",  { 220, 234, 220, 20 }, "/-guiprefs/sendslink" },
    { K::tickBox,    "fdrfine",        "Fader mode fine",                { 40, 214, 170, 20 },  "/-guiprefs/fdrfine" },
    { K::tickBox,    "tapflash",       "Tap flashing always",            { 40, 234, 170, 20 },  "/-guiprefs/tapflash" },
    { K::tickBox,    "busselect",      "Bus button names",               { 40, 254, 170, 20 },  "/-guiprefs/busselect" },
    { K::tickBox,    "mousewheeloff",  "Deactivate mouse wheel",         { 40, 274, 170, 20 },  "/-guiprefs/mousewheeloff" },
    { K::tickBox,    "dcaspilljump",   "DCA-Spill layer jump",           { 40, 294, 170, 20 },  "/-guiprefs/dcaspilljump" },
    { K::tickBox,    "updrate0",       "Meter 50%",                      { 220, 294, 100, 20 }, "/-guiprefs/updrate#0" },
    { K::tickBox,    "updrate1",       "RTA 50%",                        { 320, 294, 100, 20 }, "/-guiprefs/updrate#1" },
    { K::tickBox,    "winrestore",     "Restore windows at startup",     { 220, 144, 220, 20 }, "/-guiprefs/winrestore" },
    ON_TOP (0, 34),  ON_TOP (1, 53),  ON_TOP (2, 72),  ON_TOP (3, 91),  ON_TOP (4, 110), ON_TOP (5, 129),
    ON_TOP (6, 148), ON_TOP (7, 167), ON_TOP (8, 186), ON_TOP (9, 205), ON_TOP (10, 224), ON_TOP (11, 243),
    ON_TOP (12, 262), ON_TOP (13, 281), ON_TOP (14, 300),
    { K::tickBox,    "winontop15",     "Main",                           { 528, 91, 62, 20 },   "/-guiprefs/winontop#15" },
    { K::tickBox,    "syncscreen",     "Selected screen follows mixer",  { 220, 34, 230, 20 },  "/-guiprefs/mixersync/syncscreen" },
    { K::tickBox,    "synchannel",     "Selected channel follows mixer", { 220, 54, 230, 20 },  "/-guiprefs/mixersync/synchannel" },
    { K::textButton, "shortcutKeys",   "Shortcut Keys",                  { 220, 86, 100, 26 } },
    { K::textButton, "initialize",     "Initialize",                     { 220, 170, 100, 26 } },
};

#undef ON_TOP

// Three banks for the "bank" combo, which is bound to /-guiprefs/midibank.
const char* const midiBanks[] = { "All (default)", "User 1", "User 2" };

// The console's MIDI interface switches are the bits of one mask: each row flips its own bit
// of the mask as it is at the click, and the page sends the whole mask.
#define IO_BIT(bit, text, x, y) { K::maskTick, "io" #bit, text, { x, y, (x) < 400 ? 200 : 150, 20 }, "/-prefs/remote/ioenable", { .number = bit } }

// IO_BIT builds id "io" plus the bit number and makes rows left of x 400 200 pixels wide and the
// others 150, so the right column ends at 440 + 150 = 590. Rows are placed by position, not bit
// order: bit 11 is listed last but sits at y 214, just under bit 9 at 194. Odd bits 3..9 fill the
// receive column and even bits 4..10 the transmit column beside it. The grey panel starts at x
// 230, so the left-hand controls lie outside it.
const ControlRow midiTable[] = {
    // kind          id           text                        bounds                 parameter                  look
    { K::panel,      nullptr,     nullptr,                    { 230, 5, SetupTables::pageWidth - 235, SetupTables::pageHeight - 10 }, {}, { .colour = SetupTables::panelColour } },
    { K::caption,    nullptr,     "Mackie Control (Edit)",    { 40, 6, 190, 30 },    {},                        heading },
    { K::caption,    nullptr,     "Controlled Fader Bank",    { 40, 66, 190, 30 },   {},                        heading },
    { K::caption,    nullptr,     "Remote Interface (Edit)",  { 40, 126, 190, 30 },  {},                        heading },
    { K::caption,    nullptr,     "MIDI Input",               { 40, 146, 190, 30 },  {},                        plainHeading },
    { K::caption,    nullptr,     "MIDI Output",              { 40, 206, 190, 30 },  {},                        plainHeading },
    { K::caption,    nullptr,     "MIDI Control Interface",   { 240, 6, 200, 30 },   {},                        heading },
    { K::caption,    nullptr,     "MIDI Receive",             { 240, 106, 200, 30 }, {},                        heading },
    { K::caption,    nullptr,     "MIDI Transmit",            { 440, 106, 150, 30 }, {},                        heading },
    { K::caption,    nullptr,     "KV-TOUCH Remote Control",  { 240, 246, 200, 30 }, {},                        heading },
    { K::textSwitch, "enable",    "Enable",                   { 40, 34, 100, 26 },   "/-prefs/remote/enable",   { .colour = blue } },
    IO_BIT (0, "MIDI In/Out", 240, 34),
    IO_BIT (1, "Card MIDI", 240, 54),
    IO_BIT (3, "Program change", 240, 134),
    IO_BIT (5, "Fader pos CC", 240, 154),
    IO_BIT (7, "Ch mute CC", 240, 174),
    IO_BIT (9, "Ch pan CC", 240, 194),
    IO_BIT (4, "Program change", 440, 134),
    IO_BIT (6, "Fader pos CC", 440, 154),
    IO_BIT (8, "Ch mute CC", 440, 174),
    IO_BIT (10, "Ch pan CC", 440, 194),
    IO_BIT (12, "KV-TOUCH over MIDI", 240, 274),
    IO_BIT (13, "KV-TOUCH over Ethernet", 240, 294),
    IO_BIT (11, "OSC over MIDI Sysex", 240, 214),
    { K::combo,      "bank",      nullptr,                    { 40, 92, 176, 24 },   "/-guiprefs/midibank",     { .items = midiBanks } },
    // The computer's MIDI ports: the page fills them with the devices it finds.
    { K::combo,      "midiIn",    nullptr,                    { 40, 172, 176, 24 } },
    { K::combo,      "midiOut",   nullptr,                    { 40, 232, 176, 24 } },
};

#undef IO_BIT

// The options only show the console's flags: the page writes the whole mask (after a question).
constexpr RowLook haFlag (int bit) { return { .number = bit, .ownerClicks = true }; }

// The "device" place that preampTable adds (20, 42, 100 x 70) lies inside this grey devicePanel,
// which spans x 12..128 and y 32..118. The four option ticks share /-prefs/haflags and differ only
// by bit; bits 0..3 follow the order of the page's optionQuestions.
const ControlRow preampFixed[] = {
    // kind          id           text                 bounds                 parameter                  look
    { K::panel,      nullptr,     nullptr,             wholePanel,            {},                        { .colour = SetupTables::panelColour } },
    { K::panel,      "devicePanel", nullptr,           { 12, 32, 116, 86 },   {},                        { .colour = 0xff808080 } },
    { K::caption,    nullptr,     "Selected Device",   { 15, 6, 125, 30 },    {},                        heading },
    { K::caption,    nullptr,     "Preamp Controls",   { 32, 126, 200, 30 },  {},                        heading },
    { K::caption,    nullptr,     "Preamp Blocks",     { 140, 6, 140, 30 },   {},                        heading },
    { K::caption,    nullptr,     "Global Options",    { 470, 6, 120, 30 },   {},                        heading },
    { K::caption,    nullptr,     "HA Remote",         { 470, 76, 120, 30 },  {},                        heading },
    // Three columns of blocks (the page sets the breaks and marks the blocks its console lacks).
    { K::radio,      "blocks",    nullptr,             { 140, 32, 318, 120 }, "local/setup/preampblock",
      { .colour = SetupTables::captionColour, .items = SetupTables::preampBlocks, .spacing = 18, .vertical = true } },
    { K::maskTick,   "lockStagebox", "Lock Stagebox",  { 470, 32, 120, 20 },  "/-prefs/haflags",         haFlag (0) },
    { K::maskTick,   "gainSplit", "HA Gain Split",     { 470, 52, 120, 20 },  "/-prefs/haflags",         haFlag (1) },
    { K::maskTick,   "portA",     "AES50 Port A",      { 470, 102, 120, 20 }, "/-prefs/haflags",         haFlag (2) },
    { K::maskTick,   "portB",     "AES50 Port B",      { 470, 122, 120, 20 }, "/-prefs/haflags",         haFlag (3) },
};

/** The fixed rows, then the eight strips (71 pixels apart), each a scale, the gain's fader and
    box, the phantom switch and the head amplifier's number under it; the page binds them to the
    head amplifiers of its block and gives the numbers. Then the place of the picture of the
    device that holds the block. */
std::vector<ControlRow> preampTable()
{
    // Starts with the fixed rows, then adds five rows per strip and the device place, for 15 + 8 x
    // 5 + 1 = 56 rows.
    std::vector<ControlRow> rows (std::begin (preampFixed), std::end (preampFixed));
    // 8 equals PreampSetup::stripCount, which the page uses to index the same id arrays.
    for (int i = 0; i < 8; ++i)
    {
        // Strips are 71 pixels apart: strip 0 starts at x 18 and strip 7 at 18 + 497 = 515.
        const int x0 = 18 + 71 * i;
        // The strip's number caption, which the page fills through shownNumber.
        rows.push_back ({ K::caption, SetupTables::preampNumberIds[i], nullptr, { x0 + 12, 312, 32, 20 }, {},
                          { .bold = true, .ellipsis = true, .justification = juce::Justification::centred } });
        rows.push_back ({ K::scale, nullptr, nullptr, { x0, 208, 42, 106 }, {}, { .number = 0 } });
        rows.push_back ({ K::fader, SetupTables::preampGainIds[i], nullptr, { x0 + 12, 204, 32, 114 }, {}, { .colour = blue } });
        // The gain value box, 17 pixels high, sits right over the fader: y 188 to 205 against the
        // fader's top at 204.
        rows.push_back ({ K::valueText, SetupTables::preampGainTextIds[i], nullptr, { x0 + 2, 188, 62, 17 } });
        // The phantom switch, with an up and a down picture, sits above the value box at y
        // 156..180.
        rows.push_back ({ K::pictureSwitch, SetupTables::preampPhantomIds[i], nullptr, { x0 + 15, 156, 24, 24 }, {},
                          { .picture = ImageNames::detailPhantom, .picture2 = ImageNames::detailPhantomDown } });
    }
    // paint reads these bounds with rowBounds("device") and anchors the device picture at their
    // top-left.
    rows.push_back ({ K::place, "device", nullptr, { 20, 42, 100, 70 } });
    // Built only once, through the static inside preampRows.
    return rows;
}
// Two interfaces, so the "ufifc" radio is 40 pixels high, as are the other two-item radios below.
const char* const ufInterfaces[] = { "Firewire", "USB" };
const char* const adatClocks[] = { "Slave mode (input)", "Master mode (output)" };
const char* const madiModes[] = { "56-Ch AES10-1991", "64-Ch AES10-2003" };
// Six configurations for the "usbmode" combo; ufConfigs repeats its first four texts.
const char* const usbConfigs[] = { "32in / 32out", "16in / 16out", "32in / 8out", "8in / 32out", "8in / 8out", "2in / 2out" };
const char* const ufConfigs[] = { "32in / 32out", "16in / 16out", "32in / 8out", "8in / 32out" };
const char* const adatSources[] = { "Word Clock", "Adat In 1", "Adat In 2", "Adat In 3", "Adat In 4" };
// madiOutputs is this list with "None" put in front, so the same channel range sits one index
// higher in the output combo.
const char* const madiInputs[] = { "Ch 1-32", "Ch 9-40", "Ch 17-48", "Ch 25-56", "Ch 33-64" };
const char* const madiOutputs[] = { "None", "Ch 1-32", "Ch 9-40", "Ch 17-48", "Ch 25-56", "Ch 33-64" };
const char* const playbackSources[] = { "SD-Card", "USB-Interface" };
// Three routings, giving the "routing" radio its 60-pixel height; "tracks" is 60 high for the same
// reason.
const char* const cardRoutings[] = { "Recording", "Playback", "Automatic" };
const char* const sdCards[] = { "SD-1", "SD-2" };
const char* const trackCounts[] = { "32-Channel", "16-Channel", "8-Channel" }; // three of the card's five

/** A card's caption, its heading (15 pixels) or its help text's line (13 or 14 pixels); a text
    too long for its place ends in "...". */
constexpr RowLook cardCaption { .bold = true, .ellipsis = true };
// Headings of the recording card's groups at 15 points; a text too long for its place is cut short
// with "...".
constexpr RowLook cardHeading { .fontSize = 15.0f, .bold = true, .ellipsis = true };
// helpLine sets 13 points, while wideHelpLine keeps the default size; both cut a text too long for
// its place with "...".
constexpr RowLook helpLine { .fontSize = 13.0f, .ellipsis = true };
constexpr RowLook wideHelpLine { .ellipsis = true };
// Help lines that start at x 80 get helpWidth and those at x 40 get wideHelpWidth, so both end at
// pageWidth - 5, the edge of wholePanel: 80 + (pageWidth - 85) and 40 + (pageWidth - 45).
constexpr int helpWidth = SetupTables::pageWidth - 85, wideHelpWidth = SetupTables::pageWidth - 45;

// Which rows show for which card is the page's (CardSetup's row types): the settings, and the
// captions and help texts of each family of cards, which share an id. The card's description and
// the recording card's states are what the console reports; its picture and lamps the page
// paints at their places.
const ControlRow cardTable[] = {
    // kind          id            text                      bounds                 parameter                     look
    { K::panel,      nullptr,      nullptr,                  wholePanel,            {},                           { .colour = SetupTables::panelColour } },
    { K::panel,      nullptr,      nullptr,                  { 40, 30, 440, 100 },  {},                           { .colour = 0xff808080 } },
    { K::radio,      "ufifc",      nullptr,                  { 40, 162, 100, 40 },  "/-prefs/card/UFifc",         radioLook (ufInterfaces) },
    { K::radio,      "adatwc",     nullptr,                  { 40, 162, 150, 40 },  "/-prefs/card/ADATwc",        radioLook (adatClocks) },
    { K::radio,      "madimode",   nullptr,                  { 30, 162, 150, 40 },  "/-prefs/card/MADImode",      radioLook (madiModes) },
    { K::maskTick,   "madifibre",  "fibre-optic (priority)", { 420, 162, 170, 20 }, "/-prefs/card/MADIsrc",       { .number = 0 } },
    { K::maskTick,   "madicoax",   "coaxial (redundancy)",   { 420, 182, 170, 20 }, "/-prefs/card/MADIsrc",       { .number = 1 } },
    { K::combo,      "ufmode",     nullptr,                  { 200, 162, 136, 24 }, "/-prefs/card/UFmode",        { .items = ufConfigs } },
    { K::combo,      "usbmode",    nullptr,                  { 146, 152, 136, 24 }, "/-prefs/card/USBmode",       { .items = usbConfigs } },
    { K::combo,      "adatsync",   nullptr,                  { 200, 162, 136, 24 }, "/-prefs/card/ADATsync",      { .items = adatSources } },
    { K::combo,      "madiin",     nullptr,                  { 180, 162, 100, 24 }, "/-prefs/card/MADIin",        { .items = madiInputs } },
    { K::combo,      "madiout",    nullptr,                  { 300, 162, 100, 24 }, "/-prefs/card/MADIout",       { .items = madiOutputs } },
    { K::radio,      "playback",   nullptr,                  { 80, 184, 150, 40 },  "/-prefs/card/URECplayb",     radioLook (playbackSources) },
    { K::radio,      "routing",    nullptr,                  { 80, 264, 150, 60 },  "/-prefs/card/URECrout",      radioLook (cardRoutings) },
    { K::radio,      "sdsel",      nullptr,                  { 420, 184, 90, 40 },  "/-prefs/card/URECsdsel",     radioLook (sdCards) },
    { K::textButton, "format",     "Format",                 { 512, 190, 60, 20 },  {},                           { .colour = SetupTables::blue } },
    { K::radio,      "tracks",     nullptr,                  { 420, 264, 120, 60 }, "/-prefs/card/URECtracks",    radioLook (trackCounts) },
    // The USB configuration of a recording card stands under its "USB-Interface".
    { K::place,      "usbmodeOfRecorder", nullptr,           { 240, 264, 136, 24 } },
    { K::caption,    "description", nullptr,                 { 50, 7, 340, 24 },    {},                           cardCaption },
    { K::place,      "picture",    nullptr,                  { 60, 42, 400, 74 } },
    { K::caption,    "ufTexts",    "Interface",              { 40, 140, 160, 20 },  {},                           cardCaption },
    { K::caption,    "ufTexts",    "Configuration",          { 200, 140, 160, 20 }, {},                           cardCaption },
    { K::caption,    "usbTexts",   "Configuration",          { 148, 132, 160, 20 }, {},                           cardCaption },
    { K::caption,    "danteTexts", "Select synchronization (clock source) 'Exp.Card' on",    { 80, 220, 400, 20 }, {}, helpLine },
    { K::caption,    "danteTexts", "Setup/mixer page when operating in a Dante(TM) network.", { 80, 236, 400, 20 }, {}, helpLine },
    { K::caption,    "danteTexts", "Use Audinate Dante Controller application (PC/Mac)",     { 80, 260, 400, 20 }, {}, helpLine },
    { K::caption,    "danteTexts", "for signal routing and network configuration.",          { 80, 276, 400, 20 }, {}, helpLine },
    { K::caption,    "danteTexts", "See QSG for further information.",                       { 80, 300, 400, 20 }, {}, helpLine },
    { K::caption,    "adatTexts",  "BNC Word Clock I/O",     { 40, 140, 160, 20 },  {},                           cardCaption },
    { K::caption,    "adatTexts",  "Sync Source",            { 200, 140, 160, 20 }, {},                           cardCaption },
    { K::caption,    "adatTexts",  "Make sure clock synchronization is set to 'Exp.Card' on Setup/mixer page", { 80, 220, 480, 20 }, {}, helpLine },
    { K::caption,    "adatTexts",  "when synchronizing to external Word Clock or ADAT source.",                { 80, 236, 480, 20 }, {}, helpLine },
    { K::caption,    "madiTexts",  "MADI Mode",              { 30, 140, 120, 20 },  {},                           cardCaption },
    { K::caption,    "madiTexts",  "MADI Inputs",            { 180, 140, 120, 20 }, {},                           cardCaption },
    { K::caption,    "madiTexts",  "MADI Outputs",           { 300, 140, 120, 20 }, {},                           cardCaption },
    { K::caption,    "madiTexts",  "MADI Source",            { 420, 140, 120, 20 }, {},                           cardCaption },
    { K::caption,    "madiTexts",  "Choose the appropriate synchronization on Setup/mixer page.", { 80, 220, helpWidth, 20 }, {}, helpLine },
    { K::caption,    "madiTexts",  "When both MADI sources are active, the fibre-optic connection will be used.", { 80, 240, helpWidth, 20 }, {}, helpLine },
    { K::caption,    "madiTexts",  "The coaxial input will be used for redundancy in case that the fibre connection fails.", { 80, 260, helpWidth, 20 }, {}, helpLine },
    { K::caption,    "madiTexts",  "Output streams always provide on both, fibre and coaxial connectors.", { 80, 280, helpWidth, 20 }, {}, helpLine },
    { K::caption,    "madiTexts",  "MADI output will carry the 32 console channels and the remaining MADI input channels.", { 80, 300, helpWidth, 20 }, {}, helpLine },
    { K::caption,    "recorderTexts", "Configuration:",      { 50, 136, 160, 20 },  {},                           cardCaption },
    { K::caption,    "recorderTexts", "Playback",            { 80, 160, 160, 20 },  {},                           cardHeading },
    { K::caption,    "recorderTexts", "Channel Routing",     { 80, 240, 160, 20 },  {},                           cardHeading },
    { K::caption,    "recorderTexts", "SD-Cards",            { 240, 160, 170, 20 }, {},                           cardHeading },
    { K::caption,    "recorderTexts", "USB-Interface",       { 240, 240, 170, 20 }, {},                           cardHeading },
    { K::caption,    "recorderTexts", "Select SD-Card",      { 420, 160, 170, 20 }, {},                           cardHeading },
    { K::caption,    "recorderTexts", "SD-Recording",        { 420, 240, 170, 20 }, {},                           cardHeading },
    { K::place,      "card1Lamp",  nullptr,                  { 241, 187, 13, 13 } },
    { K::caption,    "card1State", nullptr,                  { 260, 184, 150, 20 }, {},                           wideHelpLine },
    { K::place,      "card2Lamp",  nullptr,                  { 241, 207, 13, 13 } },
    { K::caption,    "card2State", nullptr,                  { 260, 204, 150, 20 }, {},                           wideHelpLine },
    { K::caption,    "wsgTexts",   "Use Synchronization 'Exp.Card' (external clock source) on Setup/global page, when ", { 40, 136, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "connecting to a SoundGridTM network. Use internal synchronization, when using native", { 40, 150, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "plug-in processing or recording on your Mac/PC directly.", { 40, 164, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "To obtain the software, the drivers, and any licenses needed, download Waves Central", { 40, 182, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "(Mac/PC) from the Downloads section of the card maker's web site.", { 40, 196, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "Run the installer and follow the onscreen instructions when finished.", { 40, 210, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "Launch Waves Central. Install Products. Install from Online. Check 'All Waves products'. ", { 40, 224, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "Make sure that your WSG driver is checked, and click on the Install button.", { 40, 238, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "Note: WSG cards are running WAVES SoundGrid Technology firmware,", { 40, 260, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "which is intellectual property of WAVES, exclusively. If the card firmware needs", { 40, 274, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "to be updated, this will be done through WAVES online resources.", { 40, 288, wideHelpWidth, 20 }, {}, wideHelpLine },
    { K::caption,    "wsgTexts",   "There are no WSG resources available from Quorvast/Selvane.", { 40, 308, wideHelpWidth, 20 }, {}, cardCaption },
};
// clang-format on
} // namespace

namespace SetupTables
{
// Each span views a namespace-scope array, so it stays valid for the whole run.
std::span<const ControlRow> mixerRows() { return mixerTable; }
std::span<const ControlRow> guiRows() { return guiTable; }
std::span<const ControlRow> midiRows() { return midiTable; }
// The vector is built on the first call only, and C++ makes that first build safe when calls
// overlap; being static, it outlives every returned span.
std::span<const ControlRow> preampRows()
{
    static const auto rows = preampTable();
    return rows;
}
std::span<const ControlRow> cardRows() { return cardTable; }
// Lets other code name each window with the same text as its "Always on Top" tick box.
std::span<const char* const> onTopWindowLabels() { return onTopLabels; }
} // namespace SetupTables
