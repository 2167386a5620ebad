// Names of numbered parameters ("01".."99"): a parameter keeps a pointer to its name, so
// the texts must live as long as the program.
#pragma once

/** "00".."99" for n in 0..99; null outside. */
const char* twoDigitName (int n) noexcept;
