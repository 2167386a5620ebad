// The connection page's console pictures, one per model but "Pelmo": a desk seen from above
// (screen, knob rows, a bank of faders), a rack unit or a stage core box, each in the
// proportions of its model. One table row per model.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
// Picks the drawing a table row gets: drawConsole switches on it to call desk, rack or core, and
// it handles all three values.
enum class Shape
{
    desk,
    rack,
    core
};

// One model's proportions: consolePictures makes one picture per row, and drawConsole passes the
// whole row to the drawer its shape selects.
struct ConsoleDrawing
{
    const char* model; // lower case, as in the picture's name
    Shape shape;
    float bodyWidth;   // share of the frame's width the body takes
    // Only desk draws faders, so the rack and core rows leave this at 0 and nothing reads it.
    int faders;
    // Desk and rack read the knob counts; core draws sockets instead and never reads them.
    int knobRows;
    int knobsPerRow;
    // For a desk the share is taken of the body inside its 4% side margins; rack and core take it
    // of the face inside the ears and padding.
    float screenWidth; // share of the body's width
};

// Eight rows, each becoming one picture named by the prefix plus its model, in the order listed
// here.
constexpr ConsoleDrawing drawings[] = {
    { "korvo", Shape::desk, 0.98f, 17, 3, 16, 0.30f },
    { "zenta", Shape::desk, 0.86f, 13, 2, 12, 0.32f },
    { "zentar", Shape::rack, 0.96f, 0, 2, 8, 0.30f },
    { "korvoc", Shape::desk, 0.78f, 17, 1, 10, 0.34f },
    { "korvop", Shape::desk, 0.62f, 9, 2, 6, 0.42f },
    { "korvorack", Shape::rack, 0.96f, 0, 2, 10, 0.26f },
    { "korvocore", Shape::core, 0.90f, 0, 0, 0, 0.16f },
    { "zentac", Shape::desk, 0.72f, 13, 1, 8, 0.36f },
};

// Ends of the vertical gradient that every screen is filled with, top to bottom.
const Colour screenTop (0xff2e6aa8), screenBottom (0xff10273f);

void screen (Graphics& g, Rectangle<float> area)
{
    g.setGradientFill (ColourGradient::vertical (screenTop, area.getY(), screenBottom, area.getBottom()));
    g.fillRoundedRectangle (area, 2.0f);
    g.setColour (DeskStyle::accent.withAlpha (0.9f));
    for (int i = 0; i < 6; ++i) // a few meter bars on the screen
    {
        // Heights follow (i*5)%6, which gives 0, 5, 4, 3, 2, 1 for i = 0..5, so bars are 0.3, 0.8,
        // 0.7, 0.6, 0.5 and 0.4 of the screen's height, drawn at 0.8 of that, 3 px above the
        // bottom, half a slot wide in slots 1 to 6 of 8.
        const float w = area.getWidth() / 8.0f, h = area.getHeight() * (0.3f + 0.1f * (float) ((i * 5) % 6));
        g.fillRect (area.getX() + w * (1.0f + (float) i), area.getBottom() - 3.0f - h * 0.8f, w * 0.5f, h * 0.8f);
    }
    g.setColour (Colours::black.withAlpha (0.8f));
    g.drawRoundedRectangle (area, 2.0f, 1.0f);
}

void knobRow (Graphics& g, Rectangle<float> row, int count)
{
    // Knobs are centred in equal slots; the radius is the smaller of 32% of a slot and 42% of the
    // row's height, so crowded rows shrink by width and short rows by height.
    const float step = row.getWidth() / (float) count, radius = jmin (step * 0.32f, row.getHeight() * 0.42f);
    for (int i = 0; i < count; ++i)
    {
        const auto c = Point<float> (row.getX() + step * ((float) i + 0.5f), row.getCentreY());
        g.setColour (Colour (0xff2b2b2b));
        g.fillEllipse (c.x - radius, c.y - radius, radius * 2.0f, radius * 2.0f);
        g.setColour (DeskStyle::marking.withAlpha (0.8f));
        // The pointer runs 0.6 radius right and 0.6 up, a 45 degree mark toward the upper right.
        g.drawLine (c.x, c.y, c.x + radius * 0.6f, c.y - radius * 0.6f, 1.2f);
    }
}

void faderBank (Graphics& g, Rectangle<float> bank, int count)
{
    const float step = bank.getWidth() / (float) count;
    for (int i = 0; i < count; ++i)
    {
        const float cx = bank.getX() + step * ((float) i + 0.5f);
        g.setColour (Colours::black.withAlpha (0.75f));
        g.fillRoundedRectangle (cx - 1.5f, bank.getY(), 3.0f, bank.getHeight(), 1.5f);
        // Caps are staggered by (i*7)%10: i = 0, 1, 2, 3 give 0, 0.7, 0.4, 0.1, so every cap falls
        // between 25% and 70% of the bank's height.
        const float capY = bank.getY() + bank.getHeight() * (0.25f + 0.5f * (float) ((i * 7) % 10) / 10.0f);
        // The last fader of the bank gets the red cap.
        const bool master = i == count - 1;
        g.setColour (master ? Colour (0xffd84a4a) : Colour (0xffc8c8c8));
        g.fillRoundedRectangle (cx - step * 0.3f, capY - 4.0f, step * 0.6f, 8.0f, 1.5f);
    }
}

void desk (Graphics& g, Rectangle<float> body, const ConsoleDrawing& d)
{
    DeskStyle::softShadow (g, body, 8.0f, 4.0f);
    DeskStyle::litBody (g, body, 8.0f, Colour (0xff4a4a4a), Colour (0xff202020));
    auto inner = body.reduced (body.getWidth() * 0.04f, body.getHeight() * 0.07f);
    // The top 34% holds the screen and knob rows; removing it leaves inner's width as it was, so
    // the screen's share below is still of the full inner width.
    auto top = inner.removeFromTop (inner.getHeight() * 0.34f);
    screen (g, top.removeFromLeft (inner.getWidth() * d.screenWidth).reduced (2.0f));
    top.removeFromLeft (6.0f);
    // Dividing what is left by the rows still to draw gives equal rows: with 3 rows the first
    // takes 1/3, the next half of the rest, the last all of it.
    for (int r = 0; r < d.knobRows; ++r)
        knobRow (g, top.removeFromTop (top.getHeight() / (float) (d.knobRows - r)), d.knobsPerRow);
    // A 6 px gap under the knobs; the faders take everything that remains.
    inner.removeFromTop (6.0f);
    faderBank (g, inner, d.faders);
}

void rackEars (Graphics& g, Rectangle<float> body)
{
    for (auto ear : { body.withWidth (14.0f), body.withLeft (body.getRight() - 14.0f) })
    {
        g.setColour (Colour (0xff3a3a3a));
        g.fillRoundedRectangle (ear, 3.0f);
        g.setColour (Colours::black.withAlpha (0.8f));
        for (float y : { 0.25f, 0.75f })
            g.fillEllipse (ear.getCentreX() - 3.0f, ear.getY() + ear.getHeight() * y - 3.0f, 6.0f, 6.0f);
    }
}

/** A unit of `heightShare` of the body's height with rack ears and a screen at the left;
    returns the face's area right of the screen. */
Rectangle<float> rackUnit (Graphics& g, Rectangle<float> body, float heightShare, Colour top, float screenShare)
{
    body = body.withSizeKeepingCentre (body.getWidth(), body.getHeight() * heightShare);
    DeskStyle::softShadow (g, body, 4.0f, 4.0f);
    rackEars (g, body);
    // The face sits 16 px in from each side, so the 14 px ears drawn before it show with a 2 px
    // gap.
    const auto face = body.reduced (16.0f, 0.0f);
    DeskStyle::litBody (g, face, 4.0f, top, Colour (0xff1c1c1c));
    auto inner = face.reduced (9.0f, 11.0f);
    screen (g, inner.removeFromLeft (inner.getWidth() * screenShare));
    inner.removeFromLeft (9.0f);
    return inner;
}

void rack (Graphics& g, Rectangle<float> body, const ConsoleDrawing& d)
{
    // Rack units take 55% of the body's height and core boxes 42%, centred vertically.
    auto inner = rackUnit (g, body, 0.55f, Colour (0xff484848), d.screenWidth);
    // The same equal split as on a desk, over the area right of the screen.
    for (int r = 0; r < d.knobRows; ++r)
        knobRow (g, inner.removeFromTop (inner.getHeight() / (float) (d.knobRows - r)), d.knobsPerRow);
}

void core (Graphics& g, Rectangle<float> body, const ConsoleDrawing& d)
{
    const auto inner = rackUnit (g, body, 0.42f, Colour (0xff404040), d.screenWidth);
    // Sixteen equal columns; each socket is step - 3 across and hangs from the top of the area,
    // its lamp 5 px above the bottom, and i % 3 == 0 lights lamps 0, 3, ..., 15 (six of them) in
    // the accent colour.
    const float step = inner.getWidth() / 16.0f; // a row of socket pairs with their lamps
    for (int i = 0; i < 16; ++i)
    {
        const float x = inner.getX() + step * (float) i;
        g.setColour (Colours::black.withAlpha (0.85f));
        g.fillEllipse (x + 1.0f, inner.getY(), step - 3.0f, step - 3.0f);
        g.setColour (i % 3 == 0 ? DeskStyle::accent : Colour (0xff3c6a3c));
        g.fillEllipse (x + step * 0.35f, inner.getBottom() - 5.0f, 4.0f, 4.0f);
    }
}

void drawConsole (Graphics& g, Rectangle<float> frame, const ConsoleDrawing& d)
{
    // The body is centred in the frame at bodyWidth of the frame's width less 12 and at its height
    // less 12: a 300 x 180 frame with korvop's 0.62 gives a 174 x 168 body.
    auto body = frame.reduced (6.0f).withSizeKeepingCentre (frame.getWidth() * d.bodyWidth - 12.0f, frame.getHeight() - 12.0f);
    switch (d.shape)
    {
        case Shape::desk: desk (g, body, d); break;
        case Shape::rack: rack (g, body, d); break;
        case Shape::core: core (g, body, d); break;
    }
}
} // namespace

std::vector<Picture> consolePictures()
{
    std::vector<Picture> pictures;
    // Each lambda holds a reference to its table row, which stays valid because the table has
    // static storage; the frame index argument goes unused.
    for (const auto& d : drawings)
        pictures.push_back ({ std::string (ImageNames::consolePicturePrefix) + d.model, 300, 180, 1, FrameLayout::across,
                              [&d] (Graphics& g, Rectangle<float> f, int) { drawConsole (g, f, d); } });
    return pictures;
}
