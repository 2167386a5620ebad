// Built-in texts (initial console states, equaliser settings, factory presets), compiled
// into the program and found by the numbers the rest of the program knows them by.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform
{
struct BuiltinEntry
{
    int number;
    const unsigned char* data;
    unsigned long size;
};

/** The generated table, ended by an entry with number -1. */
const BuiltinEntry* builtinTable();

/** The bytes of built-in text `number`; data() is null when there is no such text.
    The bytes are followed by a NUL that size() does not count. */
std::string_view findBuiltinText (int number);
} // namespace platform
