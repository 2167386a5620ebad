// The message handler's sorting of received messages by address, with and without a
// console connected, and the matching of replies to the outstanding request.
#include "link/OscCom.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/core/TextParseJob.h"

#include "tests/link/LinkTestSupport.h"

namespace
{
class OscComDispatch : public RecordingLinkTest
{
protected:
    void receive (const Bytes& bytes) { com->handleDatagram (bytes.data(), bytes.size()); }
};

TEST_F (OscComDispatch, ConnectedParameterMessagesAreQueuedWhole)
{
    com->connected = 1;
    const auto message = oscMessage ("/ch/05/mix/fader", 0.5f);
    receive (message);

    ASSERT_EQ (1u, sink.size());
    EXPECT_EQ (ChangeOscText, sink.records[0].kind);
    EXPECT_EQ (0, sink.records[0].category);
    EXPECT_EQ (message.size(), sink.records[0].index);
    EXPECT_EQ (message, sink.datagram (0));
}

TEST_F (OscComDispatch, ConnectedAddressRules)
{
    com->connected = 1;
    const struct
    {
        const char* address;
        bool panEchoes, syncScreen, syncChannel, queued;
    } cases[] = {
        { "/ch/05/mix/pan", false, false, false, true },
        { "/ch/05/mix/pan", true, false, false, false },
        { "/ch/05/mix/fader", true, false, false, true },
        { "/-stat/selidx", false, false, false, false },
        { "/-stat/selidx", false, false, true, true },
        { "/-stat/screen/CHAN/page", false, false, false, false },
        { "/-stat/screen/CHAN/page", false, true, false, true },
        { "/-urec/sessionpos", false, false, false, true },
        { "/-show/prepos/current", false, false, false, true },
        { "/-prefs/card/URECtracks", false, false, false, true },
        { "/-stat/solosw/01", false, true, true, false },
        { "/-guiprefs/syncdirection", false, true, true, false },
        { "/xinfo", false, false, false, true }, // once connected it takes the parameter path
        // addresses that would make the tree lookup climb or land on the editor's own nodes
        { "/ch/01/./-guiprefs/syncdirection", false, false, false, false },
        { "//-guiprefs", false, false, false, false },
        { "/ch/01/", false, false, false, false },
        { "/", false, false, false, false },
    };

    for (const auto& c : cases)
    {
        com->ignorePanEchoes = c.panEchoes ? 1 : 0;
        handlers.syncScreen = c.syncScreen;
        handlers.syncChannel = c.syncChannel;
        const auto before = sink.size();
        receive (oscMessage (c.address, (osc::int32) 1));
        EXPECT_EQ (c.queued ? before + 1 : before, sink.size()) << c.address;
    }
}

TEST_F (OscComDispatch, ConnectedRepliesGoToTheirHandlers)
{
    com->connected = 1;
    const char words[8] = {};
    receive (oscMessage ("meters/5", osc::Blob (words, 8)));
    receive (oscMessage ("meters/16", osc::Blob (words, 8)));
    receive (oscMessage ("meters/", osc::Blob (words, 8)));
    receive (oscMessage ("hidden/states", osc::Blob (words, 8)));
    receive (oscMessage ("hidden/prefs", osc::Blob (words, 8)));
    receive (oscMessage ("hidden/solo", osc::Blob (words, 8)));
    receive (oscMessage ("usb/dirnames3", osc::Blob (words, 8)));
    receive (oscMessage ("node", "/ch/01/mix ON -oo OFF\n"));
    receive (oscMessage ("node", (osc::int32) 3));             // not a string
    receive (oscMessage ("node", "/ch/01/mix ON", "second"));  // two arguments
    receive (oscMessage ("node", "/-guiprefs/banks 1\n"));     // the editor's own subtree
    receive (oscMessage ("node", "-guiprefs/banks 1\n"));      // relative to the root
    receive (oscMessage ("node", "/ch/01/mix ON\n/-insert 5")); // only the first line counts
    receive (oscMessage ("other", (osc::int32) 3));

    const std::vector<std::string> expected = {
        "meters 5", "meters 16", "meters -1", "states", "prefs", "solo", "usb usb/dirnames3",
        "node /ch/01/mix ON -oo OFF", "node /ch/01/mix ON",
    };
    EXPECT_EQ (expected, handlers.calls);
    EXPECT_EQ (0u, sink.size());
}

TEST_F (OscComDispatch, NotConnectedOnlyDiscoveryAnswersCount)
{
    const char words[8] = {};
    receive (oscMessage ("/ch/01/mix/fader", 0.5f));
    receive (oscMessage ("meters/0", osc::Blob (words, 8)));
    receive (oscMessage ("node", "/ch/01/mix ON\n"));
    receive (oscMessage ("/xinfo", "127.0.0.5", "Desk", "Zenta", "4.06"));
    receive (oscMessage ("/xinfo", "127.0.0.5", "Desk", "Zenta"));                 // three arguments
    receive (oscMessage ("/xinfo", "127.0.0.5", "Desk", "Zenta", (osc::int32) 4)); // not a string
    receive (oscMessage ("/status", "active", "127.0.0.5", "Desk"));                 // no connect request
    handlers.awaitingConnect = true;
    receive (oscMessage ("/status", "active", "127.0.0.5", "Desk"));
    receive (oscMessage ("/status", "active", "127.0.0.5"));

    const std::vector<std::string> expected = { "xinfo 127.0.0.5 Desk Zenta 4.06", "status 127.0.0.5 Desk" };
    EXPECT_EQ (expected, handlers.calls);
    EXPECT_EQ (0u, sink.size());
}

TEST_F (OscComDispatch, StatusAnswerWhileOneIsHandledIsIgnored)
{
    handlers.awaitingConnect = true;
    const auto status = oscMessage ("/status", "active", "127.0.0.5", "Desk");
    int nested = 0;
    handlers.onConnectReply = [&] {
        if (nested++ == 0)
            receive (status); // as a modal box's nested message loop would deliver it
    };
    receive (status);
    EXPECT_EQ (1u, handlers.calls.size());
    receive (status);
    EXPECT_EQ (2u, handlers.calls.size());
}

TEST_F (OscComDispatch, NodeRepliesCompleteRequestsByPrefix)
{
    com->connected = 1;
    const struct
    {
        const char* requested;
        bool completed;
    } cases[] = { { "ch/01/mix", true }, { "ch/01", true }, { "ch/01/mix/01", false }, { "ch/02", false } };

    for (const auto& c : cases)
    {
        makeRequest ("/node", c.requested);
        arrive (oscMessage ("node", "/ch/01/mix ON -oo\n"));
        EXPECT_EQ (c.completed ? 0 : 1, (int) gRequestPending.load()) << c.requested;
        EXPECT_EQ (c.completed, com->pendingRequest == nullptr) << c.requested;
    }
}

TEST_F (OscComDispatch, ParameterRepliesCompleteRequestsByAddress)
{
    com->connected = 1;
    makeRequest ("/", "ch/01/mix ON -oo");
    arrive (oscMessage ("/ch/01/mix/on", (osc::int32) 1));
    EXPECT_EQ (1, (int) gRequestPending.load());
    arrive (oscMessage ("/"));
    EXPECT_EQ (0, (int) gRequestPending.load());
    EXPECT_EQ (nullptr, com->pendingRequest);
    EXPECT_EQ (1u, sink.size()); // the answer "/" itself names no parameter

    com->connected = 0;
    makeRequest ("/", "ch/01/mix ON -oo");
    arrive (oscMessage ("/"));
    EXPECT_EQ (1, (int) gRequestPending.load()); // not connected: no reply counts
}

TEST_F (OscComDispatch, TheMessageThreadMatchesNoAnswer)
{
    // The receive thread matched each answer as it arrived, or found it answering nothing
    // waiting then; by the time the message thread handles it, a later request may wait.
    com->connected = 1;
    makeRequest ("/", "ch/01/mix ON -oo");
    receive (oscMessage ("/"));
    EXPECT_EQ (1, (int) gRequestPending.load());

    makeRequest ("/node", "ch/01/mix");
    receive (oscMessage ("node", "/ch/01/mix ON -oo\n"));
    EXPECT_EQ (1, (int) gRequestPending.load());
    EXPECT_EQ (1u, handlers.calls.size()) << "the reply's text is still applied";
}

TEST_F (OscComDispatch, OnlyDatagramMessagesAreHandled)
{
    com->connected = 1;
    const auto message = oscMessage ("/ch/05/mix/fader", 0.5f);
    com->handleMessage (MyMessage (MsgChangeRecord, message.data(), message.size()));
    EXPECT_EQ (0u, sink.size());
    com->handleMessage (MyMessage (MsgDatagram, message.data(), message.size()));
    EXPECT_EQ (1u, sink.size());
}

TEST_F (OscComDispatch, WithoutAQueueTheCopyIsFreed)
{
    setChangeRecordSink (nullptr);
    com->connected = 1;
    receive (oscMessage ("/ch/05/mix/fader", 0.5f)); // the leak checker would see a lost copy
    setChangeRecordSink (&sink);
    EXPECT_EQ (0u, sink.size());
}

TEST_F (OscComDispatch, DiscoveryAnswersMustNameTheirSender)
{
    const auto xinfo = oscMessage ("/xinfo", "127.0.0.5", "Desk", "Zenta", "4.06");
    com->handleDatagram (xinfo.data(), xinfo.size(), "127.0.0.6");
    EXPECT_TRUE (handlers.calls.empty());
    com->handleDatagram (xinfo.data(), xinfo.size(), "127.0.0.5");
    EXPECT_EQ (1u, handlers.calls.size());
}

// The named address becomes a target and a setting: a host name or a number out of range
// never gets that far, whoever sent it.
TEST_F (OscComDispatch, DiscoveryAnswersMustNameADottedAddress)
{
    for (const char* named : { "host.example", "300.1.1.1", "127.0.0", "" })
    {
        const auto xinfo = oscMessage ("/xinfo", named, "Desk", "Zenta", "4.06");
        com->handleDatagram (xinfo.data(), xinfo.size());
        com->handleDatagram (xinfo.data(), xinfo.size(), named);
    }
    EXPECT_TRUE (handlers.calls.empty());
}

TEST_F (OscComDispatch, NodeRepliesAreAppliedToTheConsoleTreeAsConsoleText)
{
    Croot root;
    gConsoleRoot = &root;
    sink.records.clear(); // what building the tree reported
    com->setReplyHandlers (nullptr); // the program's own: a text job on the console tree
    com->connected = 1;

    receive (oscMessage ("node", "/ch/01/mix ON -oo\n"));
    receive (oscMessage ("node", "/-guiprefs/syncdirection 1\n"));
    ASSERT_EQ (1u, sink.size());
    ASSERT_EQ (ChangeTextJob, sink.records[0].kind);

    auto* job = static_cast<TextParseJob*> (sink.records[0].pointer);
    EXPECT_EQ (TextSource::Console, job->source);
    runTextJob (job);
    EXPECT_EQ (1, static_cast<Cparam*> (root.findPath ("ch/01/mix/on"))->getValue());
    EXPECT_EQ (0, static_cast<Cparam*> (root.findPath ("ch/01/mix/fader"))->getValue());
    gConsoleRoot = nullptr;
}

TEST_F (OscComDispatch, TheProgramsOwnHandlersReadTheModel)
{
    Croot root;
    Clocal local (&root);
    gConsoleRoot = &root;
    gLocalRoot = &local;
    auto* prefs = dynamic_cast<Clocalprefs*> (root.guiprefs);
    ASSERT_NE (nullptr, prefs);
    auto* network = local.setup->network;
    osc::ReplyHandlers defaults;
    com->setReplyHandlers (&defaults);

    // The screen and channel messages follow the "mixersync" preferences.
    com->connected = 1;
    sink.records.clear();
    receive (oscMessage ("/-stat/screen/CHAN/page", (osc::int32) 1));
    receive (oscMessage ("/-stat/selidx", (osc::int32) 1));
    EXPECT_EQ (0u, sink.size());
    prefs->syncscreen->setValue (1);
    prefs->synchannel->setValue (1);
    sink.records.clear();
    receive (oscMessage ("/-stat/screen/CHAN/page", (osc::int32) 1));
    receive (oscMessage ("/-stat/selidx", (osc::int32) 1));
    EXPECT_EQ (2u, sink.size());

    // A discovery answer marks the network as "disconnected" (a console is there).
    com->connected = 0;
    network->status->setValue (0);
    receive (oscMessage ("/xinfo", "127.0.0.5", "Desk", "Zenta", "4.06"));
    EXPECT_EQ (1, network->status->getValue());

    // A connect answer counts only while a connect request is outstanding.
    EXPECT_FALSE (defaults.isAwaitingConnectReply());
    network->connect->setValue (1);
    EXPECT_TRUE (defaults.isAwaitingConnectReply());

    gLocalRoot = nullptr;
    gConsoleRoot = nullptr;
}

} // namespace
