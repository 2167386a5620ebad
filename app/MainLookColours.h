// The colours the main content component gives the look and feel before anything is
// built, in the order they are set (a later entry for the same id wins).
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One entry: a JUCE colour id (the ids are ints declared by each component class) and the colour
// to give it.
struct MainLookColour
{
    int id;
    // Packed as 0xAARRGGBB, the form juce::Colour takes from a uint32; an alpha of 00, as in the
    // text box outline's 0x00ffffff, makes that colour fully transparent.
    juce::uint32 argb;
};

// Slider::trackColourId appears twice, so the track ends black (0xff000000) rather than blue; the
// second rotarySliderOutlineColourId repeats the same grey and changes nothing. Being an inline
// variable, the array is one object across every file that includes this header.
inline const MainLookColour mainLookColours[] = {
    { juce::Slider::thumbColourId, 0xfffffaf8 },
    { juce::Slider::trackColourId, 0xff63a9ff },
    { juce::Slider::rotarySliderOutlineColourId, 0xff8a8a8a },
    { juce::Slider::backgroundColourId, 0xff000000 },
    { juce::Slider::textBoxOutlineColourId, 0x00ffffff },
    { juce::Slider::rotarySliderFillColourId, 0xff63a9ff },
    { juce::Slider::rotarySliderOutlineColourId, 0xff8a8a8a },
    { juce::Slider::trackColourId, 0xff000000 },
    { juce::TextButton::buttonColourId, 0xff8a8a8a },
    { juce::TextButton::textColourOffId, 0xff63a9ff },
    { juce::TextButton::buttonOnColourId, 0xff63a9ff },
    { juce::TextButton::textColourOnId, 0xffe0e0e0 },
    { juce::TextEditor::textColourId, 0xffededed },
    { juce::TextEditor::backgroundColourId, 0xff000000 },
    { juce::TextEditor::outlineColourId, 0xff4b4b4b },
    { juce::TextEditor::focusedOutlineColourId, 0xff63a9ff },
    { juce::TextEditor::highlightedTextColourId, 0xffededed },
    { juce::TextEditor::highlightColourId, 0xff63a9ff },
    { juce::CaretComponent::caretColourId, 0xff63a9ff },
    { juce::TabbedComponent::outlineColourId, 0xff2d2d2d },
    { juce::TabbedComponent::backgroundColourId, 0xff3e3e3e },
    { juce::ListBox::outlineColourId, 0xff4b4b4b },
    { juce::ListBox::backgroundColourId, 0xff2a2a2a },
    { juce::ListBox::textColourId, 0xffededed },
    { juce::AlertWindow::textColourId, 0xffededed },
    { juce::AlertWindow::backgroundColourId, 0xff111111 },
    { juce::AlertWindow::outlineColourId, 0xff63a9ff },
};
