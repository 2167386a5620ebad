// Finds compiled-in pictures by name and decodes each once through the image cache.
#include "controls/images/BuiltinImages.h"

#include "controls/images/ImageNames.h"

#include <cstring>

const BuiltinImageData* findBuiltinImage (const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (auto* entry = builtinImageTable(); entry->name != nullptr; ++entry)
        if (std::strcmp (entry->name, name) == 0)
            return entry;
    return nullptr;
}

juce::Image getBuiltinImage (const char* name)
{
    auto* entry = findBuiltinImage (name);
    if (entry == nullptr)
        return {};
    return juce::ImageCache::getFromMemory (entry->data, (int) entry->size);
}

juce::Image getImageFrame (const juce::Image& strip, int frames, int index, FrameLayout layout)
{
    if (! strip.isValid() || frames < 1 || index < 0 || index >= frames)
        return {};

    if (layout == FrameLayout::across)
    {
        const int w = strip.getWidth() / frames;
        return w > 0 ? strip.getClippedImage ({ w * index, 0, w, strip.getHeight() }) : juce::Image();
    }
    const int h = strip.getHeight() / frames;
    return h > 0 ? strip.getClippedImage ({ 0, h * index, strip.getWidth(), h }) : juce::Image();
}

void drawEffectRackTile (juce::Graphics& g, int type, juce::Point<int> at)
{
    const auto rack = getBuiltinImage (ImageNames::effectRack);
    const int w = ImageNames::effectRackTileWidth, h = ImageNames::effectRackTileHeight;
    if (type < 0 || ! rack.isValid() || rack.getHeight() < h * (type + 1))
        return;
    g.drawImage (rack, at.x, at.y, w, h, 0, h * type, w, h);
}
