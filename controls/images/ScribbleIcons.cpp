// The scribble-strip icons by index.
#include "controls/images/ScribbleIcons.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"

namespace
{
// Returns an empty image for an index outside 1..scribbleIconCount; otherwise it loads the picture
// named by the prefix and the two-digit index.
juce::Image iconFromSet (const char* prefix, int index)
{
    if (index < 1 || index > ImageNames::scribbleIconCount)
        return {};
    // Pads the index to two digits, so index 7 becomes the prefix followed by "07" and index 12
    // the prefix followed by "12".
    const auto name = juce::String (prefix) + juce::String (index).paddedLeft ('0', 2);
    return getBuiltinImage (name.toRawUTF8());
}
} // namespace

juce::Image getScribbleIcon (int index) { return iconFromSet (ImageNames::scribblePrefix, index); }

juce::Image getScribbleIconInverted (int index) { return iconFromSet (ImageNames::scribbleInvertedPrefix, index); }
