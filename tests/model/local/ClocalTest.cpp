// The local state tree: its shape, starting values, record categories and the few
// behaviours its nodes carry (tape buttons, MIDI flags read from the console).
#include "model/local/Clocal.h"
#include "model/core/ChangeRecord.h"
#include "model/console/Croot.h"
#include "model/core/FormatText.h"
#include "model/seams/SurfaceFeedback.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/NodeProbes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The parts of a console tree the local tree reads while it is built.
struct FakeConsoleRoot
{
    // Only the two console addresses the local tree reads while it is built exist here,
    // -prefs/remote/ioenable and -stat/tape/state, so a test sets them and then builds the local
    // tree again.
    std::unique_ptr<Cnode> root = std::make_unique<Cnode> ("/", KindRoot, 0);
    // The range 0-16383 is 2^14 - 1, one bit per interface; the MIDI flag test expects bit i to
    // land in midiIO[i].
    Cparam* ioenable;
    // The tape cases below treat 0 as stopped, 1 as paused and 2 as playing, with 4 to 6 lighting
    // rec, ff and rew.
    Cparam* tapeState;

    FakeConsoleRoot()
    {
        auto* prefs = root->addChild (new Cnode ("-prefs", KindPrefs, 0));
        auto* remote = prefs->addChild (new Cnode ("remote", KindPrefs, 0));
        ioenable = remote->add (new Cparam ("ioenable", 0, 0, 16383, "%%%014b"));
        auto* stat = root->addChild (new Cnode ("-stat", KindGroup, 0));
        auto* tape = stat->addChild (new Cnode ("tape", KindRecorder, 0));
        tapeState = tape->add (new Cparam ("state", 0, 0, 6));
        root->buildPaths();
    }
};

// SetUp builds the local tree once; build() stays callable so a test can change the fake console
// and build again, since the flags are read only at build time.
struct LocalTree : ::testing::Test
{
    FakeConsoleRoot console;
    std::unique_ptr<Clocal> local;

    void SetUp() override { build(); }

    void build()
    {
        // make_unique runs before the assignment, so the new tree exists before the old one is
        // destroyed.
        local = std::make_unique<Clocal> (console.root.get());
        local->buildPaths();
    }
};

TEST_F (LocalTree, ChildrenOfLocalInOrder)
{
    // The nine groups come first, then eight effects slots, nine single parameters, sixteen output
    // delay pairs, the monitor delay pair, eighteen talkback pairs and the last two parameters.
    std::vector<std::string> expected { "setup", "chan", "routing", "lib", "user", "rec", "scenes", "midi", "urec" };
    for (int i = 0; i < 8; ++i)
        expected.emplace_back ("effects");
    for (const char* name : { "sendsolo", "busmaster", "tryreconnect", "autoconnsync", "consolescene", "actrecpage",
                              "activechannelsort", "delay_mt", "delay_ft" })
        expected.emplace_back (name);
    for (int i = 0; i < 16; ++i)
    {
        expected.emplace_back ("outputdelay_mt");
        expected.emplace_back ("outputdelay_ft");
    }
    expected.emplace_back ("mondel_mt");
    expected.emplace_back ("mondel_ft");
    for (int i = 0; i < 18; ++i)
    {
        expected.emplace_back ("talkAdest_btn");
        expected.emplace_back ("talkBdest_btn");
    }
    expected.emplace_back ("nodereqeuest");
    expected.emplace_back ("undopoint");

    // The count is 9 + 8 + 9 + 32 + 2 + 36 + 2 = 98.
    EXPECT_EQ (expected.size(), 98u);
    EXPECT_EQ (childNames (local.get()), expected);
    EXPECT_EQ (local->childCount(), 98);

    // Each effects slot carries its slot number as its index and has the same 13 children.
    for (int slot = 0; slot < 8; ++slot)
    {
        EXPECT_EQ (local->effects[slot]->getIndex(), slot);
        EXPECT_EQ (local->effects[slot]->childCount(), 13);
    }
    // A name used more than once resolves to its first holder, effects[0].
    EXPECT_EQ (local->findPath ("effects"), local->effects[0]);
    // The sibling checks pin the seams between the member arrays, where an off-by-one in building
    // would show.
    EXPECT_EQ (local->outputdelay_ft[15]->nextSibling(), local->mondel_mt);
    EXPECT_EQ (local->talkBdest_btn[17]->nextSibling(), local->nodereqeuest);
}

TEST_F (LocalTree, GroupsHaveTheirChildrenInOrder)
{
    // Each case gives a group's child count and its first and last child names; user's 24 children
    // all share one name.
    struct Case
    {
        const Cnode* group;
        int count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        { local->setup, 26, "network", "midiIO" },
        { local->setup->network, 8, "connect", "ipaddr" },
        { local->chan, 7, "eqband", "cheqgain" },
        { local->routing, 15, "intap", "userxoffs" },
        { local->lib, 37, "chanscope", "select" },
        { local->lib->monset, 2, "devicePage", "grppos" },
        { local->user, 24, "buttonstate", "buttonstate" },
        { local->rec, 3, "usb", "lr" },
        { local->rec->usb, 2, "name", "dir" },
        { local->rec->tape, 6, "stop", "wav" },
        { local->urec, 8, "mktime", "marker" },
        { local->scenes, 143, "cuecontrol", "000" },
        { local->scenes->cuecontrol[1], 7, "pos", "number" },
        { local->scenes->savebits, 107, "eventtyp", "maingrps" },
        { local->scenes->midicontrol, 5, "pos", "par2" },
        { local->midi, 5, "channel", "par2fdr" },
        { local->effects[3], 13, "fxlayer", "fxAB" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.group->getPath());
        // The count is asserted first so front() and back() are never read on a short list.
        const auto names = childNames (c.group);
        ASSERT_EQ ((int) names.size(), c.count);
        EXPECT_EQ (names.front(), c.first);
        EXPECT_EQ (names.back(), c.last);
    }

    // The second control set is named like the first and reached only through members.
    EXPECT_EQ (childNames (local->scenes)[3], "cuecontrol");
    EXPECT_EQ (local->findPath ("scenes/cuecontrol"), local->scenes->cuecontrol[0]);
    // Child 0 and child 3 of scenes both carry the name cuecontrol but are different nodes.
    EXPECT_NE (local->scenes->cuecontrol[0], local->scenes->cuecontrol[1]);

    // The stick's directory: "dirpos", "maxpos" and entries "01".."256".
    auto* dir = local->findPath ("rec/usb/dir");
    ASSERT_NE (dir, nullptr);
    // 258 is 2 fixed entries plus 256 directory slots.
    EXPECT_EQ (dir->childCount(), 258);
    // Entry i is named i + 1, padded to two digits below ten, so "01" is entries[0] and "100" is
    // entries[99].
    EXPECT_EQ (local->findPath ("rec/usb/dir/01"), local->rec->usb->entries[0]);
    EXPECT_EQ (local->findPath ("rec/usb/dir/100"), local->rec->usb->entries[99]);
    EXPECT_STREQ (local->rec->usb->entries[255]->name->getPath(), "local/rec/usb/dir/256/name");
    // The type parameter carries its entry's number as its index, while name carries 1 in every
    // entry.
    EXPECT_EQ (local->rec->usb->entries[41]->type->getIndex(), 41);
    EXPECT_EQ (local->rec->usb->entries[41]->name->getIndex(), 1);
}

TEST_F (LocalTree, StartingValues)
{
    struct Case
    {
        const char* path;
        const char* text;
        bool valid;
    };
    // Text is compared as shown(), so leading spaces such as " 0.10" are part of the expected
    // value, and valid is the state straight after building.
    const Case cases[] = {
        { "busmaster", "16", true },
        { "routing/intap", "12", true },
        { "routing/usbtap", "14", true },
        { "routing/maintap", "13", true },
        { "routing/phontap", "15", true },
        { "routing/recalscope", "1", true },
        { "routing/routtapsel", "0", false },
        { "lib/chanscope", "%1111111", true },
        { "lib/routscope", "%11111111", true },
        { "lib/actfx", "0", false },
        { "chan/cheqgain", "+0.00", true },
        { "effects/fxtiermixsel", "low", true },
        { "scenes/scenecontrol/pos", "0", true },
        { "scenes/cuecontrol/scene", "-1", false },
        { "scenes/cuecontrol/bit", "-1", false },
        { "scenes/cuecontrol/number", "1", false },
        { "scenes/midicontrol/type", "Off", false },
        { "scenes/midicontrol/chan", "1", false },
        { "urec/mktime", "-1", false },
        { "urec/spos", "-1", false },
        { "urec/size1", "0", false },
        { "consolescene", "-1", false },
        { "undopoint", "0", false },
        { "nodereqeuest", "", false },
        { "setup/network/status", "0", false },
        { "delay_mt", " 0.10", false },
        { "delay_ft", "  0.3", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        auto* p = paramAt (local.get(), c.path);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (shown (*p), c.text);
        EXPECT_EQ (p->isValid(), c.valid);
    }

    for (int band = 0; band < 6; ++band)
    {
        // A raw value of 60 is what shows as "+0.00" above, and each band carries its band number
        // as its index.
        EXPECT_EQ (local->chan->cheqgain[band]->getValue(), 60);
        EXPECT_EQ (local->chan->cheqgain[band]->getIndex(), band);
    }
    for (int i = 1; i < 6; ++i)
    {
        // Only recalscope[0], the one the path "routing/recalscope" finds, starts valid with "1";
        // the other five start invalid.
        EXPECT_FALSE (local->routing->recalscope[i]->isValid());
        EXPECT_EQ (local->routing->recalscope[i]->getIndex(), i);
    }
    EXPECT_EQ (local->routing->userxoffs[2]->getMaxValue(), 25);
    EXPECT_EQ (local->scenes->scenecontrol[1]->pos->isValid(), true);
}

TEST_F (LocalTree, DelaysAsDistances)
{
    // 4998 steps over 0.3-500 ms, shown in metres and in feet.
    for (auto* p : { local->delay_mt, local->delay_ft, local->outputdelay_mt[7], local->mondel_ft })
    {
        // A maximum of 4997 gives 4998 raw steps, 0 to 4997, and all four delays carry index 13.
        EXPECT_EQ (p->getKind(), KindLinear);
        EXPECT_EQ (p->getMaxValue(), 4997);
        EXPECT_EQ (p->getIndex(), 13);
    }
    EXPECT_EQ (local->delay_mt->getUnit(), UnitM);
    EXPECT_EQ (local->delay_ft->getUnit(), UnitFt);
    // The top step is 500 ms, which shows as 171.5 m and, in feet, as the same distance, 562.7.
    local->delay_mt->setValue (4997);
    local->delay_ft->setValue (4997);
    EXPECT_EQ (shown (*local->delay_mt), "171.5"); // the width gives up a decimal
    EXPECT_EQ (shown (*local->delay_ft), "562.7");
}

TEST_F (LocalTree, PathsHaveNoLeadingSlash)
{
    // The local root's path is "local" and its descendants extend it, unlike the guiprefs tree,
    // which sits under "/".
    EXPECT_STREQ (local->getPath(), "local");
    EXPECT_STREQ (local->setup->network->status->getPath(), "local/setup/network/status");
    EXPECT_STREQ (local->scenes->bitcontrol[1]->pos2->getPath(), "local/scenes/bitcontrol/pos2");
}

TEST_F (LocalTree, ChangesReportTheNearestContainersKind)
{
    // The sink gathers one record for each change made while it exists, in call order.
    RecordingSink sink;
    local->sendsolo->setValue (1);
    local->midi->encoder->setValue (3);
    local->rec->usb->entries[9]->name->parseText ("take1.wav");
    local->effects[5]->fxbtn[2]->setValue (1);
    local->setup->network->console->parseText ("X32");

    ASSERT_EQ (sink.records.size(), 5u);
    // Each record names the kind of the nearest container, not the node's own: the USB entry
    // reports its group with entry number 9, the effects button reports its slot 5, and the
    // network console falls through to the local root.
    const ChangeRecord expected[] = {
        { ChangeLocal, KindLocal, 0, local->sendsolo },
        { ChangeLocal, KindMidi, 0, local->midi->encoder },
        { ChangeLocal, KindGroup, 9, local->rec->usb->entries[9]->name },
        { ChangeLocal, KindLocal, 5, local->effects[5]->fxbtn[2] },
        { ChangeLocal, KindLocal, 0, local->setup->network->console },
    };
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ (sink.records[i], expected[i]) << i;
}

TEST_F (LocalTree, TwoIpaddrNodes)
{
    auto* network = local->setup->network;
    const auto names = childNames (network);
    // Children 2 and 7 of network share the name ipaddr.
    EXPECT_EQ (names[2], "ipaddr");
    EXPECT_EQ (names[7], "ipaddr");

    // The member is the eighth child; a path lookup finds the third.
    EXPECT_EQ (network->ipaddr->nextSibling(), network);
    // The last child's next sibling is its parent, so the member ipaddr, the eighth child, leads
    // back to network, while the third child is followed by console.
    EXPECT_EQ (network->pathIpaddr->nextSibling(), network->console);
    EXPECT_EQ (local->findPath ("setup/network/ipaddr"), network->pathIpaddr);
}

TEST_F (LocalTree, MidiFlagsStartAsTheConsolesInterfaceBits)
{
    // The pattern sets bits 0, 2, 5 and 13; build() runs again because the flags are copied from
    // the console only while the tree is built.
    console.ioenable->setValue (0b10'0000'0010'0101);
    build();
    for (int bit = 0; bit < 14; ++bit)
    {
        EXPECT_EQ (local->setup->midiIO[bit]->getValue(), (0b10'0000'0010'0101 >> bit) & 1) << bit;
        EXPECT_TRUE (local->setup->midiIO[bit]->isValid());
    }

    // With no console tree there is nothing to copy, so every flag stays invalid.
    Clocal withoutConsole (nullptr);
    for (auto* flag : withoutConsole.setup->midiIO)
        EXPECT_FALSE (flag->isValid());
}

TEST_F (LocalTree, TapeButtonsFollowTheConsole)
{
    auto* tape = local->rec->tape;
    struct Case
    {
        int consoleState;
        Cparam* pressed;
        int stop, play, rec, ff, rew;
    };
    const Case cases[] = {
        { 2, tape->stop, 0, 1, 0, 0, 0 }, // stop pressed while playing: play stays lit
        { 0, tape->rec, 0, 0, 0, 0, 0 },  // rec pressed, console still stopped
        { 4, tape->rec, 0, 0, 1, 0, 0 },
        { 5, tape->rew, 0, 0, 0, 1, 0 },
        { 6, tape->rew, 0, 0, 0, 0, 1 },
        { 1, tape->stop, 0, 0, 0, 0, 0 }, // paused: nothing lit
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.consoleState);
        // The console state is set before the press, since the lit buttons are worked out from
        // that state at the moment a button is pressed.
        console.tapeState->setValue (c.consoleState);
        c.pressed->setValue (1);
        EXPECT_EQ (tape->stop->getValue(), c.stop);
        EXPECT_EQ (tape->play->getValue(), c.play);
        EXPECT_EQ (tape->rec->getValue(), c.rec);
        EXPECT_EQ (tape->ff->getValue(), c.ff);
        EXPECT_EQ (tape->rew->getValue(), c.rew);
    }

    // Without a console, pressing play leaves it unlit.
    Clocal withoutConsole (nullptr);
    withoutConsole.rec->tape->play->setValue (1);
    EXPECT_EQ (withoutConsole.rec->tape->play->getValue(), 0);
}

TEST_F (LocalTree, SurfaceResetRunsWhenTheModeNodeIsBuilt)
{
    struct CountingSurface : SurfaceFeedback
    {
        // Counts each reset request the local tree makes while this surface is installed.
        void resetSurfaceState() override { ++resets; }
        int resets = 0;
    } surface;
    {
        // The installer only holds for this block, so the build in SetUp, which ran earlier, is
        // not counted and exactly one build is.
        const InstalledSeam<SurfaceFeedback>::Installer installed (surfaceFeedbackSeam, surface);
        build();
    }
    EXPECT_EQ (surface.resets, 1);
}

// The addresses the local tree reads exist in the real console tree.
TEST (LocalTreeOnConsole, ReadsTheConsolesTapeStateAndInterfaceBits)
{
    Croot console;
    console.buildPaths();
    auto* ioenable = paramAt (&console, "-prefs/remote/ioenable");
    auto* tapeState = paramAt (&console, "-stat/tape/state");
    ASSERT_NE (ioenable, nullptr);
    ASSERT_NE (tapeState, nullptr);
    // 0b101 sets bits 0 and 2, which the midiIO checks below expect as 1, 0, 1.
    ioenable->setValue (0b101);
    tapeState->setValue (2); // PLAY

    Clocal local (&console);
    local.buildPaths();
    EXPECT_EQ (local.setup->midiIO[0]->getValue(), 1);
    EXPECT_EQ (local.setup->midiIO[1]->getValue(), 0);
    EXPECT_EQ (local.setup->midiIO[2]->getValue(), 1);

    // The same case as the first table row, this time on the real console tree: with the tape
    // playing, stop lights play and not stop.
    local.rec->tape->stop->setValue (1);
    EXPECT_EQ (local.rec->tape->play->getValue(), 1);
    EXPECT_EQ (local.rec->tape->stop->getValue(), 0);
}

// The console's own address (-prefs/ip/addr/0..3) is written as "%d.%d.%d.%d" into
// local/setup/network/ipaddr, the node that address names: the third child, which the
// window title reads by path. The member ipaddr (the connected console) is not touched.
TEST (LocalTreeOnConsole, ConsoleAddressGoesToTheIpaddrThePathNames)
{
    Croot console;
    console.buildPaths();
    const int bytes[4] = { 192, 168, 1, 10 };
    int values[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        const std::string path = "-prefs/ip/addr/" + std::to_string (i);
        auto* p = paramAt (&console, path.c_str());
        ASSERT_NE (p, nullptr) << path;
        p->setValue (bytes[i]);
        // Each byte is read back from the console parameter, so the text below is built from what
        // the console holds.
        values[i] = p->getValue();
    }

    Clocal local (&console);
    local.buildPaths();
    char text[32];
    formatTextN (text, sizeof (text), "%d.%d.%d.%d", values[0], values[1], values[2], values[3]);
    auto* target = paramAt (&local, "setup/network/ipaddr");
    ASSERT_NE (target, nullptr);
    // The text goes to the node the path names, which is the third network child, pathIpaddr.
    EXPECT_TRUE (target->parseText (text));

    EXPECT_EQ (target, local.setup->network->pathIpaddr);
    EXPECT_STREQ (local.setup->network->pathIpaddr->textValue(), "192.168.1.10");
    // The member ipaddr keeps its empty starting text.
    EXPECT_STREQ (local.setup->network->ipaddr->textValue(), "");
}

} // namespace
