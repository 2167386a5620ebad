// The fan-out: records reach the occupied slots in their fixed order, an empty slot is
// skipped, and a page that is deleted or closed is never handed another record. A consumer
// gets a parameter's change record only when it watches it, unless it names the exception
// (takeEveryRecord), and is filed anew when it rebinds, joins or leaves.
#include "app/RecordFanOut.h"
#include "controls/pages/TabbedModule.h"
#include "controls/pages/TablePage.h"
#include "controls/sliders/xFader.h"
#include "model/console/Cchannel.h"
#include "tests/support/InstalledTreesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace
{
struct Consumer : RecordConsumer
{
    Consumer (int pageId, std::vector<int>& seenBy) : id (pageId), log (seenBy) {}
    void update (const ChangeRecord& record) override
    {
        log.push_back (id);
        if (onRecord)
            onRecord (record);
    }
    int id;
    std::vector<int>& log;
    std::function<void (const ChangeRecord&)> onRecord;
};

/** The exception, named: a consumer that takes every record. */
struct TakesAll : Consumer
{
    TakesAll (int pageId, std::vector<int>& seenBy) : Consumer (pageId, seenBy) { takeEveryRecord(); }
};

/** A consumer that takes only the change records of the nodes it declares. */
struct Watcher : Consumer
{
    Watcher (int pageId, std::vector<int>& seenBy, std::vector<const void*> watching)
        : Consumer (pageId, seenBy), nodes (std::move (watching)) {}
    bool watchedNodes (std::vector<const void*>& out) const override
    {
        out.insert (out.end(), nodes.begin(), nodes.end());
        return true;
    }
    void watchOnly (std::vector<const void*> watching)
    {
        nodes = std::move (watching);
        watchesChanged();
    }
    std::vector<const void*> nodes;
};

const ChangeRecord anyRecord { ChangeLocal, 47, 0, nullptr };

int nodeA = 0, nodeB = 0, nodeC = 0;
ChangeRecord changeOf (const void* node) { return { ChangeLocal, 0, 0, const_cast<void*> (node) }; }

TEST (RecordFanOut, DeliversInSlotOrderNotJoinOrder)
{
    std::vector<int> log;
    RecordFanOut fanOut;
    Consumer dcaWindow (3, log), channel (1, log), meters (2, log);
    fanOut.join (ToolWindowId::dcas, dcaWindow);
    fanOut.join (ToolWindowId::meters, meters);
    fanOut.join (FanOutSection::channelSection, channel);

    fanOut.deliver (anyRecord);
    EXPECT_EQ (log, (std::vector<int> { 1, 2, 3 }));
}

TEST (RecordFanOut, TheSectionsAndEveryWindowKeepTheirPlacesInTheDeliveryOrder)
{
    // The desk's sections come first, the card alerts right after the recorder: pages and
    // tests rely on a section having a record before the windows after it.
    using W = ToolWindowId;
    using S = FanOutSection;
    const FanOutSlot order[] = {
        S::channelSection, S::faderSection, S::mainSection, W::setup, W::routing, W::showControl,
        W::library, W::monitor, W::editAssigns, W::assignSetA, W::assignSetB, W::assignSetC,
        W::recorder, S::cardAlerts, W::meters, W::rta, W::mainMeter, W::buses1, W::buses2,
        W::matrix, W::dcas, W::user1, W::user2, W::dcaSpill, W::fx1, W::fx2, W::fx3, W::fx4,
        W::fx5, W::fx6, W::fx7, W::fx8,
    };
    static_assert (std::size (order) == 4 + toolWindowCount);
    std::vector<int> log;
    std::vector<std::unique_ptr<Consumer>> consumers;
    RecordFanOut fanOut;
    for (int i = (int) std::size (order) - 1; i >= 0; --i)
    {
        consumers.push_back (std::make_unique<Consumer> (i, log));
        fanOut.join (order[i], *consumers.back());
    }

    fanOut.deliver (anyRecord);
    std::vector<int> expected (std::size (order));
    std::iota (expected.begin(), expected.end(), 0);
    EXPECT_EQ (log, expected);
}

TEST (RecordFanOut, ClosedAndDeletedPagesAreSkipped)
{
    std::vector<int> log;
    RecordFanOut fanOut;
    Consumer section (1, log), busWindow (2, log);
    auto userWindow = std::make_unique<Consumer> (3, log);
    fanOut.join (FanOutSection::faderSection, section);
    fanOut.join (ToolWindowId::buses1, busWindow);
    fanOut.join (ToolWindowId::user1, *userWindow);

    fanOut.leave (busWindow);
    userWindow = nullptr;
    fanOut.deliver (anyRecord);

    EXPECT_EQ (log, (std::vector<int> { 1 }));
    EXPECT_EQ (fanOut.consumerAt (ToolWindowId::user1), nullptr);
}

TEST (RecordFanOut, AReopenedWindowReplacesTheOldOneAndAPageMovesSlots)
{
    std::vector<int> log;
    RecordFanOut fanOut;
    Consumer first (1, log), second (2, log);
    fanOut.join (ToolWindowId::matrix, first);
    fanOut.join (ToolWindowId::matrix, second);
    fanOut.join (ToolWindowId::dcaSpill, second);

    fanOut.deliver (anyRecord);
    EXPECT_EQ (log, (std::vector<int> { 2 }));
    EXPECT_EQ (fanOut.consumerAt (ToolWindowId::matrix), nullptr);
}

TEST (RecordFanOut, APageOutlivingTheFanOutLeavesSafely)
{
    std::vector<int> log;
    Consumer page (1, log);
    {
        RecordFanOut fanOut;
        fanOut.join (FanOutSection::mainSection, page);
    }
    SUCCEED(); // the page's destructor must not touch the fan-out that is gone
}

TEST (RecordFanOut, AChangeReachesOnlyItsWatchersAndThoseTakingEveryRecordInSlotOrder)
{
    // rta names nothing: it gets no change record at all.
    std::vector<int> log;
    RecordFanOut fanOut;
    TakesAll channel (1, log), dcaWindow (6, log);
    Watcher routing (2, log, { &nodeA }), library (3, log, { &nodeB, &nodeA, &nodeA });
    Consumer rta (5, log);
    fanOut.join (ToolWindowId::dcas, dcaWindow);
    fanOut.join (ToolWindowId::rta, rta);
    fanOut.join (ToolWindowId::library, library);
    fanOut.join (ToolWindowId::routing, routing);
    fanOut.join (FanOutSection::channelSection, channel);

    const struct
    {
        ChangeRecord record;
        std::vector<int> reached;
    } cases[] = {
        { changeOf (&nodeA), { 1, 2, 3, 6 } },
        { changeOf (&nodeB), { 1, 3, 6 } },
        { changeOf (&nodeC), { 1, 6 } },
        { anyRecord, { 1, 2, 3, 5, 6 } },                                // no parameter: everyone
        { { ChangeMeters, 1, 4, &nodeA }, { 1, 2, 3, 5, 6 } },           // meters: everyone
        { { ChangeTick, 3, 0, nullptr }, { 1, 2, 3, 5, 6 } },
    };
    for (auto& c : cases)
    {
        log.clear();
        fanOut.deliver (c.record);
        EXPECT_EQ (log, c.reached) << "record kind " << c.record.kind << " of " << c.record.pointer;
    }
    EXPECT_TRUE (fanOut.takesEveryRecord (FanOutSection::channelSection));
    EXPECT_FALSE (fanOut.takesEveryRecord (ToolWindowId::routing));
    EXPECT_FALSE (fanOut.takesEveryRecord (ToolWindowId::rta));

    // What a slot's consumer watched goes with it: its successor is filed by its own nodes.
    Watcher otherRouting (4, log, { &nodeC });
    fanOut.join (ToolWindowId::routing, otherRouting);
    log.clear();
    fanOut.deliver (changeOf (&nodeA));
    fanOut.deliver (changeOf (&nodeC));
    EXPECT_EQ (log, (std::vector<int> { 1, 3, 6, 1, 4, 6 }));
}

TEST (RecordFanOut, ConsumersLeavingDeletedOrRebindingDuringADeliveryAreHandledSafely)
{
    std::vector<int> log;
    RecordFanOut fanOut;
    TakesAll section (1, log);
    auto monitor = std::make_unique<Watcher> (2, log, std::vector<const void*> { &nodeA });
    Watcher library (3, log, { &nodeA }), rta (4, log, { &nodeB });
    fanOut.join (FanOutSection::faderSection, section);
    fanOut.join (ToolWindowId::monitor, *monitor);
    fanOut.join (ToolWindowId::library, library);
    fanOut.join (ToolWindowId::rta, rta);

    // The section's refresh deletes one watcher, closes another and makes a third watch the
    // record's node: the deleted and the closed are skipped, the rebound one still gets it.
    section.onRecord = [&] (const ChangeRecord&) {
        monitor = nullptr;
        fanOut.leave (library);
        rta.watchOnly ({ &nodeA });
    };
    fanOut.deliver (changeOf (&nodeA));
    EXPECT_EQ (log, (std::vector<int> { 1, 4 }));

    // From the next delivery on, the index follows what happened.
    section.onRecord = nullptr;
    log.clear();
    fanOut.deliver (changeOf (&nodeA));
    fanOut.deliver (changeOf (&nodeB));
    EXPECT_EQ (log, (std::vector<int> { 1, 4, 1 }));
}

const ControlRow thresholdRows[] = {
    { ControlKind::fader, "thr", nullptr, { 10, 10, 32, 114 }, "gate/thr" },
};

/** A kit page that binds a strip's gate threshold and watches its range. */
struct GatePage : TablePage
{
    explicit GatePage (const PageContext& c) : TablePage (c, thresholdRows)
    {
        watch ({ "gate/range" }, [this] { ++reactions; });
    }
    void show (int strip) { setTarget ({ console().strips[strip], strip }); }
    int reactions = 0;
};

/** A page that names the exception: it takes every record. */
struct EveryRecordPage : Page
{
    explicit EveryRecordPage (const PageContext& c) : Page (c) { takeEveryRecord(); }
};

class RecordFanOutPages : public InstalledTreesFixture
{
protected:
    RecordFanOutPages() : InstalledTreesFixture (false) {}

    Cparam* gate (int strip, const char* name) { return static_cast<Cparam*> (console.strips[strip]->findPath (name)); }

    PageActions actions;
    PageContext context { console, *local, actions };
};

TEST_F (RecordFanOutPages, AKitPageIsFiledUnderWhatItBindsAndWatchesAndMovesWhenItRebinds)
{
    RecordFanOut fanOut;
    TabbedModule module (context);
    auto made = std::make_unique<GatePage> (context);
    auto& page = *made;
    module.addTab ("Gate", std::move (made), {}, {});
    page.show (2);
    fanOut.join (ToolWindowId::routing, module);
    EXPECT_FALSE (fanOut.takesEveryRecord (ToolWindowId::routing));

    // A change reached the page when its fader shows the new value or its reaction ran.
    auto reached = [&] (Cparam* param) {
        param->setValueIncoming (param->getValue() == 10 ? 40 : 10);
        const int reactionsBefore = page.reactions;
        const double faderBefore = page.get<xFader> ("thr")->getValue();
        fanOut.deliver (changeOf (param));
        page.runPendingReactions();
        return page.reactions > reactionsBefore || page.get<xFader> ("thr")->getValue() != faderBefore;
    };
    EXPECT_TRUE (reached (gate (2, "gate/thr")));
    EXPECT_TRUE (reached (gate (2, "gate/range")));
    EXPECT_FALSE (reached (gate (3, "gate/thr")));

    // Showing another strip moves both the bound control and the reaction in the index.
    page.show (3);
    EXPECT_TRUE (reached (gate (3, "gate/thr")));
    EXPECT_TRUE (reached (gate (3, "gate/range")));
    EXPECT_FALSE (reached (gate (2, "gate/thr")));
    EXPECT_FALSE (reached (gate (2, "gate/range")));

    // A page joined on its own takes what it watches; a tab that takes every record makes its
    // module take everything.
    GatePage plain (context);
    fanOut.join (ToolWindowId::library, plain);
    EXPECT_FALSE (fanOut.takesEveryRecord (ToolWindowId::library));
    module.addTab ("Every", std::make_unique<EveryRecordPage> (context), {}, {});
    EXPECT_TRUE (fanOut.takesEveryRecord (ToolWindowId::routing));
}

/** A part that counts how often it is asked what it watches. */
struct CountingWatcher : Watcher
{
    using Watcher::Watcher;
    bool watchedNodes (std::vector<const void*>& out) const override
    {
        ++asked;
        return Watcher::watchedNodes (out);
    }
    mutable int asked = 0;
};

/** A section as the desk is: parts it hands change records on to, by what they watch. */
struct Section : Page
{
    using Page::Page;
    void update (const ChangeRecord& record) override
    {
        ++records;
        updateParts (record);
    }
    bool watchedNodes (std::vector<const void*>& nodes) const override
    {
        ++asked;
        return Page::watchedNodes (nodes);
    }
    int records = 0;
    mutable int asked = 0;
};

int nodes[64];

TEST_F (RecordFanOutPages, ASectionIsFiledByWhatItsPartsWatchAndAPartThatRebindsIsFiledAlone)
{
    RecordFanOut fanOut;
    Section section (context);
    std::vector<int> log;
    std::vector<std::unique_ptr<CountingWatcher>> parts;
    for (int i = 0; i < 40; ++i)
    {
        parts.push_back (std::make_unique<CountingWatcher> (i, log, std::vector<const void*> { &nodes[i], &nodes[i + 1] }));
        section.holdPart (*parts.back(), i);
    }
    fanOut.join (FanOutSection::faderSection, section);

    // A node two parts watch reaches both, in their order; one nobody watches reaches no part
    // and not the section either.
    fanOut.deliver (changeOf (&nodes[5]));
    EXPECT_EQ (log, (std::vector<int> { 4, 5 }));
    EXPECT_EQ (section.records, 1);
    fanOut.deliver (changeOf (&nodes[50]));
    EXPECT_EQ (section.records, 1);
    EXPECT_FALSE (fanOut.takesEveryRecord (FanOutSection::faderSection));

    // A part that rebinds is asked again alone, the section not at all; the fan-out follows it
    // node by node: what it left reaches nobody, what it took reaches it.
    const int sectionAsked = section.asked;
    std::vector<int> askedBefore;
    for (auto& p : parts)
        askedBefore.push_back (p->asked);
    parts[30]->watchOnly ({ &nodes[50] });
    log.clear();
    fanOut.deliver (changeOf (&nodes[50]));
    fanOut.deliver (changeOf (&nodes[31]));
    EXPECT_EQ (log, (std::vector<int> { 30, 31 })) << "nodes[31] is still part 31's";
    fanOut.deliver (changeOf (&nodes[30]));
    EXPECT_EQ (log, (std::vector<int> { 30, 31, 29 }));
    EXPECT_EQ (section.asked, sectionAsked);
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ (parts[i]->asked, askedBefore[i] + (i == 30 ? 1 : 0)) << i;

    // A part deleted goes with what only it watched; a part that takes every record makes the
    // section take every record, until it goes.
    parts[29] = nullptr;
    log.clear();
    fanOut.deliver (changeOf (&nodes[29]));
    EXPECT_EQ (log, (std::vector<int> { 28 }));
    std::vector<int> everyLog;
    TakesAll greedy (99, everyLog);
    section.holdPart (greedy, 45);
    EXPECT_TRUE (fanOut.takesEveryRecord (FanOutSection::faderSection));
    fanOut.deliver (changeOf (&nodes[60]));
    EXPECT_EQ (everyLog, (std::vector<int> { 99 }));
    section.releasePart (greedy);
    EXPECT_FALSE (fanOut.takesEveryRecord (FanOutSection::faderSection));
    const int before = section.records;
    fanOut.deliver (changeOf (&nodes[60]));
    EXPECT_EQ (section.records, before);
}

TEST_F (RecordFanOutPages, APartThatStartsWatchingDuringADeliveryStillGetsIt)
{
    RecordFanOut fanOut;
    Section section (context);
    std::vector<int> log;
    Watcher first (1, log, { &nodes[0] }), second (2, log, { &nodes[1] });
    section.holdPart (first, 0);
    section.holdPart (second, 1);
    fanOut.join (FanOutSection::mainSection, section);

    first.onRecord = [&] (const ChangeRecord&) { second.watchOnly ({ &nodes[0] }); };
    fanOut.deliver (changeOf (&nodes[0]));
    EXPECT_EQ (log, (std::vector<int> { 1, 2 }));
    first.onRecord = nullptr;
    log.clear();
    fanOut.deliver (changeOf (&nodes[1]));
    EXPECT_TRUE (log.empty());
}

} // namespace
