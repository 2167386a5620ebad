// A small console of our own for tests: bound to 127.0.0.N:10023 on its own thread, it
// logs every message it receives and answers the way a console does, so that the link can
// be tested end to end over loopback without anything leaving the machine.
//
// What it answers, to the sender of the request:
//   "/xinfo"          -> "/xinfo" s address, s name, s model, s version (also the bare probe)
//   "/status"         -> "/status" s "active", s address, s name
//   "/node" s path    -> "node" s "<line>\n" when it holds a node-text line for the path
//                        (path without its leading "/"); nothing otherwise
//   "/" s line        -> applies the line of node text to its state, answers "/" (no arguments)
//   "/batchsubscribe" s alias, s "/meters/N", i, i, i rate
//                     -> streams "alias" b blob of bank N (count word, then the bank's words,
//                        little-endian) every 50 ms x rate
//   "/formatsubscribe" s alias, s paths..., i first, i last, i factor
//                     -> streams "alias" b blob every 50 ms x factor: 50 words for
//                        "hidden/states", 15 for "hidden/prefs", 80 for "hidden/solo", 8 per
//                        entry for "usb/dirnamesN", else one word per path; zeros, or the
//                        words set with setStreamedWords
//   "/renew" s alias  -> the subscription lives another 10 s
//   "/unsubscribe" [s alias] -> ends that subscription, or all of them
//   "/xremote"        -> the sender is told of the console's own changes for 10 s
// A subscription that is not renewed ends 10 s after its subscribe or last renewal.
// Every other message is only logged. Answers can be switched off to test resends, the
// console can go silent (no answers, no streams) to test a lost connection, it can answer
// one question late, as a loaded machine makes a console seem, and the link to it can stall
// or answer everything late, in order, as a congested network does.
//
// Use: FakeConsole console (12); ASSERT_TRUE (console.isBound());
//      console.setNodeText ("ch/01/mix", "/ch/01/mix ON -oo OFF +0 OFF -oo");
//      ... console.waitForMessages (1, 2000); auto log = console.getLog();
// Tests extend it by answering more addresses (subclass and override answer(); the thread
// runs from the base constructor on, so nothing may reach a subclass before it is built),
// or look at each request and withhold its answer with setRequestHook.
#pragma once

#include "link/OscMessageView.h"
#include "tests/support/PatientWait.h"

#include <juce_core/juce_core.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class FakeConsole : private juce::Thread
{
public:
    struct Received
    {
        juce::String address;        // empty when the bytes were not a well-formed message
        juce::String typeTags;       // without the leading ","
        juce::StringArray arguments; // decoded: numbers as text, strings as they are, blobs as "blob:<size>"
        juce::MemoryBlock bytes;     // the datagram exactly as received
        juce::String senderAddress;
        int senderPort = 0;
    };

    /** Binds 127.0.0.n:10023 and starts listening; see isBound(). */
    explicit FakeConsole (int n);
    ~FakeConsole() override;

    bool isBound() const noexcept { return bound; }
    /** "127.0.0.n" */
    juce::String getAddress() const { return address; }

    void setIdentity (const juce::String& name, const juce::String& model, const juce::String& version);
    void setAnswering (bool shouldAnswer) noexcept { answering = shouldAnswer; }
    /** Sees every well-formed message on the console's thread before it is answered;
        returning false withholds the answer. Safer than overriding answer(), which the
        running thread may call before a subclass is fully built. */
    void setRequestHook (std::function<bool (const OscMessageView&)> hook);
    /** A silent console still logs what it receives but neither answers nor streams. Going
        silent returns once the console's thread has sent its last datagram, so that
        getSentCount() is then final. */
    void setSilent (bool shouldBeSilent);
    /** The first message with this address that arrives from now on is answered only
        `lateByMs` after it arrived (while the console keeps answering everything else at
        once), later ones at once. */
    void answerFirstLate (const juce::String& oscAddress, int lateByMs);
    /** The late answer has gone out. */
    bool hasAnsweredLate() const noexcept { return answeredLate.load(); }
    /** The link to the editor stalls for `ms` milliseconds: what the editor sends meanwhile
        (the message a request hook calling this sees included) reaches the console when the
        stall ends, all of it at once, and is answered in order; nothing is streamed meanwhile. */
    void stallFor (int ms) { stall.start (ms); }
    /** The link to the editor is cut for `ms` milliseconds: what the editor sends meanwhile is
        logged but lost (the message a request hook calling this sees included); nothing is
        streamed meanwhile. */
    void dropFor (int ms) { cut.start (ms); }
    /** Every message arriving from now on is answered `ms` after it arrived, each after the
        ones before it, as over a loaded link; 0: answered at once once those waiting have been. */
    void setAnswerDelay (int ms) noexcept { answerDelayMs = juce::jmax (0, ms); }
    /** Datagrams this console has sent (answers and streams). */
    int getSentCount() const noexcept { return sentCount.load(); }

    static constexpr int subscriptionLifetimeMs = 10000;
    static constexpr int streamTickMs = 50;

    /** The aliases of the live subscriptions, sorted. */
    juce::StringArray getSubscriptions() const;
    /** Blobs streamed so far for an alias. */
    int getStreamedCount (const juce::String& alias) const;
    /** Blobs streamed for an alias over the console's whole life, across its subscriptions. */
    int getStreamedTotal (const juce::String& alias) const;

    /** The data words (host order) a formatted subscription of `alias` streams from now on;
        without them it streams zeros. */
    void setStreamedWords (const juce::String& alias, std::vector<juce::uint32> words);

    // The node-text state: one line per node path (path without its leading "/").
    void setNodeText (const juce::String& path, const juce::String& line);
    /** A change made on the console itself, as a fader moved on its desk: the node's line
        becomes `line` and `report` (the parameter's own message) goes to every client that
        asked for the console's changes ("/xremote") within the last 10 s, as one step of the
        console's, never between its taking a request in and answering it. A request hook
        calls it for a change made just before that request. True when a client was told. */
    bool changeOnConsole (const juce::String& path, const juce::String& line, const void* report, int size);
    juce::String getNodeText (const juce::String& path) const;

    // The log of received messages, in order of arrival.
    std::vector<Received> getLog() const;
    int getLogSize() const;
    void clearLog();
    /** Waits until at least `count` messages were logged; false on time-out. */
    bool waitForMessages (int count, int timeoutMs) const;
    /** Waits until `count` messages with this address were logged; false on time-out. */
    bool waitForAddress (const juce::String& oscAddress, int timeoutMs, int count = 1) const;
    /** How many messages with this address were logged. */
    int countLogged (const juce::String& oscAddress) const;
    /** How many with this address and this first argument (as the log has it: "meters/15"). */
    int countLogged (const juce::String& oscAddress, const juce::String& firstArgument) const;

    /** The patient bound for waits on what was sent over loopback (tests/support/PatientWait.h). */
    static constexpr int patientMs = patientWaitMs;


    // Sending to the editor: to the sender of the last message received, or to the target
    // set here (the editor's socket, e.g. "127.0.0.1" and UdpConnection::getLocalPort()).
    void setEditorTarget (const juce::String& ip, int port);
    bool sendRaw (const void* data, int size);
    bool sendInt (const char* oscAddress, int value);
    bool sendFloat (const char* oscAddress, float value);
    bool sendString (const char* oscAddress, const char* value);
    bool sendBlob (const char* oscAddress, const void* data, int size);

protected:
    /** Answers one well-formed message; returns true when it answered. */
    virtual bool answer (const OscMessageView& message, const juce::String& senderIp, int senderPort);
    bool sendTo (const juce::String& ip, int port, const void* data, int size);

private:
    void run() override;
    void logMessage (const void* data, int size, const juce::String& senderIp, int senderPort);
    void applyUploadLine (const juce::String& line);
    bool keepSubscription (const OscMessageView& message, const juce::String& senderIp, int senderPort);
    /** Sends every blob that is due; returns the milliseconds until the next one. */
    int streamSubscriptions();
    /** Holds the message back when it is the one to answer late; true when it was held. */
    bool holdForLateAnswer (const void* data, int size, const juce::String& senderIp, int senderPort);
    /** Answers the held message once it is due; returns the milliseconds until then (at
        most `longest`). */
    int answerLateWhenDue (int longest);
    /** Keeps the message to be answered in turn while the link stalls, answers come late or
        earlier ones still wait; true when it was kept. */
    bool keepInTurn (const void* data, int size, const juce::String& senderIp, int senderPort);
    /** Answers the messages kept in turn that are due; returns the milliseconds until the next
        one is (at most `longest`). */
    int answerInTurnWhenDue (int longest);

    struct Subscription
    {
        int words = 0;           // data words after the count word
        int bank = -1;           // meter bank, or -1 for a formatted subscription
        juce::uint32 interval = streamTickMs;
        juce::uint32 expires = 0;
        juce::uint32 nextSend = 0;
        juce::String ip;
        int port = 0;
        int streamed = 0;
    };
    std::map<juce::String, Subscription> subscriptions; // under lock
    struct RemoteClient
    {
        juce::String ip;
        int port = 0;
        juce::uint32 expires = 0;
    };
    std::vector<RemoteClient> remoteClients; // under lock
    /** Held around each step of the console's that reads or writes its node text and tells
        of it: an answer with what it applied or read, a change of its own with its report. */
    juce::CriticalSection stepLock;
    std::map<juce::String, int> streamedTotals;          // under lock
    std::map<juce::String, std::vector<juce::uint32>> streamedWords; // under lock
    std::atomic<bool> silent { false };
    std::atomic<int> sentCount { 0 };
    std::atomic<int> loopTurns { 0 };
    int streamSequence = 0;

    const juce::String address;
    std::unique_ptr<juce::DatagramSocket> socket;
    bool bound = false;
    std::atomic<bool> answering { true };
    std::function<bool (const OscMessageView&)> requestHook; // under lock

    // The question to answer late (under lock), and the one held (the console's thread).
    juce::String lateAddress;
    int lateByMs = 0;
    struct HeldQuestion
    {
        juce::MemoryBlock bytes;
        juce::String ip;
        int port = 0;
        juce::uint32 due = 0;
    };
    std::unique_ptr<HeldQuestion> held;
    std::atomic<bool> answeredLate { false };

    /** A time the link is stalled or cut, until it ends. */
    struct Interruption
    {
        void start (int ms);
        /** Whether it lasts at `now`. */
        bool lasts (juce::uint32 now);
        std::atomic<bool> on { false };
        std::atomic<juce::uint32> ends { 0 };
    };
    Interruption stall, cut;
    // The stalled or slow link: messages waiting to be answered in order (the console's thread).
    std::atomic<int> answerDelayMs { 0 };
    std::deque<HeldQuestion> inTurn;

    mutable juce::CriticalSection lock;
    juce::String name { "FakeConsole" }, model { "Zenta" }, version { "4.06" };
    std::map<juce::String, juce::String> nodeText;
    std::vector<Received> log;
    juce::String editorIp, lastSenderIp;
    int editorPort = 0, lastSenderPort = 0;
    juce::CriticalSection sendLock;
    mutable juce::WaitableEvent logChanged;
};
