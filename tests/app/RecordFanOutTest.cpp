// The fan-out: records reach the occupied slots in their fixed order, an empty slot is
// skipped, and a page that is deleted or closed is never handed another record.
#include "app/RecordFanOut.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
struct Page : RecordConsumer
{
    Page (int pageId, std::vector<int>& seenBy) : id (pageId), log (seenBy) {}
    void update (const ChangeRecord&) override { log.push_back (id); }
    int id;
    std::vector<int>& log;
};

const ChangeRecord anyRecord { ChangeLocal, 47, 0, nullptr };
} // namespace

TEST (RecordFanOut, DeliversInSlotOrderNotJoinOrder)
{
    std::vector<int> log;
    RecordFanOut fanOut;
    Page dcaWindow (3, log), channel (1, log), meters (2, log);
    fanOut.join (FanOutSlot::dcaWindow, dcaWindow);
    fanOut.join (FanOutSlot::meterModule, meters);
    fanOut.join (FanOutSlot::channelSection, channel);

    fanOut.deliver (anyRecord);
    EXPECT_EQ (log, (std::vector<int> { 1, 2, 3 }));
}

TEST (RecordFanOut, ClosedAndDeletedPagesAreSkipped)
{
    std::vector<int> log;
    RecordFanOut fanOut;
    Page section (1, log), busWindow (2, log);
    auto userWindow = std::make_unique<Page> (3, log);
    fanOut.join (FanOutSlot::faderSection, section);
    fanOut.join (FanOutSlot::busWindow1to8, busWindow);
    fanOut.join (FanOutSlot::userWindow1, *userWindow);

    fanOut.leave (busWindow);
    userWindow = nullptr;
    fanOut.deliver (anyRecord);

    EXPECT_EQ (log, (std::vector<int> { 1 }));
    EXPECT_EQ (fanOut.consumerAt (FanOutSlot::userWindow1), nullptr);
}

TEST (RecordFanOut, AReopenedWindowReplacesTheOldOneAndAPageMovesSlots)
{
    std::vector<int> log;
    RecordFanOut fanOut;
    Page first (1, log), second (2, log);
    fanOut.join (FanOutSlot::matrixWindow, first);
    fanOut.join (FanOutSlot::matrixWindow, second);
    fanOut.join (FanOutSlot::dcaSpillWindow, second);

    fanOut.deliver (anyRecord);
    EXPECT_EQ (log, (std::vector<int> { 2 }));
    EXPECT_EQ (fanOut.consumerAt (FanOutSlot::matrixWindow), nullptr);
}

TEST (RecordFanOut, APageOutlivingTheFanOutLeavesSafely)
{
    std::vector<int> log;
    Page page (1, log);
    {
        RecordFanOut fanOut;
        fanOut.join (FanOutSlot::mainSection, page);
    }
    SUCCEED(); // the page's destructor must not touch the fan-out that is gone
}
