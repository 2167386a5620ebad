// Names of routing sources and the parameters behind the rows of the routing grids. The
// grids hold sourceParamOf, tapParamOf and userRoutingParamOf as function pointers.
#pragma once

#include "model/console/ConsoleParts.h"

#include <juce_core/juce_core.h>

#include <array>

class Cparam;

/** Display name of routing source 0..208 (the value of a user slot); an output tap is
    named by that output's current source, empty when the output is off. */
juce::String routingSourceName (const ConsoleParts& console, int source);

/** For an output tap fed from a mixer strip, the short name of its tap point; else empty. */
juce::String routingSourceTapName (const ConsoleParts& console, int source);

/** The output (0..41) whose tap routing source `source` is, or -1. */
int outputOfRoutingSource (int source) noexcept;

/** The source parameter of a grid row: a routing block or an output's "src". Null for
    other kinds and for rows outside the grid. */
Cparam* sourceParamOf (const ConsoleParts& console, int kind, int row) noexcept;

/** A row's tap point ("pos", positive kinds) or polarity ("invert", negative kinds). */
Cparam* tapParamOf (const ConsoleParts& console, int kind, int row) noexcept;

/** A user-routing slot by 0-based number: input slots for kinds 9 and 11, output slots
    for 10 and 12. */
Cparam* userRoutingParamOf (const ConsoleParts& console, int kind, int slot) noexcept;

/** The mixer strip (0..71) behind output source 1..73, or -1 (off, monitor, talkback). */
int stripOfOutputSource (int source) noexcept;

/** Rows of the XLR output grid on a console model: four blocks of four outputs, two, or none
    on the models without local outputs. */
int xlrBlockRows (int consoleModel) noexcept;

/** Which of the sixteen main outputs reach a physical connector on the console model: through
    an XLR block routed from them, or through a user output slot such a block carries. */
std::array<bool, 16> mainOutputConnections (const ConsoleParts& console, int consoleModel);
