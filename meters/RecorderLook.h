// What the two recorder pages share of their look: their size, the grey deck, its outline and
// text, and the dark time boxes and combo boxes.
#pragma once

#include "controls/look/Palette.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"

namespace RecorderLook
{
/** The size both pages are made at, which their tables lie in (the module then fits them under
    its tabs). */
inline constexpr int pageWidth = 880, pageHeight = 510;
inline constexpr juce::uint32 background = Palette::tab;
inline constexpr juce::uint32 outline = Palette::windowFrame;
inline constexpr juce::uint32 text = Palette::caption;
inline constexpr juce::uint32 accent = Palette::accent;

inline void styleTimeBox (xTextbox& box)
{
    box.setDisplayOnly();
    box.setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::panel));
    box.setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::panel));
    box.setColour (juce::TextEditor::textColourId, juce::Colour (text));
}

inline void styleCombo (juce::ComboBox& box)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff515050));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::buttonText));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::buttonText));
}
} // namespace RecorderLook
