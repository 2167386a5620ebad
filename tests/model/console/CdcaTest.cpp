// DCA groups: their nodes and change records, and what a change of the switch or fader re-runs.
#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "tests/support/RecordingContext.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

TEST (Cdca, NodesAndRecords)
{
    RecordingContext context;
    Cnode root ("/", KindRoot, 0);
    auto* dcaGroup = root.add (new Cnode ("dca", KindGroup, 0));
    Cdca* dcas[8];
    for (int d = 0; d < 8; ++d)
        dcas[d] = dcaGroup->add (new Cdca (d));
    root.buildPaths();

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

    RecordingSink sink;
    dca3->fader->setValue (500);
    name->parseText ("Drums");
    ASSERT_EQ (sink.records.size(), 2u);
    EXPECT_EQ (sink.records[0].category, KindDca);
    EXPECT_EQ (sink.records[0].index, 2);
    EXPECT_EQ (sink.records[1].category, KindChConfig);
    EXPECT_EQ (sink.records[1].index, 74);
}

TEST (Cdca, ChangeRerunsTheMixesOfItsStripsAndDrivesTheSurface)
{
    RecordingContext context;
    context.dcaMasks[0] = 0b100;
    context.dcaMasks[40] = 0b110;
    context.dcaMasks[71] = 0b100;
    context.dcaMasks[5] = 0b010;
    Cdca dca (2);

    dca.fader->setValue (700);
    EXPECT_EQ (context.mixesRerun, (std::vector<int> { 0, 40, 71 }));
    ASSERT_EQ (context.dcaEvents.size(), 1u);
    EXPECT_EQ (context.dcaEvents[0], (std::array<int, 3> { 2, 0, 700 }));

    context.mixesRerun.clear();
    dca.config->color->setValue (3);
    EXPECT_TRUE (context.mixesRerun.empty()); // the name plate is not the group's level
}
