// The main window's fixed settings.
#pragma once

#include "controls/look/Palette.h"
#include "surface/MainWindowTitle.h"

#include <juce_graphics/juce_graphics.h>

namespace mainWindowSettings
{
/** The title until the channel section writes it (see MainWindowTitle). */
inline constexpr const char* title = MainWindowTitle::base;
inline constexpr juce::uint32 background = Palette::panel;
inline constexpr juce::uint32 titleTextColour = Palette::accent;
inline constexpr int minimumSize = 400;
inline constexpr int maximumSize = 10000;
/** Below this, the initial place is at least this large (before the content sets the size). */
inline constexpr int initialMinimumWidth = 900;
inline constexpr int initialMinimumHeight = 500;
/** A saved place this short was never stored: the window is centred or made full screen. */
inline constexpr int unsavedStateLength = 10;
} // namespace mainWindowSettings
