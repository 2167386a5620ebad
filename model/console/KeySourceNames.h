// The key sources of a gate or dynamics by the value of its `keysrc` (0..64): the strip itself,
// an input channel, an aux input, an effect return side or a mix bus.
#pragma once

constexpr int keySourceCount = 65;

extern const char* const KeySourceNames[keySourceCount];

/** The groups a list of key sources is divided into begin at these values. */
constexpr int keySourceGroupStarts[] = { 1, 33, 49 };
