#include "link/OscCom.h"

#include "link/ConsoleAddressRules.h"
#include "link/ConsoleCommands.h"
#include "link/LinkShowCommands.h"
#include "link/LinkModel.h"
#include "link/ReceivedFence.h"
#include "link/SyncNodePaths.h"
#include "link/MyMessage.h"
#include "link/SendTarget.h"
#include "model/core/ChangeRecord.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleConnection.h"
#include "model/seams/ConsoleShowLink.h"
#include "platform/Clock.h"
#include "platform/LocalAddresses.h"
#include "platform/ThreadStop.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <cstring>
#include <string_view>

osc::OscCom* gOscCom = nullptr;
std::atomic<uint8_t> gRequestPending { 0 };
juce::CriticalSection gRequestLock;
uint8_t gStatusReplyActive = 0;

namespace
{
osc::ReplyHandlers noHandlers;
// No window: the transfer runs under the message loop until it ends.
TransferProgressUi noWindow;

/** A console's answer to a connect request ("/status"), by its first bytes. */
bool isConnectAnswer (const void* data, size_t size)
{
    static constexpr char address[] = "/status"; // with its terminating zero, as OSC pads it
    return size >= sizeof (address) && std::memcmp (data, address, sizeof (address)) == 0;
}

bool endsWith (const char* text, int length, const char* suffix)
{
    const int n = (int) std::strlen (suffix);
    return length >= n && std::memcmp (text + length - n, suffix, (size_t) n) == 0;
}

// A console answered the discovery: the Local network status becomes 1 (disconnected).
void markConsoleAnswered()
{
    if (auto* network = localNetwork())
        setParamValue (network->status, 1);
}

// The bank number after "meters/": one digit, or two when a second one follows.
int meterBankNumber (const OscMessageView& message)
{
    const char* digits = message.getAddress() + 7;
    if (! juce::CharacterFunctions::isDigit (digits[0]))
        return -1;
    if (juce::CharacterFunctions::isDigit (digits[1]))
        return (digits[0] - '0') * 10 + (digits[1] - '0');
    return digits[0] - '0';
}

/** The node a reply's line names (its first word, without the leading "/"); empty when the
    message is no node reply. */
std::string_view nodeReplyPath (const OscMessageView& message)
{
    if (! message.addressStartsWith ("node") || ! message.hasStringArguments (1))
        return {};
    const char* text = message[0].text;
    const int length = message[0].textLength;
    int start = 0;
    while (start < length && text[start] == ' ')
        ++start;
    if (start >= length || text[start] != '/')
        return {};
    int end = ++start;
    while (end < length && (unsigned char) text[end] > ' ')
        ++end;
    return { text + start, (size_t) (end - start) };
}

/** The node a "/node" request asks for; empty for any other request. */
std::string_view requestedPath (const OscMessageView& request)
{
    if (std::strcmp (request.getAddress(), "/node") != 0 || request.getNumArguments() == 0 || ! request[0].isString())
        return {};
    return { request[0].text, (size_t) request[0].textLength };
}

/** Whether a message answers a request to `address` (for "/node", of the node `path`). A
    message addressed "/..." answers one with its own address (a line's answer is a bare "/");
    a node reply answers a request for the node it names or, unless `exact`, for a node holding
    it, asked for whole; never one for a node whose name only begins the same. */
bool answers (const OscMessageView& message, std::string_view address, std::string_view path, bool exact)
{
    const std::string_view got (message.getAddress());
    if (got.starts_with ('/'))
        return got == address;
    if (path.empty())
        return false;
    const auto named = nodeReplyPath (message);
    if (! named.starts_with (path))
        return false;
    return named.size() == path.size() || (! exact && named[path.size()] == '/');
}
} // namespace

void queueReceivedMessage (const void* data, size_t size)
{
    auto* sink = getChangeRecordSink();
    if (sink == nullptr || size == 0 || size > (size_t) UdpConnection::maxDatagramSize)
        return;
    auto* copy = new char[size];
    std::memcpy (copy, data, size);
    sink->push ({ ChangeOscText, 0, (uint16_t) size, copy }, false); // the queue frees the copy
}

namespace osc
{
OscCom::OscCom()
    // Linux names a thread with at most 15 characters; the progress window keeps the long title.
    : juce::Thread ("Transfer"), replyHandlers (noHandlers), transferUi (noWindow)
{
    udpConnection = std::make_unique<UdpConnection> (this, static_cast<DatagramWatcher*> (this));
    {
        const juce::ScopedLock lock (gUdpSendLock);
        gUdpConnection = udpConnection.get();
    }
    gRequestPending = 0;
    udpConnection->openUdpConnection (startTargetAddress);
    // The model's rules imitate the console only while this flag is clear, and send the solo
    // switches they change through the link.
    consoleConnectedSeam.install (&connected);
    soloSwitchSenderSeam.install (sendSoloSwitches);
    // The show operations upload recalls and send their commands through the link.
    consoleShowLinkSeam.install (&linkShowCommands());
    addListener (this);
}

OscCom::~OscCom()
{
    connected = 0;
    consoleConnectedSeam.release (&connected);
    soloSwitchSenderSeam.release (sendSoloSwitches);
    consoleShowLinkSeam.release (&linkShowCommands());
    stopThread (platform::threadStopWaitMs);
    removeListener (this);
    udpConnection->close();
    {
        const juce::ScopedLock lock (gUdpSendLock);
        gUdpConnection = nullptr;
    }
    udpConnection.reset();

    const juce::ScopedLock lock (gRequestLock);
    dropPendingRequest();
}

void OscCom::setReplyHandlers (ReplyHandlers* handlers)
{
    replyHandlers.install (handlers);
}

void OscCom::handleMessage (const juce::Message& message)
{
    const auto* posted = dynamic_cast<const MyMessage*> (&message);
    if (posted == nullptr)
        return;
    if (posted->kind == MsgDatagram)
    {
        if (isConnectAnswer (posted->getData(), posted->getSize()))
            ++connectAnswersHandled; // counted as it arrived, too (noteArrival)
        handleDatagram (posted->getData(), posted->getSize(), posted->getSender(), posted->broughtByCopy);
    }
    else if (posted->kind == MsgMeterStep && udpConnection != nullptr)
        udpConnection->takeHeldMeterBanks ([this] (const void* data, int size) { handleDatagram (data, (size_t) size); });
    else if (posted->kind == MsgFence && posted->getSize() == sizeof (uint16_t))
    {
        // Every datagram before the marker has been handled here: the queue passes the fence
        // once it has applied what they queued.
        uint16_t number = 0;
        std::memcpy (&number, posted->getData(), sizeof (number));
        if (auto* sink = getChangeRecordSink())
            sink->push ({ ChangeFence, 0, number, static_cast<ChangeFenceMark*> (&receivedFence()) }, false);
        else
            receivedFence().fencePassed (number);
    }
}

int OscCom::meterBankOf (const void* data, int size)
{
    // Only the connected console's meter banks are held; what is not a well-formed bank
    // reply takes the usual way and is dropped there.
    static constexpr char prefix[] = "meters/";
    if (! connected.load() || size < (int) sizeof (prefix) || std::memcmp (data, prefix, sizeof (prefix) - 1) != 0)
        return -1;
    OscMessageView message;
    if (! message.parse (data, (size_t) size))
        return -1;
    const int bank = meterBankNumber (message);
    return bank >= 0 && bank < UdpConnection::meterBankSlots ? bank : -1;
}

void OscCom::handleDatagram (const void* data, size_t size, const char* sender, bool broughtByCopy)
{
    if (size > (size_t) UdpConnection::maxDatagramSize)
        return;

    OscMessageView message;
    if (! message.parse (data, size))
        return;

    handlingCopyItem = broughtByCopy;
    if (connected.load())
        handleWhileConnected (message, data, size);
    else
        handleWhileNotConnected (message, sender);
    handlingCopyItem = false;
}

void OscCom::handleWhileConnected (const OscMessageView& message, const void* data, size_t size)
{
    const char* address = message.getAddress();
    const int length = message.getAddressLength();

    if (address[0] == '/')
    {
        if (ignorePanEchoes.load() && endsWith (address, length, "pan"))
            return;
        if (address[1] == '-' && ! keepsHiddenMessage (message))
            return;

        // Only addresses that name a place in the console tree are queued; "/" alone (the
        // answer to a text upload) and climbing or editor-only addresses are not.
        if (isConsoleTreeAddress (address, length))
            queueReceivedMessage (data, size);
        return;
    }

    if (message.addressStartsWith ("meters/"))
        replyHandlers.get().handleMeterBank (meterBankNumber (message), message);
    else if (message.addressStartsWith ("hidden/states"))
        replyHandlers.get().handleStatusReply (message);
    else if (message.addressStartsWith ("hidden/prefs"))
        replyHandlers.get().handlePreferenceReply (message);
    else if (message.addressStartsWith ("hidden/solo"))
        replyHandlers.get().handleSoloReply (message);
    else if (message.addressStartsWith ("usb/dirnames"))
        replyHandlers.get().handleUsbDirectoryReply (message);
    else if (message.addressStartsWith ("node"))
        handleNodeReply (message);
}

bool OscCom::keepsHiddenMessage (const OscMessageView& message)
{
    if (message.addressStartsWith ("/-show") || message.addressStartsWith ("/-urec") || message.addressStartsWith ("/-prefs/card"))
        return true;
    if (message.addressStartsWith ("/-stat/screen"))
        return replyHandlers.get().followsConsoleScreen();
    if (message.addressStartsWith ("/-stat/selidx"))
        return replyHandlers.get().followsConsoleChannel();
    return false;
}

void OscCom::handleNodeReply (const OscMessageView& message)
{
    if (! message.hasStringArguments (1))
        return;

    // A reply is one line of node text; anything after its first control byte is not
    // part of it, and a line that names no console parameter is not applied.
    const char* text = message[0].text;
    int lineLength = 0;
    while (lineLength < message[0].textLength && (unsigned char) text[lineLength] >= ' ')
        ++lineLength;

    int start = 0;
    while (start < lineLength && text[start] == ' ')
        ++start;

    if (isConsoleTreeAddress (text + start, lineLength - start))
    {
        auto* copy = new char[(size_t) lineLength + 1];
        std::memcpy (copy, text, (size_t) lineLength);
        copy[lineLength] = 0;
        replyHandlers.get().queueNodeText (copy, lineLength, handlingCopyItem);
    }
}

bool OscCom::connectAnswerOnItsWay() const noexcept
{
    return (int32_t) (connectAnswersArrived.load() - connectAnswersHandled.load()) > 0;
}

void OscCom::noteArrival (const void* data, int size)
{
    if (isConnectAnswer (data, (size_t) size))
        ++connectAnswersArrived;
    static constexpr char prefix[] = "hidden/states";
    if (! connected.load() || size < (int) sizeof (prefix) || std::memcmp (data, prefix, sizeof (prefix) - 1) != 0)
        return;
    // Tagged with the connection it arrived on: a stamp taken as one connection ended never
    // counts for the next.
    const uint32_t connection = connectionNumber.load();
    const uint32_t t = platform::millisecondCounter();
    statusArrival = ((uint64_t) connection << 32) | (t != 0 ? t : 1u);
}

uint32_t OscCom::statusArrivedAt (uint32_t connection) const noexcept
{
    const uint64_t arrival = statusArrival.load();
    return (uint32_t) (arrival >> 32) == connection ? (uint32_t) arrival : 0u;
}

bool OscCom::matchOnArrival (const void* data, int size)
{
    if (! connected.load() || (! gRequestPending.load() && earlierAnswersDue.load() == 0 && ! notingReports.load()))
        return false;

    OscMessageView message;
    if (! message.parse (data, (size_t) size))
        return false;
    // Answers are "/"-addressed messages (a request's own address: "/" for a line, "/xinfo")
    // and node replies; these pass every address rule of the handler unchanged.
    if (message.getAddress()[0] != '/' && ! message.addressStartsWith ("node"))
        return false;

    const juce::ScopedLock lock (gRequestLock);
    if (earlierAnswersDue.load() > 0 && answers (message, earlierAddress, earlierPath, earlierExact))
    {
        --earlierAnswersDue;
        return earlierWasCopyItem;
    }
    const auto* pending = gRequestPending.load() ? readPendingRequest() : nullptr;
    if (pending == nullptr || pendingSends == 0
        || ! answers (message, pending->getAddress(), requestedPath (*pending), false))
    {
        noteReport (message);
        return false;
    }
    const bool copyItem = pendingIsCopyItem;
    answerPendingRequest (message);
    return copyItem;
}

void OscCom::noteReport (const OscMessageView& message)
{
    if (! notingReports.load() || message.getAddress()[0] != '/')
        return;
    const int node = gSyncNodePaths.nodeOf (std::string_view (message.getAddress(), (size_t) message.getAddressLength()));
    if (node >= 0 && node < (int) reportedNodes.size())
        reportedNodes[(size_t) node] = true;
}

void OscCom::handleWhileNotConnected (const OscMessageView& message, const char* sender)
{
    if (message.addressStartsWith ("/xinfo"))
    {
        // A console that names another address than its own would be connected to wrongly,
        // and the address becomes a target, a setting and a list entry: only "a.b.c.d".
        if (message.hasStringArguments (4) && platform::isDottedIPv4 (message[0].text)
            && (sender == nullptr || sender[0] == 0 || std::strcmp (sender, message[0].text) == 0))
        {
            markConsoleAnswered();
            replyHandlers.get().handleXinfoReply (message[0].text, message[1].text, message[2].text, message[3].text);
        }
        return;
    }

    if (message.addressStartsWith ("/status") && message.hasStringArguments (3))
    {
        if (gStatusReplyActive != 0 || ! replyHandlers.get().isAwaitingConnectReply())
            return;
        gStatusReplyActive = 1;
        replyHandlers.get().handleConnectReply (message[1].text, message[2].text);
        gStatusReplyActive = 0;
    }
}

const OscMessageView* OscCom::readPendingRequest() const
{
    return pendingRequest != nullptr ? &pendingView : nullptr;
}

void OscCom::dropPendingRequest()
{
    retirePendingRequest (nullptr);
}

void OscCom::retirePendingRequest (const OscMessageView* answer)
{
    if (pendingRequest != nullptr)
    {
        // Each sending may draw an answer; those not yet in arrive before any answer to the
        // next request, and look like one when the next asks for the same or a bigger node.
        // They repeat the answer that came; one given up may be answered by any node it holds.
        const int due = pendingSends - (answer != nullptr ? 1 : 0);
        earlierAnswersDue = 0;
        if (due > 0)
        {
            const auto named = answer != nullptr ? nodeReplyPath (*answer) : std::string_view();
            earlierAddress = pendingView.getAddress();
            earlierPath = named.empty() ? requestedPath (pendingView) : named;
            earlierExact = ! named.empty();
            earlierWasCopyItem = pendingIsCopyItem;
            earlierAnswersDue = due;
        }
    }
    pendingRequest = nullptr; // the stream stays for the next request
    pendingSends = 0;
    gRequestPending = 0;
}

void OscCom::completePendingRequest()
{
    dropPendingRequest();
    transferWake.signal();
}
} // namespace osc
