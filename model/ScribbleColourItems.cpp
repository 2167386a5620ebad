// Colours of a scribble strip or user-control set: eight colours, then the same inverted.
#include "model/Cconfig.h"

const char* const ScribbleColourItems[16] = {
    "OFF", "RD", "GN", "YE", "BL", "MG", "CY", "WH",
    "OFFi", "RDi", "GNi", "YEi", "BLi", "MGi", "CYi", "WHi",
};
