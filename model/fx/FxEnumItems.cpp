// Item texts of the enumerated effect parameters, by type code and parameter name. An
// enumerated parameter that is not listed here is an "OFF", "ON" switch.
#include "model/fx/FxCatalogue.h"
#include "model/core/SwitchItems.h"

#include <cstring>

namespace
{
using SwitchItems::offOn;
// Each table lists an enumeration's texts in index order, so a parameter's value selects the text
// at that position. fxConfigureParam hands initEnum the descriptor's steps as the item count, not
// the length of the table, so the two must agree.
const char* const frontRear[] = { "FRONT", "REAR" };
// Shared by the three Pattern rows below. fxEnumItemCount tells tables apart only by address, so a
// shared table gives the same count for each of them.
const char* const echoPattern[] = { "1/4", "1/3", "3/8", "1/2", "2/3", "3/4", "1", "1/4X", "1/3X", "3/8X", "1/2X", "2/3X", "3/4X", "1X" };
const char* const wobbleFactor[] = { "1", "1/2", "2/3", "3/2" };
const char* const parSer[] = { "PAR", "SER" };
const char* const reverbType[] = { "AMB", "CLUB", "HALL" };
const char* const echoMode[] = { "ST", "X", "M" };
const char* const echoFactor[] = { "1/4", "3/8", "1/2", "2/3", "1", "4/3", "3/2", "2", "3" };
const char* const runStop[] = { "RUN", "STOP" };
const char* const slowFast[] = { "SLOW", "FAST" };
const char* const wahMode[] = { "LP", "HP", "BP", "NO" };
const char* const wahWave[] = { "TRI", "SIN", "SAW", "SAW-", "RMP", "SQU", "RND" };
const char* const poles[] = { "2POL", "4POL" };
const char* const femMale[] = { "FEM", "MALE" };
const char* const stMs[] = { "ST", "MS" };
const char* const qr1LoFreq[] = { "20", "30", "60", "100" };
const char* const qr1HiFreq[] = { "3k", "4k", "5k", "8k", "10k", "12k", "16k" };
const char* const qr1HiAttenF[] = { "5k", "10k", "20k" };
const char* const qr5LoFreq[] = { "200", "300", "500", "700", "1000" };
const char* const qr5MidFreq[] = { "200", "300", "500", "700", "1k", "1k5", "2k", "3k", "4k", "5k", "7k" };
const char* const qr5HiFreq[] = { "1k5", "2k", "3k", "4k", "5k" };
const char* const compLim[] = { "COMP", "LIM" };
const char* const zephRatio[] = { "4", "8", "12", "20", "ALL" };
const char* const stMsSlash[] = { "ST", "M/S" };
const char* const loMidHi[] = { "LO", "MID", "HI" };
const char* const monoStereo[] = { "M", "ST" };
const char* const soloBand[] = { "OFF", "Bd1", "Bd2", "Bd3", "Bd4", "Bd5" };
const char* const slope[] = { "12", "48" };
const char* const tierRatio[] = { "1.1", "1.2", "1.3", "1.5", "1.7", "2", "2.5", "3", "3.5", "4", "5", "7", "10", "LIM" };
const char* const meterSel[] = { "GR", "PEAK", "SBC" };

// One row per enumerated parameter: type is compared with the catalogue type's shortName and param
// with the descriptor's name, both by exact, case-sensitive strcmp. count is the table's length.
struct FxEnumList
{
    const char* type;
    const char* param;
    const char* const* items;
    int count;
};

// Expands to two initialisers, the table and its element count. The sizeof division is right only
// for a real array, so it must be given a named table such as frontRear, never a pointer.
#define ITEMS(table) table, (int) (sizeof (table) / sizeof (table[0]))

// The second half of "TMX2" is looked up as the first (see fxEnumItems).
const FxEnumList enumLists[] = {
    { "RTSP", "Output", ITEMS (frontRear) },
    { "E/VT", "Pattern", ITEMS (echoPattern) },
    { "E/EN", "Pattern", ITEMS (echoPattern) },
    { "E/SW", "Pattern", ITEMS (echoPattern) },
    { "WOBE", "Factor", ITEMS (wobbleFactor) },
    { "WOBE", "Serial", ITEMS (parSer) },
    { "WOBE", "Rtype", ITEMS (reverbType) },
    { "ECH", "Mode", ITEMS (echoMode) },
    { "ECH", "FactorL", ITEMS (echoFactor) },
    { "ECH", "FactorR", ITEMS (echoFactor) },
    { "3ECH", "FactorA", ITEMS (echoFactor) },
    { "3ECH", "FactorB", ITEMS (echoFactor) },
    { "4ECH", "FactorA", ITEMS (echoFactor) },
    { "4ECH", "FactorB", ITEMS (echoFactor) },
    { "4ECH", "FactorC", ITEMS (echoFactor) },
    { "SPNH", "Stop", ITEMS (runStop) },
    { "SPNH", "Fast", ITEMS (slowFast) },
    { "MWAH", "Mode", ITEMS (wahMode) },
    { "MWAH", "Wave", ITEMS (wahWave) },
    { "MWAH", "4-Pole", ITEMS (poles) },
    { "SIB", "Male", ITEMS (femMale) },
    { "SIB2", "MaleA", ITEMS (femMale) },
    { "SIB2", "MaleB", ITEMS (femMale) },
    { "SIB", "MS", ITEMS (stMs) },
    { "QR1", "LoFreq", ITEMS (qr1LoFreq) },
    { "QR12", "LoFreqA", ITEMS (qr1LoFreq) },
    { "QR12", "LoFreqB", ITEMS (qr1LoFreq) },
    { "QR1", "HiFreq", ITEMS (qr1HiFreq) },
    { "QR12", "HiFreqA", ITEMS (qr1HiFreq) },
    { "QR12", "HiFreqB", ITEMS (qr1HiFreq) },
    { "QR1", "HiAttenF", ITEMS (qr1HiAttenF) },
    { "QR12", "HiAttenFA", ITEMS (qr1HiAttenF) },
    { "QR12", "HiAttenFB", ITEMS (qr1HiAttenF) },
    { "QR5", "LoFreq", ITEMS (qr5LoFreq) },
    { "QR5D", "LoFreqA", ITEMS (qr5LoFreq) },
    { "QR5D", "LoFreqB", ITEMS (qr5LoFreq) },
    { "QR5", "MidFreq", ITEMS (qr5MidFreq) },
    { "QR5D", "MidFreqA", ITEMS (qr5MidFreq) },
    { "QR5D", "MidFreqB", ITEMS (qr5MidFreq) },
    { "QR5", "HiFreq", ITEMS (qr5HiFreq) },
    { "QR5D", "HiFreqA", ITEMS (qr5HiFreq) },
    { "QR5D", "HiFreqB", ITEMS (qr5HiFreq) },
    { "VLR", "Mode", ITEMS (compLim) },
    { "VLR2", "ModeA", ITEMS (compLim) },
    { "VLR2", "ModeB", ITEMS (compLim) },
    { "ZPC", "Ratio", ITEMS (zephRatio) },
    { "ZPC2", "RatioA", ITEMS (zephRatio) },
    { "ZPC2", "RatioB", ITEMS (zephRatio) },
    { "MRL", "InMode", ITEMS (stMsSlash) },
    { "MRL", "OutMode", ITEMS (stMsSlash) },
    { "UND", "RangeA", ITEMS (loMidHi) },
    { "UND", "RangeB", ITEMS (loMidHi) },
    { "SPCO", "Mode", ITEMS (monoStereo) },
    { "TMX", "SoloBd", ITEMS (soloBand) },
    { "TMX", "Slope", ITEMS (slope) },
    { "TMX", "Ratio", ITEMS (tierRatio) },
    { "TMX", "MeterSel", ITEMS (meterSel) },
};

#undef ITEMS
} // namespace

// Works by pointer identity, not by content: offOn gives 2, a table from enumLists gives the count
// of the first row holding it, and any other pointer, including null or a copy of a table, gives
// 0.
int fxEnumItemCount (const char* const* items) noexcept
{
    if (items == offOn)
        return 2;
    for (const auto& e : enumLists)
        if (e.items == items)
            return e.count;
    return 0;
}

// A descriptor with a non-empty format is numeric and gives null. An enumerated parameter without
// a row in enumLists falls back to offOn rather than null.
const char* const* fxEnumItems (int type, int param) noexcept
{
    const auto* info = fxParamInfo (type, param);
    if (info == nullptr || info->format[0] != 0)
        return nullptr;

    // The two halves of the two-channel Tiermix share the single one's item tables.
    const int tiermix = 59;
    // Row 60 is mapped onto row 59 by taking the remainder over row 59's parameter count: if that
    // count were 10, parameter 13 of the dual would look up parameter 3. The descriptor is then
    // fetched again, so its name is the one matched.
    if (type == tiermix + 1)
    {
        type = tiermix;
        param %= gFxTypes[tiermix].paramCount;
        info = fxParamInfo (type, param);
    }

    // A linear scan over all rows; the first row matching both names wins.
    for (const auto& e : enumLists)
        if (std::strcmp (e.type, gFxTypes[type].shortName) == 0 && std::strcmp (e.param, info->name) == 0)
            return e.items;
    return offOn;
}
