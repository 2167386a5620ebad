// The key listener of the command manager on the main window and every tool window: it finds
// the command of the key the user pressed as the command table means it. A character that the
// layout types with Shift is tried as "Shift + its key" (Shift+0 arriving as ")") and as the
// character alone ("+" arriving as Shift plus "+"): so STOP's Shift + 0 works on any layout,
// and the '+' of a US keyboard toggles the main section instead of starting the recorder. A
// character from the number pad is taken as it comes, Shift included: REC's Shift + + is Shift
// with the number pad's '+' where '+' itself needs Shift.
#pragma once

#include "app/commands/KeyboardLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The key presses the commands are looked up by for `pressed`, in order. */
std::vector<juce::KeyPress> commandKeysFor (const juce::KeyPress& pressed, const KeyboardLayout& layout);

class CommandKeyListener : public juce::KeyListener
{
public:
    explicit CommandKeyListener (juce::KeyPressMappingSet& mappings) : mappings (mappings) {}

    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;
    bool keyStateChanged (bool isKeyDown, juce::Component* origin) override;

private:
    juce::KeyPressMappingSet& mappings;
};
