// The title-bar buttons and their symbols in a unit square.
#include "controls/look/DocumentWindowButton.h"

using namespace juce;

myLookAndFeel_DocumentWindowButton::myLookAndFeel_DocumentWindowButton (const String& name, Colour c,
                                                                        const Path& normal, const Path& toggled)
    : Button (name), colour (c), normalShape (normal), toggledShape (toggled)
{
}

void myLookAndFeel_DocumentWindowButton::paintButton (Graphics& g, bool over, bool down)
{
    // Mid grey is the fallback when the button sits in no ResizableWindow; otherwise the disc
    // takes the window's background colour so it blends into the title bar.
    auto background = Colour (0xff808080);
    if (auto* window = findParentComponentOfClass<ResizableWindow>())
        background = window->getBackgroundColour();

    const float cx = (float) getWidth() * 0.5f;
    const float cy = (float) getHeight() * 0.5f;
    // The radius is a fraction of half the shorter side, and it shrinks while the button is
    // pressed. For example, a 20x16 button gives r = 8 * 0.65 = 5.2, or 4.8 when down.
    const float r = (float) jmin (getWidth(), getHeight()) * 0.5f * (down ? 0.6f : 0.65f);

    g.setColour (background);
    g.fillEllipse (cx - r, cy - r, r * 2.0f, r * 2.0f);

    // The symbol uses the button's own colour, shifted to contrast with the disc, brightened under
    // the mouse and faded when the button is disabled.
    auto symbol = background.contrasting (colour, 0.6f);
    if (over)
        symbol = symbol.brighter (0.4f);
    if (! isEnabled())
        symbol = symbol.withAlpha (0.6f);
    g.setColour (symbol);
    // The ring's stroke is a fifth of the radius, so it keeps its proportion at any size.
    g.drawEllipse (cx - r, cy - r, r * 2.0f, r * 2.0f, r * 0.2f);

    // The shape is copied so the transform below never alters the stored path; only the maximise
    // button's two shapes differ.
    auto shape = getToggleState() ? toggledShape : normalShape;
    const float side = r * 1.1f;
    // Symbols are built in a unit square and scaled here into a square of side 1.1 r centred on
    // the disc, keeping their proportions.
    shape.applyTransform (shape.getTransformToScaleToFit (cx - side * 0.5f, cy - side * 0.5f, side, side, true));
    g.fillPath (shape);
}

myLookAndFeel_DocumentWindowButton* myLookAndFeel_DocumentWindowButton::create (int buttonType)
{
    Path shape;
    if (buttonType == DocumentWindow::closeButton)
    {
        shape.addLineSegment ({ 0.0f, 0.0f, 1.0f, 1.0f }, 0.35f);
        shape.addLineSegment ({ 1.0f, 0.0f, 0.0f, 1.0f }, 0.35f);
        return new myLookAndFeel_DocumentWindowButton ("close", Colour (0xffdd1100), shape, shape);
    }
    if (buttonType == DocumentWindow::minimiseButton)
    {
        shape.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, 0.25f);
        return new myLookAndFeel_DocumentWindowButton ("minimise", Colour (0xffaa8811), shape, shape);
    }
    if (buttonType == DocumentWindow::maximiseButton)
    {
        shape.addLineSegment ({ 0.0f, 0.5f, 0.4f, 0.5f }, 0.12f);
        shape.addLineSegment ({ 0.4f, 0.0f, 0.4f, 1.0f }, 0.1f);
        shape.addRectangle (0.4f, 0.2f, 0.6f, 0.6f);
        Path toggled;
        toggled.addLineSegment ({ 0.5f, 0.6f, 0.5f, 1.0f }, 0.1f);
        toggled.addLineSegment ({ 0.0f, 0.6f, 1.0f, 0.6f }, 0.12f);
        toggled.addRectangle (0.25f, 0.0f, 0.5f, 0.6f);
        return new myLookAndFeel_DocumentWindowButton ("maximise", Colour (0xff119911), shape, toggled);
    }
    // Any type other than close, minimise and maximise yields no button.
    return nullptr;
}
