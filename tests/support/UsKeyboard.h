// The digit and sign keys of a US keyboard, as the test display's keyboard has them: each key's
// X name (what RealWindowManager presses) and the characters it types without and with Shift.
#pragma once

struct UsKey
{
    const char* name;
    char plain, shifted;
};

inline constexpr UsKey usDigitAndSignKeys[] = {
    { "grave", '`', '~' },         { "1", '1', '!' },          { "2", '2', '@' },           { "3", '3', '#' },
    { "4", '4', '$' },             { "5", '5', '%' },          { "6", '6', '^' },           { "7", '7', '&' },
    { "8", '8', '*' },             { "9", '9', '(' },          { "0", '0', ')' },           { "minus", '-', '_' },
    { "equal", '=', '+' },         { "bracketleft", '[', '{' }, { "bracketright", ']', '}' }, { "backslash", '\\', '|' },
    { "semicolon", ';', ':' },     { "apostrophe", '\'', '"' }, { "comma", ',', '<' },       { "period", '.', '>' },
    { "slash", '/', '?' },
};
