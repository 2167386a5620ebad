// The effect catalogue as data: its shape, the unit lists, the descriptors' ranges, defaults
// and texts, the pairing of two-channel halves, and refusal of indexes outside it.
#include "model/core/Cparam.h"
#include "model/fx/FxCatalogue.h"
#include "tests/support/NodeProbes.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Splits text on whitespace by stream extraction and keeps the order, so each vector is the
// expected list of type names.
std::vector<std::string> words (const char* text)
{
    std::istringstream in (text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back (w);
    return out;
}

// Takes type before parameter, as fxConfigureParam does, and returns whether a descriptor was
// applied to p.
bool configured (Cparam& p, int type, int param) { return fxConfigureParam (type, param, &p); }
} // namespace

// Each row is checked for between 5 and fxMaxParams parameters, a category from 1 to 12 and a name
// on every parameter. Exactly 34 rows are offered on units 5 to 8, the length of the insert list.
TEST (FxCatalogue, RowsAndFlags)
{
    int offeredOnInsertUnits = 0;
    for (int t = 0; t < fxTypeCount; ++t)
    {
        const auto& row = gFxTypes[t];
        EXPECT_GE (row.paramCount, 5) << t;
        EXPECT_LE (row.paramCount, fxMaxParams) << t;
        EXPECT_GE (row.category, 1) << t;
        EXPECT_LE (row.category, 12) << t;
        // Any flag bit other than 0x001 and 0x100 fails this.
        EXPECT_EQ (row.flags & ~0x101, 0) << t;
        offeredOnInsertUnits += (row.flags & FxOfferedOnUnits5To8) != 0;
        for (int p = 0; p < row.paramCount; ++p)
            EXPECT_STRNE (row.params[p].name, "") << t << " " << p;
    }
    EXPECT_EQ (offeredOnInsertUnits, 34);
    EXPECT_STREQ (fxTypeName (16), "E/VT");
    EXPECT_STREQ (fxLongName (60), "Dual Tiermix");
    EXPECT_EQ (fxTypeIsDual (24), 1);
    EXPECT_EQ (fxTypeIsDual (23), 0);
    EXPECT_EQ (fxTypeIsDual (60), 1);
}

TEST (FxCatalogue, UnitTypeLists)
{
    const auto full = words ("CNSP AIRF DSHS STSP VLSP SHTS RTSP RST CUTS BKWS ECH 3ECH 4ECH ENM SWEP SWRL SPCO MWAH SPNH PSW "
                             "UND E/VT EN/V SW/V E/EN E/SW WOBE BEQ2 BEQ FLQ2 FLQ SIB2 SIB QR1 QR12 QR5 QR5D EDGF CEL TMX "
                             "TMX2 TLC TLC1M TLC2 VLR VLR2 ZPC ZPC2 BRT2 BRT SPK2 SPK WID MRL TNB CAB2 CAB VLV2 VLV TRN2 TRN");
    const auto inserts = words ("BEQ2 BEQ FLQ2 FLQ SIB2 SIB QR1 QR12 QR5 QR5D EDGF CEL TLC TLC1M TLC2 VLR VLR2 ZPC ZPC2 BRT2 "
                                "BRT SPK2 SPK WID MRL TNB CAB2 CAB VLV2 VLV SWRL MWAH PSW UND");
    ASSERT_EQ (full.size(), 61u);
    ASSERT_EQ (inserts.size(), 34u);

    for (int unit = 0; unit < fxUnitCount; ++unit)
    {
        // Unit indexes 0 to 3 take the full list and 4 to 7 the insert list. Every insert entry
        // must carry the units-5-to-8 flag.
        const auto& expected = unit < 4 ? full : inserts;
        ASSERT_EQ (fxUnitTypeCount (unit), (int) expected.size()) << unit;
        std::set<int> rows;
        for (int pos = 0; pos < fxUnitTypeCount (unit); ++pos)
        {
            const int row = fxUnitTypeAt (unit, pos);
            EXPECT_EQ (fxTypeName (row), expected[(size_t) pos]) << unit << " " << pos;
            EXPECT_STREQ (fxUnitTypeItems (unit)[pos], fxTypeName (row));
            if (unit >= 4)
            {
                EXPECT_NE (gFxTypes[row].flags & FxOfferedOnUnits5To8, 0) << row;
            }
            rows.insert (row);
        }
        // A set smaller than the list means some row appears at two positions.
        EXPECT_EQ (rows.size(), expected.size()) << "a row offered twice on unit " << unit;
    }

    // Position 0 on unit index 4 is row 24 and its last position, 33, is row 57, so list positions
    // and rows differ on insert units.
    EXPECT_EQ (fxUnitTypeAt (4, 0), 24);
    EXPECT_EQ (fxUnitTypeAt (0, 0), 0);
    EXPECT_EQ (fxUnitTypeAt (4, 33), 57);
}

TEST (FxCatalogue, IndexesOutsideAreRefused)
{
    // Out-of-range type (fxTypeCount, -1) or parameter (12, -1) indexes are refused, and p stays
    // KindInt, untouched.
    Cparam p ("01", 0, 0, 0);
    EXPECT_FALSE (configured (p, fxTypeCount, 0));
    EXPECT_FALSE (configured (p, -1, 0));
    EXPECT_FALSE (configured (p, 0, 12));
    EXPECT_FALSE (configured (p, 0, -1));
    EXPECT_EQ (p.getKind(), KindInt);

    // A default for unknown type 99 leaves p invalid.
    fxSetParamDefault (99, 0, &p);
    EXPECT_FALSE (p.isValid());

    EXPECT_EQ (fxParamInfo (fxTypeCount, 0), nullptr);
    EXPECT_EQ (fxEnumItems (fxTypeCount, 0), nullptr);
    EXPECT_EQ (fxEnumItems (0, 0), nullptr); // a number, not an enumeration
    EXPECT_STREQ (fxParamName (0, 12), "");
    EXPECT_STREQ (fxParamName (-5, 0), "");
    EXPECT_STREQ (fxTypeName (61), "");
    EXPECT_EQ (fxParamCount (-1), 0);
    EXPECT_EQ (fxParamCount (61), 0);
    EXPECT_EQ (fxTypeIsDual (-1), 0);
    // Unit index 8 is past the eight units; position 61 is past a full list and 34 past an insert
    // list.
    EXPECT_EQ (fxUnitTypeAt (8, 0), -1);
    EXPECT_EQ (fxUnitTypeAt (0, 61), -1);
    EXPECT_EQ (fxUnitTypeAt (4, 34), -1);
    EXPECT_EQ (fxUnitTypeAt (4, -1), -1);
    EXPECT_EQ (fxUnitTypeCount (-1), 0);
    EXPECT_EQ (fxUnitTypeItems (8), nullptr);
    EXPECT_EQ (fxDualPartner (24, 64), -1);
}

// Every descriptor: enumerations have their items, defaults are inside the range and land on
// the value they name, and the texts at both ends and at the default read back to the same step.
TEST (FxCatalogue, EveryDescriptorConfiguresCleanly)
{
    for (int t = 0; t < fxTypeCount; ++t)
    {
        for (int i = 0; i < gFxTypes[t].paramCount; ++i)
        {
            const auto& d = gFxTypes[t].params[i];
            const std::string where = std::string (fxTypeName (t)) + " " + d.name;
            Cparam p ("01", 0, 0, 0);
            ASSERT_TRUE (configured (p, t, i)) << where;

            // An empty format marks an enumeration. Its item count must equal its steps and its
            // default must be a whole step from 0 to steps - 1.
            if (d.format[0] == 0)
            {
                const auto* items = fxEnumItems (t, i);
                ASSERT_NE (items, nullptr) << where;
                EXPECT_EQ (fxEnumItemCount (items), d.steps) << where;
                EXPECT_EQ (p.getKind(), KindEnum) << where;
                EXPECT_EQ (p.stepCount(), d.steps) << where;
                EXPECT_EQ (d.defaultValue, std::floor (d.defaultValue)) << where;
                EXPECT_GE (d.defaultValue, 0.0f) << where;
                EXPECT_LT (d.defaultValue, (float) d.steps) << where;
            }
            else
            {
                EXPECT_EQ (fxEnumItems (t, i), nullptr) << where;
                EXPECT_LT (d.min, d.max) << where;
                EXPECT_GE (std::abs (d.steps), 2) << where;
                // Negative steps mark a logarithmic scale, which needs a minimum above zero.
                if (d.steps < 0)
                {
                    EXPECT_GT (d.min, 0.0f) << where;
                }
                EXPECT_GE (d.defaultValue, d.min) << where;
                EXPECT_LE (d.defaultValue, d.max) << where;
                float low = 0, high = 0;
                p.getFloatRange (&low, &high);
                // The tolerance scales with the maximum: HiCut's 20000 allows 20, and a -12..12
                // range allows 0.012.
                EXPECT_NEAR (low, d.min, 1e-3f * std::abs (d.max)) << where;
                EXPECT_NEAR (high, d.max, 1e-3f * std::abs (d.max)) << where;
            }

            // Three cases: the bottom, the top, and -1, which stands for the descriptor's default.
            for (int v : { 0, p.getMaxValue(), -1 })
            {
                if (v < 0)
                    fxSetParamDefault (t, i, &p);
                else
                    p.setValue (v);
                const int index = p.getValue();
                const auto text = shown (p);
                // Moving to another step first (1 if at 0, else 0) makes the parse itself restore
                // the step, instead of passing by leaving it alone.
                p.setValue (index == 0 ? 1 : 0);
                EXPECT_TRUE (p.parseText (text.c_str(), (int) text.size())) << where << " " << text;
                EXPECT_EQ (p.getValue(), index) << where << " reads back \"" << text << "\"";
            }
        }
    }
}

// A unit's parameters travel as one node-text line; the block reader takes 512 bytes of it.
TEST (FxCatalogue, ParLineOfEveryTypeFitsOneNodeTextLine)
{
    for (int t = 0; t < fxTypeCount; ++t)
    {
        for (bool top : { false, true })
        {
            // Each type is built at both ends: the path, then all fxMaxParams values. Parameters
            // the type lacks add the text of the unconfigured Cparam.
            std::string line = "/fx/1/par";
            for (int i = 0; i < fxMaxParams; ++i)
            {
                Cparam p ("01", 0, 0.0f, 0.0f, 1, "0");
                if (configured (p, t, i))
                    p.setValue (top ? p.getMaxValue() : 0);
                line += ' '; // appended apart: GCC 12 at -O3 warns of a literal plus a string falsely
                line += shown (p);
            }
            EXPECT_LE (line.size(), 512u) << fxTypeName (t) << (top ? " at the top" : " at the bottom");
        }
    }
}

TEST (FxCatalogue, TellingCases)
{
    Cparam p ("01", 0, 0, 0);
    // CNSP Decay is logarithmic over 51 steps with two decimals; its default is step 32.
    ASSERT_TRUE (configured (p, 0, 1)); // CNSP Decay
    EXPECT_EQ (p.getKind(), KindLog);
    EXPECT_EQ (p.stepCount(), 51);
    EXPECT_STREQ (p.getFormat(), "%.2f");
    fxSetParamDefault (0, 1, &p);
    EXPECT_EQ (p.getValue(), 32);

    // E/VT Pattern has 14 items; its default, step 5, reads "3/4".
    ASSERT_TRUE (configured (p, 16, 1)); // E/VT Pattern
    EXPECT_EQ (p.getKind(), KindEnum);
    EXPECT_EQ (p.stepCount(), 14);
    fxSetParamDefault (16, 1, &p);
    EXPECT_EQ (p.getValue(), 5);
    EXPECT_STREQ (p.textValue(), "3/4");

    EXPECT_STREQ (fxEnumItems (58, 1)[1], "ST");  // SPCO Mode
    EXPECT_STREQ (fxEnumItems (58, 3)[1], "ON");  // SPCO Sw1
    // TMX2's second half starts at 29 and QR12's at 11, so 29 + 10 and 11 + 3 are B twins. TMX2's
    // RatioB returns the very pointer of TMX parameter 10.
    EXPECT_STREQ (fxEnumItems (60, 29 + 10)[13], "LIM"); // TMX2 RatioB shares TMX's table
    EXPECT_EQ (fxEnumItems (60, 29 + 10), fxEnumItems (59, 10));
    EXPECT_STREQ (fxEnumItems (45, 11 + 3)[3], "100"); // QR12 LoFreqB
    EXPECT_STREQ (fxEnumItems (9, 4)[1], "REAR");      // RTSP Output

    // None of these types has an enumerated parameter at all.
    for (int t : { 0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 23, 24, 25, 26, 27, 29, 37, 38, 39, 40 })
        for (int i = 0; i < fxParamCount (t); ++i)
            EXPECT_EQ (fxEnumItems (t, i), nullptr) << t << " " << i;
}

// Ranges the effect editors rely on: their displays, lamp scales and tap tempo read these.
TEST (FxCatalogue, RangesTheEditorsShow)
{
    // Each row gives a type, a parameter name, its exact range, whether it is logarithmic, and its
    // unit.
    struct Range { int type; const char* name; float min, max; bool log; int unit; };
    const Range ranges[] = {
        { 8, "RevDelay", 0, 200, false, UnitMs },  { 8, "Decay", 0.1f, 20, true, UnitS },
        { 8, "Size", 2, 100, false, UnitNone },    { 8, "Density", 1, 30, false, UnitNone },
        { 8, "ERLevel", 0, 100, false, UnitPercent }, { 8, "Level", -12, 12, false, UnitDb },
        { 8, "LoMult", 0.1f, 10, true, UnitNone }, { 8, "HiMult", 0.1f, 10, true, UnitNone },
        { 8, "LoCut", 10, 500, true, UnitHz },     { 8, "HiCut", 200, 20000, true, UnitHz },
        { 8, "ERLeft", 0, 200, false, UnitMs },    { 8, "ERRight", 0, 200, false, UnitMs },
        { 9, "PreDelay", 0, 120, false, UnitMs },  { 9, "Decay", 0.4f, 4.5f, true, UnitS },
        { 9, "Mod", 0, 100, false, UnitPercent },  { 9, "Level", -12, 12, false, UnitDb },
        { 9, "LoCut", 10, 500, true, UnitHz },     { 9, "HiCut", 10000, 20000, true, UnitHz },
        { 9, "LoMult", 0.5f, 2, true, UnitNone },  { 9, "HiMult", 0.25f, 1, true, UnitNone },
        { 59, "Release", 20, 3000, true, UnitMs }, { 59, "XOSpc", -50, 50, false, UnitNone },
        { 59, "Thresh", -40, 0, false, UnitDb },   { 59, "Gain3", -10, 10, false, UnitDb },
        { 10, "Speed", 0.05f, 5, true, UnitHz },   { 11, "Speed", 0.05f, 5, true, UnitHz },
        { 14, "Speed", 0.05f, 5, true, UnitHz },   { 15, "Speed", 0.05f, 5, true, UnitHz },
        { 27, "Speed", 0.05f, 5, true, UnitHz },   { 40, "Speed", 0.05f, 4, true, UnitHz },
        { 41, "Speed", 0.05f, 4, true, UnitHz },   { 28, "LoSpeed", 0.1f, 4, true, UnitHz },
        { 16, "Time", 1, 3000, false, UnitMs },    { 17, "Time", 1, 3000, false, UnitMs },
        { 18, "Time", 1, 3000, false, UnitMs },    { 19, "Time", 1, 3000, false, UnitMs },
        { 20, "Time", 1, 3000, false, UnitMs },    { 21, "Time", 1, 3000, false, UnitMs },
        { 22, "Time", 1, 3000, false, UnitMs },
    };
    for (const auto& r : ranges)
    {
        // A repeated name would leave found at its last match.
        int found = -1;
        for (int i = 0; i < fxParamCount (r.type); ++i)
            if (std::strcmp (fxParamName (r.type, i), r.name) == 0)
                found = i;
        ASSERT_GE (found, 0) << r.type << " " << r.name;
        const auto& d = *fxParamInfo (r.type, found);
        EXPECT_EQ (d.min, r.min) << r.type << " " << r.name;
        EXPECT_EQ (d.max, r.max) << r.type << " " << r.name;
        // The catalogue encodes the logarithmic scale as negative steps.
        EXPECT_EQ (d.steps < 0, r.log) << r.type << " " << r.name;
        EXPECT_EQ (d.unit, r.unit) << r.type << " " << r.name;
    }

    // Every band and level of the graphic equalisers: -15..15 dB in 61 steps, 0 dB at step 30.
    for (int t : { 23, 24, 25, 26 })
        for (int i = 0; i < fxParamCount (t); ++i)
        {
            Cparam p ("01", 0, 0, 0);
            ASSERT_TRUE (configured (p, t, i));
            // Sixty-one steps over -15..15 dB is 0.5 dB a step, so step 30 is -15 + 30 * 0.5 = 0
            // dB.
            EXPECT_EQ (p.stepCount(), 61);
            fxSetParamDefault (t, i, &p);
            EXPECT_EQ (p.getValue(), 30);
        }
}

TEST (FxCatalogue, DualHalvesPairByName)
{
    // The sibilance tamer's halves interleave: halving the count would pair LowA with HighB.
    EXPECT_EQ (fxDualPartner (43, 0), 2);
    EXPECT_EQ (fxDualPartner (43, 1), 3);
    EXPECT_EQ (fxDualPartner (43, 4), 5);
    EXPECT_EQ (fxDualPartner (43, 5), 4);
    EXPECT_EQ (fxDualPartner (24, 0), 32);  // band "20" with its repeat
    EXPECT_EQ (fxDualPartner (24, 31), 63); // LvlA with LvlB
    EXPECT_EQ (fxDualPartner (60, 28), 57); // MeterSelA with MeterSelB
    EXPECT_EQ (fxDualPartner (23, 0), -1);  // not a two-channel type
    EXPECT_EQ (fxDualPartner (59, 0), -1);

    // Every parameter of a two-channel type must have a partner, and the pairing must be
    // symmetric. Except SIB2, the partner sits half the count away: type 24 has 64 parameters, so
    // 0 pairs with 32, while type 60's 28 pairing with 57 gives a count of 58.
    for (int t = 0; t < fxTypeCount; ++t)
    {
        if (! fxTypeIsDual (t))
            continue;
        const int n = fxParamCount (t);
        for (int i = 0; i < n; ++i)
        {
            const int j = fxDualPartner (t, i);
            ASSERT_GE (j, 0) << fxTypeName (t) << " " << fxParamName (t, i);
            EXPECT_EQ (fxDualPartner (t, j), i) << fxTypeName (t);
            if (t != 43)
            {
                EXPECT_EQ (j, i < n / 2 ? i + n / 2 : i - n / 2) << fxTypeName (t) << " " << fxParamName (t, i);
            }
        }
    }
}
