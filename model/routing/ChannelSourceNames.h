// What a strip's source selector lists: each value of a strip's `config/source` with the
// physical input behind it under the current routing ("01 : In01", "Aux 1 : A01", "USB L"),
// and the label of one position of an input routing block.
#pragma once

#include <string>

class Cconfig;

constexpr int channelSourceCount = 65;

/** ": " and the physical source of position 0..7 of an input block whose value is
    `blockCode` (0..23); the user-routing codes (20..23) read the user input slots. */
std::string routingSourceLabel (const Cconfig& config, int blockCode, int position, int consoleModel);

/** The text of value 0..64 of a strip's `config/source` ("" outside). */
std::string channelSourceName (const Cconfig& config, int value, int consoleModel);
