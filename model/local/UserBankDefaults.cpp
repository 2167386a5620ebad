// User bank defaults as data. Strip indexes: 0-31 Ch 01-32, 32-39 Aux 1-8, 40-47 Fx 1L-4R,
// 48-63 Bus 1-16, 64-69 Matrix 1-6, 70 main stereo, 71 main M/C, 72-79 DCA 1-8.
#include "model/local/UserBankDefaults.h"

#include "model/local/Clocalprefs.h"

const char* const gUserBankDefaultNames[userBankCount] = {
    "1-32",
    "1-16 DCA",
    "17-32 DCA",
    "Aux FX",
    "Bus Mtx",
    "All",
    "User 1",
    "User 2",
    "DCA  Spill", // two blanks: the console's own spelling
};

namespace
{
constexpr StripRun channels1to32[] = { { 0, 31 } };
constexpr StripRun channels1to16Dca[] = { { 0, 15 }, { 72, 79 } };
constexpr StripRun channels17to32Dca[] = { { 16, 31 }, { 72, 79 } };
constexpr StripRun auxFx[] = { { 32, 39 }, { 40, 47 }, { 60, 63 } }; // Aux 1-8, Fx 1L-4R, Bus 13-16
constexpr StripRun busMtx[] = { { 48, 63 }, { 64, 69 } };            // Bus 1-16, Matrix 1-6
constexpr StripRun everything[] = { { 0, 79 } };                      // entry i = i
} // namespace

const UserBankContents gUserBankContents[builtInUserBankCount] = {
    { channels1to32, 32 },
    { channels1to16Dca, 32 },
    { channels17to32Dca, 32 },
    { auxFx, 32 },
    { busMtx, 32 },
    { everything, 80 },
};

void initUserBank (Clocalprefs& prefs, int bankIndex)
{
    if (bankIndex < 0 || bankIndex >= builtInUserBankCount)
        return;

    const auto& contents = gUserBankContents[bankIndex];
    auto& bank = *prefs.banks[bankIndex];

    int entry = 0;
    for (const auto& run : contents.strips)
        for (int strip = run.first; strip <= run.last && entry < userBankEntryCount; ++strip)
            bank.channel[entry++]->setValue (strip);

    const int listLength = entry;
    while (entry < contents.entriesWritten)
        bank.channel[entry++]->setValue (0);

    bank.count->setValue (listLength);
}
