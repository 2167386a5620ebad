// Turns a handle's mouse movement into steps: every horizontal pixel is a frequency move,
// vertical movement counts in pairs of pixels so that a shaky hand does not nudge the gain.
#include "controls/curves/FilterDrag.h"

#include "controls/curves/CeqCurve.h"

FilterDrag::FilterDrag (CeqCurve& owner, int bandIndex)
    : curve (owner), band (bandIndex)
{
    setSize (CeqCurve::handleSize, CeqCurve::handleSize);
}

FilterDrag::~FilterDrag() = default;

void FilterDrag::mouseDown (const juce::MouseEvent& e)
{
    const auto screen = e.getScreenPosition();
    lastX = screen.x;
    lastY = screen.y;
    curve.selectBand (band);
}

void FilterDrag::mouseDrag (const juce::MouseEvent& e)
{
    const auto screen = e.getScreenPosition();
    const int dx = screen.x - lastX;
    const int dy = screen.y - lastY;
    if (dx != 0)
    {
        curve.dragBand (band, 1, dx);
        lastX = screen.x;
    }
    if (dy > 1 || dy < -1)
    {
        const bool qInstead = e.mods.isCtrlDown() || e.mods.isRightButtonDown();
        curve.dragBand (band, qInstead ? 3 : 2, dy / 2);
        lastY = screen.y;
    }
}

void FilterDrag::mouseUp (const juce::MouseEvent&)
{
    lastX = 0;
    lastY = 0;
}

void FilterDrag::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    curve.wheelBand (band, wheel.deltaY >= 0.0f ? 1 : -1);
}

void FilterDrag::paint (juce::Graphics& g)
{
    g.setColour (curve.getBandColour (band));
    g.drawEllipse (1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f, 2.0f);
}

void FilterDrag::resized()
{
    // The curve places the handle by its centre; its size never changes.
    if (getWidth() != CeqCurve::handleSize || getHeight() != CeqCurve::handleSize)
        setSize (CeqCurve::handleSize, CeqCurve::handleSize);
}
