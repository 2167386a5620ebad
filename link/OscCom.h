// The link object: owns the UDP connection and the connected flag, and sorts every
// received datagram by its address: parameter messages go to the change queue, node
// replies become text jobs, subscription replies and discovery answers go to their
// handlers. A reply that answers the outstanding request completes it as it arrives, on the
// receive thread, before it is sorted.
#pragma once

#include "link/OscMessageView.h"
#include "link/seams/ReplyHandlers.h"
#include "link/UdpConnection.h"
#include "link/seams/TransferProgressUi.h"
#include "platform/InstalledSeam.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace osc
{
class OutboundPacketStream;

// The object's own thread is the transfer thread (run, in OscTransfer.cpp): a full
// synchronisation in either direction or a text upload, shown by a progress window that the
// interface provides through TransferProgressUi.
class OscCom : public juce::Thread,
               public juce::MessageListener,
               private juce::Thread::Listener,
               private DatagramWatcher
{
public:
    /** Creates the UDP connection, stores it in gUdpConnection and opens it towards the
        start target. */
    OscCom();
    /** Clears connected, deletes the connection and clears gUdpConnection. */
    ~OscCom() override;

    /** Handles MyMessage datagrams (MsgDatagram); ignores every other message. */
    void handleMessage (const juce::Message& message) override;

    /** The dispatch of one received datagram; runs on the message thread. `sender` (null or
        empty when not known) is the address it came from: a discovery answer that names
        another address is not listed. `broughtByCopy`: the receive thread found it answering a
        node of a copy from the console. Answers are matched only there (matchOnArrival). */
    void handleDatagram (const void* data, size_t size, const char* sender = nullptr, bool broughtByCopy = false);

    /** Null restores the built-in handlers that do nothing. Message thread only. */
    void setReplyHandlers (ReplyHandlers* handlers);

    /** The transfer: a text upload when startTextUpload left a text waiting, else a full
        synchronisation in the direction of the syncdirection preference. */
    void run() override;

    std::atomic<uint8_t> connected { 0 };
    /** Counts the connections made: a loss found on one connection belongs to it and never
        ends a later one. */
    std::atomic<uint32_t> connectionNumber { 0 };
    /** The outstanding request, valid while gRequestPending is 1; guarded by gRequestLock.
        It is always `requestStream` (or null): one stream built over again per request. */
    OutboundPacketStream* pendingRequest = nullptr;
    std::unique_ptr<OutboundPacketStream> requestStream;
    /** The outstanding request as read once when it was made, so that an answer is matched
        without reading the request again; valid with pendingRequest. */
    OscMessageView pendingView;
    /** How often the outstanding request has been sent, and when last; under gRequestLock. An
        answer counts for it only once it has gone out, and each sending may draw an answer. */
    int pendingSends = 0;
    juce::uint32 pendingSentAt = 0;
    std::atomic<uint8_t> showdumpAfterTransfer { 0 };
    std::atomic<uint8_t> ignorePanEchoes { 0 };

    /** When connected: makes "/node" with `path` (a leading "/" is dropped) the outstanding
        request and sets gRequestPending. Does not send it (sendPendingRequest does). */
    bool prepareNodeRequest (const char* path);

    /** Gives up the outstanding request (its answers, should they come, count for no other)
        and wakes the transfer; call under gRequestLock. */
    void completePendingRequest();

    /** The receive thread's note of each datagram: the connected console's status data
        ("hidden/states") is time-stamped as it arrives, for the watchdog. */
    void noteArrival (const void* data, int size) override;
    /** A console's answer to a connect request has arrived and waits for the message thread
        (held up on a loaded machine): a connect's wait is not over while one does, as it came
        in time. Any thread. */
    bool connectAnswerOnItsWay() const noexcept;
    /** The millisecond counter when the status data last arrived on connection number
        `connection`, as the receive thread took it in; 0 when none has on that connection.
        The watchdog goes by it: a message thread held up for long handles the data late,
        and the console is not silent for that. Any thread. */
    uint32_t statusArrivedAt (uint32_t connection) const noexcept;

    /** The receive thread's look at each datagram, the one place where answers are matched:
        completes the outstanding request when the datagram answers it. An answer counts only
        for a request that has gone out, and never for another than its own: the console
        answers in the order it was asked, so a repeated or late answer to the request before
        (sent more than once, or given up) arrives ahead of the current one's own and is taken
        as that one's. True when the datagram answers a node of a copy from the console. */
    bool matchOnArrival (const void* data, int size) override;

    // The transfer thread.
    /** Starts the transfer thread and hands it to the progress window, which by default
        runs the message loop until the thread has ended. Refused (false, nothing started,
        nothing counted as made) while no console is connected, and while a transfer runs,
        also one that winds down after a cancel (its connection ended): waiting for it here
        would stop the message thread; a copy that must come once it has ended is asked again
        then (isThreadRunning). */
    bool runTransfer();
    /** Asks the transfer to stop: it ends its current item at once, then finishes as a
        cancelled transfer ("/showdump", sync 0, main meters). Any thread. */
    void cancelTransfer();
    /** The connection ended (the user's disconnect, or the console lost): every exchange that
        waits for the console's answer ends now. A running transfer ends as a cancel ends it,
        and the outstanding request (a node of the copy, of the card recorder's lists, or one
        the model asked for) is dropped, so nothing asks the console again. Call once the
        connected flag is clear. */
    void endExchanges();
    /** What the progress window shows, 0 to 1. */
    double getProgress() const noexcept { return progress.load(); }
    /** Null: no window; the transfer still runs under the message loop. Message thread. */
    void setTransferUi (TransferProgressUi* ui);

    /** When connected, asks for each session and then each marker of the card recorder,
        one at a time; on the transfer thread only (it waits for the answers). */
    void requestCardRecorderLists();

private:
    void handleWhileConnected (const OscMessageView& message, const void* data, size_t size);
    void handleWhileNotConnected (const OscMessageView& message, const char* sender);
    bool keepsHiddenMessage (const OscMessageView& message);
    void handleNodeReply (const OscMessageView& message);
    /** The outstanding request as read when it was made; null when there is none. */
    const OscMessageView* readPendingRequest() const;
    /** Gives up the outstanding request and clears gRequestPending without waking the
        transfer; under gRequestLock. */
    void dropPendingRequest();
    /** The outstanding request was answered by `answer`; under gRequestLock. While a copy
        from the console runs, the next node of the copy becomes the request and goes out at
        once, on the thread that took the answer in; otherwise the request is completed. */
    void answerPendingRequest (const OscMessageView& answer);
    /** Clears the outstanding request, answered by `answer` or (null) given up; the answers
        its other sendings may still draw are kept in mind as those of the request before. */
    void retirePendingRequest (const OscMessageView* answer);
    /** The bank of the connected console's meter replies, held for the next meter step. */
    int meterBankOf (const void* data, int size) override;
    /** Set while the message being handled answers a node of a copy from the console;
        message thread only. */
    bool handlingCopyItem = false;

    /** The copy to the console notes the nodes the console reports a change of while it runs
        (`reportedNodes`, places in gSyncNodePaths; under gRequestLock): a change the console
        made before it took the node's line in is overwritten there, and the program asks the
        console for each such node once the lines are through. */
    void noteReport (const OscMessageView& message);
    std::atomic<bool> notingReports { false };
    std::vector<bool> reportedNodes;

    /** The request before the outstanding one, while answers its sendings drew may still be on
        their way (`earlierAnswersDue` of them): its address, and for a node request the node
        its answer named (`earlierExact`) or, given up, the node asked for. Under gRequestLock;
        the count is read without it to let every other datagram pass quickly. */
    std::string earlierAddress, earlierPath;
    bool earlierExact = false;
    bool earlierWasCopyItem = false;
    std::atomic<int> earlierAnswersDue { 0 };
    /** The connection number (high word) and millisecond counter (low word, never 0) of the
        status data's last arrival, one word so the two are read together; 0 before any. */
    std::atomic<uint64_t> statusArrival { 0 };
    /** Connect answers taken in (receive thread) and handled (message thread), by the same test
        of their first bytes. */
    std::atomic<uint32_t> connectAnswersArrived { 0 }, connectAnswersHandled { 0 };

    InstalledSeam<ReplyHandlers> replyHandlers;
    std::unique_ptr<UdpConnection> udpConnection;

    // The transfer thread, in OscTransfer.cpp.
    void exitSignalSent() override;
    void uploadText();
    void synchronise();
    void syncMixerToPc();
    void syncPcToMixer();
    /** Sends each node's line, in order, each once the last is answered. */
    void sendLines();
    void sendHiddenShowNodes();
    void finishTransfer();
    /** Waits until every message the console sent before this call has been applied to the
        tree (a ReceivedFence), or the transfer is cancelled or the connection ends. */
    bool waitUntilReceivedApplied();
    /** Asks the console for every node it reported a change of since the copy began, one at
        a time: its answer is what the console holds. */
    void askForReportedNodes();
    /** Sends the outstanding request unless it went out already, and sends it again each
        time it has waited resendAfterMs, until it is answered (for a copy from the console:
        the chain of requests to its end), the transfer is cancelled or the connection ends. */
    void waitForAnswer();
    /** After a line sent more than once: waits until the answers those sendings may still draw
        are in or lost, by asking a question whose answer shows itself. */
    void waitForLateAnswers();
    /** Waits ms milliseconds or until the transfer is cancelled. */
    void pause (int ms);
    /** Waits until the high-resolution millisecond counter reaches `deadline` or the transfer
        is cancelled. */
    void waitUntil (double deadline);
    void countItem();
    void setProgress (double value) noexcept { progress = value; }

    /** Signalled when the outstanding request is answered and when the transfer is
        cancelled: the transfer thread waits on it between its resends. */
    juce::WaitableEvent transferWake;
    /** The copy from the console: the next path of gSyncNodePaths to request once the
        outstanding one is answered, -1 while no copy runs; under gRequestLock. */
    int chainNext = -1;
    /** The outstanding request is a node of the copy from the console; under gRequestLock. */
    bool pendingIsCopyItem = false;
    std::atomic<double> progress { 0.0 };
    InstalledSeam<TransferProgressUi> transferUi;
};

} // namespace osc

/** Copies a received parameter message (at most a datagram's size) and queues it as a
    ChangeOscText record, which owns the copy; nothing happens while no change queue exists. */
void queueReceivedMessage (const void* data, size_t size);

/** The one link object, set by its owner. */
extern osc::OscCom* gOscCom;
extern std::atomic<uint8_t> gRequestPending;
extern juce::CriticalSection gRequestLock;
/** 1 while a "/status" answer is being handled: one delivered meanwhile would connect twice.
    No handler runs a modal loop (what an answer leads to is asked once it has returned), so
    this drops nothing but a nested delivery. */
extern uint8_t gStatusReplyActive;
