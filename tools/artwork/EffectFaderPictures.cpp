// The effect-editor fader pictures, drawn at the size they are shown: tracks with their slot
// and scale marks, the three background panels of the wide faders, and the thumbs. A thumb's
// index line sits at its middle, and each slot runs exactly between the middles of the thumb at
// the top and at the bottom of its travel.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
// A slot from y top to y bottom (the thumb's middle at either end of its travel) with eleven
// scale marks beside it, on a transparent ground.
void slot (Graphics& g, Rectangle<float> frame, float top, float bottom, bool marks)
{
    const float cx = std::round (frame.getCentreX());
    if (marks)
    {
        for (int i = 0; i <= 10; ++i)
        {
            const float y = std::round (top + (bottom - top) * (float) i / 10.0f);
            const float reach = i % 5 == 0 ? 6.0f : 4.0f;
            g.setColour (i % 5 == 0 ? DeskStyle::marking.withAlpha (0.7f) : Colour (0xff8a8a8a).withAlpha (0.6f));
            g.fillRect (frame.getX() + 1.0f, y, reach, 1.0f);
            g.fillRect (frame.getRight() - 1.0f - reach, y, reach, 1.0f);
        }
    }
    const Rectangle<float> groove (cx - 2.0f, top - 3.0f, 4.0f, bottom - top + 6.0f);
    g.setColour (Colours::black);
    g.fillRoundedRectangle (groove, 2.0f);
    g.setColour (Colour (0xff3b3b3b));
    g.fillRect (groove.getRight(), groove.getY() + 2.0f, 1.0f, groove.getHeight() - 4.0f);
}

Picture track (const char* name, int w, int h, float top, float bottom)
{
    return { name, w, h, 1, FrameLayout::across,
             [top, bottom] (Graphics& g, Rectangle<float> frame, int) { slot (g, frame, top, bottom, true); } };
}

// The wide faders sit on a panel of their own; the three panels differ in their accent.
Picture panel (const char* name, Colour accent)
{
    return { name, 49, 114, 1, FrameLayout::across, [accent] (Graphics& g, Rectangle<float> frame, int) {
                g.setColour (DeskStyle::panel);
                g.fillRoundedRectangle (frame, 3.0f);
                g.setColour (accent.withAlpha (0.8f));
                g.fillRect (frame.getX() + 3.0f, frame.getY() + 2.0f, frame.getWidth() - 6.0f, 2.0f);
                g.setColour (Colour (0xff4b4b4b));
                g.drawRoundedRectangle (frame.reduced (0.5f), 3.0f, 1.0f);
                slot (g, frame, 9.0f, 105.0f, true);
            } };
}

// A thumb: a cap lit from above with a light index line across its middle.
Picture thumb (const char* name, int w, int h, Colour index)
{
    return { name, w, h, 1, FrameLayout::across, [index] (Graphics& g, Rectangle<float> frame, int) {
                const auto body = frame.reduced (1.5f, 1.5f);
                DeskStyle::softShadow (g, body, 3.0f, 1.0f);
                DeskStyle::litBody (g, body, 3.0f, Colour (0xff5c5c5c), Colour (0xff1e1e1e));
                if (body.getHeight() > 20.0f)
                {
                    const float mid = std::round (frame.getCentreY());
                    DeskStyle::grooves (g, body.reduced (3.0f, 3.0f).withBottom (mid - 3.0f), 2);
                    DeskStyle::grooves (g, body.reduced (3.0f, 3.0f).withTop (mid + 3.0f), 2);
                }
                g.setColour (index);
                g.fillRect (body.getX() + 2.0f, std::round (frame.getCentreY()) - 1.0f, body.getWidth() - 4.0f, 2.0f);
            } };
}
} // namespace

std::vector<Picture> effectFaderPictures()
{
    using namespace ImageNames;
    return {
        track (fxFader3Track, 19, 126, 13.0f, 115.0f),
        thumb (fxFader3Thumb, 18, 26, DeskStyle::marking),
        panel (fxFader5Back, DeskStyle::accent),
        panel (fxFader6Back, Colour (0xfffdbb30)),
        panel (fxFader7Back, Colour (0xff00ec27)),
        thumb (fxFader5Thumb, 47, 18, DeskStyle::accent),
        track (fxFader8Track, 41, 185, 20.0f, 162.0f),
        thumb (fxFader8Thumb, 23, 32, DeskStyle::marking),
        track (fxFader9Track, 41, 157, 20.0f, 136.0f),
        track (fxFader11Track, 20, 145, 18.0f, 127.0f),
        thumb (fxFader11Thumb, 20, 36, DeskStyle::marking),
    };
}
