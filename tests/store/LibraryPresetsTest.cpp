// What the library pages store and recall: the section flags of a channel preset, the lines an
// effect recall applies and the type it checks, the routing recall's scope rules, the routing
// preset at its longest against its read limit, and renaming or deleting a slot on disk.
#include "model/console/Coutputs.h"
#include "model/core/NodeKind.h"
#include "model/fx/Cfxunit.h"
#include "model/settings/Cconfig.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "store/EntryHeader.h"
#include "store/LibraryFiles.h"
#include "store/LibrarySlots.h"
#include "store/LibraryPresets.h"
#include "tests/store/ShowTreesFixture.h"

#include <cstring>

namespace
{
class LibraryPresetsTest : public ShowTreesTest
{
protected:
    Clibpreset& slot (int kind, int index) { return *root->libs->slot (kind, index); }

    LibrarySlots slots { *root, ShowTreesTest::store };

    bool store (int kind, int index, const char* name, const std::string& body, int flags = 0)
    {
        // The placeholder header goes first, and slots.write fills it in.
        auto text = libraryPresetPlaceholder() + body;
        return slots.write (kind, index, (int) text.size(), text.data(), name, flags);
    }

    /** Every parameter below `node` set to the value whose text is the longest. */
    static void setLongest (Cnode& node)
    {
        // Non-parameter children are walked into recursively, so nested parameters are reached
        // too.
        for (auto* c = node.firstChild(); c != &node; c = c->nextSibling())
        {
            if (! c->isParam())
            {
                setLongest (*c);
                continue;
            }
            auto* p = static_cast<Cparam*> (c);
            if (p->getKind() == KindString)
            {
                // Strings are filled with 64 'W' characters.
                p->parseText (std::string (64, 'W').c_str());
                continue;
            }
            int best = p->getMinValue();
            size_t longest = 0;
            // Tries each value from the minimum, at most 4096 of them, and keeps the first whose
            // text is the longest. A tie keeps the earlier value, because the test is strictly
            // greater.
            for (int v = p->getMinValue(); v <= p->getMaxValue() && v - p->getMinValue() < 4096; ++v)
            {
                char text[Cparam::valueTextCapacity];
                // A negative result from formatValueAt counts as length 0.
                const auto n = (size_t) juce::jmax (0, p->formatValueAt (v, text));
                if (n > longest)
                {
                    longest = n;
                    best = v;
                }
            }
            p->setValue (best);
        }
    }
};

// Flags keep "section present" bits shifted up by SectionPresentShift and "section on" bits
// unshifted.
int present (int section) { return section << SectionPresentShift; }

TEST_F (LibraryPresetsTest, ChannelPresetFlagsNameTheSectionsAndWhichAreOn)
{
    struct Case
    {
        const char* text;
        int flags;
    };
    // For example, headamp OFF, delay ON and dyn OFF give present(Headamp|Delay|Dyn) |
    // SectionDelay: all three appear, and only delay is on.
    const Case cases[] = {
        { "/preamp +0.0 OFF ON 12 100\n/eq ON\n/gate OFF EXP2\n",
          present (SectionPreamp | SectionEq | SectionGate) | SectionPreamp | SectionEq },
        { "#4.0# \"x\"\n/config \"a\" 1 RD 1\n", 0 },
        { "/headamp +20.0 ON\n", present (SectionHeadamp) | SectionHeadamp },
        { "/headamp +20.0 OFF\n/delay ON 10\n/dyn OFF\n", present (SectionHeadamp | SectionDelay | SectionDyn) | SectionDelay },
        { "/gate/filter ON 3\n/eq/1 PEQ\n/dyn/filter ON\n", 0 },          // sub-nodes are no section lines
        { "/preamp +0.0 OFF 12\n", 0 },                                   // a third value that is no on/off word
        { "   \r\n\n/eq ON", present (SectionEq) | SectionEq },          // blank lines, no final line feed
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.flags, computeChannelPresetFlags (c.text, (int) std::strlen (c.text))) << c.text;
    // A null text gives 0 even with a positive length.
    EXPECT_EQ (0, computeChannelPresetFlags (nullptr, 10));
}

TEST_F (LibraryPresetsTest, EffectRecallKeepsTheUnitsSourcesAndChecksTheWholeTypeName)
{
    auto& unit = *root->fxUnits[0];
    // Item 3 of the unit's own type list provides a type name the check must accept.
    const std::string typeName = unit.type->itemText (3);
    const auto text = "#4.0# \"x\"\r\n/type " + typeName + "\r\n/source INS 1\r\n/par/01 2.5\r\n";
    const auto kept = effectRecallText (text.data(), (int) text.size(), *unit.type);
    ASSERT_TRUE (kept.has_value());
    // The header and source lines are dropped, the leading '/' is removed, and CRLF becomes LF.
    EXPECT_EQ ("type " + typeName + "\npar/01 2.5\n", *kept);

    // A prefix of a name, an empty word and an unknown word are refused, nothing applied.
    for (const std::string& word : { typeName.substr (0, 2), std::string(), std::string ("NOSUCH") })
    {
        const auto wrong = "/type " + word + "\n/par/01 2.5\n";
        EXPECT_FALSE (effectRecallText (wrong.data(), (int) wrong.size(), *unit.type).has_value()) << "'" << word << "'";
    }

    // Units 5 to 8 offer fewer types than units 1 to 4.
    int onlyOnFirstUnits = -1;
    // Looks for a type that unit index 0 offers and unit index 4 does not.
    for (int t = 0; t < fxTypeCount && onlyOnFirstUnits < 0; ++t)
        if (unitOffersEffectType (0, t) && ! unitOffersEffectType (4, t))
            onlyOnFirstUnits = t;
    ASSERT_GE (onlyOnFirstUnits, 0);
    // Unit index 8 lies past the eight units and offers no type.
    EXPECT_FALSE (unitOffersEffectType (8, 0));
}

TEST_F (LibraryPresetsTest, RoutingLinesBelongToTheirScopeBits)
{
    struct Case
    {
        const char* line;
        int bit;
    };
    const Case cases[] = {
        { "config/routing/IN 1-8", 0 },   { "config/routing PLAY", 0 },  { "config/routing REC", -1 },
        { "config/routing/AES50A 1-8", 1 }, { "config/routing/CARD 1-8", 2 }, { "config/routing/OUT 1-4", 3 },
        { "config/routing/PLAY 1-8", 0 },  { "outputs/main/01 4 8", 4 },    { "outputs/aux/03 4 8", 5 },
        { "outputs/tessel/16 4 8", 6 },    { "outputs/aes/02 4 8", 1 },     { "outputs/rec/01 1 1", -1 },
        { "config/userrout/in 1 2", 7 },   { "config/routing", -1 },        { "ch/01/config \"x\"", -1 },
        { "", -1 },                         { "outputs", -1 },
    };
    for (const auto& c : cases)
    {
        // Bit 0 covers IN and PLAY, 1 AES50A and the aes outputs, 2 CARD, 3 OUT, 4 main, 5 aux, 6
        // tessel and 7 userrout. REC, the recorder outputs, other nodes and empty text give -1.
        EXPECT_EQ (c.bit, routingScopeBitOf (c.line)) << c.line;
        // With all eight mask bits set, a line is in scope exactly when it has a bit; a zero mask
        // takes no line.
        EXPECT_EQ (c.bit >= 0, isRoutingLineInScope (c.line, 0xff)) << c.line;
        EXPECT_FALSE (isRoutingLineInScope (c.line, 0)) << c.line;
    }

    const std::string text = "#4.0# \"x\"\n/config/routing/IN 1-8\n/config/routing/AES50A 1-8\n/outputs/aes/01 4 8\n/outputs/main/01 4 8\n/ch/01/mix/on OFF\n";
    // Only lines whose bit is in the mask are kept, in order. 0x01 keeps the IN line, and the
    // header and channel lines always drop out.
    EXPECT_EQ ("/config/routing/IN 1-8\n", routingRecallText (text.data(), (int) text.size(), 0x01));
    EXPECT_EQ ("/config/routing/AES50A 1-8\n/outputs/aes/01 4 8\n", routingRecallText (text.data(), (int) text.size(), 0x02));
}

TEST_F (LibraryPresetsTest, ARoutingPresetAtItsLongestFitsWhatARecallReads)
{
    setLongest (*root->config->findPath ("routing"));
    // All 40 outputs are set to their longest values.
    for (int i = 0; i < 40; ++i)
        setLongest (*root->outputs[i]);
    setLongest (*root->config->findPath ("userrout"));

    const auto text = routingPresetText (*root);
    EXPECT_LE ((int) text.size(), RoutingPresetReadLimit) << "the buffer must hold the largest routing preset";
    EXPECT_EQ (0, text.find (libraryPresetPlaceholder()));
    for (const char* part : { "/config/routing", "/outputs/main/01", "/outputs/aes/02", "/config/userrout/in", "/config/userrout/out" })
        EXPECT_NE (std::string::npos, text.find (part)) << part;
    EXPECT_EQ (std::string::npos, text.find ("/outputs/rec")) << "the recorder outputs are no part of it";

    // Stored and read back whole.
    ASSERT_TRUE (slots.write (LibraryRoutingKind, 0, (int) text.size(), const_cast<char*> (text.data()), "Big", 0));
    std::string back;
    ASSERT_TRUE (slots.read (LibraryRoutingKind, 0, back, RoutingPresetReadLimit));
    EXPECT_EQ (text.substr (EntryHeaderSize), back.substr (EntryHeaderSize));
    // One byte below the file's size, the read is refused rather than cut short.
    EXPECT_FALSE (slots.read (LibraryRoutingKind, 0, back, (int) text.size() - 1)) << "a file that would be cut is refused";
}

TEST_F (LibraryPresetsTest, RenamingKeepsALargeSlotWholeAndItsFlags)
{
    std::string body;
    // The body grows past 6000 bytes, with the par index cycling 1 to 64.
    for (int i = 0; body.size() < 6000; ++i)
        body += "/par/" + std::to_string (i % 64 + 1) + " 1.0\n";
    ASSERT_TRUE (store (LibraryEffectsKind, 3, "Hall", body, 7));

    ASSERT_TRUE (slots.rename (LibraryEffectsKind, 3, "Plate"));
    const auto file = temp.read ("Zenta-Edit/Xlib/libfx.004");
    // Everything after the fixed-size header is unchanged; only the header is rewritten.
    EXPECT_EQ (body, file.substr (EntryHeaderSize)) << "the whole body survives the rename";
    EXPECT_EQ ("Plate", slot (1, 3).name->textCopy());
    EXPECT_EQ (7, slot (1, 3).flags->getValue());
    EXPECT_NE (std::string::npos, file.substr (0, EntryHeaderSize).find ("\"Plate\""));

    // The empty slot's name stays empty after the refused rename.
    EXPECT_FALSE (slots.rename (LibraryEffectsKind, 4, "Empty")) << "an empty slot has nothing to rename";
    EXPECT_EQ ("", slot (1, 4).name->textCopy());
}

TEST_F (LibraryPresetsTest, DeletingEmptiesTheSlotOnlyWithItsFile)
{
    ASSERT_TRUE (store (LibraryChannelKind, 0, "Vox", "/eq ON\n"));
    ASSERT_TRUE (slots.remove (LibraryChannelKind, 0));
    EXPECT_FALSE (temp.file ("Zenta-Edit/Xlib/libchan.001").exists());
    EXPECT_EQ (0, slot (0, 0).hasdata->getValue());
    EXPECT_EQ ("", slot (0, 0).name->textCopy());

    ASSERT_TRUE (store (LibraryChannelKind, 1, "Kick", "/eq ON\n"));
    const auto path = temp.file ("Zenta-Edit/Xlib/libchan.002");
    // A folder in the file's place: remove fails, and the slot keeps its data and name.
    path.deleteFile();
    path.createDirectory(); // a folder is never deleted
    EXPECT_FALSE (slots.remove (LibraryChannelKind, 1));
    EXPECT_EQ (1, slot (0, 1).hasdata->getValue());
    EXPECT_EQ ("Kick", slot (0, 1).name->textCopy());
}

} // namespace
