// The scrolling container with modifier-only wheel and drag scrolling.
// JUCE's listener list links a local iterator into the list while it calls the listeners and
// unlinks it before it goes; GCC 12 at -O3 takes that for a dangling pointer in the momentum
// this file's drag uses. JUCE's lines alone are spared the check.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#include <juce_gui_basics/juce_gui_basics.h>
#pragma GCC diagnostic pop

#include "controls/layout/xViewport.h"

using namespace juce;

namespace
{
bool scrollModifierHeld (const ModifierKeys& mods) { return mods.isCtrlDown() || mods.isAltDown(); }

// A wheel distance in pixels: any turn moves at least one.
int wheelPixels (float distance, int singleStep)
{
    if (distance == 0.0f)
        return 0;
    distance *= 14.0f * (float) singleStep;
    return roundToInt (distance < 0 ? jmin (distance, -1.0f) : jmax (distance, 1.0f));
}
} // namespace

class xViewport::DragToScrollListener : private MouseListener,
                                        private AnimatedPosition<AnimatedPositionBehaviours::ContinuousWithMomentum>::Listener
{
public:
    explicit DragToScrollListener (xViewport& v) : viewport (v)
    {
        viewport.addMouseListener (this, true);
        offsetX.addListener (this);
        offsetY.addListener (this);
    }

    ~DragToScrollListener() override { viewport.removeMouseListener (this); }

private:
    using Position = AnimatedPosition<AnimatedPositionBehaviours::ContinuousWithMomentum>;

    // The scroll bars take their own drags.
    bool isOnScrollBar (const MouseEvent& e) const
    {
        for (auto* c = e.eventComponent; c != nullptr && c != &viewport; c = c->getParentComponent())
            if (dynamic_cast<ScrollBar*> (c) != nullptr)
                return true;
        return false;
    }

    void mouseDown (const MouseEvent& e) override
    {
        if (! isOnScrollBar (e))
            ++buttonsDown;
    }

    void mouseUp (const MouseEvent& e) override
    {
        if (isOnScrollBar (e) || buttonsDown == 0)
            return;
        if (--buttonsDown == 0 && dragging)
        {
            offsetX.endDrag();
            offsetY.endDrag();
            dragging = false;
        }
    }

    void mouseDrag (const MouseEvent& e) override
    {
        if (buttonsDown != 1 || ! scrollModifierHeld (e.mods) || isOnScrollBar (e))
            return;

        const auto offset = (e.position - e.mouseDownPosition).roundToInt();
        if (! dragging && offset.toFloat().getDistanceFromOrigin() > dragThreshold)
        {
            startPosition = viewport.getViewPosition();
            offsetX.setPosition (0.0);
            offsetY.setPosition (0.0);
            offsetX.beginDrag();
            offsetY.beginDrag();
            dragging = true;
        }
        if (dragging)
        {
            offsetX.drag (offset.x);
            offsetY.drag (offset.y);
        }
    }

    void positionChanged (Position&, double) override
    {
        viewport.setViewPosition (startPosition - Point<int> ((int) offsetX.getPosition(), (int) offsetY.getPosition()));
    }

    xViewport& viewport;
    Position offsetX, offsetY;
    Point<int> startPosition;
    int buttonsDown = 0;
    bool dragging = false;
};

xViewport::xViewport (const String& name) : Viewport (name)
{
    // The framework's own drag scrolling would act without a modifier; ours replaces it.
    setScrollOnDragMode (ScrollOnDragMode::never);
    setWantsKeyboardFocus (false);
}

xViewport::~xViewport() { dragListener.reset(); }

void xViewport::setScrollBarsShown (bool showVertical, bool showHorizontal, bool allowVerticalWithoutBar,
                                    bool allowHorizontalWithoutBar)
{
    verticalWithoutBar = allowVerticalWithoutBar;
    horizontalWithoutBar = allowHorizontalWithoutBar;
    Viewport::setScrollBarsShown (showVertical, showHorizontal, allowVerticalWithoutBar, allowHorizontalWithoutBar);
}

void xViewport::setSingleStepSizes (int stepX, int stepY)
{
    singleStepX = stepX;
    singleStepY = stepY;
    Viewport::setSingleStepSizes (stepX, stepY);
}

void xViewport::setScrollOnDragEnabled (bool shouldScrollOnDrag)
{
    if (shouldScrollOnDrag == isScrollOnDragEnabled())
        return;
    if (shouldScrollOnDrag)
        dragListener = std::make_unique<DragToScrollListener> (*this);
    else
        dragListener.reset();
}

void xViewport::mouseWheelMove (const MouseEvent& e, const MouseWheelDetails& wheel)
{
    if (! scrollModifierHeld (e.mods))
        return Component::mouseWheelMove (e, wheel);
    // With the modifier the wheel belongs to the viewport, whether or not the view moves.
    scrollWithWheel (e, wheel);
}

bool xViewport::scrollWithWheel (const MouseEvent& e, const MouseWheelDetails& wheel)
{
    const bool canVertical = verticalWithoutBar || getVerticalScrollBar().isVisible();
    const bool canHorizontal = horizontalWithoutBar || getHorizontalScrollBar().isVisible();
    if (! canVertical && ! canHorizontal)
        return false;

    const int dx = wheelPixels (wheel.deltaX, singleStepX);
    const int dy = wheelPixels (wheel.deltaY, singleStepY);
    auto position = getViewPosition();

    if (dx != 0 && dy != 0 && canHorizontal && canVertical)
        position -= Point<int> (dx, dy);
    else if (canHorizontal && (dx != 0 || e.mods.isShiftDown() || ! canVertical))
        position.x -= dx != 0 ? dx : dy;
    else if (canVertical && dy != 0)
        position.y -= dy;

    if (position == getViewPosition())
        return false;
    setViewPosition (position);
    return true;
}
