// The child ring, path building, lookup and change-record walk of the node tree.
#include "model/core/ChangeRecord.h"
#include "model/core/Cnode.h"
#include "model/core/Cparam.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/ItemTexts.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

// A small console-like tree: /ch/01..02 with config, mix (fader, on) and eq.
struct SmallTree
{
    // The root is named "/", so every path built under it starts with a slash.
    std::unique_ptr<Cnode> root = std::make_unique<Cnode> ("/", KindRoot, 0);
    Cnode* ch = nullptr;
    Cparam* fader = nullptr;
    Cparam* top = nullptr;

    // Two strips, 01 and 02, come from the "%02d" name format. buildPaths runs last, after every
    // child is added, so paths exist for the whole tree.
    SmallTree()
    {
        ch = root->addChild (new Cnode ("ch", KindGroup, 0));
        for (int i = 0; i < 2; ++i)
        {
            auto* strip = ch->addChild (new Cnode ("%02d", i + 1, KindChannel, i));
            strip->addChild (new Cnode ("config", KindChConfig, i));
            auto* mix = strip->addChild (new Cnode ("mix", KindChMix, i));
            // Same fader law as in the Cparam tests: 1024 steps, so values run from 0 to 1023.
            auto* f = mix->add (new Cparam ("fader", i, 0.0f, 0.0f, 1024, "#f"));
            mix->addChild (new Cparam ("on", i, 2, offOn));
            strip->addChild (new Cnode ("eq", KindChEq, i));
            if (i == 0)
                fader = f;
        }
        top = root->add (new Cparam ("top", 0, 0, 10));
        root->buildPaths();
    }
};
} // namespace

// Children form a ring instead of a null-terminated list. A childless node's firstChild is the
// node itself, and the last child's nextSibling is the parent. A walk over the children ends when
// it reaches the parent again. A lone Cparam acts as a childless node.
TEST (Cnode, ChildRing)
{
    Cnode parent ("p", KindGroup, 0);
    EXPECT_EQ (parent.firstChild(), &parent);

    auto* a = parent.addChild (new Cnode ("a", KindGroup, 0));
    EXPECT_EQ (parent.firstChild(), a);
    EXPECT_EQ (a->nextSibling(), &parent);

    auto* b = parent.addChild (new Cnode ("b", KindGroup, 0));
    EXPECT_EQ (a->nextSibling(), b);
    EXPECT_EQ (b->nextSibling(), &parent);
    EXPECT_EQ (b->getParent(), &parent);

    Cparam p ("x", 0, 0, 1);
    EXPECT_EQ (p.firstChild(), &p);
    EXPECT_FALSE (p.hasChildren());
}

TEST (Cnode, NamesFromNumbersAndPaths)
{
    SmallTree t;
    // The number is formatted into the name: 5 with "%02d" gives "05", and 127 with "%03d" gives
    // "127".
    EXPECT_STREQ (Cnode ("%02d", 5, KindGroup, 0).getName(), "05");
    EXPECT_STREQ (Cnode ("%03d", 127, KindGroup, 0).getName(), "127");
    EXPECT_STREQ (t.root->getPath(), "/");
    EXPECT_STREQ (t.fader->getPath(), "/ch/01/mix/fader");
    // "/ch/01/mix/fader" has 16 characters, so the length excludes the terminator.
    EXPECT_EQ (t.fader->getPathLength(), 16);

    // A root not named "/" gets paths without a leading slash: "local/setup".
    Cnode local ("local", KindLocal, 0);
    auto* setup = local.addChild (new Cnode ("setup", KindLocal, 0));
    local.buildPaths();
    EXPECT_STREQ (setup->getPath(), "local/setup");
}

TEST (Cnode, FindPath)
{
    SmallTree t;
    auto* mix = t.root->findPath ("ch/01/mix");
    ASSERT_NE (mix, nullptr);

    struct Case { Cnode* from; const char* text; const char* expected; };
    // Lookup stops at the first space, so trailing text such as a value is ignored. Names must
    // match exactly, so "ch/1" and "Ch" fail. From mix, "." means its container /ch/01 and ".."
    // means /ch.
    const Case cases[] = {
        { t.root.get(), "", "/" },
        { t.root.get(), "/ch", "/" },
        { t.root.get(), "ch", "/ch" },
        { t.root.get(), "ch/01/", "/ch/01" },
        { t.root.get(), "ch/1", nullptr },
        { t.root.get(), "ch/01/mix fader", "/ch/01/mix" },
        { t.root.get(), "ch/01/mix/fader 0.5", "/ch/01/mix/fader" },
        { t.root.get(), "Ch", nullptr },
        { mix, "./eq", "/ch/01/eq" },
        { mix, "../02", "/ch/02" },
        { mix, ".", "/ch/01" },
        { mix, "..", "/ch" },
        { mix, "fader", "/ch/01/mix/fader" },
        { t.root.get(), ".x", nullptr },
    };
    for (const auto& c : cases)
    {
        auto* found = c.from->findPath (c.text);
        if (c.expected == nullptr)
            EXPECT_EQ (found, nullptr) << c.text;
        else
        {
            ASSERT_NE (found, nullptr) << c.text;
            EXPECT_STREQ (found->getPath(), c.expected) << c.text;
        }
    }

    // The second argument limits how many characters are read. With 0, the start node is returned.
    // With 5, only "ch/01" of "ch/01/mix" is used.
    EXPECT_EQ (t.root->findPath ("ch/01", 0), t.root.get());
    EXPECT_STREQ (t.root->findPath ("ch/01/mix", 5)->getPath(), "/ch/01");
}

// setValue records 'N' and setValueIncoming records 'I'. Each parameter reports under the kind and
// index of its nearest container: the fader as KindChMix strip 0, and top as KindRoot.
TEST (Cnode, ChangeRecordsNameTheReportingContainer)
{
    SmallTree t;
    RecordingSink sink;

    t.fader->setValue (100);
    t.top->setValue (3);
    t.fader->setValueIncoming (200);

    ASSERT_EQ (sink.records.size(), 3u);
    EXPECT_EQ (sink.records[0], (ChangeRecord { 'N', KindChMix, 0, t.fader }));
    EXPECT_EQ (sink.records[1], (ChangeRecord { 'N', KindRoot, 0, t.top }));
    EXPECT_EQ (sink.records[2], (ChangeRecord { 'I', KindChMix, 0, t.fader }));
}

// The filter is transparent, so its frequency reports as the gate (KindChGate, 4). The mute switch
// reports through its own ready-made header.
TEST (Cnode, ReadyMadeAndTransparentHeaders)
{
    Cnode root ("/", KindRoot, 0);
    auto* gate = root.addChild (new Cnode ("gate", KindChGate, 4));
    auto* filter = gate->addChild (new Cnode ("filter", KindChFilter, 4));
    filter->setNotifyTransparent();
    auto* freq = filter->add (new Cparam ("f", 4, 20.0f, 20000.0f, -201, "%k1f"));

    auto* mute = root.addChild (new Cnode ("mute", KindMuteGroups, 0));
    auto* sw = mute->add (new Cparam ("3", 2, 2, offOn));
    sw->setNotifyHeader (KindMuteGroups, 2, sw);

    auto* silent = root.add (new Cparam ("s", 0, 0, 1));
    silent->setNotifyHeader (0, 0, silent);
    // A header with a kind character of 0 queues nothing.
    silent->setNotifyHeader (0, 0, nullptr);
    root.buildPaths();

    RecordingSink sink;
    freq->setValue (50);
    sw->setValue (1);
    sw->setValueIncoming (0);

    // The silent parameter is never written, so only three records arrive.
    ASSERT_EQ (sink.records.size(), 3u);
    EXPECT_EQ (sink.records[0], (ChangeRecord { 'N', KindChGate, 4, freq }));
    EXPECT_EQ (sink.records[1], (ChangeRecord { 'N', KindMuteGroups, 2, sw }));
    EXPECT_EQ (sink.records[2], (ChangeRecord { 'I', KindMuteGroups, 2, sw }));
}

// Clearing the sink must not stop the value from being stored.
TEST (Cnode, NothingIsQueuedWithoutASink)
{
    SmallTree t;
    setChangeRecordSink (nullptr);
    t.fader->setValue (5);
    EXPECT_EQ (t.fader->getValue(), 5);
}

// Values are copied between same-shaped subtrees of two separate trees, ch/01 of a into ch/02 of
// b. The test expects one record per value that differs, fader and on.
TEST (Cnode, CopyValuesFromASubtreeOfTheSameShape)
{
    SmallTree a, b;
    auto* src = a.root->findPath ("ch/01");
    auto* dst = b.root->findPath ("ch/02");
    static_cast<Cparam*> (a.root->findPath ("ch/01/mix/on"))->setValue (1);
    a.fader->setValue (700);

    RecordingSink sink;
    dst->copyValuesFrom (src);
    EXPECT_EQ (static_cast<Cparam*> (b.root->findPath ("ch/02/mix/fader"))->getValue(), 700);
    EXPECT_EQ (static_cast<Cparam*> (b.root->findPath ("ch/02/mix/on"))->getValue(), 1);
    EXPECT_EQ (sink.records.size(), 2u);
}

// The path is "/" plus a 63-character name, 64 in all, and building it must abort with a message
// containing "64 characters".
TEST (CnodeDeathTest, PathOfSixtyFourCharactersIsFatal)
{
    EXPECT_DEATH (
        {
            Cnode root ("/", KindRoot, 0);
            root.addChild (new Cnode ("a123456789b123456789c123456789d123456789e123456789f123456789xyz", KindGroup, 0));
            root.buildPaths();
        },
        "64 characters");
}
