// The interface's one typeface. Its texts are set in "Arial"; on this platform the
// metric-compatible Liberation Sans stands in, so widths and line breaks match.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>

inline constexpr const char* uiTypefaceName = "Liberation Sans";

inline juce::Font uiFont (float height, int styleFlags = juce::Font::plain)
{
    return juce::Font (uiTypefaceName, height, styleFlags);
}

/** `font` as it shows `text` whole in `room` pixels: unchanged when the text fits; otherwise
    narrowed, down to `narrowest` of its width, then made smaller half a pixel at a time, down
    to `smallest` pixels high (a text that still does not fit is the caller's to cut). */
inline juce::Font fittedFont (juce::Font font, const juce::String& text, float room, float narrowest, float smallest)
{
    const float width = font.getStringWidthFloat (text);
    if (room <= 0.0f || width <= room)
        return font;
    font.setHorizontalScale (font.getHorizontalScale() * std::max (room / width, narrowest));
    while (font.getStringWidthFloat (text) > room && font.getHeight() > smallest)
        font.setHeight (std::max (smallest, font.getHeight() - 0.5f));
    return font;
}
