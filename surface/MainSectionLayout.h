// Where the main section's controls sit, in its full (188 pixels) and compact (51 pixels) forms,
// what the picture buttons show and open, and the texts its status area reads: all as data.
#pragma once

#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/pages/ControlRow.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <string>

namespace MainSectionLayout
{
constexpr int fullWidth = 188;
constexpr int compactWidth = 51;
constexpr int height = 712;

/** A tool button's look: its picture and lit picture (ImageNames::litName of the first) and
    where it sits in the compact form (empty: hidden there). A switch only shows its window's
    open flag; its click is the section's action of the row's id. */
constexpr RowLook toolLook (const char* picture, const char* lit, juce::Rectangle<int> compact)
{
    return { .picture = picture, .picture2 = lit, .ownerClicks = true, .compact = compact };
}

// Bound to the shown strip, from the section's right edge (w - ...), in both forms.
constexpr int eqRight = 46, eqTop = 273;           // the shown strip's controls (ShownStripControls)
constexpr int stripRight = 48, stripTop = 340;     // the channel strip, 47 x 374

/** The shown strip's controls, a page of their own: the equaliser and dynamics pictures with
    the switches that lie over them and take their clicks, the gain-reduction meter and the pan
    fader. */
constexpr int shownStripWidth = 46, shownStripHeight = 67;
constexpr int grRight = 8; // the gain-reduction meter from the right edge
// clang-format off
inline const ControlRow shownStripRows[] = {
    // kind                    id            text     bounds
    { ControlKind::component, "eqCurve",    nullptr, { 0, 0, 43, 22 } },
    { ControlKind::component, "dynGraph",   nullptr, { 0, 24, 39, 22 } },
    { ControlKind::component, "gr",         nullptr, { shownStripWidth - grRight, 24, 4, 22 } },
    { ControlKind::component, "eqOverlay",  nullptr, { 0, 0, 43, 22 } },
    { ControlKind::component, "dynOverlay", nullptr, { 0, 24, 43, 22 } },
    { ControlKind::component, "pan",        nullptr, { 0, 48, 43, 19 } },
};
// clang-format on

constexpr juce::uint32 muteRed = 0xffff4243;
/** A text switch on the dark panel: blue when lit. */
constexpr RowLook darkSwitch { .offColour = Palette::panel };

/** The first `toolCount` rows are the picture buttons that open a tool window (a switch lit
    while the window is open) or a pop-up; the channel-preset buttons Save, Load, Copy and Paste
    follow (full form only). The text is the caption painted under the button (the show
    control's is its list's); the show control and the recorder change their pictures with
    their mode. */
constexpr int toolCount = 10;
/** The tool and channel-preset rows, each with its caption painted under it. */
constexpr int captionedCount = 14;
// clang-format off
inline const ControlRow rows[] = {
    // kind                        id             text        full                 open flag                            look
    { ControlKind::pictureSwitch, "setup",       "Setup",    { 10, 6, 36, 36 },   "/-guiprefs/windows/setup/actpage",  toolLook (ImageNames::mainSetup, "main_setup_on", { 10, 6, 36, 36 }) },
    { ControlKind::pictureSwitch, "routing",     "Routing",  { 55, 6, 36, 36 },   "/-guiprefs/windows/rout/actpage",   toolLook (ImageNames::mainRouting, "main_routing_on", {}) },
    { ControlKind::pictureSwitch, "meter",       "Meter",    { 100, 6, 36, 36 },  "/-guiprefs/windows/meter/actpage",  toolLook (ImageNames::mainMeter, "main_meter_on", { 10, 162, 36, 36 }) },
    { ControlKind::pictureButton, "resize",      "Resize",   { 145, 6, 36, 36 },  {},                                  toolLook (ImageNames::mainResize, "main_resize_on", {}) },
    { ControlKind::pictureSwitch, "library",     "Library",  { 10, 58, 36, 36 },  "/-guiprefs/windows/libs/actpage",   toolLook (ImageNames::mainLibrary, "main_library_on", {}) },
    { ControlKind::pictureButton, "assign",      "Assign",   { 55, 58, 36, 36 },  {},                                  toolLook (ImageNames::mainAssign, "main_assign_on", {}) },
    { ControlKind::pictureSwitch, "monitor",     "Monitor",  { 100, 58, 36, 36 }, "/-guiprefs/windows/mon/actpage",    toolLook (ImageNames::mainMonitor, "main_monitor_on", {}) },
    { ControlKind::pictureButton, "utility",     "Utility",  { 145, 58, 36, 36 }, {},                                  toolLook (ImageNames::mainUtility, "main_utility_on", { 10, 58, 36, 36 }) },
    { ControlKind::pictureSwitch, "showControl", nullptr,    { 10, 110, 36, 36 }, "/-guiprefs/windows/scene/actpage",  toolLook (ImageNames::mainShow, "main_show_on", { 10, 110, 36, 36 }) },
    { ControlKind::pictureSwitch, "recorder",    "Recorder", { 10, 214, 36, 36 }, "/-guiprefs/windows/rec/actpage",    toolLook (ImageNames::mainUsb, "main_usb_on", { 10, 214, 36, 36 }) },
    { ControlKind::pictureButton, "save",        "Save",     { 10, 162, 36, 36 }, {},                                  { .picture = ImageNames::mainSave, .picture2 = "main_save_on" } },
    { ControlKind::pictureButton, "load",        "Load",     { 55, 162, 36, 36 }, {},                                  { .picture = ImageNames::mainLoad, .picture2 = "main_load_on" } },
    { ControlKind::pictureButton, "copy",        "Copy",     { 100, 162, 36, 36 }, {},                                 { .picture = ImageNames::mainCopy, .picture2 = "main_copy_on" } },
    { ControlKind::pictureButton, "paste",       "Paste",    { 145, 162, 36, 36 }, {},                                 { .picture = ImageNames::mainPaste, .picture2 = "main_paste_on" } },

    // Full form only. The show display (the show's selected entry) and its steps (stepIds):
    // previous, next, undo, go.
    { ControlKind::readout,       "showDisplay", nullptr,    { 55, 110, 126, 19 }, {} },
    { ControlKind::pictureButton, "previous",    nullptr,    { 55, 132, 20, 20 },  {},                                  { .picture = ImageNames::stepPrevious, .picture2 = "step_previous_on" } },
    { ControlKind::pictureButton, "next",        nullptr,    { 80, 132, 20, 20 },  {},                                  { .picture = ImageNames::stepNext, .picture2 = "step_next_on" } },
    { ControlKind::pictureButton, "undo",        nullptr,    { 105, 132, 35, 20 }, {},                                  { .picture = ImageNames::stepUndo, .picture2 = "step_undo_on" } },
    { ControlKind::pictureButton, "go",          nullptr,    { 145, 132, 35, 20 }, {},                                  { .picture = ImageNames::stepGo, .picture2 = "step_go_on" } },
    // The recorder's title, position and transport (transportIds), shown while connected; the
    // transport's pictures follow the recorder's state.
    { ControlKind::readout,       "recorderTitle", nullptr,  { 55, 214, 126, 19 }, {} },
    { ControlKind::fader,         "recorderPosition", nullptr, { 55, 232, 126, 6 }, {},                                 { .number = 1, .colour = Palette::accent } },
    { ControlKind::pictureButton, "stop",        nullptr,    { 59, 240, 20, 20 },  {} },
    { ControlKind::pictureButton, "play",        nullptr,    { 84, 240, 20, 20 },  {} },
    { ControlKind::pictureButton, "rewind",      nullptr,    { 109, 240, 20, 20 }, {} },
    { ControlKind::pictureButton, "forward",     nullptr,    { 134, 240, 20, 20 }, {} },
    { ControlKind::pictureButton, "record",      nullptr,    { 159, 240, 20, 20 }, {} },
    // The mute groups and Auto Mix switch their console switches.
    { ControlKind::textSwitch,    "mute1",       "1",        { 5, 690, 20, 20 },   "/config/mute/1",                    { .colour = muteRed } },
    { ControlKind::textSwitch,    "mute2",       "2",        { 27, 690, 20, 20 },  "/config/mute/2",                    { .colour = muteRed } },
    { ControlKind::textSwitch,    "mute3",       "3",        { 49, 690, 20, 20 },  "/config/mute/3",                    { .colour = muteRed } },
    { ControlKind::textSwitch,    "mute4",       "4",        { 71, 690, 20, 20 },  "/config/mute/4",                    { .colour = muteRed } },
    { ControlKind::textSwitch,    "mute5",       "5",        { 93, 690, 20, 20 },  "/config/mute/5",                    { .colour = muteRed } },
    { ControlKind::textSwitch,    "mute6",       "6",        { 115, 690, 20, 20 }, "/config/mute/6",                    { .colour = muteRed } },
    { ControlKind::textSwitch,    "automixX",    "X",        { 12, 321, 20, 20 },  "/config/amixenable/X",              darkSwitch },
    { ControlKind::textSwitch,    "automixY",    "Y",        { 110, 321, 20, 20 }, "/config/amixenable/Y",              darkSwitch },
    // The talk keys (shown while talkback is enabled), lit while talking; a press and its release
    // are the section's.
    { ControlKind::pressKey,      "talkA",       "A",        { 82, 374, 22, 24 },  "/-stat/talk/A",                     { .ownerClicks = true } },
    { ControlKind::pressKey,      "talkB",       "B",        { 107, 374, 22, 24 }, "/-stat/talk/B",                     { .ownerClicks = true } },
    // Lit while anything is soloed.
    { ControlKind::textButton,    "clearSolo",   "Clear Solo", { 12, 374, 68, 24 }, {},                                 { .colour = Palette::warning, .offText = Palette::caption } },
    // The sends-on-fader selectors (selectIds), lit for the shown strip.
    { ControlKind::textButton,    "bus1",        "Bus 1",    { 12, 434, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus2",        "Bus 2",    { 82, 434, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus3",        "Bus 3",    { 12, 464, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus4",        "Bus 4",    { 82, 464, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus5",        "Bus 5",    { 12, 494, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus6",        "Bus 6",    { 82, 494, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus7",        "Bus 7",    { 12, 524, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus8",        "Bus 8",    { 82, 524, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus9",        "Bus 9",    { 12, 554, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus10",       "Bus 10",   { 82, 554, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus11",       "Bus 11",   { 12, 584, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus12",       "Bus 12",   { 82, 584, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus13",       "Bus 13",   { 12, 614, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus14",       "Bus 14",   { 82, 614, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus15",       "Bus 15",   { 12, 644, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "bus16",       "Bus 16",   { 82, 644, 47, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "mainLR",      "Main LR",  { 12, 404, 68, 26 },  {},                                  darkSwitch },
    { ControlKind::textButton,    "mono",        "M/C",      { 82, 404, 47, 26 },  {},                                  darkSwitch },
    // The shown strip's controls, as far from the right edge in both forms. (The channel strip
    // below them is placed by hand: it reaches two pixels past the section's bottom.)
    { ControlKind::component,     "stripControls", nullptr,  { fullWidth - eqRight, eqTop, shownStripWidth, shownStripHeight }, {},
      { .compact = { compactWidth - eqRight, eqTop, shownStripWidth, shownStripHeight } } },

    // Painted under the controls (the section says which are painted): the shown strip's box,
    // lit and framed while it is the selected strip, in both forms; in the full form the status
    // panel with its lamps' places, the clock's source and rate (framed red while it is not
    // locked), the ports' devices and the card; the Auto Mix panel, outlined blue while a group
    // is on; the section's captions and the rules beside "Select".
    { ControlKind::panel,         "shownBox",    nullptr,    { fullWidth - 47, 272, 45, 72 }, {},                       { .colour = 0xff212121, .compact = { compactWidth - 47, 272, 45, 72 } } },
    { ControlKind::panel,         "shownBoxLit", nullptr,    { fullWidth - 47, 272, 45, 72 }, {},                       { .colour = Palette::tab, .compact = { compactWidth - 47, 272, 45, 72 } } },
    { ControlKind::frame,         "shownFrame",  nullptr,    { fullWidth - 48, 271, 47, 73 }, {},                       { .colour = Palette::accent, .compact = { compactWidth - 48, 271, 47, 73 } } },
    { ControlKind::panel,         nullptr,       nullptr,    { 7, 274, 128, 38 },  {},                                  { .colour = 0xff000000 } },
    { ControlKind::frame,         nullptr,       nullptr,    { 6, 273, 130, 40 },  {},                                  { .colour = Palette::outline } },
    { ControlKind::panel,         nullptr,       nullptr,    { 7, 293, 128, 1 },   {},                                  { .colour = Palette::outline } },
    { ControlKind::panel,         nullptr,       nullptr,    { 72, 274, 1, 40 },   {},                                  { .colour = Palette::outline } },
    { ControlKind::panel,         nullptr,       nullptr,    { 7, 317, 128, 28 },  {},                                  { .colour = 0xff212121 } },
    { ControlKind::frame,         "automixOn",   nullptr,    { 6, 316, 130, 30 },  {},                                  { .colour = Palette::accent } },
    { ControlKind::frame,         "automixOff",  nullptr,    { 6, 316, 130, 30 },  {},                                  { .colour = Palette::outline } },
    { ControlKind::caption,       nullptr,       "Auto Mix", { 20, 322, 100, 18 }, {},                                  { .bold = true, .justification = juce::Justification::centred } },
    { ControlKind::caption,       nullptr,       "Mute Groups", { 5, 672, 132, 18 }, {},                                { .bold = true, .justification = juce::Justification::centred } },
    { ControlKind::caption,       nullptr,       "Select",   { 12, 347, 70, 20 },  {},                                  { .bold = true, .justification = juce::Justification::centred } },
    { ControlKind::panel,         nullptr,       nullptr,    { 4, 356, 20, 2 },    {},                                  { .colour = Palette::outline } },
    { ControlKind::panel,         nullptr,       nullptr,    { fullWidth - 119, 356, 70, 2 }, {},                       { .colour = Palette::outline } },
    { ControlKind::caption,       "talkback",    "Talkback", { 82, 359, 45, 16 },  {},                                  { .fontSize = 12.0f, .justification = juce::Justification::centred } },
    { ControlKind::place,         "portALamp",   nullptr,    { 10, 280, 7, 7 } },
    { ControlKind::place,         "portBLamp",   nullptr,    { 10, 300, 7, 7 } },
    { ControlKind::place,         "clockLamp",   nullptr,    { 76, 280, 7, 7 } },
    { ControlKind::place,         "clockLampUnlocked", nullptr, { 76, 277, 8, 13 } },
    { ControlKind::frame,         "clockUnlocked", nullptr,  { 73, 274, 63, 19 },  {},                                  { .number = 3, .colour = 0xffff0000 } },
    { ControlKind::caption,       "clockSource", nullptr,    { 86, 276, 12, 16 },  {} },
    { ControlKind::caption,       "clockRate",   nullptr,    { 104, 276, 34, 16 }, {} },
    { ControlKind::caption,       "portA",       nullptr,    { 20, 276, 48, 16 },  {} },
    { ControlKind::caption,       "portB",       nullptr,    { 20, 296, 48, 16 },  {} },
    { ControlKind::caption,       "card",        nullptr,    { 86, 296, 50, 16 },  {} },
    { ControlKind::place,         "cardLamp",    nullptr,    { 76, 300, 7, 7 } },
};
// clang-format on

/** The caption box under a picture button: 40 wide (44 for the two wide captions), centred. */
inline juce::Rectangle<int> captionBox (juce::Rectangle<int> button, bool wide)
{
    const int w = wide ? 44 : 40;
    return { button.getCentreX() - w / 2, button.getBottom() - 2, w, 16 };
}

/** The show-control button's pictures by list: the editor's show, then the console's cues,
    scenes and snippets. */
inline constexpr std::array<const char*, 4> showPictures { ImageNames::mainShow, ImageNames::mainCues, ImageNames::mainScenes, ImageNames::mainSnippets };
/** The show caption by list 0 cues, 1 scenes, 2 snippets. */
inline constexpr std::array<const char*, 3> showCaptions { "Cues", "Scenes", "Snippet" };

/** The show-control steps by the show's step number: previous, next, undo, go. */
constexpr int stepCount = 4;
inline constexpr std::array<const char*, stepCount> stepIds { "previous", "next", "undo", "go" };

/** The recorder's transport: stop, play/pause, rewind or previous, forward or next, record. */
constexpr int transportCount = 5;
inline constexpr std::array<const char*, transportCount> transportIds { "stop", "play", "rewind", "forward", "record" };

/** The rows shown only while the console is connected: the recorder's button and display. */
inline constexpr std::array<const char*, 8> recorderIds { "recorder", "recorderTitle", "recorderPosition", "stop", "play", "rewind", "forward", "record" };
inline constexpr std::array<const char*, 2> talkKeyIds { "talkA", "talkB" };
constexpr int muteGroupCount = 6;
inline constexpr std::array<const char*, muteGroupCount> muteGroupIds { "mute1", "mute2", "mute3", "mute4", "mute5", "mute6" };
inline constexpr std::array<const char*, 2> automixIds { "automixX", "automixY" };

/** The sends-on-fader selectors: 0..15 the mix buses, 16 "Main LR", 17 "M/C". */
constexpr int selectCount = 18;
constexpr int selectMainLR = 16;
constexpr int selectMono = 17;
inline constexpr std::array<const char*, selectCount> selectIds { "bus1",  "bus2",  "bus3",  "bus4",  "bus5",  "bus6",
                                                                 "bus7",  "bus8",  "bus9",  "bus10", "bus11", "bus12",
                                                                 "bus13", "bus14", "bus15", "bus16", "mainLR", "mono" };
/** The strip a selector shows: 48 + j for a bus, 70 for "Main LR", 71 for "M/C". */
constexpr int stripOfSelector (int j) noexcept { return j < 16 ? 48 + j : (j == selectMono ? 71 : 70); }

/** The name of an AES50 device from its device string (`/-stat/aes50/A` or B). */
juce::String aes50DeviceName (const std::string& deviceString);
/** The expansion card's short name by `/-stat/xcardtype` ("-" out of range). */
const char* cardName (int cardType);
/** The clock source letter by `/-prefs/clocksource` ("" out of range). */
const char* clockSourceLetter (int source);
/** A cue number (major x 100 + minor x 10 + sub) as the show display writes it: "1.2.3",
    "1.2" or "1". */
juce::String cueNumberText (int numb);
/** The recorder title of a USB file path: the name after the last "/" without a final
    four-character extension. */
juce::String tapeTitle (const juce::String& path);
} // namespace MainSectionLayout
