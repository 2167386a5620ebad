/*
 * Lists a DCA's spill: entry 72 + dca comes first, then each strip with that DCA's mask bit.
 * Returns the count, which is 0 outside DCAs 0-7.
 */
#include "model/DcaSpillBank.h"

int buildDcaSpillEntries (int activeDca, const int stripDcaMasks[72], int entries[73]) noexcept
{
    if (activeDca < 0 || activeDca > 7)
        return 0;

    int count = 0;
    entries[count++] = 72 + activeDca;
    for (int strip = 0; strip < 72; ++strip)
        if ((stripDcaMasks[strip] & (1 << activeDca)) != 0)
            entries[count++] = strip;
    return count;
}
