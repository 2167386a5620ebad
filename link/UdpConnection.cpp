#include "link/UdpConnection.h"

#include "link/MyMessage.h"
#include "link/OscCom.h"
#include "link/SendTarget.h"
#include "platform/LocalAddresses.h"

UdpConnection* gUdpConnection = nullptr;
juce::String gConsoleAddress;
juce::CriticalSection gUdpSendLock;

UdpConnection::UdpConnection (juce::MessageListener* messageListener, DatagramWatcher* datagramWatcher)
    : juce::Thread ("UDP connection"), listener (messageListener), watcher (datagramWatcher), listenerTarget (messageListener)
{
}

UdpConnection::~UdpConnection()
{
    close();
}

bool UdpConnection::openUdpConnection (const juce::String& target)
{
    if (hasSocket())
        return true;
    // A host name would be looked up by the system; only a written-out address is a target.
    if (! platform::isDottedIPv4 (target.trim()) || ! platform::isDottedIPv4 (resolveSendTarget (target.trim())))
        return false;

    stopThread (2000); // a thread that gave up its socket may still be finishing

    auto fresh = std::make_unique<juce::DatagramSocket> (true);
    fresh->setEnablePortReuse (true);
    if (fresh->getRawSocketHandle() < 0 || ! fresh->bindToPort (0))
        return false;

    {
        const juce::ScopedLock lock (gUdpSendLock);
        address = target;
        sendAddress = resolveSendTarget (target);
        checkPeer = ! isBroadcastOrDiscoveryTarget (target);
        expectedPeer = juce::IPAddress (target.trim());
        socket = std::move (fresh);
    }
    startThread();
    return true;
}

void UdpConnection::close()
{
    stopThread (2000);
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

bool UdpConnection::isFromConsole (const juce::String& sender) const
{
    return ! checkPeer || juce::IPAddress (sender) == expectedPeer;
}

void UdpConnection::run()
{
    // One byte more than is kept, so that a datagram that arrives cut can be told apart.
    juce::HeapBlock<char> buffer ((size_t) maxDatagramSize + 1);
    juce::String sender;
    int senderPort = 0;

    // Only this thread reads the socket pointer outside the lock; everybody else replaces
    // it only after stopping this thread.
    auto* s = socket.get();
    while (! threadShouldExit())
    {
        if (s == nullptr)
            return;
        if (s->getRawSocketHandle() < 0)
            return forgetSocket();

        const int ready = s->waitUntilReady (true, receiveWaitMs);
        if (ready < 0)
            return forgetSocket();
        if (ready == 0 || threadShouldExit())
            continue;

        const int count = s->read (buffer.get(), maxDatagramSize + 1, false, sender, senderPort);
        if (count < 0)
            return forgetSocket();

        // Every OSC packet is a multiple of 4 bytes; a cut one is not what was sent.
        if (count == 0 || count % 4 != 0 || count > maxDatagramSize || ! isFromConsole (sender))
        {
            ++dropped;
            continue;
        }

        if (listener != nullptr)
        {
            auto message = std::make_unique<MyMessage> (MsgDatagram, buffer.get(), (size_t) count, sender);
            if (watcher != nullptr)
                message->answeredRequest = watcher->completesRequestOnArrival (buffer.get(), count);
            messageMailbox().post (listenerTarget, std::move (message));
        }
        ++posted;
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

    gUdpConnection->close();
    gUdpConnection->openUdpConnection (gConsoleAddress);
    // Gives the new receive thread time to run before the caller sends the first request.
    juce::Thread::sleep (100);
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
