// The long strip names by strip index (see StripLongNames.h).
#include "model/console/StripLongNames.h"

// Same index layout as StripLabels, with longer texts: index 40 is "Fx Return 1L" here and "Fx 1L"
// there, and 48 is "MixBus 01" against "Bus 1".
const char* const StripLongNames[stripLongNameCount] = {
    "Channel 01", "Channel 02", "Channel 03", "Channel 04", "Channel 05", "Channel 06",
    "Channel 07", "Channel 08", "Channel 09", "Channel 10", "Channel 11", "Channel 12",
    "Channel 13", "Channel 14", "Channel 15", "Channel 16", "Channel 17", "Channel 18",
    "Channel 19", "Channel 20", "Channel 21", "Channel 22", "Channel 23", "Channel 24",
    "Channel 25", "Channel 26", "Channel 27", "Channel 28", "Channel 29", "Channel 30",
    "Channel 31", "Channel 32", "Aux 1", "Aux 2", "Aux 3", "Aux 4",
    "Aux 5", "Aux 6", "Aux 7", "Aux 8", "Fx Return 1L", "Fx Return 1R",
    "Fx Return 2L", "Fx Return 2R", "Fx Return 3L", "Fx Return 3R", "Fx Return 4L", "Fx Return 4R",
    "MixBus 01", "MixBus 02", "MixBus 03", "MixBus 04", "MixBus 05", "MixBus 06",
    "MixBus 07", "MixBus 08", "MixBus 09", "MixBus 10", "MixBus 11", "MixBus 12",
    "MixBus 13", "MixBus 14", "MixBus 15", "MixBus 16", "Matrix 1", "Matrix 2",
    "Matrix 3", "Matrix 4", "Matrix 5", "Matrix 6", "Main LR", "Main M/C",
    "DCA 1", "DCA 2", "DCA 3", "DCA 4", "DCA 5", "DCA 6",
    "DCA 7", "DCA 8",
};

const char* stripLongName (int strip) noexcept
{
    // Checked against stripLongNameCount, so any index outside 0..79, such as 80 or -1, gives the
    // empty literal instead of reading past the 80 entries; callers never get a null pointer.
    return strip >= 0 && strip < stripLongNameCount ? StripLongNames[strip] : "";
}
