// The names a strip goes by when its own name is empty: "Ch 01" .. "Ch 32", "Aux 1" ..
// "Aux 8", "Fx 1L" .. "Fx 4R", "Bus 1" .. "Bus 16", "Matrix 1" .. "Matrix 6", "LR", "M/C".
#pragma once

#include <juce_core/juce_core.h>

/** The default name of strip 0..71; empty outside. */
juce::String stripDefaultName (int strip);
