// The look the channel pages share: their grey background with one or two dark panels, text
// boxes outlined in the panel colour on no background, and choice boxes outlined in grey on
// no background with light text and arrow.
#pragma once

#include "controls/look/Palette.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"

namespace ChannelPageLook
{
inline constexpr juce::uint32 background = Palette::tab;
inline constexpr juce::uint32 panel = Palette::panel;
inline constexpr juce::uint32 frame = Palette::outline;
inline constexpr juce::uint32 lit = Palette::accent;
inline constexpr juce::uint32 off = 0xff808080;
inline constexpr juce::uint32 keySolo = Palette::warning;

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
            combo->setColour (juce::ComboBox::textColourId, juce::Colour (Palette::buttonText));
            combo->setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::buttonText));
        }
    }
}
/** A pan as a bar filled from its value, on no background. It goes where the mouse points:
    a press sets the pan there and a drag carries it along (by velocity alone, 86 pixels of
    bar hardly move under a hand's small steps); with Ctrl held it drags by velocity, as every
    fader does. A double click or an Alt-click returns it to the middle of the pan it is bound
    to: the console hears the middle alone, so a plain click's pan goes out once the
    double-click time has passed. Every pan bar of the channel pages is made here, so they all
    answer the mouse alike. */
inline void makePanBar (xFader& bar, juce::uint32 outline = background)
{
    bar.setSliderStyle (juce::Slider::LinearBar);
    bar.setColour (juce::Slider::backgroundColourId, juce::Colours::transparentBlack);
    bar.setColour (juce::Slider::trackColourId, juce::Colour (lit));
    bar.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (outline));
    bar.setSliderSnapsToMousePosition (true);
    bar.setDoubleClickReturnsToMiddle (true);
    bar.setClickWaitsForDoubleClick (true);
}
} // namespace ChannelPageLook
