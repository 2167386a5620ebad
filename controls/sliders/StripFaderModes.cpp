// The five modes of the strip fader (see StripFaderModes.h).
#include "controls/sliders/StripFaderModes.h"

const StripFaderMode gStripFaderModes[stripFaderModeCount] = {
    // slider, range top, bar colour, bar floor, level floor, three-segment, labels
    { "main", 4096, 0xff00ec27u, -60.0f, -70.0f, true, 8, { "10", "5", "0", "5", "10", "20", "30", "50" } },
    { "knob", 4096, 0x8000ec27u, -80.0f, -80.0f, false, 8, { "-10", "-20", "-30", "-40", "-50", "-60", "-70", "-80" } },
    { "knob", 4096, 0x8000ec27u, -60.0f, -70.0f, false, 6, { "-10", "-20", "-30", "-40", "-50", "-60" } },
    { "knob", 4096, 0x8000ec27u, -60.0f, -70.0f, true, 5, { "10", "0 ", "-10", "-30", "-oo" } },
    { "lcr", 161, 0x8000ec27u, -60.0f, -70.0f, true, 0, {} },
};

const StripFaderMode& stripFaderMode (int mode) noexcept
{
    return gStripFaderModes[mode >= 0 && mode < stripFaderModeCount ? mode : 0];
}
