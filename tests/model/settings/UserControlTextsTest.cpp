// Captions, labels and choice texts named from the code table, on a whole console tree: every
// kind of code, and codes that do not fit their form (the caption is the code itself).
#include "model/settings/UserControlTexts.h"

#include "tests/support/ConsolePartsFixture.h"

#include <gtest/gtest.h>

TEST (UserControlTexts, ButtonCaptionsAndEncoderLabels)
{
    // The captions name strips, buses and groups, so they need a whole console tree.
    ConsolePartsFixture console;
    const std::pair<const char*, const char*> captions[] = {
        { "A1", "Automix Group Y" },  { "I64", "Mtx1: Insert" },   { "O80", "Grp1: ON" },       { "O05", "Ch06: ON" },
        { "O72", "Dca1: ON" },        { "P000S", "Ch01 SoF" },     { "P0004", "Ch01 EQ" },      { "P0151", "FX FX1 L1" },
        { "P0010", "METER CHANNEL" }, { "MC01010", "CC 1:010" },   { "Mn02005", "Note 2:005" }, { "MP03007", "Pgm 3:007" },
        { "R010", "Rmt: < BANK" },    { "T4", "Tape: Play/St" },   { "U12", "USB Playback" },   { "L000", "Session   1" },
        { "L100", "Marker   1" },     { "S003", "Scn:03 " },       { "S400", "Cue:0 " },
        // Not assigned, or a known letter whose fields do not fit: the code text itself.
        { "", "-" },                  { "Q1", "-" },               { "S150", "S150" },          { "X0-1", "X0-1" },
        { "O", "O" },                 { "A2", "A2" },
    };
    for (const auto& [code, caption] : captions)
        EXPECT_EQ (userButtonCaption (code, *console.root), caption) << code;

    // Encoder labels go two ways for bad codes. An empty or unknown-letter code gives "-", as
    // captions do, but a known letter with fields that do not fit gives "" instead of the code
    // text.
    const std::pair<const char*, const char*> labels[] = {
        { "F05", "Ch06: Fdr" },   { "F74", "DCA3: Fdr" },     { "P70", "LR  : Pan" },   { "S0502", "Ch06->Bus3" },
        { "S4801", "Bus1->Mtx2" }, { "MC01064", "CC 1:064" }, { "MP05000", "Pgm 5" },   { "R008", "Rmt JOG" },
        { "DF", "Dyn. thr" },     { "D@", "Fader" },          { "U1", "Marker List" },
        { "", "-" },              { "Z9", "-" },              { "F80", "" },            { "D?", "" }, // "": the label stays
    };
    for (const auto& [code, label] : labels)
        EXPECT_EQ (userEncoderLabel (code, *console.root), label) << code;
}

TEST (UserControlTexts, ChoiceLists)
{
    ConsolePartsFixture console;
    // In list 3, item 74 names DCA 3 and item 85 names MuteGrp 6. Item 86 lies past the list and
    // gives "".
    EXPECT_EQ (userControlItem (3, 74, *console.root), "DCA 3");
    EXPECT_EQ (userControlItem (3, 85, *console.root), "MuteGrp 6");
    EXPECT_EQ (userControlItem (3, 86, *console.root), "");
    EXPECT_EQ (userControlItem (33, 48, *console.root), "Matrix 1");
    EXPECT_EQ (userControlItem (33, 55, *console.root), "Main M/C");
    EXPECT_EQ (userControlItem (6, 10, *console.root), "SendsOnFdr");
    EXPECT_EQ (userControlItem (29, 5, *console.root), "  5");
    // An empty cue's item is a single space, not "".
    EXPECT_EQ (userControlItem (37, 0, *console.root), " "); // an empty cue
    EXPECT_EQ (userControlItem (10, 63, *console.root).empty(), false);
    // An unknown list gives "", and so does a negative item (next line).
    EXPECT_EQ (userControlItem (99, 0, *console.root), "");
    EXPECT_EQ (userControlItem (3, -1, *console.root), "");
    // For each list, the item at count - 1 must have a name, so the count and the naming agree at
    // the top edge.
    for (int list : { 1, 2, 3, 4, 5, 6, 9, 28, 29, 30, 31, 33, 34, 35, 38, 41, 42 })
        EXPECT_FALSE (userControlItem (list, userControlItemCount (list) - 1, *console.root).empty()) << list;
}

// Each row of userSingleChoices must have a named type and fit its list, and its first and last
// items must build codes that read back to the same kind and field.
TEST (UserControlTexts, EveryOneFieldTypeReadsBackTheCodesItsItemsWrite)
{
    ConsolePartsFixture console;
    for (const auto& row : userSingleChoices())
    {
        // The button flag picks which type list names the row's type.
        const int types = row.button ? UserList::buttonTypes : UserList::encoderTypes;
        EXPECT_FALSE (userControlItem (types, row.type, *console.root).empty()) << row.type;
        EXPECT_LE (row.count, userControlItemCount (row.list)) << row.type;
        // Only the two ends of the range are tried; a row with count 1 tries the same item twice.
        for (int item : { 0, row.count - 1 })
        {
            // Only the kind and the first field are set, so the build must produce a text from
            // these alone.
            UserCode code;
            code.kind = row.kind;
            code.fields[0] = row.first + item;
            const auto text = buildUserCode (code);
            // The text is read on the row's own side, since a letter can mean another kind on the
            // other side.
            const auto read = parseUserCode (text, row.button);
            EXPECT_EQ (read.kind, row.kind) << text;
            EXPECT_EQ (read.fields[0], row.first + item) << text;
            // No other row of the kind claims the code.
            for (const auto& other : userSingleChoices())
                if (&other != &row && other.button == row.button && other.kind == row.kind)
                {
                    // Rows of one kind on one side must cover disjoint half-open ranges [first,
                    // first + count).
                    EXPECT_FALSE (read.fields[0] >= other.first && read.fields[0] < other.first + other.count) << text;
                }
        }
    }
}
