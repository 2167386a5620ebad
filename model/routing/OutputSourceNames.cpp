// Display names of an output's source value, by value: main, mix buses, matrices, the
// direct outputs of channels, aux inputs and effect returns, monitor and talkback.
#include "model/routing/RoutingTables.h"

const char* const OutputSourceNames[outputSourceCount] = {
    "OFF", "Main L", "Main R", "Main M/C",
    "MixBus 01", "MixBus 02", "MixBus 03", "MixBus 04",
    "MixBus 05", "MixBus 06", "MixBus 07", "MixBus 08",
    "MixBus 09", "MixBus 10", "MixBus 11", "MixBus 12",
    "MixBus 13", "MixBus 14", "MixBus 15", "MixBus 16",
    "Matrix 1", "Matrix 2", "Matrix 3", "Matrix 4",
    "Matrix 5", "Matrix 6", "DirOut Ch 01", "DirOut Ch 02",
    "DirOut Ch 03", "DirOut Ch 04", "DirOut Ch 05", "DirOut Ch 06",
    "DirOut Ch 07", "DirOut Ch 08", "DirOut Ch 09", "DirOut Ch 10",
    "DirOut Ch 11", "DirOut Ch 12", "DirOut Ch 13", "DirOut Ch 14",
    "DirOut Ch 15", "DirOut Ch 16", "DirOut Ch 17", "DirOut Ch 18",
    "DirOut Ch 19", "DirOut Ch 20", "DirOut Ch 21", "DirOut Ch 22",
    "DirOut Ch 23", "DirOut Ch 24", "DirOut Ch 25", "DirOut Ch 26",
    "DirOut Ch 27", "DirOut Ch 28", "DirOut Ch 29", "DirOut Ch 30",
    "DirOut Ch 31", "DirOut Ch 32", "DirOut Aux 1", "DirOut Aux 2",
    "DirOut Aux 3", "DirOut Aux 4", "DirOut Aux 5", "DirOut Aux 6",
    "DirOut Aux 7", "DirOut Aux 8", "DirOut Fx 1L", "DirOut Fx 1R",
    "DirOut Fx 2L", "DirOut Fx 2R", "DirOut Fx 3L", "DirOut Fx 3R",
    "DirOut Fx 4L", "DirOut Fx 4R", "Monitor L", "Monitor R",
    "Talkback",
};
