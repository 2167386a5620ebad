// The insert slots: the two halves of the eight effect units, then the six aux inserts.
#include "model/console/InsertSlotNames.h"

const char* const gInsertSlotNames[22] = {
    "fx1L", "fx1R", "fx2L", "fx2R", "fx3L", "fx3R", "fx4L", "fx4R",
    "fx5L", "fx5R", "fx6L", "fx6R", "fx7L", "fx7R", "fx8L", "fx8R",
    "aux1", "aux2", "aux3", "aux4", "aux5", "aux6",
};
