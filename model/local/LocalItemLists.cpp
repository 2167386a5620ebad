// Item texts of the editor's own enumerations, in item order.
#include "model/local/LocalItemLists.h"

namespace LocalItems
{
const char* const offOn[2] = { "OFF", "ON" };

const char* const tierMixBands[5] = { "low", "lomid", "mid", "himid", "high" };

const char* const midiEventTypes[4] = { "Off", "Prog", "Cntr", "Note" };
} // namespace LocalItems
