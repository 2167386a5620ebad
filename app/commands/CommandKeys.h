// The key listener of the command manager on the main window and every tool window: it finds
// the command of the key the user pressed as the command table means it. A character that the
// layout types with Shift is tried as "Shift + its key" (Shift+0 arriving as ")") and as the
// character alone ("+" arriving as Shift plus "+"): so STOP's Shift + 0 works on any layout,
// and the '+' of a US keyboard toggles the main section instead of starting the recorder. A
// character from the number pad is taken as it comes, Shift included: REC's Shift + + is Shift
// with the number pad's '+' where '+' itself needs Shift.
//
// The key-mapping editor stores a key as the window system hands it over: Ctrl+Shift+8 as
// "ctrl + shift + *", Shift+0 as "shift + )". Such a key, set by the user, runs its command
// first, before the table's reading of the same press. Only a key still on the command the
// table gives it is read as the table means it, as the table may name another key with it
// (its "Shift + +" is the number pad's, never the US '=' key with Shift). A key a command
// holds in the table's form (STOP's "shift + 0") the editor reads in that form
// (keyAsMapped), so it never stores the same key a second time on another command.
#pragma once

#include "app/commands/KeyboardLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The key presses the commands are looked up by for `pressed`, in order: `pressed` itself
    first unless `mappings` has it on the command whose default key it is, then the table's
    reading of it by `layout`. */
std::vector<juce::KeyPress> commandKeysFor (const juce::KeyPress& pressed, const KeyboardLayout& layout,
                                            const juce::KeyPressMappingSet& mappings);

/** The key `pressed` as `mappings` hold it: the first key of commandKeysFor that is on a
    command, else `pressed` itself. */
juce::KeyPress keyAsMapped (const juce::KeyPress& pressed, const KeyboardLayout& layout,
                            const juce::KeyPressMappingSet& mappings);

class CommandKeyListener : public juce::KeyListener
{
public:
    explicit CommandKeyListener (juce::KeyPressMappingSet& mappings) : mappings (mappings) {}

    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;
    bool keyStateChanged (bool isKeyDown, juce::Component* origin) override;

private:
    juce::KeyPressMappingSet& mappings;
};
