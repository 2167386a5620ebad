// The pictures compiled into the program (resources/images/*.png, made by tools/artwork),
// found by name:
//
//   auto cap = getBuiltinImage (ImageNames::faderCap);
//
// An unknown name gives a null image. Frames of a filmstrip are cut with getImageFrame. A
// picture has its size and format at once (read from its header) and is decoded once per run,
// the first time its pixels are needed (drawn, read or copied): the pictures of a page that is
// never shown cost nothing but their name.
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

/** True once the picture's pixels were decoded (tests: what a page that was not shown made). */
bool isBuiltinImageDecoded (const juce::Image& image);

/** Frame `index` of `frames` equal frames; a null image when the strip cannot hold them. */
juce::Image getImageFrame (const juce::Image& strip, int frames, int index, FrameLayout layout);

/** Draws the rack picture of effect type `type` (its tile of the effect rack, 240 x 67) with
    its top left at `at`; nothing for a type the rack has no tile of. */
void drawEffectRackTile (juce::Graphics& g, int type, juce::Point<int> at);
