// The scrolling container: the framework viewport's layout and scroll bars with input rules for
// a desk full of faders: the keyboard never scrolls it, and the mouse wheel and drag-to-scroll
// act only while Ctrl or Alt is held, so a plain wheel turn or drag reaches the control under
// the mouse. Dragging with the modifier scrolls once the pointer has moved more than 8 pixels,
// with one button down, and keeps its momentum after the release. No global mouse listener.
//
// Call setScrollBarsShown, setSingleStepSizes and setScrollOnDragEnabled through xViewport
// (they hide the framework's versions).
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class xViewport : public juce::Viewport
{
public:
    explicit xViewport (const juce::String& name = {});
    ~xViewport() override;

    void setScrollBarsShown (bool showVertical, bool showHorizontal, bool allowVerticalWithoutBar = false,
                             bool allowHorizontalWithoutBar = false);
    void setSingleStepSizes (int stepX, int stepY);
    void setScrollOnDragEnabled (bool shouldScrollOnDrag);
    bool isScrollOnDragEnabled() const noexcept { return dragListener != nullptr; }

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }

    /** Pixels a drag must exceed before it scrolls. */
    static constexpr float dragThreshold = 8.0f;

    class DragToScrollListener;

private:
    bool scrollWithWheel (const juce::MouseEvent&, const juce::MouseWheelDetails&);

    int singleStepX = 16;
    int singleStepY = 16;
    bool verticalWithoutBar = false;
    bool horizontalWithoutBar = false;
    std::unique_ptr<DragToScrollListener> dragListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (xViewport)
};
