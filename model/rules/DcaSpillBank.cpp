/*
 * Builds the strips shown for the active DCA group and writes them into prefs.banks[8], clipped to
 * userBankEntryCount, with each entry written before the count.
 */
#include "model/rules/DcaSpillBank.h"

#include "model/console/Cchannel.h"
#include "model/console/Cgrpmap.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Croot.h"

#include <algorithm>

int buildDcaSpillEntries (int activeDca, const int stripDcaMasks[72], int entries[73]) noexcept
{
    if (activeDca < 0 || activeDca > 7)
        return 0;

    int count = 0;
    // Example: activeDca 2, with strips 5 and 40 having bit 4 set, gives {74, 5, 40} and count 3.
    entries[count++] = 72 + activeDca;
    for (int strip = 0; strip < 72; ++strip)
        if ((stripDcaMasks[strip] & (1 << activeDca)) != 0)
            entries[count++] = strip;
    return count;
}

void buildDcaSpillBank (const Croot& root, Clocalprefs& prefs)
{
    int masks[Croot::stripCount] {};
    for (int s = 0; s < Croot::stripCount; ++s)
    {
        const auto* strip = root.strips[s];
        // A missing strip or group map counts as mask 0, so that strip never joins.
        masks[s] = strip != nullptr && strip->grp != nullptr && strip->grp->dca != nullptr ? strip->grp->dca->getValue() : 0;
    }

    int entries[Croot::stripCount + 1];
    const int count = std::min (buildDcaSpillEntries (prefs.activedca->getValue(), masks, entries), (int) userBankEntryCount);

    auto* bank = prefs.banks[8];
    for (int i = 0; i < count; ++i)
        bank->channel[i]->setValue (entries[i]);
    bank->count->setValue (count);
}
