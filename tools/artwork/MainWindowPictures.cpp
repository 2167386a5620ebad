// The main window's picture buttons, drawn at twice the size they are shown: the bank header
// button (edit the active bank's strips) and the main-section toggle (compact or full).
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
// Four fader slots with caps at different heights: the strips of a bank.
void bankSymbol (Graphics& g, Rectangle<float> area, Colour slot, Colour cap)
{
    const float step = area.getWidth() / 4.0f;
    const float heights[] = { 0.35f, 0.7f, 0.5f, 0.2f };
    for (int i = 0; i < 4; ++i)
    {
        const float cx = area.getX() + step * ((float) i + 0.5f);
        g.setColour (slot);
        g.fillRoundedRectangle (cx - 1.5f, area.getY(), 3.0f, area.getHeight(), 1.5f);
        const float cy = area.getY() + area.getHeight() * heights[i];
        g.setColour (cap);
        g.fillRoundedRectangle (cx - step * 0.32f, cy - 3.5f, step * 0.64f, 7.0f, 2.0f);
    }
}

void headerButton (Graphics& g, Rectangle<float> frame, bool pressed)
{
    const auto body = frame.reduced (3.0f);
    DeskStyle::litBody (g, body, 8.0f, Colour (pressed ? 0xff2a4a6e : 0xff3c3c3c),
                        Colour (pressed ? 0xff16283c : 0xff1a1a1a));
    const auto lit = pressed ? DeskStyle::accent : DeskStyle::marking;
    bankSymbol (g, body.reduced (12.0f, 14.0f), Colours::black.withAlpha (0.7f), lit);
    if (pressed)
    {
        g.setColour (DeskStyle::accent.withAlpha (0.8f));
        g.drawRoundedRectangle (body.reduced (1.5f), 7.0f, 2.0f);
    }
}

// A narrow tab with a chevron: pointing right folds the main section to its compact form,
// pointing left (lit) unfolds it again.
void mainToggle (Graphics& g, Rectangle<float> frame, bool compact)
{
    const auto body = frame.reduced (2.0f);
    DeskStyle::litBody (g, body, 5.0f, Colour (compact ? 0xff2a4a6e : 0xff3c3c3c),
                        Colour (compact ? 0xff16283c : 0xff1a1a1a));
    const auto c = body.getCentre();
    const float w = 6.0f, h = 9.0f, direction = compact ? -1.0f : 1.0f;
    Path chevron;
    chevron.startNewSubPath (c.x - w * direction, c.y - h);
    chevron.lineTo (c.x + w * direction, c.y);
    chevron.lineTo (c.x - w * direction, c.y + h);
    g.setColour (compact ? DeskStyle::accent : DeskStyle::marking);
    g.strokePath (chevron, PathStrokeType (3.0f, PathStrokeType::curved, PathStrokeType::rounded));
}
} // namespace

std::vector<Picture> mainWindowPictures()
{
    return {
        { ImageNames::headerButton, 72, 72, 1, FrameLayout::across,
          [] (Graphics& g, Rectangle<float> f, int) { headerButton (g, f, false); } },
        { ImageNames::headerButtonDown, 72, 72, 1, FrameLayout::across,
          [] (Graphics& g, Rectangle<float> f, int) { headerButton (g, f, true); } },
        { ImageNames::mainToggle, 28, 52, 1, FrameLayout::across,
          [] (Graphics& g, Rectangle<float> f, int) { mainToggle (g, f, false); } },
        { ImageNames::mainToggleDown, 28, 52, 1, FrameLayout::across,
          [] (Graphics& g, Rectangle<float> f, int) { mainToggle (g, f, true); } },
    };
}
