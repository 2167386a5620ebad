// Paints a component into an image and reads single pixels of it.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

struct SnapshotProbe
{
    explicit SnapshotProbe (juce::Component& c)
        : image (c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f))
    {
    }

    uint32_t at (int x, int y) const { return image.getPixelAt (x, y).getARGB(); }

    juce::Image image;
};
