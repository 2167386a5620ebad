// The setup window's pages as data: each page's controls, captions and panels row by row in the
// order the page is read, and the few texts and sizes the pages' code shares with its tests.
#pragma once

#include "controls/look/Palette.h"
#include "controls/pages/ControlRow.h"

#include <span>

namespace SetupTables
{
/** The window's content (its 600 x 406 inside a one-pixel border), and the area each page gets
    inside the module's tabs. */
inline constexpr int moduleWidth = 598, moduleHeight = 404;
inline constexpr int pageWidth = 594, pageHeight = 364;

inline constexpr juce::uint32 pageColour = Palette::tab;
inline constexpr juce::uint32 panelColour = Palette::panel;
inline constexpr juce::uint32 captionColour = Palette::caption;
inline constexpr juce::uint32 blue = Palette::accent;

std::span<const ControlRow> mixerRows();
std::span<const ControlRow> guiRows();
std::span<const ControlRow> midiRows();
std::span<const ControlRow> preampRows();
/** The preamp page's sixteen blocks (a console without such inputs shows them in brackets). */
inline constexpr const char* preampBlocks[16] = { "Local 1-8", "Local 9-16", "Local 17-24", "Local 25-32",
                                                  "AES50 A1-8", "AES50 A9-16", "AES50 A17-24", "AES50 A25-32",
                                                  "AES50 A33-40", "AES50 A41-48", "AES50 B1-8", "AES50 B9-16",
                                                  "AES50 B17-24", "AES50 B25-32", "AES50 B33-40", "AES50 B41-48" };
/** The ids of the preamp page's rows the page binds: per shown strip 0..7 its gain fader, gain
    box, phantom switch and number (of the head amplifier its block puts there), and the four
    remote options (bits 0..3 of the console's head-amplifier flags). */
inline constexpr const char* preampGainIds[8] = { "gain0", "gain1", "gain2", "gain3", "gain4", "gain5", "gain6", "gain7" };
inline constexpr const char* preampGainTextIds[8] = { "gainText0", "gainText1", "gainText2", "gainText3",
                                                      "gainText4", "gainText5", "gainText6", "gainText7" };
inline constexpr const char* preampPhantomIds[8] = { "phantom0", "phantom1", "phantom2", "phantom3",
                                                     "phantom4", "phantom5", "phantom6", "phantom7" };
inline constexpr const char* preampNumberIds[8] = { "number0", "number1", "number2", "number3",
                                                   "number4", "number5", "number6", "number7" };
inline constexpr const char* preampOptionIds[4] = { "lockStagebox", "gainSplit", "portA", "portB" };
std::span<const ControlRow> cardRows();

/** The sixteen always-on-top flags' captions, by flag. */
std::span<const char* const> onTopWindowLabels();
} // namespace SetupTables
