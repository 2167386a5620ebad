// The static transfer curve (output over input level) of a strip's gate or compressor/
// expander, one point per pixel column. The gate and dynamics pages show it large, the
// mixer strips, sections and the overview page as a thumbnail.
#pragma once

#include "controls/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class Croot;

class Cdyngraph : public juce::Component
{
public:
    /** The point table's size: a graph is never wider than this. */
    static constexpr int maxPoints = 120;

    /** kind 0 gate, 1 dynamics; pointCount the falling diagonal shown before the first curve. */
    Cdyngraph (const Croot& console, int kind, int pointCount);
    ~Cdyngraph() override;

    /** Computes the points from the strip's `gate` (mode, thr, range) and repaints. */
    void setGateCurve (int channel);
    /** Computes the points from the strip's `dyn` (mode, thr, ratio, knee) and repaints. */
    void setCompCurve (int channel);

    void setCurveColour (juce::Colour colour) { curveColour = colour; }
    juce::Colour getCurveColour() const noexcept { return curveColour; }
    void setLineThickness (float thickness) { lineThickness = thickness; }
    float getLineThickness() const noexcept { return lineThickness; }
    /** The thumbnail look from the processor's on switch: a bold lit line while it is on,
        a thin grey one while it is off. */
    void setThumbnailLook (bool processorOn);

    int getKind() const noexcept { return kind; }
    float pointAt (int column) const;

    void paint (juce::Graphics&) override;

private:
    /** Columns the current width asks for, within the table; 0 while there is no height. */
    int columnCount() const;

    const Croot& console;
    int kind;
    std::array<float, maxPoints> points {};
    juce::Colour background { 0xff000000 };
    juce::Colour curveColour { Palette::accent };
    float lineThickness = 1.8f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cdyngraph)
};
