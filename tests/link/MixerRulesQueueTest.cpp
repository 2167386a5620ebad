// The mixer rules on the change queue's own thread, as the program runs them: a linked pair
// changed on both sides at once settles on one value and the queue falls quiet.
#include "link/CmessageQueue.h"
#include "link/LinkQueueServices.h"
#include "model/settings/Cconfig.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "tests/link/QueueRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace
{
class MixerRulesQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.buildPaths();
        gConsoleRoot = &root;
        queue = std::make_unique<CmessageQueue> (nullptr, &services);
        queue->startThread();
    }

    void TearDown() override
    {
        queue.reset();
        gConsoleRoot = nullptr;
    }

    Cparam* param (const char* path) { return static_cast<Cparam*> (root.findPath (path)); }

    bool waitQuiet()
    {
        return QueueRecorder::waitUntil ([&] { return queue->getNumWaiting() == 0; });
    }

    Croot root;
    LinkQueueServices services; // no link object: not connected, so the rules imitate the console
    std::unique_ptr<CmessageQueue> queue;
};

TEST_F (MixerRulesQueue, ALinkedPairChangedFromTwoThreadsSettles)
{
    root.config->linkEq->setValue (1);
    root.config->linkSwitches[1]->setValue (1); // ch 3-4
    auto* left = param ("ch/03/eq/1/g");
    auto* right = param ("ch/04/eq/1/g");
    ASSERT_TRUE (QueueRecorder::waitUntil ([&] { return param ("ch/04/mix/pan")->getValue() == 100; }));

    std::thread other ([&] {
        for (int v = 0; v < 100; ++v)
            right->setValue (v);
    });
    for (int v = 120; v > 20; --v)
        left->setValue (v);
    other.join();

    ASSERT_TRUE (waitQuiet());
    // The rules may still be finishing the last record they took.
    EXPECT_TRUE (QueueRecorder::waitUntil ([&] { return left->getValue() == right->getValue() && queue->getNumWaiting() == 0; }));
}

} // namespace
