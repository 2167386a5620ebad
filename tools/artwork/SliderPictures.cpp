// The slider pictures, drawn at twice the size they are shown: the channel fader cap, the
// small fader knob and the horizontal slider's thumb.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
// A fader cap seen from above: a dished grey body with grip grooves in each half and a bright
// line across its middle where the value is read.
void faderCap (Graphics& g, Rectangle<float> frame, int)
{
    const auto body = frame.reduced (3.0f, 2.0f);
    DeskStyle::softShadow (g, body, 5.0f, 2.0f);
    DeskStyle::litBody (g, body, 5.0f, Colour (0xff6a6a6a), Colour (0xff262626));

    const auto inner = body.reduced (5.0f, 4.0f);
    const float mid = std::round (frame.getCentreY());
    DeskStyle::grooves (g, inner.withBottom (mid - 4.0f), 4);
    DeskStyle::grooves (g, inner.withTop (mid + 4.0f), 4);

    g.setColour (Colours::black.withAlpha (0.6f));
    g.fillRect (body.getX() + 1.0f, mid - 2.0f, body.getWidth() - 2.0f, 4.0f);
    g.setColour (DeskStyle::marking);
    g.fillRect (body.getX() + 1.0f, mid - 1.0f, body.getWidth() - 2.0f, 2.0f);
}

// A small cap with a light index line across it: the knob of a small vertical fader (line
// across) and the thumb of a horizontal slider (line down its middle).
void smallCap (Graphics& g, Rectangle<float> frame, bool lineDown)
{
    const auto body = frame.reduced (2.0f, 2.0f);
    DeskStyle::softShadow (g, body, 4.0f, 1.5f);
    DeskStyle::litBody (g, body, 4.0f, Colour (0xff5c5c5c), Colour (0xff202020));
    g.setColour (DeskStyle::marking);
    if (lineDown)
        g.fillRect (std::round (frame.getCentreX()) - 1.0f, body.getY() + 4.0f, 2.0f, body.getHeight() - 8.0f);
    else
        g.fillRect (body.getX() + 3.0f, std::round (frame.getCentreY()) - 1.0f, body.getWidth() - 6.0f, 2.0f);
}
} // namespace

std::vector<Picture> sliderPictures()
{
    return {
        { ImageNames::faderCap, 46, 80, 1, FrameLayout::across, faderCap },
        { ImageNames::faderKnob, 56, 30, 1, FrameLayout::across,
          [] (Graphics& g, Rectangle<float> f, int) { smallCap (g, f, false); } },
        { ImageNames::sliderThumb, 30, 48, 1, FrameLayout::across,
          [] (Graphics& g, Rectangle<float> f, int) { smallCap (g, f, true); } },
    };
}
