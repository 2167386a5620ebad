// The surface's own short texts: the 4-character channel labels of the assignment display,
// the labels of the inputs 37-64 a channel can take its source from, and the two-character
// codes of the encoder modes and the effect units.
#include "link/midi/SurfaceLabels.h"

const char* const ChannelShortLabels[72] = {
    "Ch 1", "Ch 2", "Ch 3", "Ch 4", "Ch 5", "Ch 6", "Ch 7", "Ch 8",
    "Ch 9", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14", "Ch15", "Ch16",
    "Ch17", "Ch18", "Ch19", "Ch20", "Ch21", "Ch22", "Ch23", "Ch24",
    "Ch25", "Ch26", "Ch27", "Ch28", "Ch29", "Ch30", "Ch31", "Ch32",
    "Au 1", "Au 2", "Au 3", "Au 4", "Au 5", "Au 6", "Au 7", "Au 8",
    "F 1L", "F 1R", "F 2L", "F 2R", "F 3L", "F 3R", "F 4L", "F 4R",
    "Bu 1", "Bu 2", "Bu 3", "Bu 4", "Bu 5", "Bu 6", "Bu 7", "Bu 8",
    "Bu 9", "Bu10", "Bu11", "Bu12", "Bu13", "Bu14", "Bu15", "Bu16",
    "Mt 1", "Mt 2", "Mt 3", "Mt 4", "Mt 5", "Mt 6", "LR  ", "M/C ",
};

const char* const SourceShortLabels[28] = {
    "Au 5", "Au 6", "USBL", "USBR", "F 1L", "F 1R", "F 2L", "F 2R",
    "F 3L", "F 3R", "F 4L", "F 4R", "Bu 1", "Bu 2", "Bu 3", "Bu 4",
    "Bu 5", "Bu 6", "Bu 7", "Bu 8", "Bu 9", "Bu10", "Bu11", "Bu12",
    "Bu13", "Bu14", "Bu15", "Bu16",
};

const char* const EncoderModeCodes[6] = { "GN", "UA", "PA", "UB", "EQ", "UC" };

const char* const FxUnitCodes[9] = { "--", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8" };
