// Which key of the user's keyboard types a character with Shift. The window system reports a
// key pressed with Shift by the character it typed (Shift+0 on a US layout arrives as ")",
// '+' as Shift plus "+"), while the command table names keys as printed on them ("Shift + 0",
// "+"); the layout lets the commands find the key that was meant. The number pad types the
// same character with or without Shift and arrives just as the main keys do, so the layout
// also tells whether the character came from there.
#pragma once

#include "platform/InstalledSeam.h"

#include <juce_core/juce_core.h>

#include <optional>

/** The two characters of one key: without and with Shift. */
struct KeyCharacters
{
    juce::juce_wchar unshifted = 0;
    juce::juce_wchar shifted = 0;
};

class KeyboardLayout
{
public:
    virtual ~KeyboardLayout() = default;

    /** The key that types `c` with Shift and something else without; nothing when no key
        does (`c` needs no Shift, or no key types it) or the layout is unknown. */
    virtual std::optional<KeyCharacters> keyTypingWithShift (juce::juce_wchar c) const
    {
        (void) c;
        return std::nullopt;
    }

    /** True while the number pad's key for `c` ('+', '-', '*', '/', '.' or a digit) is held:
        the character just typed came from the number pad. */
    virtual bool isNumberPadKeyDown (juce::juce_wchar c) const
    {
        (void) c;
        return false;
    }
};

/** The window system's current layout (X keyboard extension); tests install layouts of
    their own. Message thread. */
extern InstalledSeam<KeyboardLayout> keyboardLayoutSeam;
