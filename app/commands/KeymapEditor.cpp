#include "app/commands/KeymapEditor.h"

#include "controls/look/Palette.h"

namespace
{
constexpr juce::uint32 backgroundColour = 0xff515050;
constexpr juce::uint32 editorBackground = Palette::panel;
constexpr juce::uint32 editorText = Palette::caption;
} // namespace

KeymapEditor::KeymapEditor (juce::KeyPressMappingSet& mappings)
    : editor (mappings, true)
{
    setOpaque (true);
    addAndMakeVisible (editor);
    editor.setColours (juce::Colour (editorBackground), juce::Colour (editorText));
    setSize (width, height);
    setAlwaysOnTop (true);
}

void KeymapEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
}

void KeymapEditor::resized()
{
    editor.setBounds (inset, inset, juce::jmax (0, getWidth() - 2 * inset), juce::jmax (0, getHeight() - 2 * inset));
}
