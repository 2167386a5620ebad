// Where the connection page's controls sit, as a table of rows the page places (placeParts),
// and how its device table's columns are sized: read top to bottom.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include "controls/look/Palette.h"
#include "controls/pages/ControlRow.h"

namespace connectPageLayout
{
// clang-format off
inline const ControlRow rows[] = {
    // kind                    id                  text     bounds
    { ControlKind::component, "manualAddress",    nullptr, { 15, 15, 160, 25 } },
    { ControlKind::component, "manualButton",     nullptr, { 204, 15, 100, 25 } },
    { ControlKind::component, "rescanButton",     nullptr, { 204, 50, 100, 25 } },
    { ControlKind::component, "deviceTable",      nullptr, { 15, 86, 290, 178 } },
    { ControlKind::component, "renameButton",     nullptr, { 15, 272, 100, 25 } },
    { ControlKind::component, "nameEditor",       nullptr, { 144, 272, 160, 25 } },
    { ControlKind::component, "connectButton",    nullptr, { 486, 10, 100, 25 } },
    { ControlKind::component, "autoConnect",      nullptr, { 485, 38, 106, 25 } },
    { ControlKind::component, "autoSync",         nullptr, { 485, 60, 100, 25 } },
    { ControlKind::component, "statusLabel",      nullptr, { 386, 112, 200, 30 } },
    { ControlKind::component, "syncDirection",    nullptr, { 320, 140, 120, 30 } },
    { ControlKind::component, "mixerToPc",        nullptr, { 336, 168, 120, 18 } },
    { ControlKind::component, "pcToMixer",        nullptr, { 336, 186, 120, 18 } },
    { ControlKind::component, "syncButton",       nullptr, { 486, 173, 100, 25 } },
    { ControlKind::component, "thisComputer",     nullptr, { 320, 210, 200, 30 } },
    { ControlKind::component, "addressesCaption", nullptr, { 330, 230, 100, 30 } },
    // The computer's own addresses, one a line, as many as it has (at most five).
    { ControlKind::component, "address",          nullptr, { 480, 230, 100, 30 } },
    { ControlKind::component, "address",          nullptr, { 480, 245, 100, 30 } },
    { ControlKind::component, "address",          nullptr, { 480, 260, 100, 30 } },
    { ControlKind::component, "address",          nullptr, { 480, 275, 100, 30 } },
    { ControlKind::component, "address",          nullptr, { 480, 290, 100, 30 } },
    // Painted by the page: its captions (the chosen console's firmware and the program's version
    // are texts of the page's own), and the box the console's picture stands in.
    { ControlKind::caption,   "selectCaption",    "Select Mixer from list", { 15, 60, 200, 30 } },
    { ControlKind::caption,   "statusCaption",    "Status:", { 336, 114, 90, 30 } },
    { ControlKind::caption,   "firmware",         nullptr, { 144, 304, 200, 25 } },
    { ControlKind::caption,   "version",          nullptr, { 486, 304, 114, 25 } },
    { ControlKind::panel,     "pictureBox",       nullptr, { 320, 10, 160, 105 } },
};
// clang-format on

inline constexpr int addressLabelCount = 5;

struct Column
{
    int id;
    const char* header;
    int width, minimum, maximum;
};

inline constexpr Column columns[] = {
    { 1, "No", 25, 15, 30 },
    { 2, "Model", 50, 30, 70 },
    { 3, "IP", 100, 50, 120 },
    { 4, "Name", 110, 70, 160 },
    { 5, "FW", 50, 80, 180 },
};

inline constexpr int headerHeight = 24;

// What the page paints around its controls.
inline constexpr juce::uint32 pageColour = 0xff2f2f2f;
inline constexpr juce::uint32 panelColour = Palette::panel;
inline constexpr juce::uint32 pictureBoxColour = 0xff808080;
inline constexpr juce::uint32 textColour = Palette::caption;
inline constexpr juce::uint32 accentColour = Palette::accent;
inline constexpr juce::uint32 selectedRowColour = Palette::tab;
inline constexpr juce::uint32 cellLineColour = Palette::buttonOff;
inline constexpr juce::uint32 tableBackground = 0xff2a2a2a;
inline constexpr juce::uint32 outlineColour = Palette::outline;
inline constexpr juce::uint32 refusedTextColour = 0xffff5a5a;
inline constexpr int pictureX = 325, pictureY = 15;

// The size the page is laid out for.
inline constexpr int pageWidth = 600;
inline constexpr int pageHeight = 335;
} // namespace connectPageLayout
