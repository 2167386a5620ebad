// DCA groups: their nodes and change records, and what a change of the switch or fader re-runs.
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Cgrpmap.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/RecordingContext.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/RecordingSurface.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

TEST (Cdca, NodesAndRecords)
{
    RecordingContext context;
    // A bare tree holding only a root and eight DCA groups; buildPaths must run before getPath or
    // findPath can answer.
    Cnode root ("/", KindRoot, 0);
    auto* dcaGroup = root.add (new Cnode ("dca", KindGroup, 0));
    Cdca* dcas[8];
    for (int d = 0; d < 8; ++d)
        dcas[d] = dcaGroup->add (new Cdca (d));
    root.buildPaths();

    // Array slot 2 is the DCA addressed as 3, since addresses count from 1.
    auto* dca3 = dcas[2];
    EXPECT_STREQ (dca3->getPath(), "/dca/3");
    EXPECT_EQ (dca3->getKind(), KindDca);
    EXPECT_EQ (root.findPath ("dca/3/on"), dca3->on);
    EXPECT_EQ (root.findPath ("dca/3/fader"), dca3->fader);
    EXPECT_EQ (dca3->fader->getKind(), KindFader);
    EXPECT_EQ (dca3->fader->getMaxValue(), 1023);
    EXPECT_EQ (dca3->fader->getIndex(), 74);
    EXPECT_STREQ (dca3->on->itemText (1), "ON");

    auto* name = static_cast<Cparam*> (root.findPath ("dca/3/config/name"));
    ASSERT_NE (name, nullptr);
    EXPECT_TRUE (name->isLocked());
    EXPECT_TRUE (static_cast<Cparam*> (root.findPath ("dca/3/config/icon"))->isLocked());
    EXPECT_EQ (static_cast<Cparam*> (root.findPath ("dca/3/config/color"))->stepCount(), 16);
    EXPECT_EQ (root.findPath ("dca/3/config/source"), nullptr);

    // The sink is created after the tree is built, so it holds only the two changes below, in the
    // order they were made.
    RecordingSink sink;
    dca3->fader->setValue (500);
    name->parseText ("Drums");
    // The fader change is filed under the DCA with its zero-based number 2; the name change is
    // filed as channel configuration with index 74, the same number the fader reports as its
    // index.
    ASSERT_EQ (sink.records.size(), 2u);
    EXPECT_EQ (sink.records[0].category, KindDca);
    EXPECT_EQ (sink.records[0].index, 2);
    EXPECT_EQ (sink.records[1].category, KindChConfig);
    EXPECT_EQ (sink.records[1].index, 74);
}

// A change re-runs the mixes of the strips of the DCA's own console tree that belong to it
// (the surface shows them again), whichever tree the process has installed.
TEST (Cdca, ChangeRerunsTheMixesOfItsOwnStripsAndDrivesTheSurface)
{
    ConsoleFixture own;
    ConsoleFixture process; // installed last: the process-wide tree
    // Every mask is cleared in both trees first, so only the bits set below decide membership; bit
    // 2 (0b100) is DCA 3 and bit 1 (0b010) is DCA 2.
    auto setMask = [] (Croot& root, int strip, int mask) { root.strips[strip]->grp->dca->setValue (mask); };
    for (int strip = 0; strip < Croot::stripCount; ++strip)
    {
        setMask (*own.root, strip, 0);
        setMask (*process.root, strip, 0);
    }
    setMask (*own.root, 0, 0b100);
    setMask (*own.root, 40, 0b110);
    setMask (*own.root, 71, 0b100);
    setMask (*own.root, 5, 0b010);
    setMask (*process.root, 1, 0b100);
    setMask (*process.root, 2, 0b100);
    for (auto* root : { own.root.get(), process.root.get() })
        root->remoteEnable->setValue (1);

    RecordingContext context;
    RecordingSurface surface;
    // Strips 1 and 2 are in the bank too, so their absence from what is shown proves the process
    // tree's masks are not read.
    const int bank[8] = { 0, 40, 71, 5, 1, 2, -1, -1 }; // every strip either DCA holds
    std::copy (std::begin (bank), std::end (bank), surface.bank);
    // Gathers the strip numbers, the text after the first space, of showMute and moveFader calls,
    // then clears the calls so each check sees only what the last change caused.
    auto mixesShown = [&] {
        std::set<int> strips;
        for (const auto& call : surface.calls)
            if (call.rfind ("showMute ", 0) == 0 || call.rfind ("moveFader ", 0) == 0)
                strips.insert (std::stoi (call.substr (call.find (' ') + 1)));
        surface.calls.clear();
        return strips;
    };

    own.root->dcas[2]->fader->setValue (700);
    // Strips 0, 40 and 71 carry bit 2 in the own tree; strip 5 holds only DCA 2, and strips 1 and
    // 2 belong to DCA 3 only in the process tree.
    EXPECT_EQ (mixesShown(), (std::set<int> { 0, 40, 71 }));
    ASSERT_EQ (context.dcaEvents.size(), 1u);
    EXPECT_EQ (context.dcaEvents[0], (std::array<int, 3> { 2, 0, 700 }));

    own.root->dcas[2]->config->color->setValue (3);
    EXPECT_TRUE (mixesShown().empty()); // the name plate is not the group's level
}
