// The surface's 12-character assignment display: the encoder mode or effect unit at the
// left, the selected channel's label, and either " SENDS" or, for an input fed from
// elsewhere than its own socket, where it comes from (for example In05 or A12).
#pragma once

#include "link/midi/SurfaceDevice.h"

#include <string>

class AssignmentDisplay
{
public:
    explicit AssignmentDisplay (SurfaceDevice& device);

    /** Cells 0-1: the encoder mode's or the effect unit's two characters. */
    void showModeCode (const char* code);
    /** Cells 2-11: the selected channel (0-71) and the sends or its source. */
    void showSelection (int channel, bool sendsOnFaders);

    /** Where input channel `channel` (0-39) is fed from, when that is not its own input:
        a short label, a prefix, or "" (its own input, no source, or no short name). */
    static std::string inputSourceLabel (int channel);

private:
    void write (int position, const char* text, int count);

    SurfaceDevice& device;
};
