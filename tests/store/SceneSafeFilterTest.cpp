// The scene safe filter as a table of scene lines, per-scene safes and show-wide masks, and
// the walk over a whole text: relative lines after a context line, dotted addresses and
// damaged lines.
#include "store/SceneSafeFilter.h"
#include "store/SceneText.h"
#include "tests/store/ShowTreesFixture.h"

#include <sstream>

namespace
{
// Marks a line kept unchanged. A rewritten line is compared by its text and a dropped one as the
// empty string below, so the three outcomes cannot be confused.
const std::string Kept = "=";

struct FilterCase
{
    const char* line;
    int safes;          // the Mixer show scene 1's "safes"
    const char* masks;  // "name=value,..." of the Mixer show's show entry
    std::string result; // Drop as "", Kept, or the rewritten line
};

const std::string dropped;

// The mix line of channel 1 with its six values.
const char* const mixLine = "ch/01/mix ON -10 ON +0 OFF -oo";

// Read from the rows: safes bit 2 drops config/talk, 4 effects, 8 buses, 16 channel, aux-in and
// fx-return lines, 32 config/mute, 64 preamps and head amps, 128 user routing and outputs, 256
// input routing. Matrix lines fall under no safe, so even 511 keeps them. Masks take one bit per
// strip: return=512 reaches fx return 2 after eight aux-in bits, and lrmtxdca=64 and 128 name
// main/st and main/m.
const FilterCase filterCases[] = {
    // Per-scene safes.
    { "ch/01/eq/2 PEQ 1k00 +0 2", 16, "", dropped },
    { "auxin/03/eq/1 PEQ 1k00 +0 2", 16, "", dropped },
    { "fxrtn/02/mix ON -10", 16, "", dropped },
    { "ch/01/preamp +2 OFF", 64, "", dropped },
    { "auxin/01/preamp +2 OFF", 64, "", dropped },
    { "ch/01/eq/2 PEQ 1k00 +0 2", 64, "", Kept },
    { "bus/05/eq/1 PEQ 1k00 +0 2", 8, "", dropped },
    { "fx/4/par 1 2 3", 4, "", dropped },
    { "config/talk OFF INT", 2, "", dropped },
    { "config/talk OFF INT", 32, "", Kept },
    { "config/mute OFF OFF", 32, "", dropped },
    { "config/routing/IN AN1-8", 256, "", dropped },
    { "config/userrout/in 0 0", 128, "", dropped },
    { "outputs/main/01 5 POST", 128, "", dropped },
    { "headamp/005 +10 ON", 64, "", dropped },
    { "headamp/005 +10 ON", 16, "", Kept },
    { "mtx/03/mix ON -10", 511, "", Kept },
    // Show-wide masks: whole strips.
    { "ch/01/eq/2 PEQ 1k00 +0 2", 0, "chan16=1", dropped },
    { "ch/01/eq/2 PEQ 1k00 +0 2", 0, "chan16=2", Kept },
    { "ch/17/mix ON -10 ON +0 OFF -oo", 0, "chan32=1", dropped },
    { "auxin/03/config \"x\" 1 YE 3", 0, "return=4", dropped },
    { "fxrtn/02/eq/1 PEQ 1k00 +0 2", 0, "return=512", dropped },
    { "bus/05/eq/1 PEQ 1k00 +0 2", 0, "buses=16", dropped },
    { "mtx/03/mix ON -10", 0, "lrmtxdca=4", dropped },
    { "main/st/mix ON -10", 0, "lrmtxdca=64", dropped },
    { "main/m/mix ON -10", 0, "lrmtxdca=128", dropped },
    { "main/st/mix ON -10", 0, "lrmtxdca=128", Kept },
    { "dca/3 ON -10", 0, "lrmtxdca=1024", dropped },
    { "fx/4/par 1 2 3", 0, "effects=8", dropped },
    { "fx/5/par 1 2 3", 0, "effects=8", Kept },
    { "config/mute OFF OFF", 0, "console=1", dropped },
    { "config/solo -oo OFF", 0, "console=2", dropped },
    { "config/lumera %0000 0 AESA", 0, "console=2", dropped },
    { "config/routing/IN AN1-8", 0, "console=4", dropped },
    { "outputs/main/01 5 POST", 0, "console=8", dropped },
    { "config/userrout/in 0 0", 0, "console=16", dropped },
    { "config/userrout/out 0 0", 0, "console=32", dropped },
    { "config/userrout/out 0 0", 0, "console=16", Kept },
    { "headamp/005 +10 ON", 0, "inputs=1", dropped },
    // Channel 5 takes input 5 through the block AN1-8: head amplifier 4 feeds it.
    { "headamp/004 +10 ON", 0, "chan16=16", dropped },
    { "headamp/005 +10 ON", 0, "chan16=16", Kept },
    // Parameter groups of input strips and buses.
    { "ch/01/delay ON 3", 0, "inputs=1", dropped },
    { "ch/01/config \"x\" 1 YE 1", 0, "inputs=2", dropped },
    { "ch/01/eq/2 PEQ 1k00 +0 2", 0, "inputs=4", dropped },
    { "ch/01/gate ON GATE", 0, "inputs=8", dropped },
    { "ch/01/dyn/filter ON", 0, "inputs=8", dropped },
    { "ch/01/insert ON PRE", 0, "inputs=16", dropped },
    { "ch/01/grp %0 %0", 0, "inputs=32", dropped },
    { "ch/01/automix OFF -12", 0, "inputs=255", Kept },
    { "bus/02/eq/1 PEQ 1k00 +0 2", 0, "mxbuses=4", dropped },
    { "ch/01/mix/03 ON -10", 0, "mxsends=4", dropped },
    { "ch/01/mix/03 ON -10", 0, "mxsends=4,inputs=64", dropped },
    { "ch/01/mix/04 ON -10", 0, "mxsends=4", Kept },
    { "bus/02/mix/01 ON -10", 0, "mxbuses=1", dropped },
    // The strip's own mix line by bits 6 and 7.
    { mixLine, 0, "inputs=64", "ch/01/mix ON " + std::string (17, '\\') },
    { mixLine, 0, "inputs=128", "ch/01/mix \\N -10 ON +0 OFF -oo" },
    { mixLine, 0, "inputs=192", dropped },
    { "ch/01/mix/on OFF", 0, "inputs=128", dropped },
    { "ch/01/mix/on OFF", 0, "inputs=64", Kept },
    { "ch/01/mix/fader -10", 0, "inputs=64", dropped },
    { "ch/01/mix/fader -10", 0, "inputs=128", Kept },
    // The hidden subtrees are never recalled.
    { "-stat/selidx 3", 0, "", dropped },
    { "-prefs/hardmute ON", 0, "", dropped },
};

class SceneSafeFilterTest : public ShowTreesTest
{
protected:
    // Splits "name=value,..." on commas and sets each named mask to the number after "="; an empty
    // string sets none.
    void setMasks (const std::string& masks)
    {
        std::stringstream list (masks);
        std::string item;
        while (std::getline (list, item, ','))
        {
            const auto eq = item.find ('=');
            setMask (item.substr (0, eq).c_str(), std::stoi (item.substr (eq + 1)));
        }
    }

    // Zeroes every show-wide mask, so each table row sees only its own masks.
    void clearMasks()
    {
        for (auto* mask : mixerShow().show->masks)
            mask->setValue (0);
    }
};

TEST_F (SceneSafeFilterTest, EachSafeDropsOrRewritesItsLines)
{
    // Channel 5 takes input source 5, which the head amplifier rows rely on to map chan16=16 onto
    // headamp/004.
    param ("ch/05/config/source")->setValue (5);
    for (const auto& c : filterCases)
    {
        clearMasks();
        setMasks (c.masks);
        // Safes go on scene 1 because the filter is asked about scene 1.
        mixerShow().scenes[1]->safes->setValue (c.safes);

        std::string line = c.line;
        // The filter rewrites the line in place and keeps its length. inputs=128 turns the mix
        // line's ON into \N, and inputs=64 overwrites the 17 characters of the remaining values
        // with backslashes; both bits together drop the line.
        const bool drop = sceneSafeFilter (*root, 1, line.data());
        const std::string got = drop ? dropped : (line == c.line ? Kept : line);
        EXPECT_EQ (c.result, got) << c.line << " safes " << c.safes << " " << c.masks;
    }
}

TEST_F (SceneSafeFilterTest, SceneAboveTheShowDropsEverything)
{
    std::string line = "ch/01/mix ON -10";
    // Scene 100 lies past the show and every line is dropped; scene 99 is still filtered by its
    // safes.
    EXPECT_TRUE (sceneSafeFilter (*root, 100, line.data()));
    EXPECT_FALSE (sceneSafeFilter (*root, 99, line.data()));
}

TEST_F (SceneSafeFilterTest, RelativeAndDottedLinesAreFilteredByTheNodeTheyReach)
{
    setMask ("chan16", 1);  // channel 1
    setMask ("console", 1); // console configuration lines
    // The header is skipped. The three lines under /ch/01, including the indented one, fall to
    // chan16. ".01" after /ch/05 replaces the strip number and reaches channel 1 too, and
    // /config/mute falls to console=1: five protected. Context lines themselves are not emitted.
    const std::string text = "#4.0# header\n"
                             "/ch/01\n"
                             "config \"Vox\" 1 YE 1\n"
                             "  mix ON -10 ON +0 OFF -oo\n"
                             "eq/2 PEQ 1k00 +3 2\n"
                             "/ch/05/.01/mix/fader -20\n"
                             "/ch/02\n"
                             "config \"Gtr\" 1 YE 2\n"
                             ".03/mix/fader -5\n"
                             "/config/mute ON OFF OFF OFF OFF OFF\n";

    SceneTextOptions options;
    options.skipFirstLine = true;
    options.applySafes = true;
    options.scene = 1;
    const auto filtered = filterSceneText (*root, text.data(), (int) text.size(), options);

    // Relative lines come out with their context's address prefixed, and ".03" becomes /ch/03.
    EXPECT_EQ ("/ch/02/config \"Gtr\" 1 YE 2\n/ch/03/mix/fader -5\n", filtered.text);
    EXPECT_EQ (5, filtered.protectedLines);
    EXPECT_EQ (0, filtered.damaged);
}

TEST_F (SceneSafeFilterTest, DamagedLinesAreSkippedAndCounted)
{
    const std::string longName (600, 'x');
    const std::string text = "/ch/99/eq ON\n"                          // no such node
                             "/ch/01 \"x\" 1 YE 1\n"                   // a strip's values would run into its sections
                             "/ch/01/config \"open 1 YE 1\n"           // an open quote
                             "/ch/01/config \"" + longName + "\"\n"    // longer than a line may be
                             "nosuch\n"                                // a context that does not exist
                             "/ch/02/mix/fader -10\n";

    // With default options no first line is skipped and no safes apply. The five damaged lines are
    // each counted and skipped, and the walk carries on to keep the last line.
    const auto filtered = filterSceneText (*root, text.data(), (int) text.size(), {});
    EXPECT_EQ ("/ch/02/mix/fader -10\n", filtered.text);
    EXPECT_EQ (5, filtered.damaged);
    EXPECT_EQ (1, filtered.kept);
}

} // namespace
