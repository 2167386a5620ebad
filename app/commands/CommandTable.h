// The program's 60 keyboard commands as data: id, the name the user sees, category, the one
// default key, and whether the key editor may change it. In the order the command target
// lists them; the build refuses two commands on one key press.
//
// The main content component is the command target and hands each command to MainCommands. The
// key listener (CommandKeys) reads the user's layout (KeyboardLayout, the X server's map) so the
// table's "Shift + 0" and "+" mean the keys printed on the keyboard; the user's own mappings are
// KeyMappingFile.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

/** A command's default key as the table names it: a character ('s', '+', '0'), or a key named
    here because the framework knows its code only at run time (function, cursor and editing
    keys). Named keys lie past every character, so the two never meet. */
struct CommandKey
{
    enum Named : int
    {
        home = 0x110000, end, up, down, left, right, space, backspace,
        F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
        namedEnd
    };

    constexpr CommandKey (char character) : code (character) {}
    constexpr CommandKey (Named key) : code (key) {}

    /** The framework's code of the key. */
    int frameworkCode() const;
    /** The key as the framework matches it: a letter whatever its case. */
    constexpr int matched() const { return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code; }

    int code;
};

struct CommandSpec
{
    int id;
    const char* name;
    int category;
    CommandKey key;
    int modifiers; // juce::ModifierKeys flags
    bool readOnlyInKeyEditor;

    int keyCode() const { return key.frameworkCode(); }
    juce::KeyPress defaultKey() const { return juce::KeyPress (keyCode(), juce::ModifierKeys (modifiers), 0); }
};

inline constexpr int commandCount = 60;

/** Every command, in the order of getAllCommands. */
std::span<const CommandSpec> commandTable();

/** The row of a command id, or null for an id that is not one of ours. */
const CommandSpec* findCommand (int id);

/** True when no two of `commands` have one default key press: the same key with the same
    modifiers (a letter in either case), which would run whichever command the framework found
    first. The same key with other modifiers is another press (F1, Shift + F1, Alt + F1). The
    build checks the command table with it. */
constexpr bool eachKeyPressOnce (std::span<const CommandSpec> commands)
{
    for (size_t i = 0; i < commands.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (commands[j].key.matched() == commands[i].key.matched() && commands[j].modifiers == commands[i].modifiers)
                return false;
    return true;
}
