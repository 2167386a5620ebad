// The words of the console's meter banks as the meters read them: a level float, a 16-bit half
// word (banks 15 and 16 hold two per word, the first in the low half, as the console's
// little-endian bytes put it). A bank or index outside the bank's size reads as silence (0), so
// a page's table can never read past a bank. The banks read are the ones the page's actions
// hand it (Page::meterWords), never a process-wide table of its own.
#pragma once

#include "link/SubscriptionTables.h"

#include <cstdint>

class MeterBankWords
{
public:
    explicit MeterBankWords (const MeterBankTable& table) noexcept : banks (table) {}

    /** Value `index` of `bank` as a linear level. */
    float level (int bank, int index) const noexcept;
    /** Value `index` of a bank of 16-bit values, unsigned (0 outside the bank). */
    uint16_t halfWord (int bank, int index) const noexcept;
    /** The same as a signed value (the analyser's 1/256 dB, the gain reductions). */
    int16_t signedHalfWord (int bank, int index) const noexcept;

private:
    const MeterBankTable& banks;
};
