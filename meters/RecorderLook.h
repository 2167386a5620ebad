// What the two recorder pages share of their look: the grey deck, its outline and text, and
// the dark time boxes and combo boxes.
#pragma once

#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"

namespace RecorderLook
{
inline constexpr juce::uint32 background = 0xff3e3e3e;
inline constexpr juce::uint32 outline = 0xffbdbbba;
inline constexpr juce::uint32 text = 0xffededed;
inline constexpr juce::uint32 accent = 0xff63a9ff;

inline void styleTimeBox (xTextbox& box)
{
    box.setDisplayOnly();
    box.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff111111));
    box.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff111111));
    box.setColour (juce::TextEditor::textColourId, juce::Colour (text));
}

inline void styleCombo (juce::ComboBox& box)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff515050));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff4b4b4b));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffe0e0e0));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffe0e0e0));
}
} // namespace RecorderLook
