// Which strip pairs a fader bank shows, and in which column: the bank's list read with every
// entry range-checked. An entry that names no strip (80, or anything a settings file put
// there) leaves its column empty; a strip named twice stands in its later column and leaves
// the earlier one empty; the columns after a gap are not moved left.
#pragma once

#include "controls/strips/DeskStrips.h"

#include <array>

class Cuserbank;

struct FaderBankLayout
{
    /** Columns the section is wide: the bank's count, within 0..80. */
    int columnCount = 0;
    /** By strip index: the column the strip pair stands in, -1 when the bank hides it. */
    std::array<int, DeskStrips::count> columnOfStrip;

    bool shows (int strip) const noexcept { return DeskStrips::isStrip (strip) && columnOfStrip[(size_t) strip] >= 0; }
};

/** The layout of `count` entries (count is clamped to 0..80; entries beyond it are unused). */
FaderBankLayout layoutFaderBank (const int* entries, int count) noexcept;
FaderBankLayout layoutFaderBank (const Cuserbank& bank) noexcept;

/** The bank's entry at `column`, -1 outside the bank's used columns or for an entry that
    names no strip. */
int faderBankEntry (const Cuserbank& bank, int column) noexcept;

/** The first used column of the bank that shows `strip`, -1 when none does. */
int faderBankColumnOf (const Cuserbank& bank, int strip) noexcept;
