// The UDP connection over loopback, against the fake console: datagrams in both
// directions arrive intact, only whole OSC-sized datagrams from the console are posted,
// and replies complete the outstanding request. Each test owns its 127.0.0.N.
#include "link/UdpConnection.h"

#include "link/ConsoleCommands.h"
#include "link/SendTarget.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/LoopbackAddresses.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <thread>

namespace
{
/** A plain socket on 127.0.0.n that sends raw datagrams to the editor. */
struct LoopbackSender
{
    explicit LoopbackSender (int n) { EXPECT_TRUE (socket.bindToPort (0, "127.0.0." + juce::String (n))); }

    void send (int port, const Bytes& bytes) { EXPECT_EQ ((int) bytes.size(), socket.write ("127.0.0.1", port, bytes.data(), (int) bytes.size())); }

    juce::DatagramSocket socket { false };
};

Bytes filled (size_t size)
{
    Bytes b = oscMessage ("/pad");
    b.resize (size, 'x');
    return b;
}

class UdpLoopback : public MessageThreadTest
{
protected:
    void TearDown() override
    {
        if (connection != nullptr)
            connection->close();
        connection.reset();
        MessageThreadTest::TearDown();
    }

    void open (const juce::String& target)
    {
        connection = std::make_unique<UdpConnection> (&listener);
        ASSERT_TRUE (connection->openUdpConnection (target));
        ASSERT_GT (connection->getLocalPort(), 0);
    }

    bool dispatchUntilPosted (size_t count) { return dispatchUntil ([&] { return listener.datagrams.size() >= count; }); }

    RecordingListener listener;
    std::unique_ptr<UdpConnection> connection;
};

/** The link object towards a fake console, connected, with recorders installed. */
class LinkWithConsole : public RecordingLinkTest
{
protected:
    bool sendRequest() { return sendPendingRequest(); }
};

TEST_F (UdpLoopback, OnlyWholeDatagramsOfUpTo1500BytesArePosted)
{
    open (loopback::address (loopback::host ("UdpLoopback.OnlyWholeDatagrams")));
    LoopbackSender console (loopback::host ("UdpLoopback.OnlyWholeDatagrams"));
    const int port = connection->getLocalPort();

    // Everything dropped is sent before the last datagram kept; loopback keeps the order.
    console.send (port, Bytes (6, 'x'));
    console.send (port, filled (1504));
    console.send (port, filled (1502));
    console.send (port, Bytes ({ '/', 'a', 'b', 0, ',', 0, 0, 0 }));
    console.send (port, filled (1500));

    ASSERT_TRUE (dispatchUntilPosted (2));
    EXPECT_EQ (Bytes ({ '/', 'a', 'b', 0, ',', 0, 0, 0 }), listener.datagrams[0]);
    EXPECT_EQ (filled (1500), listener.datagrams[1]);
    EXPECT_EQ (3, connection->getDroppedCount());
}

TEST_F (UdpLoopback, OtherSendersAreIgnoredOnceTheConsoleAddressIsSet)
{
    open (loopback::address (loopback::host ("UdpLoopback.OtherSendersIgnored.Console")));
    LoopbackSender console (loopback::host ("UdpLoopback.OtherSendersIgnored.Console")), stranger (loopback::host ("UdpLoopback.OtherSendersIgnored.Stranger"));
    const int port = connection->getLocalPort();

    stranger.send (port, oscMessage ("/ch/01/mix/fader", 1.0f));
    console.send (port, oscMessage ("/ch/01/mix/fader", 0.5f));

    ASSERT_TRUE (dispatchUntilPosted (1));
    EXPECT_EQ (oscMessage ("/ch/01/mix/fader", 0.5f), listener.datagrams[0]);
    EXPECT_EQ (loopback::address (loopback::host ("UdpLoopback.OtherSendersIgnored.Console")).toStdString(), listener.senders[0]);
    EXPECT_EQ (1, connection->getDroppedCount()); // the stranger's, handled already
    EXPECT_EQ (1u, listener.datagrams.size());
}

TEST_F (UdpLoopback, BeforeAConsoleIsChosenEverySenderIsHeard)
{
    open (startTargetAddress);
    LoopbackSender a (loopback::host ("UdpLoopback.EverySenderIsHeard.A")), b (loopback::host ("UdpLoopback.EverySenderIsHeard.B"));
    a.send (connection->getLocalPort(), oscMessage ("/xinfo", loopback::address (loopback::host ("UdpLoopback.EverySenderIsHeard.A")).toRawUTF8(), "A", "Zenta", "4.06"));
    b.send (connection->getLocalPort(), oscMessage ("/xinfo", loopback::address (loopback::host ("UdpLoopback.EverySenderIsHeard.B")).toRawUTF8(), "B", "Zenta", "4.06"));
    ASSERT_TRUE (dispatchUntilPosted (2));
    // Each is posted naming its own sender, which an answer must name as its address.
    auto senders = listener.senders;
    std::sort (senders.begin(), senders.end());
    EXPECT_EQ (senders, (std::vector<std::string> { loopback::address (loopback::host ("UdpLoopback.EverySenderIsHeard.A")).toStdString(),
                                                    loopback::address (loopback::host ("UdpLoopback.EverySenderIsHeard.B")).toStdString() }));
}

// Bursts from the console, read a few datagrams at a time, reach the listener whole and in
// order, and travel in room the mailbox keeps: the receive path allocates no message per
// datagram, the room grows a few times at most (doubling, for each of the two lists that
// change places at each batch).
TEST_F (UdpLoopback, BurstsArriveWholeAndInOrderInRoomTheMailboxKeeps)
{
    constexpr int bursts = 6, perBurst = 50; // well within a loopback socket's buffer
    open (loopback::address (loopback::host ("UdpLoopback.BurstsInReusedBuffers")));
    LoopbackSender console (loopback::host ("UdpLoopback.BurstsInReusedBuffers"));
    auto datagram = [] (int n) {
        auto bytes = oscMessage ("/seq", (osc::int32) n);
        bytes.resize (bytes.size() + (size_t) (4 * (n % 128)), (char) n);
        return bytes;
    };

    const int madeBefore = messageMailbox().getRoomMadeCount();
    for (int burst = 0; burst < bursts; ++burst)
    {
        for (int k = 0; k < perBurst; ++k)
            console.send (connection->getLocalPort(), datagram (burst * perBurst + k));
        ASSERT_TRUE (dispatchUntilPosted ((size_t) ((burst + 1) * perBurst)));
    }

    ASSERT_EQ (listener.datagrams.size(), (size_t) (bursts * perBurst));
    for (int n = 0; n < bursts * perBurst; ++n)
        EXPECT_EQ (datagram (n), listener.datagrams[(size_t) n]) << "datagram " << n;
    EXPECT_LE (messageMailbox().getRoomMadeCount() - madeBefore, 4);
    EXPECT_EQ (0, connection->getDroppedCount());
}

TEST_F (UdpLoopback, SendUdpWithoutSocket)
{
    ASSERT_EQ (nullptr, gUdpConnection);
    EXPECT_TRUE (sendUdp (nullptr, 0));
    EXPECT_FALSE (sendUdp ("/abc\0\0\0\0", 8));

    open (loopback::address (loopback::host ("UdpLoopback.SendUdpWithoutSocket")));
    gUdpConnection = connection.get();
    connection->close();
    EXPECT_TRUE (sendUdp (nullptr, 0));
    EXPECT_FALSE (sendUdp ("/abc\0\0\0\0", 8));
    EXPECT_FALSE (sendIfConnected ("/abc\0\0\0\0", 8)); // no link object, so not connected
    gUdpConnection = nullptr;
}

TEST_F (UdpLoopback, ThreadStopsPromptly)
{
    open (loopback::address (loopback::host ("UdpLoopback.ThreadStopsPromptly")));
    EXPECT_TRUE (connection->isThreadRunning());
    connection->close();
    EXPECT_FALSE (connection->isThreadRunning());
    EXPECT_FALSE (connection->hasSocket());
}

TEST_F (LinkWithConsole, ParameterMessagesCrossIntactBothWays)
{
    FakeConsole console (loopback::host ("LinkWithConsole.ParameterMessagesCrossIntact"));
    ASSERT_TRUE (console.isBound());
    setConsoleAddress (console.getAddress().toRawUTF8());
    com->connected = 1;

    const auto toConsole = oscMessage ("/ch/01/mix/fader", 0.25f);
    EXPECT_TRUE (sendIfConnected (toConsole.data(), (int) toConsole.size()));
    ASSERT_TRUE (console.waitForMessages (1, patientWaitMs));
    const auto logged = console.getLog().at (0);
    EXPECT_EQ (juce::MemoryBlock (toConsole.data(), toConsole.size()), logged.bytes);
    EXPECT_EQ ("/ch/01/mix/fader", logged.address);
    EXPECT_EQ ("f", logged.typeTags);
    EXPECT_EQ ("0.25", logged.arguments[0]);

    ASSERT_TRUE (console.sendFloat ("/ch/02/mix/fader", 0.75f));
    ASSERT_TRUE (dispatchUntil ([&] { return sink.size() >= 1; }));
    EXPECT_EQ (ChangeOscText, sink.records[0].kind);
    EXPECT_EQ (oscMessage ("/ch/02/mix/fader", 0.75f), sink.datagram (0));

    com->connected = 0;
    EXPECT_FALSE (sendIfConnected (toConsole.data(), (int) toConsole.size()));
}

TEST_F (LinkWithConsole, SettingTheSameAddressKeepsTheSocket)
{
    FakeConsole console (loopback::host ("LinkWithConsole.SameAddressKeepsTheSocket"));
    setConsoleAddress (console.getAddress().toRawUTF8());
    const int port = gUdpConnection->getLocalPort();
    setConsoleAddress (console.getAddress().toRawUTF8());
    EXPECT_EQ (port, gUdpConnection->getLocalPort());
    EXPECT_EQ (console.getAddress(), gConsoleAddress);
}

// A host name would be looked up by the system and a number out of range is no address:
// neither becomes the target, and nothing is written to either.
TEST_F (LinkWithConsole, OnlyDottedAddressesBecomeTargets)
{
    FakeConsole console (loopback::host ("LinkWithConsole.SameAddressKeepsTheSocket"));
    setConsoleAddress (console.getAddress().toRawUTF8());
    const int port = gUdpConnection->getLocalPort();
    const char probe[8] = { '/', 'x', 'i', 'n', 'f', 'o', 0, 0 };
    for (const char* refused : { "300.1.1.1", "host.example", "localhost", "127.0.0", "" })
    {
        setConsoleAddress (refused);
        EXPECT_EQ (console.getAddress(), gConsoleAddress) << refused;
        EXPECT_EQ (console.getAddress(), gUdpConnection->getAddress()) << refused;
        EXPECT_FALSE (gUdpConnection->sendTo (refused, probe, (int) sizeof (probe))) << refused;
    }
    EXPECT_EQ (port, gUdpConnection->getLocalPort()) << "the socket was never reopened";
}

TEST_F (LinkWithConsole, NodeAndUploadRepliesCompleteThePendingRequest)
{
    FakeConsole console (loopback::host ("LinkWithConsole.RepliesCompleteThePendingRequest"));
    console.setNodeText ("ch/01/mix", "/ch/01/mix ON -oo OFF +0 OFF -oo");
    setConsoleAddress (console.getAddress().toRawUTF8());
    com->connected = 1;

    // The receive thread completes the request as the answer arrives; the message thread
    // hands the answer on at its next turn.
    makeRequest ("/node", "ch/01/mix");
    ASSERT_TRUE (sendRequest());
    ASSERT_TRUE (dispatchUntil ([&] { return gRequestPending.load() == 0 && ! handlers.calls.empty(); }));
    EXPECT_EQ (std::vector<std::string> { "node /ch/01/mix ON -oo OFF +0 OFF -oo" }, handlers.calls);

    const int posted = gUdpConnection->getPostedCount();
    makeRequest ("/", "ch/02/mix OFF -10");
    ASSERT_TRUE (sendRequest());
    ASSERT_TRUE (dispatchUntil ([&] { return gRequestPending.load() == 0 && gUdpConnection->getPostedCount() > posted; }));
    ASSERT_TRUE (dispatchPostedMessages()); // the answer handed on
    EXPECT_EQ ("/ch/02/mix OFF -10", console.getNodeText ("ch/02/mix"));
    EXPECT_EQ (0u, sink.size());
}

TEST_F (LinkWithConsole, AnUnansweredRequestStaysPending)
{
    FakeConsole console (loopback::host ("LinkWithConsole.AnUnansweredRequestStaysPending"));
    console.setAnswering (false);
    setConsoleAddress (console.getAddress().toRawUTF8());
    com->connected = 1;

    makeRequest ("/node", "ch/01/mix");
    ASSERT_TRUE (sendRequest());
    ASSERT_TRUE (console.waitForAddress ("/node", patientWaitMs));
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (1, (int) gRequestPending.load());
}

TEST (ProbeAddress, BroadcastAndDiscoveryTargetsAreRedirected)
{
    const auto probe = loopback::address (loopback::host ("ProbeAddress.Probe"));
    const auto target = loopback::address (loopback::host ("ProbeAddress.LoopbackTarget"));
    ::setenv ("ZENTA_EDIT_PROBE_ADDRESS", probe.toRawUTF8(), 1);
    EXPECT_EQ (probe, resolveSendTarget ("255.255.255.255"));
    EXPECT_EQ (probe, resolveSendTarget ("192.168.1.1"));
    EXPECT_EQ (probe, resolveSendTarget ("10.255.255.255"));
    EXPECT_EQ (target, resolveSendTarget (target));
    ::unsetenv ("ZENTA_EDIT_PROBE_ADDRESS");
    EXPECT_EQ (target, resolveSendTarget (target));
}

TEST_F (LinkWithConsole, DiscoveryThroughTheProbeAddress)
{
    // The link object was opened towards the start target with the probe address that
    // CTest sets; reopen it towards the start target with this test's console instead.
    const char* saved = std::getenv ("ZENTA_EDIT_PROBE_ADDRESS");
    const juce::String previous (saved != nullptr ? saved : "");
    const auto consoleAddress = loopback::address (loopback::host ("LinkWithConsole.DiscoveryThroughTheProbeAddress"));
    ::setenv ("ZENTA_EDIT_PROBE_ADDRESS", consoleAddress.toRawUTF8(), 1);
    gUdpConnection->close();
    ASSERT_TRUE (gUdpConnection->openUdpConnection (startTargetAddress));
    ::setenv ("ZENTA_EDIT_PROBE_ADDRESS", previous.toRawUTF8(), 1);

    FakeConsole console (loopback::host ("LinkWithConsole.DiscoveryThroughTheProbeAddress"));
    console.setIdentity ("Stage left", "ZentaR", "4.10");
    const auto probe = oscMessage ("/xinfo");
    ASSERT_TRUE (sendUdp (probe.data(), (int) probe.size()));
    ASSERT_TRUE (dispatchUntil ([&] { return ! handlers.calls.empty(); }));
    EXPECT_EQ (("xinfo " + consoleAddress + " Stage left ZentaR 4.10").toStdString(), handlers.calls[0]);

    handlers.awaitingConnect = true;
    const auto status = oscMessage ("/status");
    ASSERT_TRUE (sendUdp (status.data(), (int) status.size()));
    ASSERT_TRUE (dispatchUntil ([&] { return handlers.calls.size() >= 2; }));
    EXPECT_EQ (("status " + consoleAddress + " Stage left").toStdString(), handlers.calls[1]);
}

TEST_F (UdpLoopback, SendingToNoConsoleKeepsTheConnection)
{
    // Nothing listens on the address yet: the port-unreachable answers must not end the
    // thread; a datagram sent after them still gets through.
    open (loopback::address (loopback::host ("UdpLoopback.SendingToNoConsole")));
    const auto message = oscMessage ("/xinfo");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (connection->send (message.data(), (int) message.size()));
    EXPECT_TRUE (connection->hasSocket());
    EXPECT_TRUE (connection->isThreadRunning());

    LoopbackSender console (loopback::host ("UdpLoopback.SendingToNoConsole"));
    console.send (connection->getLocalPort(), message);
    EXPECT_TRUE (dispatchUntilPosted (1));
}

TEST_F (LinkWithConsole, SendsFromAnotherThreadSurviveRetargeting)
{
    FakeConsole first (loopback::host ("LinkWithConsole.Retargeting.First")), second (loopback::host ("LinkWithConsole.Retargeting.Second"));
    setConsoleAddress (first.getAddress().toRawUTF8());
    com->connected = 1;

    std::atomic<bool> stop { false };
    std::atomic<int> sent { 0 };
    std::thread sender ([&] {
        const auto message = oscMessage ("/ch/01/mix/fader", 0.5f);
        while (! stop.load())
        {
            sendIfConnected (message.data(), (int) message.size());
            ++sent;
            juce::Thread::sleep (1);
        }
    });

    // Retargeted only once the sender is under way, however slowly its thread starts.
    ASSERT_TRUE (first.waitForMessages (1, patientWaitMs));
    setConsoleAddress (second.getAddress().toRawUTF8());
    setConsoleAddress (first.getAddress().toRawUTF8());
    setConsoleAddress (second.getAddress().toRawUTF8());
    EXPECT_TRUE (second.waitForMessages (1, patientWaitMs));
    stop = true;
    sender.join();
    EXPECT_GT (first.getLogSize(), 0);
    EXPECT_GT (sent.load(), 0);
}

/** The first data word of each meter bank handed on, in the order they came. */
struct MeterWords : RecordingHandlers
{
    void handleMeterBank (int bank, const OscMessageView& message) override
    {
        if (message.getNumArguments() == 1 && message[0].type == 'b' && message[0].blobSize >= 8)
            words[bank].push_back ((int) juce::ByteOrder::littleEndianInt (message[0].blob + 4));
    }
    std::map<int, std::vector<int>> words;
};

Bytes meterBlob (const char* alias, int words, int first)
{
    std::vector<juce::uint32> blob ((size_t) words + 1);
    blob[0] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) words);
    for (int i = 1; i <= words; ++i)
        blob[(size_t) i] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (first + i - 1));
    return oscMessage (alias, osc::Blob (blob.data(), (osc::osc_bundle_element_size_t) (4 * blob.size())));
}

// Meter banks wait on the receive thread for the next meter step and are handed on together:
// each bank arrives in its latest form, never an older one after a newer one, and what is not
// a meter bank is not held back with them.
TEST_F (LinkWithConsole, MeterBanksAreHandedOnInTheirLatestForm)
{
    FakeConsole console (loopback::host ("LinkWithConsole.MeterSteps"));
    ASSERT_TRUE (console.isBound());
    setConsoleAddress (console.getAddress().toRawUTF8());
    com->connected = 1;
    MeterWords meters;
    com->setReplyHandlers (&meters);
    console.setEditorTarget ("127.0.0.1", gUdpConnection->getLocalPort());

    for (int i = 1; i <= 30; ++i)
    {
        const auto bank2 = meterBlob ("meters/2", 49, 1000 + i), bank16 = meterBlob ("meters/16", 48, 2000 + i);
        ASSERT_TRUE (console.sendRaw (bank2.data(), (int) bank2.size()));
        ASSERT_TRUE (console.sendRaw (bank16.data(), (int) bank16.size()));
    }
    ASSERT_TRUE (console.sendFloat ("/ch/01/mix/fader", 0.5f));

    ASSERT_TRUE (dispatchUntil ([&] {
        return ! meters.words[2].empty() && meters.words[2].back() == 1030 && ! meters.words[16].empty()
               && meters.words[16].back() == 2030 && sink.size() >= 1;
    }));
    for (int bank : { 2, 16 })
        EXPECT_TRUE (std::is_sorted (meters.words[bank].begin(), meters.words[bank].end())) << bank;
    EXPECT_EQ (oscMessage ("/ch/01/mix/fader", 0.5f), sink.datagram (0));
    com->setReplyHandlers (&handlers);
}

// A search hands its probes to the receive thread, which sends them in turn: they arrive while
// the caller's thread does nothing at all.
TEST_F (LinkWithConsole, ProbesGoOutFromTheReceiveThread)
{
    FakeConsole console (loopback::host ("LinkWithConsole.ProbesFromTheReceiveThread"));
    ASSERT_TRUE (console.isBound());
    setConsoleAddress (console.getAddress().toRawUTF8());
    sendXinfoProbes ({ console.getAddress(), "300.1.1.1", console.getAddress(), console.getAddress() });
    ASSERT_TRUE (console.waitForAddress ("/xinfo", patientWaitMs, 3));

    const Bytes probe { '/', 'x', 'i', 'n', 'f', 'o', 0, 0 };
    for (const auto& received : console.getLog())
        EXPECT_EQ (juce::MemoryBlock (probe.data(), probe.size()), received.bytes);
}

} // namespace
