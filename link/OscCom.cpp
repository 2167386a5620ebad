#include "link/OscCom.h"

#include "link/ConsoleAddressRules.h"
#include "link/ConsoleCommands.h"
#include "link/LinkShowCommands.h"
#include "link/LinkModel.h"
#include "link/MyMessage.h"
#include "link/SendTarget.h"
#include "model/core/ChangeRecord.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleConnection.h"
#include "model/seams/ConsoleShowLink.h"
#include "platform/LocalAddresses.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <cstring>

osc::OscCom* gOscCom = nullptr;
std::atomic<uint8_t> gRequestPending { 0 };
juce::CriticalSection gRequestLock;
uint8_t gStatusReplyActive = 0;

namespace
{
osc::ReplyHandlers noHandlers;
// No window: the transfer runs under the message loop until it ends.
TransferProgressUi noWindow;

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
    stopThread (2000);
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
        handleDatagram (posted->getData(), posted->getSize(), posted->getSender(), posted->answeredRequest, posted->answeredCopyItem);
    else if (posted->kind == MsgMeterStep && udpConnection != nullptr)
        udpConnection->takeHeldMeterBanks ([this] (const void* data, int size) { handleDatagram (data, (size_t) size); });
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

void OscCom::handleDatagram (const void* data, size_t size, const char* sender, bool answeredOnArrival,
                             bool answeredCopyItem)
{
    if (size > (size_t) UdpConnection::maxDatagramSize)
        return;

    OscMessageView message;
    if (! message.parse (data, size))
        return;

    handlingAnsweredMessage = answeredOnArrival;
    handlingCopyItem = answeredOnArrival && answeredCopyItem;
    if (connected.load())
        handleWhileConnected (message, data, size);
    else
        handleWhileNotConnected (message, sender);
    handlingAnsweredMessage = false;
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

        matchPendingRequest (message);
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

    matchPendingRequest (message);
}

void OscCom::matchPendingRequest (const OscMessageView& message)
{
    if (handlingAnsweredMessage || ! gRequestPending.load())
        return;
    const juce::ScopedLock lock (gRequestLock);
    if (answersPendingRequest (message))
        answerPendingRequest();
}

bool OscCom::answersPendingRequest (const OscMessageView& message) const
{
    const auto* pending = gRequestPending.load() ? readPendingRequest() : nullptr;
    if (pending == nullptr)
        return false;
    const auto& request = *pending;

    const char* address = message.getAddress();
    if (address[0] == '/')
        return std::strcmp (request.getAddress(), address) == 0;

    if (! message.addressStartsWith ("node") || ! message.hasStringArguments (1) || request.getNumArguments() == 0
        || ! request[0].isString())
        return false;

    // Only the reply's first line counts.
    const char* text = message[0].text;
    int lineLength = 0;
    while (lineLength < message[0].textLength && (unsigned char) text[lineLength] >= ' ')
        ++lineLength;
    return lineLength > 1 && request[0].textLength <= lineLength - 1
           && std::strncmp (text + 1, request[0].text, (size_t) request[0].textLength) == 0;
}

bool OscCom::completesRequestOnArrival (const void* data, int size, bool& copyItem)
{
    if (! connected.load() || ! gRequestPending.load())
        return false;

    OscMessageView message;
    if (! message.parse (data, (size_t) size))
        return false;

    // Exactly the forms that pass every address rule of the handler unchanged: the answer
    // "/" to a line of text and a node reply. Everything else is matched on the message thread.
    if (std::strcmp (message.getAddress(), "/") != 0 && ! message.addressStartsWith ("node"))
        return false;

    const juce::ScopedLock lock (gRequestLock);
    if (! answersPendingRequest (message))
        return false;
    copyItem = pendingIsCopyItem;
    answerPendingRequest();
    return true;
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
    pendingRequest = nullptr; // the stream stays for the next request
    gRequestPending = 0;
}

void OscCom::completePendingRequest()
{
    dropPendingRequest();
    transferWake.signal();
}
} // namespace osc
