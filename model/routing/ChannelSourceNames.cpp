/*
 * Builds the text of each strip source value. Values 1-32 name the channel input and, through the
 * routing switch's active input block, the physical source behind it. Values 33-38 name an aux
 * input and add the source of its group when the aux block's item covers it. Values 39-64 come
 * from a fixed list. routingSourceLabel maps a block code and position to a physical source for
 * both routed cases, and reads the user input slots for the UIN codes.
 */
#include "model/routing/ChannelSourceNames.h"

#include "model/core/Cparam.h"
#include "model/settings/Cconfig.h"

#include <cstdio>

namespace
{
// firstFixed plus the 26 fixed names gives 65, which matches channelSourceCount.
constexpr int firstAux = 33, auxCount = 6, firstFixed = 39;
const char* const fixedSources[] = {
    "USB L", "USB R", "Fx 1L", "Fx 1R", "Fx 2L", "Fx 2R", "Fx 3L", "Fx 3R", "Fx 4L", "Fx 4R",
    "Bus 01", "Bus 02", "Bus 03", "Bus 04", "Bus 05", "Bus 06", "Bus 07", "Bus 08",
    "Bus 09", "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14", "Bus 15", "Bus 16",
};
// The block code of each source group of the aux block (its items after "AUX1-4", three a group).
constexpr int auxGroupCodes[] = { 0, 4, 10, 16, 20 };

// Pads to two digits: ("In", 5) gives "In05", and an empty prefix gives just "05".
std::string numbered (const char* prefix, int n)
{
    char text[16];
    std::snprintf (text, sizeof (text), "%s%02d", prefix, n);
    return text;
}

/** The label of a user input slot's value. */
std::string userSlotLabel (int u, int consoleModel)
{
    // Slot values run In 1-32, A 33-80, B 81-128, C 129-160 and Aux 161-166, so 33 gives "A01" and
    // 81 gives "B01".
    if (u <= 0)
        return " - ";
    if (u <= 32)
        return numbered ("In", u);
    if (u <= 80)
        return numbered ("A", u - 32);
    if (u <= 128)
        return numbered ("B", u - 80);
    if (u <= 160)
        return numbered ("C", u - 128);
    if (u <= 166)
        return "Aux" + std::to_string (u - 160);
    if (u == 167)
        return consoleModel == 0 || consoleModel == 3 ? "TBin" : "[TBin]";
    return u == 168 ? "TBex" : " - ";
}


/** The block that feeds input block `block` (0..3, 4 aux) under the routing switch. */
const Cparam* activeBlock (const Cconfig& config, int block)
{
    const bool play = valueOr (config.routswitch) == 1;
    const int index = play ? BlockPlay1 + block : BlockIn1 + block;
    return index >= 0 && index < routingBlockCount ? config.blocks[index] : nullptr;
}
} // namespace

std::string routingSourceLabel (const Cconfig& config, int code, int position, int consoleModel)
{
    // Only the low three bits count, so a strip value's zero-based index can be passed as it is:
    // index 34 gives position 2.
    const int p = position & 7;
    std::string label = ": ";
    if (code >= 0 && code <= 3)
        return label + numbered ("In", 8 * code + p + 1);
    // Subtracting 31 makes code 4 position 0 give A01 and code 9 position 7 give A48; B and C use
    // 79 and 127 in the same way.
    if (code >= 4 && code <= 9)
        return label + numbered ("A", 8 * code + p - 31);
    if (code >= 10 && code <= 15)
        return label + numbered ("B", 8 * code + p - 79);
    if (code >= 16 && code <= 19)
        return label + numbered ("C", 8 * code + p - 127);
    if (code >= 20 && code <= 23)
    {
        // Codes 20-23 cover user input slots 0-31, eight per code.
        const int slot = 8 * (code - 20) + p;
        return label + userSlotLabel (slot < 32 ? valueOr (config.inSlots[slot]) : 0, consoleModel);
    }
    return label;
}

std::string channelSourceName (const Cconfig& config, int v, int consoleModel)
{
    if (v == 0)
        return "OFF";
    // With v=10, this reads block 1 at position 1; if that block's value is 1, the result is "10 :
    // In10".
    if (v >= 1 && v < firstAux)
        return numbered ("", v) + " " + routingSourceLabel (config, valueOr (activeBlock (config, (v - 1) / 8)), v - 1, consoleModel);
    if (v >= firstAux && v < firstAux + auxCount)
    {
        const int aux = v - firstAux + 1;
        const int item = valueOr (activeBlock (config, BlockInAux));
        // Item b > 0 feeds the first 2, 4 or 6 aux inputs from one source group.
        const int fed = item > 0 ? 2 * ((item - 1) % 3 + 1) : 0;
        const std::string plain = "Aux " + std::to_string (aux);
        // Items past the five groups fall back to the plain name.
        if (aux > fed || (item - 1) / 3 >= (int) std::size (auxGroupCodes))
            return plain;
        return plain + routingSourceLabel (config, auxGroupCodes[(item - 1) / 3], v - 1, consoleModel);
    }
    if (v >= firstFixed && v < channelSourceCount)
        return fixedSources[v - firstFixed];
    // Any value outside 0-64 yields an empty string.
    return {};
}
