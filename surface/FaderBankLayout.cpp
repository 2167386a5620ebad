// Reading a fader bank's list (see FaderBankLayout.h).
#include "surface/FaderBankLayout.h"

#include "model/local/Clocalprefs.h"

#include <algorithm>

namespace
{
// The stored count is clamped to 0..userBankEntryCount, so a count set out of range by a settings
// file cannot index past channel[].
int usedCount (const Cuserbank& bank) noexcept
{
    return std::clamp (bank.count->getValue(), 0, userBankEntryCount);
}
} // namespace

FaderBankLayout layoutFaderBank (const int* entries, int count) noexcept
{
    FaderBankLayout layout;
    // -1 marks a strip that no column shows; a strip missing from the list stays hidden.
    layout.columnOfStrip.fill (-1);
    layout.columnCount = std::clamp (count, 0, userBankEntryCount);
    for (int column = 0; column < layout.columnCount; ++column)
        if (DeskStrips::isStrip (entries[column]))
            layout.columnOfStrip[(size_t) entries[column]] = column; // a later column wins
    return layout;
}

FaderBankLayout layoutFaderBank (const Cuserbank& bank) noexcept
{
    // Every slot is read, including unused ones; the overload looks only at the first count of
    // them.
    int entries[userBankEntryCount];
    for (int i = 0; i < userBankEntryCount; ++i)
        entries[i] = bank.channel[i]->getValue();
    return layoutFaderBank (entries, usedCount (bank));
}

int faderBankEntry (const Cuserbank& bank, int column) noexcept
{
    if (column < 0 || column >= usedCount (bank))
        return -1;
    const int strip = bank.channel[column]->getValue();
    return DeskStrips::isStrip (strip) ? strip : -1;
}

int faderBankColumnOf (const Cuserbank& bank, int strip) noexcept
{
    if (! DeskStrips::isStrip (strip))
        return -1;
    // Scans from column 0, so a strip listed twice reports its earlier column, while
    // layoutFaderBank shows it in the later one.
    for (int column = 0; column < usedCount (bank); ++column)
        if (bank.channel[column]->getValue() == strip)
            return column;
    return -1;
}
