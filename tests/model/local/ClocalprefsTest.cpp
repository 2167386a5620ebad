// "-guiprefs": its shape and defaults, the window slots, the user banks and their
// built-in contents.
#include "model/core/ChangeRecord.h"
#include "model/local/Clocalprefs.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/NodeProbes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Reads the first count channel values of a bank; count must not exceed its 80 entries.
std::vector<int> bankEntries (const Cuserbank& bank, int count)
{
    std::vector<int> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back (bank.channel[i]->getValue());
    return entries;
}

// Both ends are included, so range (72, 79) gives eight values; first greater than last gives an
// empty vector.
std::vector<int> range (int first, int last)
{
    std::vector<int> r;
    for (int i = first; i <= last; ++i)
        r.push_back (i);
    return r;
}

// The left vector is taken by value, so the caller's vectors are left unchanged by the
// concatenation.
std::vector<int> operator+ (std::vector<int> a, const std::vector<int>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

struct GuiPrefs : ::testing::Test
{
    std::unique_ptr<Cnode> root = std::make_unique<Cnode> ("/", KindRoot, 0);
    // Members initialise in declaration order, so root exists before prefs is added under it,
    // which gives the paths their leading "/-guiprefs".
    Clocalprefs* prefs = root->add (new Clocalprefs());

    void SetUp() override { root->buildPaths(); }
};

TEST_F (GuiPrefs, ChildrenInFileOrder)
{
    std::vector<std::string> expected { "guiscale",   "sendslink",     "fdrfine",      "tapflash",    "winrestore",
                                        "busselect",  "mousewheeloff", "dcaspilljump", "rtacompact",  "reccompact",
                                        "maincompact" };
    for (int i = 0; i < 16; ++i)
        expected.emplace_back ("winontop");
    for (const char* name : { "updrate", "updrate", "show_control", "show_control", "activebank", "activechannel",
                              "midibank", "activedca", "lastbank", "newdcacolor" })
        expected.emplace_back (name);
    for (int b = 1; b <= 9; ++b)
        expected.emplace_back ("bank" + std::to_string (b));
    for (const char* name : { "windows", "mixersync", "ipaddress", "mixername", "midiinput", "midioutput",
                              "syncdirection", "autosync", "autoconnect", "synctime" })
        expected.emplace_back (name);

    // The count is 11 + 16 + 10 + 9 + 10 = 56.
    EXPECT_EQ (expected.size(), 56u);
    EXPECT_EQ (childNames (prefs), expected);
    EXPECT_STREQ (prefs->getPath(), "/-guiprefs");
    // The synctime member sits inside a node of the same name, so the name appears twice in its
    // path.
    EXPECT_STREQ (prefs->synctime->getPath(), "/-guiprefs/synctime/synctime");
    // A node's index is not its position among its siblings: mixersync, child 46, carries 2 and
    // windows carries 29.
    EXPECT_EQ (prefs->findPath ("mixersync")->getIndex(), 2);
    EXPECT_EQ (prefs->findPath ("windows")->getIndex(), 29);
}

TEST_F (GuiPrefs, FreshDefaults)
{
    EXPECT_EQ (shown (*prefs->guiscale), "1.000");
    EXPECT_EQ (prefs->guiscale->getMaxValue(), 25000);
    EXPECT_STREQ (prefs->busselect->textValue(), "ON");
    // Only show_control[0] starts with a value; the second copy is capped at 1, starts invalid and
    // is not what the name lookup finds.
    EXPECT_EQ (prefs->show_control[0]->getValue(), 3);
    EXPECT_EQ (prefs->show_control[1]->getMaxValue(), 1);
    EXPECT_FALSE (prefs->show_control[1]->isValid());
    EXPECT_EQ (prefs->findPath ("show_control"), prefs->show_control[0]);

    for (auto* p : { prefs->sendslink, prefs->fdrfine, prefs->winrestore, prefs->winontop[15], prefs->updrate[1],
                     prefs->autosync, prefs->synctime })
    {
        EXPECT_STREQ (p->textValue(), "OFF") << p->getPath();
        EXPECT_FALSE (p->isValid()) << p->getPath();
    }
    EXPECT_EQ (prefs->ipaddr->getMaxValue(), 16);
    EXPECT_EQ (prefs->ipname->getMaxValue(), 24);
    EXPECT_EQ (prefs->midiin->getMaxValue(), 64);
    // The range 0-79 covers 80 channels, matching the 80 entries of each bank.
    EXPECT_EQ (prefs->activechannel->getMaxValue(), 79);
    EXPECT_EQ (prefs->findPath ("ipaddress/ipaddr"), prefs->ipaddr);
    EXPECT_EQ (prefs->findPath ("midioutput/midiout"), prefs->midiout);
}

TEST_F (GuiPrefs, WindowSlots)
{
    const char* const names[29] = { "main",   "setup",  "rout",   "scene", "libs", "mon",  "rec",  "asign",
                                    "setA",   "setB",   "setC",   "meter", "rta",  "buses1", "buses2", "matrix",
                                    "dcas",   "usr1",   "usr2",   "fx1",   "fx2",  "fx3",  "fx4",  "fx5",
                                    "fx6",    "fx7",    "fx8",    "mainmtr", "dcaspill" };
    auto* windows = prefs->findPath ("windows");
    ASSERT_EQ (windows->childCount(), 29);

    int slot = 0;
    // The walk ends when nextSibling returns the parent.
    for (auto* c = windows->firstChild(); c != windows; c = c->nextSibling(), ++slot)
    {
        SCOPED_TRACE (slot);
        EXPECT_STREQ (c->getName(), names[slot]);
        // gWindowSlotNames lists the slots in the same order as the children of windows.
        EXPECT_STREQ (gWindowSlotNames[slot], names[slot]);
        EXPECT_EQ (c, prefs->windows[slot]);
        EXPECT_EQ (c->getIndex(), slot);
        EXPECT_STREQ (prefs->windows[slot]->actpage->textValue(), "OFF");
        EXPECT_STREQ (prefs->windows[slot]->state->textValue(), "");
        EXPECT_TRUE (prefs->windows[slot]->state->isValid());
        EXPECT_EQ (prefs->windows[slot]->state->getMaxValue(), 64);
    }
    EXPECT_STREQ (prefs->windows[12]->actpage->getPath(), "/-guiprefs/windows/rta/actpage");
}

TEST_F (GuiPrefs, BanksStartWithTheirNames)
{
    // The double space in "DCA  Spill" is part of the expected name.
    const char* const names[9] = { "1-32", "1-16 DCA", "17-32 DCA", "Aux FX", "Bus Mtx", "All", "User 1", "User 2", "DCA  Spill" };
    for (int b = 0; b < 9; ++b)
    {
        SCOPED_TRACE (b);
        auto* bank = prefs->banks[b];
        // Banks carry 1-based indices while banks[] is 0-based, so "bank4" is banks[3].
        EXPECT_EQ (bank->getIndex(), b + 1);
        EXPECT_EQ (bank->count->getIndex(), b + 1);
        EXPECT_EQ (bank->count->getValue(), 0);
        EXPECT_STREQ (bank->showmix->textValue(), "ON");
        EXPECT_STREQ (bank->name->textValue(), names[b]);
        // Every bank has 80 channel entries, each ranging up to 80.
        EXPECT_EQ (bank->findPath ("channels")->childCount(), 80);
        EXPECT_EQ (bank->channel[79]->getIndex(), b + 1);
        EXPECT_EQ (bank->channel[79]->getMaxValue(), 80);
    }
    EXPECT_EQ (prefs->findPath ("bank4/channels/channel"), prefs->banks[3]->channel[0]);
}

TEST_F (GuiPrefs, ChangesReportAsGuiPrefs)
{
    RecordingSink sink;
    prefs->winontop[4]->setValue (1);
    prefs->banks[2]->channel[5]->setValue (7);
    prefs->windows[20]->state->parseText ("100 100 854 246");
    prefs->autoconnect->setValue (1);

    // Only the window state records a nonzero index, its slot 20; the rest carry 0.
    const ChangeRecord expected[] = {
        { ChangeLocal, KindGuiPrefs, 0, prefs->winontop[4] },
        { ChangeLocal, KindGuiPrefs, 0, prefs->banks[2]->channel[5] },
        { ChangeLocal, KindGuiPrefs, 20, prefs->windows[20]->state },
        { ChangeLocal, KindGuiPrefs, 0, prefs->autoconnect },
    };
    ASSERT_EQ (sink.records.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ (sink.records[i], expected[i]) << i;
}

TEST_F (GuiPrefs, BuiltInBankContents)
{
    const std::vector<int> dca = range (72, 79);
    const std::vector<int> zeros8 (8, 0);
    struct Case
    {
        int bankIndex;
        std::vector<int> firstEntries;
        int count;
    };
    // Banks 1 and 2 write 16 channels and 8 DCAs, so their count is 24, then 8 zeros; banks 3 and
    // 4 count 20 and 22 and are padded with zeros to 32 entries; bank 5 writes all 80.
    const Case cases[] = {
        { 0, range (0, 31), 32 },
        { 1, range (0, 15) + dca + zeros8, 24 },
        { 2, range (16, 31) + dca + zeros8, 24 },
        { 3, range (32, 47) + range (60, 63) + std::vector<int> (12, 0), 20 },
        { 4, range (48, 63) + range (64, 69) + std::vector<int> (10, 0), 22 },
        { 5, range (0, 79), 80 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.bankIndex);
        auto& bank = *prefs->banks[c.bankIndex];
        // Entries beyond the written ones keep what they held.
        bank.channel[40]->setValue (77);
        initUserBank (*prefs, c.bankIndex);
        EXPECT_EQ (bankEntries (bank, (int) c.firstEntries.size()), c.firstEntries);
        EXPECT_EQ (bank.count->getValue(), c.count);
        // Only bank 5 writes as far as entry 40, and it writes 40 there; the other banks stop at
        // 32 entries, so the 77 stays.
        EXPECT_EQ (bank.channel[40]->getValue(), c.bankIndex == 5 ? 40 : 77);
    }
}

TEST_F (GuiPrefs, BanksWithoutBuiltInContentsAreLeftAlone)
{
    // Every bank starts with channel 0 at 9, so any write would be recorded as a change.
    for (int b = 0; b < 9; ++b)
        prefs->banks[b]->channel[0]->setValue (9);

    RecordingSink sink;
    // Banks 6 to 8 have no built-in contents and 9, -1 and 1000 are outside the nine banks; none
    // of these calls writes anything.
    for (int bankIndex : { 6, 7, 8, 9, -1, 1000 })
        initUserBank (*prefs, bankIndex);
    EXPECT_TRUE (sink.records.empty());

    // A fresh start fills banks 0-5: the two user banks stay empty.
    for (int bankIndex = 0; bankIndex < 6; ++bankIndex)
        initUserBank (*prefs, bankIndex);
    // The two user banks keep a count of 0, and the spill bank keeps its name.
    EXPECT_EQ (prefs->banks[6]->count->getValue(), 0);
    EXPECT_EQ (prefs->banks[7]->count->getValue(), 0);
    EXPECT_STREQ (prefs->banks[8]->name->textValue(), "DCA  Spill");
}

} // namespace
