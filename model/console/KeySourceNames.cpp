// The key sources by value (see KeySourceNames.h).
#include "model/console/KeySourceNames.h"

// Value 0 is the strip itself, 1-32 the input channels, 33-40 the aux inputs, 41-48 the left and
// right returns of effects 1-4, and 49-64 the mix buses: 65 names in all. The group starts 1, 33
// and 49 begin the channel, aux-and-return and bus groups.
const char* const KeySourceNames[keySourceCount] = {
    "Self",
    "Channel 01", "Channel 02", "Channel 03", "Channel 04", "Channel 05", "Channel 06", "Channel 07", "Channel 08",
    "Channel 09", "Channel 10", "Channel 11", "Channel 12", "Channel 13", "Channel 14", "Channel 15", "Channel 16",
    "Channel 17", "Channel 18", "Channel 19", "Channel 20", "Channel 21", "Channel 22", "Channel 23", "Channel 24",
    "Channel 25", "Channel 26", "Channel 27", "Channel 28", "Channel 29", "Channel 30", "Channel 31", "Channel 32",
    "Aux 1", "Aux 2", "Aux 3", "Aux 4", "Aux 5", "Aux 6", "Aux 7", "Aux 8",
    "Fx Rtn 1L", "Fx Rtn 1R", "Fx Rtn 2L", "Fx Rtn 2R", "Fx Rtn 3L", "Fx Rtn 3R", "Fx Rtn 4L", "Fx Rtn 4R",
    "Bus 01", "Bus 02", "Bus 03", "Bus 04", "Bus 05", "Bus 06", "Bus 07", "Bus 08",
    "Bus 09", "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14", "Bus 15", "Bus 16",
};
