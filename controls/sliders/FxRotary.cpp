// The effect-editor knob (see FxRotary.h).
#include "controls/sliders/FxRotary.h"

#include "controls/binding/ParamIndexRange.h"

FxRotary::FxRotary (const juce::Image& image, int frames, int framesPerStep, int firstFrame)
    : frameCount (frames), range (framesPerStep), offset (firstFrame), filmstrip (image)
{
    addAndMakeVisible (rotary);
    // A fully transparent thumb, so the slider draws nothing over the filmstrip.
    rotary.setColour (juce::Slider::thumbColourId, juce::Colour (0x00000000));
    // The frame is chosen again each time the invisible rotary shows a value, so binding refreshes
    // also redraw the picture.
    rotary.onShown = [this] { showFrame(); };
}

void FxRotary::attachParam (Cparam* p)
{
    // Frames lie side by side, and integer division gives each frame's width. An invalid image or
    // a zero frame count leaves 0, and paint then draws nothing.
    frameWidth = filmstrip.isValid() && frameCount > 0 ? filmstrip.getWidth() / frameCount : 0;
    frameHeight = filmstrip.isValid() ? filmstrip.getHeight() : 0;
    rotary.attachParam (p);
    rotary.setBounds (0, 0, frameWidth, frameHeight);
    update();
}

int FxRotary::frameFor (int v) const
{
    const auto* p = rotary.getParam();
    // With an offset, the divisor is the frame count; without one, it is the parameter's top
    // index, so the whole range maps onto the strip.
    const long long d = offset != 0 ? frameCount : (p != nullptr ? ParamIndexRange::topIndex (*p) : 0);
    if (d < 1 || frameCount < 1)
        return 0;
    // Without an offset: 64 frames, top index 127 and v = 127 give 64, which is clamped to 63.
    // With offset 10, range 2 and 20 frames: v = 3 gives 10 + 2*20*3/20 = 16. The 64-bit product
    // cannot overflow.
    const long long frame = offset + (long long) range * frameCount * v / d;
    return (int) std::clamp<long long> (frame, 0, frameCount - 1);
}

void FxRotary::update()
{
    rotary.update();
    showFrame();
}

void FxRotary::showFrame()
{
    const auto* p = rotary.getParam();
    frameIndex = frameFor (p != nullptr ? ParamIndexRange::indexOf (*p) : 0);
    repaint();
}

void FxRotary::setVerticalDrag()
{
    rotary.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    rotary.setMouseDragSensitivity (40);
}

void FxRotary::hideKnob()
{
    rotary.setVisible (false);
    // Disabled as well as hidden, so it takes no mouse input.
    rotary.setEnabled (false);
}

void FxRotary::paint (juce::Graphics& g)
{
    if (! filmstrip.isValid() || frameWidth <= 0)
        return;
    // The source x picks frame frameIndex out of the strip.
    g.drawImage (filmstrip, 0, 0, frameWidth, frameHeight, frameIndex * frameWidth, 0, frameWidth, frameHeight);
}
