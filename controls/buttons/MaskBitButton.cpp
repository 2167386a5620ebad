/*
 * Builds a text button that flips one bit of a mask parameter: the bit is clamped to 0..30 so the
 * shift stays positive, and clicks fire on mouse-down without toggling the button.
 */
#include "controls/buttons/MaskBitButton.h"

MaskBitButton::MaskBitButton (const juce::String& text, int maskBit)
    : juce::TextButton (text), bit (juce::jlimit (0, 30, maskBit))
{
    setClickingTogglesState (false);
    setTriggeredOnMouseDown (true);
}

void MaskBitButton::attachParam (Cparam* p)
{
    binding.bind (p);
    if (p != nullptr)
        setVisible (true);
}

void MaskBitButton::clicked()
{
    auto* mask = binding.getParam();
    if (mask == nullptr)
        return;
    // XOR flips only this bit: a mask of 5 with bit 1 writes 7.
    binding.write (mask->getValue() ^ (1 << bit));
}
