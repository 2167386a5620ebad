// A picture that shows one frame, chosen by its parameter (see FramePicture.h).
#include "effects/FramePicture.h"

#include "controls/buttons/FxUserEdit.h"

// frameCount below 1 counts as one frame, so the division below never divides by zero.
FramePicture::FramePicture (const juce::Image& image, int frameCount, FrameLayout frameLayout, bool cyclesOnClick)
    : strip (image), frames (std::max (frameCount, 1)), layout (frameLayout), cycles (cyclesOnClick)
{
    if (strip.isValid())
    {
        // Only the laid-out direction is split: a strip 200 wide with four frames across gives
        // frames 50 wide and the full height.
        frameWidth = layout == FrameLayout::across ? strip.getWidth() / frames : strip.getWidth();
        frameHeight = layout == FrameLayout::down ? strip.getHeight() / frames : strip.getHeight();
    }
    // Only a picture that cycles takes clicks; any other lets them pass to what lies below it.
    setInterceptsMouseClicks (cycles, false);
}

void FramePicture::attachParam (Cparam* p)
{
    binding.bind (p);
    if (p == nullptr)
        showFrame (0);
}

void FramePicture::showFrame (int frame)
{
    // A frame outside 0..frames-1 shows nothing rather than drawing past the strip.
    shownFrame = frame >= 0 && frame < frames ? frame : -1;
    repaint();
}

void FramePicture::paint (juce::Graphics& g)
{
    if (shownFrame < 0 || frameWidth <= 0 || frameHeight <= 0)
        return;
    const bool across = layout == FrameLayout::across;
    g.drawImage (strip, 0, 0, frameWidth, frameHeight, across ? shownFrame * frameWidth : 0,
                 across ? 0 : shownFrame * frameHeight, frameWidth, frameHeight);
}

void FramePicture::mouseUp (const juce::MouseEvent& e)
{
    auto* p = binding.getParam();
    if (! cycles || p == nullptr || ! e.mouseWasClicked() || ! getLocalBounds().contains (e.getPosition()))
        return;
    // Steps one past the value and wraps from the maximum to the minimum; the frame moves only
    // when the binding hears the change come back.
    const int next = p->getValue() >= p->getMaxValue() ? p->getMinValue() : p->getValue() + 1;
    if (binding.write (next))
        noteFxUserEdit (*p);
}
