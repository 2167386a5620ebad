// The one way the program replaces a file: the bytes go to a hidden temporary file in the
// target's folder, which is then renamed over the target in one step, so an interrupted or
// failed write never leaves a half-written file and never loses the old one.
#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** Writes `size` bytes as the whole new content of `target`, creating its folder when
    missing. False (old file untouched) when the target is unset or a folder, or when any
    step fails. */
bool replaceFileAtomically (const juce::File& target, const void* data, size_t size);
} // namespace platform
