#include "app/commands/KeymapEditor.h"

#include "app/commands/CommandKeys.h"
#include "controls/look/Palette.h"

namespace
{
constexpr juce::uint32 backgroundColour = 0xff515050;
constexpr juce::uint32 editorBackground = Palette::panel;
constexpr juce::uint32 editorText = Palette::caption;

/** The framework's box asking for a new key while it is the modal one in front, or null. */
juce::AlertWindow* boxAskingForAKey()
{
    auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    return box != nullptr && box->getName() == TRANS ("New key-mapping") ? box : nullptr;
}
} // namespace

KeymapEditor::KeymapEditor (juce::KeyPressMappingSet& mappings)
    : keysAsMapped (mappings),
      editor (mappings, true)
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

void KeymapEditor::focusOfChildComponentChanged (FocusChangeType)
{
    // The box takes the keyboard from the editor row the user clicked before any key reaches it.
    if (auto* box = boxAskingForAKey())
        box->addKeyListener (&keysAsMapped);
}

bool KeymapEditor::KeysAsMapped::keyPressed (const juce::KeyPress& key, juce::Component* box)
{
    // A key held as pressed, or on no command, the box reads itself; its listeners come first.
    const auto mapped = keyAsMapped (key, keyboardLayoutSeam.get(), mappings);
    return mapped != key && box->keyPressed (mapped);
}
