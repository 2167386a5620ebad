// The words of the console's meter banks as the meters read them (see MeterBankWords.h).
#include "controls/meters/MeterBankWords.h"

#include "controls/meters/MeterLaw.h"

namespace
{
// The index is checked against each bank's own size, so an index past a shorter bank reads as 0.
bool holds (int bank, int word) noexcept
{
    return bank >= 0 && bank < meterBankCount && word >= 0 && word < gMeterBankSizes[bank];
}
} // namespace

float MeterBankWords::level (int bank, int index) const noexcept
{
    return holds (bank, index) ? MeterLaw::wordToFloat (banks[bank][index]) : 0.0f;
}

uint16_t MeterBankWords::halfWord (int bank, int index) const noexcept
{
    // The negative check must come first, because -1 / 2 truncates to 0 and would pass. For
    // example, index 5 reads word 2's high half and index 4 its low half.
    if (index < 0 || ! holds (bank, index / 2))
        return 0;
    const auto word = (uint32_t) banks[bank][index / 2];
    return (uint16_t) ((index & 1) != 0 ? word >> 16 : word & 0xffffu);
}

int16_t MeterBankWords::signedHalfWord (int bank, int index) const noexcept
{
    // The same 16 bits are read as two's complement, so 0xff00 reads as -256.
    return (int16_t) halfWord (bank, index);
}
