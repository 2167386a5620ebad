// The knob inside an effect-editor FxRotary (see xRotary.h).
#include "controls/sliders/xRotary.h"

// Passes true as ParamSlider's second flag, as xFader does only in mode 2.
xRotary::xRotary() : ParamSlider ("xRotary", true)
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setColour (juce::Slider::thumbColourId, juce::Colour (0xff9f2f2f));
    setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xfffdbb30));
    setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x66000000));
    setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffffff00));
    setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff000000));
    setBubble (Bubble::beside);
    setVisible (true);
}

void xRotary::attachParam (Cparam* p)
{
    // Binding turns the thumb fully transparent and drops the text box, so the knob itself draws
    // nothing over the filmstrip.
    setColour (juce::Slider::thumbColourId, juce::Colour (0x00000000));
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    ParamSlider::attachParam (p);
}
