// The interface's one typeface. Its texts are set in "Arial"; on this platform the
// metric-compatible Liberation Sans stands in, so widths and line breaks match.
#pragma once

#include <juce_graphics/juce_graphics.h>

inline constexpr const char* uiTypefaceName = "Liberation Sans";

inline juce::Font uiFont (float height, int styleFlags = juce::Font::plain)
{
    return juce::Font (uiTypefaceName, height, styleFlags);
}
