// Command keys by the key pressed (see CommandKeys.h).
#include "app/commands/CommandKeys.h"

#include "app/commands/CommandTable.h"

#include <algorithm>

namespace
{
bool isCharacterKey (int code)
{
    // Function, cursor and editing keys carry the extended flag or are control codes.
    return code >= 0x20 && code < 0x10000 && code != 0x7f;
}

/** The key as the command table means it (see CommandKeys.h). */
std::vector<juce::KeyPress> tableReadingOf (const juce::KeyPress& pressed, const KeyboardLayout& layout)
{
    const auto mods = pressed.getModifiers();
    const int code = pressed.getKeyCode();
    if (! mods.isShiftDown() || ! isCharacterKey (code) || juce::CharacterFunctions::isLetter ((juce::juce_wchar) code))
        return { pressed };

    // Shift with a key of the number pad: that key's character with Shift, as the table names
    // it ("Shift + +" where '+' has no key of its own without Shift).
    if (layout.isNumberPadKeyDown ((juce::juce_wchar) code))
        return { pressed };

    const auto key = layout.keyTypingWithShift ((juce::juce_wchar) code);
    if (! key)
        return { pressed };

    // A key is named by its digit where it has one (the digit row of a French keyboard types
    // the digits with Shift), else by its plain character. Never the character with Shift: the
    // '+' a US keyboard types with Shift would start the recorder.
    const auto name = juce::CharacterFunctions::isDigit (key->shifted) ? key->shifted : key->unshifted;
    const auto withoutShift = mods.withoutFlags (juce::ModifierKeys::shiftModifier);
    return { juce::KeyPress ((int) name, mods, pressed.getTextCharacter()),
             juce::KeyPress (code, withoutShift, pressed.getTextCharacter()) };
}

/** Whether `mappings` has `key` on the command the table gives it by default. */
bool isOnItsTableCommand (const juce::KeyPress& key, const juce::KeyPressMappingSet& mappings)
{
    const auto* entry = findCommand (mappings.findCommandForKeyPress (key));
    return entry != nullptr && entry->defaultKey() == key;
}
} // namespace

std::vector<juce::KeyPress> commandKeysFor (const juce::KeyPress& pressed, const KeyboardLayout& layout,
                                            const juce::KeyPressMappingSet& mappings)
{
    auto keys = tableReadingOf (pressed, layout);
    if (std::find (keys.begin(), keys.end(), pressed) == keys.end() && ! isOnItsTableCommand (pressed, mappings))
        keys.insert (keys.begin(), pressed);
    return keys;
}

juce::KeyPress keyAsMapped (const juce::KeyPress& pressed, const KeyboardLayout& layout,
                            const juce::KeyPressMappingSet& mappings)
{
    for (const auto& key : commandKeysFor (pressed, layout, mappings))
        if (const auto command = mappings.findCommandForKeyPress (key); command != 0)
            for (const auto& held : mappings.getKeyPressesAssignedToCommand (command))
                if (held == key)
                    return held;
    return pressed;
}

bool CommandKeyListener::keyPressed (const juce::KeyPress& key, juce::Component* origin)
{
    for (const auto& meant : commandKeysFor (key, keyboardLayoutSeam.get(), mappings))
        if (mappings.keyPressed (meant, origin))
            return true;
    return false;
}

bool CommandKeyListener::keyStateChanged (bool isKeyDown, juce::Component* origin)
{
    return mappings.keyStateChanged (isKeyDown, origin);
}
