// The program's 60 keyboard commands as data: id, the name the user sees, category, the one
// default key, and whether the key editor may change it. In the order the command target
// lists them.
//
// The main content component is the command target and hands each command to MainCommands. The
// key listener (CommandKeys) reads the user's layout (KeyboardLayout, the X server's map) so the
// table's "Shift + 0" and "+" mean the keys printed on the keyboard; the user's own mappings are
// KeyMappingFile.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

struct CommandSpec
{
    int id;
    const char* name;
    int category;
    int keyCode;
    int modifiers; // juce::ModifierKeys flags
    bool readOnlyInKeyEditor;

    juce::KeyPress defaultKey() const { return juce::KeyPress (keyCode, juce::ModifierKeys (modifiers), 0); }
};

inline constexpr int commandCount = 60;

/** Every command, in the order of getAllCommands. Built on first use (the framework's key
    codes are only known at run time). */
std::span<const CommandSpec> commandTable();

/** The row of a command id, or null for an id that is not one of ours. */
const CommandSpec* findCommand (int id);
