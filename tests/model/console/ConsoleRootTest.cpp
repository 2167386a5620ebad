// The console root: its members, the hidden subtrees and the library slot records.
#include "model/console/Caction.h"
#include "model/settings/Cconfig.h"
#include "model/console/Cdca.h"
#include "model/fx/Cfxunit.h"
#include "model/console/Cheadamp.h"
#include "model/console/Cinshelper.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "model/local/Clocalprefs.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/console/Croot.h"
#include "model/show/Cshow.h"
#include "model/settings/Cstate.h"
#include "model/console/Curechelper.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

TEST (ConsoleRoot, MembersAreTheNamedChildren)
{
    ConsoleFixture f;
    auto& r = *f.root;
    // Each member must be non-null, carry its address, and be the very node a lookup of that
    // address returns, so members and the tree agree.
    const struct
    {
        Cnode* member;
        const char* path;
    } cases[] = {
        { r.config, "/config" },    { r.prefs, "/-prefs" },     { r.libs, "/-libs" },
        { r.stat, "/-stat" },       { r.action, "/-action" },   { r.insert, "/-insert" },
        { r.urec, "/-urec" },       { r.guiprefs, "/-guiprefs" }, { r.mixerShow, "/-show" },
        { r.dcas[0], "/dca/1" },    { r.dcas[7], "/dca/8" },    { r.fxUnits[0], "/fx/1" },
        { r.fxUnits[7], "/fx/8" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        ASSERT_NE (c.member, nullptr);
        EXPECT_STREQ (c.member->getPath(), c.path);
        EXPECT_EQ (f.node (c.path), c.member);
    }

    // The Edit show has the same address but is found only through its member.
    EXPECT_STREQ (r.editShow->getPath(), "/-show");
    EXPECT_NE (f.node ("/-show"), r.editShow);
    // The mixer show is the one linked into the tree, sitting just before -libs.
    EXPECT_EQ (r.mixerShow->nextSibling()->getName(), std::string ("-libs"));
}

// Head amplifiers beyond the tree's 128 have no path and appear in no dump.
TEST (ConsoleRoot, DetachedHeadampsHaveNoPath)
{
    ConsoleFixture f;
    // Entries may be null and are skipped; those from attachedHeadampCount up must have no parent
    // and an empty path, those below must have a parent.
    for (int i = Croot::attachedHeadampCount; i < Croot::headampCount; ++i)
    {
        if (auto* headamp = f.root->headamps[i])
        {
            EXPECT_EQ (headamp->getParent(), nullptr);
            EXPECT_STREQ (headamp->getPath(), "");
        }
    }
    for (int i = 0; i < Croot::attachedHeadampCount; ++i)
    {
        if (auto* headamp = f.root->headamps[i])
        {
            EXPECT_NE (headamp->getParent(), nullptr);
        }
    }
}

TEST (ConsoleRoot, ActionStartsWithAnUndoPoint)
{
    RecordingSink sink;
    // A root used without buildPaths: the action node's starting values are set at construction.
    Croot root;
    // undopt starts at 1, shown as GO; goscene starts at -1 and gocue accepts -1 as its lowest
    // value.
    EXPECT_EQ (root.action->undopt->getValue(), 1);
    EXPECT_STREQ (root.action->undopt->textValue(), "GO");
    EXPECT_EQ (root.action->goscene->getValue(), -1);
    EXPECT_EQ (root.action->gocue->getMinValue(), -1);
    EXPECT_EQ (root.action->setclock->getIndex(), 1);
    EXPECT_FALSE (root.action->initall->isValid());
}

TEST (ConsoleRoot, RecorderNodes)
{
    ConsoleFixture f;
    auto& urec = *f.root->urec;
    // Sessions and markers are stored from 0 but addressed from 1 with three digits: session 0 is
    // 001 and marker 99 is 100.
    EXPECT_STREQ (urec.sessions[0]->name->getPath(), "/-urec/session/001/name");
    EXPECT_EQ (urec.sessions[99]->getIndex(), 99);
    EXPECT_STREQ (urec.markers[99]->time->getPath(), "/-urec/marker/100/time");
    EXPECT_STREQ (urec.sd2state->itemText (4), "ERROR");

    // A recorder built on its own, outside the tree, still has the recorder kind and its transport
    // items.
    Curec transport;
    EXPECT_EQ (transport.getKind(), KindRecorder);
    EXPECT_STREQ (transport.state->itemText (1), "PPAUSE");
    EXPECT_EQ (transport.rtime->getIndex(), 2);
}

TEST (ConsoleRoot, LibrarySlots)
{
    ConsoleFixture f;
    auto& libs = *f.root->libs;
    const struct
    {
        int kind;
        int slot;
        const char* path;
    } cases[] = {
        { 0, 0, "/-libs/ch/001" }, { 1, 41, "/-libs/fx/042" }, { 2, 99, "/-libs/r/100" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        // slot takes a kind 0 to 2 (ch, fx, r) and a slot 0 to 99, and returns the node stored
        // flat at kind × 100 + slot: kind 1, slot 41 is slots[141], addressed fx/042 with pos 42.
        auto* slot = libs.slot (c.kind, c.slot);
        ASSERT_NE (slot, nullptr);
        EXPECT_STREQ (slot->getPath(), c.path);
        EXPECT_EQ (slot->pos->getValue(), c.slot + 1);
        EXPECT_EQ (slot->type->getValue(), c.kind);
        EXPECT_EQ (slot, libs.slots[c.kind * 100 + c.slot]);
    }
    // A kind past 2, a slot past 99 or a negative kind gives null rather than a neighbouring
    // record.
    EXPECT_EQ (libs.slot (3, 0), nullptr);
    EXPECT_EQ (libs.slot (0, 100), nullptr);
    EXPECT_EQ (libs.slot (-1, 0), nullptr);

    // The local scratch record: position 0 is clamped to 1, its name kept.
    Clibpreset temp (0, "temp", 0);
    EXPECT_STREQ (temp.getName(), "000");
    EXPECT_EQ (temp.pos->getValue(), 1);
    EXPECT_STREQ (temp.name->textValue(), "temp");

    // Arguments are position, name and type: type 9 reads back as 3 and the name keeps only its
    // first 16 characters.
    Clibpreset odd (7, "A name longer than sixteen", 9);
    EXPECT_EQ (odd.type->getValue(), 3);
    EXPECT_STREQ (odd.name->textValue(), "A name longer th");
    char flags[32];
    odd.flags->setValue (5);
    // Flags are written as % followed by 16 binary digits, so 5 becomes ...0101; the 32-byte
    // buffer holds all 17 characters and the terminator.
    odd.flags->formatValue (flags, sizeof (flags));
    EXPECT_STREQ (flags, "%0000000000000101");
}
