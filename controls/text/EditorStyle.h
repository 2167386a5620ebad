// The look of a page's one-line text editors (an address, a console's or an entry's name): the
// interface font at 16 points, left-aligned, on a panel in the control outline.
#pragma once

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/text/xTextbox.h"

inline void styleEditor (xTextbox& editor)
{
    editor.setMultiLine (false);
    editor.setFont (uiFont (16.0f));
    editor.setJustification (juce::Justification::centredLeft);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::panel));
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::outline));
}
