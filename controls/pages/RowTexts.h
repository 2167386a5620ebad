// The texts of tables a program builds from data at start-up (ids and captions with a number,
// paths worked out per strip): a row holds a plain pointer, so each text is kept for good.
#pragma once

#include <string>

/** `text`, kept for the program's life: the pointer stays valid. */
const char* keepRowText (std::string text);

/** `name` followed by `number` ("channel12"), kept as keepRowText keeps it. */
const char* numberedRowId (const char* name, int number);
