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
std::span<const ControlRow> cardRows();

/** The sixteen always-on-top flags' captions, by flag. */
std::span<const char* const> onTopWindowLabels();
} // namespace SetupTables
