// The whole path over loopback: a fader moved on the fake console reaches the console tree
// through the UDP thread, the message handler and the change queue, and a fader moved in
// the editor reaches the console as the same parameter message.
#include "link/CmessageQueue.h"
#include "link/LinkQueueServices.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/LoopbackAddresses.h"

namespace
{
class ConsoleRoundTrip : public MessageThreadTest
{
protected:
    void SetUp() override
    {
        root.buildPaths(); // as the model's start-up does
        gConsoleRoot = &root;
        fader = static_cast<Cparam*> (root.findPath ("ch/01/mix/fader"));
        ASSERT_NE (nullptr, fader);
        // In the program's order: the link first, the queue after it, and the queue's thread
        // stopped before the link goes away.
        com = std::make_unique<osc::OscCom>();
        gOscCom = com.get();
        queue = std::make_unique<CmessageQueue> (nullptr, &services);
        queue->startThread();
    }

    void TearDown() override
    {
        queue.reset();
        gOscCom = nullptr;
        com.reset();
        gConsoleRoot = nullptr;
        MessageThreadTest::TearDown();
    }

    Croot root;
    Cparam* fader = nullptr;
    LinkQueueServices services;
    std::unique_ptr<CmessageQueue> queue;
    std::unique_ptr<osc::OscCom> com;
};

TEST_F (ConsoleRoundTrip, FaderMovesCrossBetweenConsoleAndModel)
{
    FakeConsole console (loopback::host ("ConsoleRoundTrip.FaderMoves"));
    ASSERT_TRUE (console.isBound());
    setConsoleAddress (console.getAddress().toRawUTF8());
    com->connected = 1;

    // From the console into the model.
    console.setEditorTarget ("127.0.0.1", gUdpConnection->getLocalPort());
    ASSERT_TRUE (console.sendFloat ("/ch/01/mix/fader", 0.75f));
    ASSERT_TRUE (dispatchUntil ([&] { return std::abs (fader->normalizedValue() - 0.75f) < 0.001f; }));

    // From the model to the console: the change queue sends it through the link.
    fader->setValue (256);
    ASSERT_TRUE (console.waitForAddress ("/ch/01/mix/fader", patientWaitMs));
    const auto logged = console.getLog().back();
    EXPECT_EQ ("f", logged.typeTags);
    EXPECT_NEAR (fader->normalizedValue(), logged.arguments[0].getDoubleValue(), 0.0001);
}

TEST_F (ConsoleRoundTrip, MalformedAndForeignDatagramsLeaveTheModelAlone)
{
    FakeConsole console (loopback::host ("ConsoleRoundTrip.Malformed.Console"));
    setConsoleAddress (console.getAddress().toRawUTF8());
    com->connected = 1;
    console.setEditorTarget ("127.0.0.1", gUdpConnection->getLocalPort());
    const int before = fader->getValue();

    // A fader message cut in its argument, one whose tag promises a string, one from a
    // stranger; then a well-formed message to another strip marks the end.
    auto good = oscMessage ("/ch/01/mix/fader", 0.9f);
    Bytes cut (good.begin(), good.end() - 4);
    auto wrongTag = good;
    wrongTag[good.size() - 7] = 's';
    console.sendRaw (cut.data(), (int) cut.size());
    console.sendRaw (wrongTag.data(), (int) wrongTag.size());
    FakeConsole stranger (loopback::host ("ConsoleRoundTrip.Malformed.Stranger"));
    stranger.setEditorTarget ("127.0.0.1", gUdpConnection->getLocalPort());
    stranger.sendRaw (good.data(), (int) good.size());
    ASSERT_TRUE (console.sendFloat ("/ch/02/mix/fader", 0.5f));

    auto* otherFader = static_cast<Cparam*> (root.findPath ("ch/02/mix/fader"));
    ASSERT_TRUE (dispatchUntil ([&] { return std::abs (otherFader->normalizedValue() - 0.5f) < 0.001f; }));
    EXPECT_EQ (before, fader->getValue());
}

} // namespace
