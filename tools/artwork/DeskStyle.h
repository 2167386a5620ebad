// The shared look of the built-in pictures: a dark, matte mixing desk with a cool blue accent,
// soft vertical light from above and crisp light markings that stay readable at half size.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace DeskStyle
{
inline const juce::Colour accent { 0xff63a9ff };
inline const juce::Colour marking { 0xffededed };
inline const juce::Colour panel { 0xff111111 };
inline const juce::Colour ink { 0xff111111 };

/** A rounded body lit from above: light top edge, darker bottom, thin dark rim. */
void litBody (juce::Graphics&, juce::Rectangle<float> area, float corner, juce::Colour top, juce::Colour bottom);

/** A soft shadow under a body, drawn before it. */
void softShadow (juce::Graphics&, juce::Rectangle<float> area, float corner, float spread);

/** Horizontal grip grooves across a cap, each a dark line with a light line under it. */
void grooves (juce::Graphics&, juce::Rectangle<float> area, int count);

/** A filled path scaled from its own bounds into the area, proportions kept. */
void fillFitted (juce::Graphics&, juce::Path path, juce::Rectangle<float> area, juce::Colour colour);
} // namespace DeskStyle
