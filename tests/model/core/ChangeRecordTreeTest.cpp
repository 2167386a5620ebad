// The records that changes in the real console tree are reported as: the container a
// parameter belongs to, ready-made headers and transparent containers.
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

// Each case looks up a parameter of the built console tree and reposts its current value, as a
// local or as an incoming change. It then expects exactly one record naming the reporting category
// and index. The pointer is copied in per case because it is known only after the lookup.
TEST (ChangeRecordTree, RecordsOfTheConsoleTree)
{
    Croot console;
    console.buildPaths();

    struct Case { const char* path; bool incoming; ChangeRecord expected; };
    // Indexes are zero-based: channel 05 reports 4, mute group 3 reports 2, the 3-4 link pair
    // reports 2, and the talk setting B reports 0.
    const Case cases[] = {
        { "ch/05/mix/fader", false, { ChangeLocal, KindChMix, 4, nullptr } },
        { "ch/05/gate/filter/f", false, { ChangeLocal, KindChGate, 4, nullptr } },
        { "ch/05/dyn/filter/f", true, { ChangeIncoming, KindChDyn, 4, nullptr } },
        { "config/mute/3", false, { ChangeLocal, KindMuteGroups, 2, nullptr } },
        { "config/chlink/3-4", true, { ChangeIncoming, KindLink, 2, nullptr } },
        { "config/talk/B/dim", false, { ChangeLocal, KindTalk, 0, nullptr } },
    };
    for (const auto& c : cases)
    {
        // Paths here carry no leading slash and are resolved from the root; a missing node fails
        // the case with its path shown.
        auto* p = dynamic_cast<Cparam*> (console.findPath (c.path));
        ASSERT_NE (p, nullptr) << c.path;
        RecordingSink sink;
        if (c.incoming)
            p->repostIncoming();
        else
            p->repostValue();
        auto expected = c.expected;
        expected.pointer = p;
        ASSERT_EQ (sink.records.size(), 1u) << c.path;
        EXPECT_EQ (sink.records[0], expected) << c.path << ": " << sink.records[0].kind << " "
                                              << (int) sink.records[0].category << " " << sink.records[0].index;
    }
}
