// Where the channel strip's controls sit (47 x 374), as data.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ChannelStripLayout
{
constexpr int width = 47;
constexpr int height = 374;

struct Box
{
    int x, y, w, h;
    juce::Rectangle<int> rect() const noexcept { return { x, y, w, h }; }
};

inline constexpr Box plate { 1, 2, 45, 30 };
inline constexpr Box solo { 2, 34, 43, 24 };
inline constexpr Box levelBox { 2, 86, 43, 19 };
inline constexpr Box automix { 16, 106, 15, 15 };
inline constexpr Box fader { 4, 119, 40, 200 };
inline constexpr Box onButton { 2, height - 44, 43, 24 };
inline constexpr Box sendOn { 11, 322, 24, 24 };
inline constexpr Box sendsOnFaderFrame { 1, 85, 45, 264 };
inline constexpr Box label { 0, height - 20, width, 18 };
inline constexpr float levelBoxFontHeight = 14.0f;

/** DCA button i (0..7): two rows of four. */
constexpr Box dcaButton (int i) noexcept { return { 1 + 11 * (i % 4), 60 + 12 * (i / 4), 11, 11 }; }
/** Mute-group button i (0..5). */
constexpr Box muteGroupButton (int i) noexcept { return { 3 + 7 * i, 322, 6, 7 }; }
/** The stereo-link symbol: odd strips link to the left, even strips to the right. */
constexpr Box linkSymbol (bool oddStrip) noexcept { return { oddStrip ? 1 : 32, 107, 14, 13 }; }
} // namespace ChannelStripLayout
