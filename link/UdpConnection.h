// The one datagram socket to the console: its thread "UDP connection" receives every
// datagram and posts it to the message thread, and sendUdp is the only way out.
#pragma once

#include <juce_core/juce_core.h>
#include "link/MessageMailbox.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

/** Looks at each datagram on the receive thread, before it is posted to the message
    thread: a thread waiting for an answer need not wait for the message loop's next turn. */
class DatagramWatcher
{
public:
    virtual ~DatagramWatcher() = default;
    /** Matches the datagram against the outstanding request (the one place answers are
        matched). True when it answers a node of a copy from the console; the posted message
        says so. */
    virtual bool matchOnArrival (const void* data, int size) = 0;
    /** The meter bank a datagram brings, or -1: a bank is held and handed on once per meter
        step (see UdpConnection::meterStepMs), in its latest form. */
    virtual int meterBankOf (const void*, int) { return -1; }
    /** Every datagram kept, as it arrives, before it is counted as posted: what the link
        goes by on another thread than the message thread (the watchdog) is noted here. */
    virtual void noteArrival (const void*, int) {}
};

class UdpConnection : public juce::Thread, private juce::Thread::Listener
{
public:
    static constexpr int consolePort = 10023;
    /** The longest datagram kept; a longer one arrives cut and is dropped. */
    static constexpr int maxDatagramSize = ReceivedDatagram::capacity;
    /** The console's meter rate: meter banks reach the message thread at most once per step,
        all banks that arrived meanwhile together. */
    static constexpr int meterStepMs = 50;
    static constexpr int meterBankSlots = 17;

    /** No socket, empty address; the thread is not started. `watcher` (may be null) sees
        every datagram that is posted, on the receive thread. */
    explicit UdpConnection (juce::MessageListener* listener, DatagramWatcher* watcher = nullptr);
    ~UdpConnection() override;

    /** Opens a socket on any free local port towards `address`:10023 and starts the
        receive thread; does nothing while a socket is open. False when no socket could be
        opened or the address (or where it really goes) is not a dotted IPv4 address: no
        host name is ever looked up. Once an address other than the start target is given,
        datagrams from any other sender are dropped. */
    bool openUdpConnection (const juce::String& address);

    /** Stops the receive thread and closes the socket. */
    void close();

    /** Writes one datagram to the target under gUdpSendLock. */
    bool send (const void* data, int length);
    /** Writes one datagram to another address at the console port (a discovery probe); a
        broadcast or discovery target is resolved as the connection's own target is. False
        when the target is not a dotted IPv4 address. */
    bool sendTo (const juce::String& targetAddress, const void* data, int length);

    bool hasSocket() const;
    /** The local port the socket is bound to, -1 without a socket. */
    int getLocalPort() const;
    /** The address the connection was opened towards, and where its datagrams really go. */
    juce::String getAddress() const;
    juce::String getSendAddress() const;

    /** Datagrams dropped by the receive thread (wrong length, cut, or another sender). */
    int getDroppedCount() const noexcept { return dropped.load(); }
    /** Datagrams posted to the listener. */
    int getPostedCount() const noexcept { return posted.load(); }
    /** Datagrams written whole: what the program decided to send, however long the network
        or the other side takes with them. */
    int getSentCount() const noexcept { return sent.load(); }

    void run() override;

    /** Queues discovery probes ("/xinfo") to these addresses; the receive thread sends them
        in order, probeSpacingMs apart, so no caller waits. A new search replaces the probes
        of the last one that are still waiting. */
    void queueProbes (const juce::StringArray& addresses);
    static constexpr int probeSpacingMs = 20;

    /** Hands every meter bank held since the last step to `handle` (bytes, size), oldest bank
        number first, and lets the next bank start a new step. Message thread: the listener
        calls it when a MyMessage of kind MsgMeterStep arrives. */
    void takeHeldMeterBanks (const std::function<void (const void*, int)>& handle);

    /** Posts `marker` to the listener behind every datagram the receive thread has taken in
        before this call, waiting while it posts the read it is handing on. Any thread but the
        receive thread. */
    void postInTurn (const ReceivedDatagram& marker);

    juce::MessageListener* const listener;
    DatagramWatcher* const watcher;
    /** The listener as the mailbox keeps it, made with the connection. */
    const MessageMailbox::Target listenerTarget;
    const int port = consolePort;

private:
    void forgetSocket();
    void exitSignalSent() override;
    struct ReceiveBatch;
    /** Reads and hands on every datagram waiting, a burst at a time; false when the socket failed. */
    bool readWaiting (int fd, ReceiveBatch& batch);
    /** Checks what one read brought and posts the datagrams it keeps in one go (a meter bank is
        held instead). */
    void handOn (ReceiveBatch& batch, int count);
    /** Keeps a meter bank for the next step; true when it was one. */
    bool holdMeterBank (const char* data, int count);
    /** Posts the step when one is due; the milliseconds until the held banks are due, or -1. */
    int postMeterStepWhenDue();
    /** Sends the next probe when it is due; the milliseconds until the next one, or -1. */
    int sendProbeWhenDue();

    // Replaced only while the receive thread is stopped, or by that thread itself, and
    // always under gUdpSendLock, so a sender never sees a socket being deleted.
    std::unique_ptr<juce::DatagramSocket> socket;
    juce::String address;
    juce::String sendAddress;
    bool checkPeer = false; // false while the target is a broadcast: every sender is heard
    juce::uint32 expectedPeer = 0; // the console's address in network order, compared as it arrives
    std::array<char, ReceivedDatagram::senderCapacity> expectedPeerText {}; // what a datagram from it names as its sender
    // Wakes the receive thread from its wait when it is asked to stop.
    int wakeFd = -1;

    // Meter banks waiting for the next step and probes waiting to go out; under heldLock.
    juce::SpinLock heldLock;
    juce::StringArray probes;
    double nextProbeMs = 0.0;
    std::array<std::vector<char>, meterBankSlots> heldBanks;
    juce::uint32 heldMask = 0;
    bool stepPosted = false;
    double lastStepMs = 0.0; // receive thread
    // Reads begun and reads whose datagrams have all been posted (the receive thread's count).
    std::atomic<juce::uint32> readsBegun { 0 }, readsPosted { 0 };
    std::atomic<int> dropped { 0 };
    std::atomic<int> posted { 0 };
    std::atomic<int> sent { 0 };

    bool countSent (bool written) noexcept
    {
        if (written)
            ++sent;
        return written;
    }
};

/** The one connection; created and cleared by the link object. */
extern UdpConnection* gUdpConnection;
/** The address last given to setConsoleAddress; empty at start. Message thread only. */
extern juce::String gConsoleAddress;
/** Held around every datagram written. */
extern juce::CriticalSection gUdpSendLock;

/** Makes `text` the console's address, reopening the socket towards it when it changed.
    Anything but a dotted IPv4 address ("a.b.c.d") is refused and changes nothing. */
void setConsoleAddress (const char* text);

/** The only path for connection traffic. Without a connection or socket: true for an
    empty datagram, false otherwise; with one: true when the whole datagram was written. */
bool sendUdp (const void* data, int length);

/** sendUdp while the connection exists and a console is connected; false otherwise. */
bool sendIfConnected (const void* data, int length);
