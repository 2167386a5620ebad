#include "link/UdpConnection.h"

#include "link/MyMessage.h"
#include "link/OscCom.h"
#include "link/SendTarget.h"
#include "platform/LocalAddresses.h"
#include "platform/ThreadStop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

/** Room for one read of several datagrams (recvmmsg) and what is posted of them: under a flood
    the thread pays one system call and one take of the mailbox's lock per burst. */
struct UdpConnection::ReceiveBatch
{
    static constexpr int size = 32;
    // One byte more than is kept, so that a datagram that arrives cut can be told apart.
    static constexpr int room = maxDatagramSize + 1;

    ReceiveBatch() : bytes ((size_t) (size * room))
    {
        for (int i = 0; i < size; ++i)
        {
            parts[i] = { bytes.data() + i * room, (size_t) room };
            headers[i].msg_hdr.msg_iov = &parts[i];
            headers[i].msg_hdr.msg_iovlen = 1;
        }
    }

    /** Makes the headers ready for the next read (the kernel writes lengths into them). */
    void rewind()
    {
        for (int i = 0; i < size; ++i)
        {
            auto& h = headers[i].msg_hdr;
            from[i] = {};
            h.msg_name = &from[i];
            h.msg_namelen = sizeof (sockaddr_in);
            h.msg_control = nullptr;
            h.msg_controllen = 0;
            h.msg_flags = 0;
            headers[i].msg_len = 0;
        }
    }

    std::vector<char> bytes;
    std::array<iovec, size> parts {};
    std::array<mmsghdr, size> headers {};
    std::array<sockaddr_in, size> from {};
    std::array<ReceivedDatagram, size> kept {};
};

UdpConnection* gUdpConnection = nullptr;
juce::String gConsoleAddress;
juce::CriticalSection gUdpSendLock;

UdpConnection::UdpConnection (juce::MessageListener* messageListener, DatagramWatcher* datagramWatcher)
    : juce::Thread ("UDP connection"), listener (messageListener), watcher (datagramWatcher), listenerTarget (messageListener)
{
    wakeFd = ::eventfd (0, EFD_NONBLOCK | EFD_CLOEXEC);
    for (auto& bank : heldBanks)
        bank.reserve ((size_t) maxDatagramSize);
    addListener (this);
}

UdpConnection::~UdpConnection()
{
    close();
    removeListener (this);
    if (wakeFd >= 0)
        ::close (wakeFd);
}

bool UdpConnection::openUdpConnection (const juce::String& target)
{
    if (hasSocket())
        return true;
    // A host name would be looked up by the system; only a written-out address is a target.
    if (! platform::isDottedIPv4 (target.trim()) || ! platform::isDottedIPv4 (resolveSendTarget (target.trim())))
        return false;

    stopThread (platform::threadStopWaitMs); // a thread that gave up its socket may still be finishing

    auto fresh = std::make_unique<juce::DatagramSocket> (true);
    fresh->setEnablePortReuse (true);
    if (fresh->getRawSocketHandle() < 0 || ! fresh->bindToPort (0))
        return false;

    {
        const juce::ScopedLock lock (gUdpSendLock);
        address = target;
        sendAddress = resolveSendTarget (target);
        checkPeer = ! isBroadcastOrDiscoveryTarget (target);
        in_addr peer {};
        expectedPeer = ::inet_pton (AF_INET, target.trim().toRawUTF8(), &peer) == 1 ? peer.s_addr : 0;
        expectedPeerText = {};
        target.trim().copyToUTF8 (expectedPeerText.data(), expectedPeerText.size());
        socket = std::move (fresh);
    }
    startThread();
    return true;
}

void UdpConnection::close()
{
    stopThread (platform::threadStopWaitMs);
    const juce::ScopedLock lock (gUdpSendLock);
    socket.reset();
}

bool UdpConnection::send (const void* data, int length)
{
    const juce::ScopedLock lock (gUdpSendLock);
    if (socket == nullptr || length < 0 || (data == nullptr && length > 0))
        return length == 0;
    return countSent (socket->write (sendAddress, port, data, length) == length);
}

bool UdpConnection::sendTo (const juce::String& targetAddress, const void* data, int length)
{
    const auto resolved = resolveSendTarget (targetAddress);
    const juce::ScopedLock lock (gUdpSendLock);
    if (socket == nullptr || length <= 0 || data == nullptr || ! platform::isDottedIPv4 (resolved))
        return false;
    return countSent (socket->write (resolved, port, data, length) == length);
}

bool UdpConnection::hasSocket() const
{
    const juce::ScopedLock lock (gUdpSendLock);
    return socket != nullptr;
}

int UdpConnection::getLocalPort() const
{
    const juce::ScopedLock lock (gUdpSendLock);
    return socket != nullptr ? socket->getBoundPort() : -1;
}

juce::String UdpConnection::getAddress() const
{
    const juce::ScopedLock lock (gUdpSendLock);
    return address;
}

juce::String UdpConnection::getSendAddress() const
{
    const juce::ScopedLock lock (gUdpSendLock);
    return sendAddress;
}

void UdpConnection::forgetSocket()
{
    const juce::ScopedLock lock (gUdpSendLock);
    socket.reset();
}

void UdpConnection::exitSignalSent()
{
    if (wakeFd >= 0)
        (void) ::eventfd_write (wakeFd, 1);
}

void UdpConnection::run()
{
    const auto batch = std::make_unique<ReceiveBatch>();
    lastStepMs = 0.0;

    // Only this thread reads the socket pointer outside the lock; everybody else replaces
    // it only after stopping this thread.
    auto* s = socket.get();
    if (s == nullptr)
        return;
    const int fd = s->getRawSocketHandle();
    if (fd < 0)
        return forgetSocket();

    // Nothing wakes this thread but a datagram, a stop request or a meter step that is due.
    pollfd waits[2] = { { fd, POLLIN, 0 }, { wakeFd, POLLIN, 0 } };
    while (! threadShouldExit())
    {
        if (! readWaiting (fd, *batch))
            return forgetSocket();
        if (threadShouldExit())
            return;

        const int meterDue = postMeterStepWhenDue(), probeDue = sendProbeWhenDue();
        const int timeout = meterDue < 0 ? probeDue : (probeDue < 0 ? meterDue : juce::jmin (meterDue, probeDue));
        const int ready = ::poll (waits, wakeFd >= 0 ? 2 : 1, timeout);
        if (ready < 0 && errno != EINTR)
            return forgetSocket();
        if ((waits[0].revents & (POLLERR | POLLNVAL)) != 0)
            return forgetSocket();
        if ((waits[1].revents & POLLIN) != 0)
        {
            eventfd_t ignored = 0;
            (void) ::eventfd_read (wakeFd, &ignored);
        }
    }
}

bool UdpConnection::readWaiting (int fd, ReceiveBatch& batch)
{
    for (;;)
    {
        if (threadShouldExit())
            return true;

        batch.rewind();
        const int count = ::recvmmsg (fd, batch.headers.data(), ReceiveBatch::size, MSG_DONTWAIT, nullptr);
        if (count < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        handOn (batch, count);
    }
}

void UdpConnection::handOn (ReceiveBatch& batch, int count)
{
    const auto read = ++readsBegun;
    int kept = 0;
    for (int i = 0; i < count; ++i)
    {
        const auto& header = batch.headers[(size_t) i];
        const auto& from = batch.from[(size_t) i];
        const int size = (int) header.msg_len;
        const char* data = batch.bytes.data() + i * ReceiveBatch::room;

        // The sender is compared as a number; only a datagram heard from anyone (while
        // searching for consoles) has its sender written out as text.
        const bool fromConsole = from.sin_family == AF_INET && from.sin_addr.s_addr == expectedPeer;
        const bool cut = size > maxDatagramSize || (header.msg_hdr.msg_flags & MSG_TRUNC) != 0;
        if (size == 0 || size % 4 != 0 || cut || (checkPeer && ! fromConsole))
        {
            ++dropped;
            continue;
        }
        if (watcher != nullptr)
            watcher->noteArrival (data, size);
        ++posted;
        if (listener == nullptr || holdMeterBank (data, size))
            continue;

        char text[INET_ADDRSTRLEN] = {};
        if (! fromConsole && from.sin_family == AF_INET)
            ::inet_ntop (AF_INET, &from.sin_addr, text, sizeof (text));
        auto& datagram = batch.kept[(size_t) kept++];
        datagram.assign (MsgDatagram, data, size, fromConsole ? expectedPeerText.data() : text);
        if (watcher != nullptr)
            datagram.broughtByCopy = watcher->matchOnArrival (data, size);
    }
    if (kept > 0)
        messageMailbox().postDatagrams (listenerTarget, batch.kept.data(), kept);
    readsPosted = read;
}

void UdpConnection::postInTurn (const ReceivedDatagram& marker)
{
    // A datagram is matched (and may wake the caller) before its read is posted in one go:
    // the marker waits for that read, which takes the receive thread a moment at most.
    const auto begun = readsBegun.load();
    while ((juce::int32) (readsPosted.load() - begun) < 0 && isThreadRunning())
        juce::Thread::sleep (1);
    messageMailbox().post (listenerTarget, marker);
}

bool UdpConnection::holdMeterBank (const char* data, int count)
{
    const int bank = watcher != nullptr ? watcher->meterBankOf (data, count) : -1;
    if (bank < 0 || bank >= meterBankSlots)
        return false;
    const juce::SpinLock::ScopedLockType lock (heldLock);
    heldBanks[(size_t) bank].assign (data, data + count);
    heldMask |= 1u << bank;
    return true;
}

int UdpConnection::postMeterStepWhenDue()
{
    {
        const juce::SpinLock::ScopedLockType lock (heldLock);
        if (heldMask == 0 || stepPosted)
            return -1;
        const double now = juce::Time::getMillisecondCounterHiRes();
        const double due = lastStepMs + meterStepMs;
        if (lastStepMs > 0.0 && now < due)
            return juce::jmax (1, (int) std::ceil (due - now));
        stepPosted = true;
        lastStepMs = now;
    }
    ReceivedDatagram step;
    step.assign (MsgMeterStep, nullptr, 0, nullptr);
    messageMailbox().post (listenerTarget, step);
    return -1;
}

void UdpConnection::queueProbes (const juce::StringArray& addresses)
{
    {
        const juce::SpinLock::ScopedLockType lock (heldLock);
        probes = addresses;
    }
    if (wakeFd >= 0)
        (void) ::eventfd_write (wakeFd, 1);
}

int UdpConnection::sendProbeWhenDue()
{
    juce::String target;
    {
        const juce::SpinLock::ScopedLockType lock (heldLock);
        if (probes.isEmpty())
            return -1;
        const double now = juce::Time::getMillisecondCounterHiRes();
        if (now < nextProbeMs)
            return juce::jmax (1, (int) std::ceil (nextProbeMs - now));
        target = probes[0];
        probes.remove (0);
        nextProbeMs = now + probeSpacingMs;
    }
    static const char probe[8] = { '/', 'x', 'i', 'n', 'f', 'o', 0, 0 };
    sendTo (target, probe, (int) sizeof (probe));
    return probeSpacingMs;
}

void UdpConnection::takeHeldMeterBanks (const std::function<void (const void*, int)>& handle)
{
    std::array<std::vector<char>, meterBankSlots> taken;
    {
        const juce::SpinLock::ScopedLockType lock (heldLock);
        for (int bank = 0; bank < meterBankSlots; ++bank)
            if ((heldMask & (1u << bank)) != 0)
                taken[(size_t) bank].swap (heldBanks[(size_t) bank]);
        heldMask = 0;
        stepPosted = false;
    }
    for (auto& bank : taken)
        if (! bank.empty())
            handle (bank.data(), (int) bank.size());

    // The buffers go back for the next step, so a bank costs no allocation.
    const juce::SpinLock::ScopedLockType lock (heldLock);
    for (int bank = 0; bank < meterBankSlots; ++bank)
        if (! taken[(size_t) bank].empty() && (heldMask & (1u << bank)) == 0)
        {
            taken[(size_t) bank].clear();
            heldBanks[(size_t) bank].swap (taken[(size_t) bank]);
        }
}

void setConsoleAddress (const char* text)
{
    if (text == nullptr)
        return;
    const juce::String newAddress (text);
    if (newAddress == gConsoleAddress || ! platform::isDottedIPv4 (newAddress))
        return;

    gConsoleAddress = newAddress;
    if (gUdpConnection == nullptr)
        return;

    // The new socket holds what arrives before its receive thread first runs, so the caller
    // may send its first request at once.
    gUdpConnection->close();
    gUdpConnection->openUdpConnection (gConsoleAddress);
}

bool sendUdp (const void* data, int length)
{
    // The link object clears gUdpConnection under this lock before deleting it.
    const juce::ScopedLock lock (gUdpSendLock);
    if (gUdpConnection == nullptr)
        return length == 0;
    return gUdpConnection->send (data, length);
}

bool sendIfConnected (const void* data, int length)
{
    if (gUdpConnection == nullptr || gOscCom == nullptr || ! gOscCom->connected.load())
        return false;
    return sendUdp (data, length);
}
