// The linear fader of every page (see xFader.h).
#include "controls/sliders/xFader.h"

#include "controls/look/Palette.h"

// Only mode 2 passes true as ParamSlider's second flag, the same flag xRotary always passes.
xFader::xFader (int m) : ParamSlider ("xFader", m == 2), mode (m)
{
    setSliderStyle (mode == 1 ? juce::Slider::LinearHorizontal : juce::Slider::LinearVertical);
    setRange (0.0, 4096.0, 1.0);
    // Mode 2's thumb has zero alpha, so the drag area draws no thumb.
    setColour (juce::Slider::thumbColourId, juce::Colour (mode == 2 ? 0x00000000u : 0xff212121u));
    setColour (juce::Slider::trackColourId, juce::Colour (0xff212121));
    setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (Palette::outline));
    setColour (juce::Slider::backgroundColourId, juce::Colour (0xff000000));
    setSliderSnapsToMousePosition (false);
    setVelocityBasedMode (false);
    // Holding Ctrl or Alt swaps to velocity dragging (sensitivity 0.2, threshold 1), since plain
    // velocity mode is off.
    setVelocityModeParameters (0.2, 1, 0.0, true, (juce::ModifierKeys::Flags) (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier));
    setBubble (Bubble::frontmost);
    setShownOnAttach (true);
}
