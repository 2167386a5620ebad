// The look the channel pages share: their grey background with one or two dark panels, text
// boxes outlined in the panel colour on no background, and choice boxes outlined in grey on
// no background with light text and arrow.
#pragma once

#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"

namespace ChannelPageLook
{
inline constexpr juce::uint32 background = 0xff3e3e3e;
inline constexpr juce::uint32 panel = 0xff111111;
inline constexpr juce::uint32 frame = 0xff4b4b4b;
inline constexpr juce::uint32 lit = 0xff63a9ff;
inline constexpr juce::uint32 off = 0xff808080;
inline constexpr juce::uint32 keySolo = 0xfffed641;
/** A page's height under the tab bar. */
inline constexpr int pageHeight = 306;

/** Every text box and choice box among the page's children takes the channel pages' look. */
inline void styleBoxes (juce::Component& page)
{
    for (auto* child : page.getChildren())
    {
        if (auto* box = dynamic_cast<xTextbox*> (child))
        {
            box->setColour (juce::TextEditor::outlineColourId, juce::Colour (panel));
            box->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
            box->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (frame));
        }
        else if (auto* combo = dynamic_cast<xCombobox*> (child))
        {
            combo->setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
            combo->setColour (juce::ComboBox::outlineColourId, juce::Colour (frame));
            combo->setColour (juce::ComboBox::textColourId, juce::Colour (0xffe0e0e0));
            combo->setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffe0e0e0));
        }
    }
}
} // namespace ChannelPageLook
