// The pictures compiled into the program (resources/images/*.png, made by tools/artwork),
// found by name and decoded once per run through juce::ImageCache:
//
//   auto cap = getBuiltinImage (ImageNames::faderCap);
//
// An unknown name gives a null image. Frames of a filmstrip are cut with getImageFrame.
#pragma once

#include "controls/images/FrameLayout.h"

#include <juce_graphics/juce_graphics.h>

struct BuiltinImageData
{
    const char* name;
    const unsigned char* data;
    unsigned long size;
};

/** Every compiled-in picture, ended by an entry with a null name (generated at build time). */
const BuiltinImageData* builtinImageTable();

/** The compiled-in bytes of a picture, or null. */
const BuiltinImageData* findBuiltinImage (const char* name);

juce::Image getBuiltinImage (const char* name);

/** Frame `index` of `frames` equal frames; a null image when the strip cannot hold them. */
juce::Image getImageFrame (const juce::Image& strip, int frames, int index, FrameLayout layout);

/** Draws the rack picture of effect type `type` (its tile of the effect rack, 240 x 67) with
    its top left at `at`; nothing for a type the rack has no tile of. */
void drawEffectRackTile (juce::Graphics& g, int type, juce::Point<int> at);
