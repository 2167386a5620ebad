// How a small curve display fills and strokes its shape: the colours, the fill mode
// (0 stroke only, 1 fill only, 2 both) and the line thickness the curves share.
#pragma once

#include <juce_graphics/juce_graphics.h>

struct CurveStyle
{
    juce::Colour background { 0xff000000 };
    juce::Colour line;
    juce::Colour fill;
    int fillMode = 2;
    float lineThickness = 1.8f;

    /** Fills `area` and strokes `outline` as the fill mode says. */
    void draw (juce::Graphics& g, const juce::Path& area, const juce::Path& outline) const
    {
        if (fillMode == 1 || fillMode == 2)
        {
            g.setColour (fill);
            g.fillPath (area);
        }
        if (fillMode == 0 || fillMode == 2)
        {
            g.setColour (line);
            g.strokePath (outline, juce::PathStrokeType (lineThickness));
        }
    }
};
