/*
 * Sends the editor's OSC messages to the console and keeps the one outstanding node request. Most
 * senders pass a lambda to buildAndSend, which checks the state the message needs, encodes it with
 * oscpack in a stack buffer and sends it through sendUdp or sendIfConnected. Requests take their
 * own path: prepareNodeRequest drops the old request and installPendingRequest builds the new one
 * into gRequestBuffer under gRequestLock. sendPendingRequest then transmits it under the same
 * lock, counting each attempt.
 */
#include "link/ConsoleCommands.h"

#include "link/OscCom.h"
#include "link/SendTarget.h"
#include "link/UdpConnection.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

// Static storage, so the request's bytes outlive installPendingRequest: pendingRequest points at a
// stream that writes here, and sendPendingRequest reads it on a later call.
char gRequestBuffer[consoleMessageBufferSize];

namespace
{
// connection requires only gUdpConnection and sends with sendUdp; connectedConsole also requires
// isConsoleConnected and sends with sendIfConnected.
enum class Needs
{
    connection,
    connectedConsole,
};

// Builds one message in a buffer on the caller's stack and sends it. A message that does
// not fit (a name longer than a datagram) is not sent at all rather than sent cut.
template <typename Build>
bool buildAndSend (Needs needs, Build&& build)
{
    // Checked before encoding, so a message that could not be sent is never built and the caller
    // gets false.
    if (gUdpConnection == nullptr || (needs == Needs::connectedConsole && ! isConsoleConnected()))
        return false;

    char buffer[consoleMessageBufferSize];
    osc::OutboundPacketStream p (buffer, sizeof (buffer));
    // oscpack throws an osc::Exception when the message outgrows the buffer; the half-built stream
    // is dropped and false returned.
    try
    {
        build (p);
    }
    catch (const osc::Exception&)
    {
        return false;
    }

    if (needs == Needs::connectedConsole)
        return sendIfConnected (p.Data(), (int) p.Size());
    return sendUdp (p.Data(), (int) p.Size());
}

// Every text argument passes through here, so the stream is never handed a null pointer; a null
// name, note, type or alias goes out as an empty string.
const char* orEmpty (const char* text) { return text != nullptr ? text : ""; }
} // namespace

void pauseAfterDirectSend (int ms)
{
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    // The thread sleeps only off the message thread, or when no MessageManager exists; the message
    // thread returns at once and is never stalled.
    if (mm == nullptr || ! mm->isThisTheMessageThread())
        juce::Thread::sleep (ms);
}

bool isConsoleConnected()
{
    return gOscCom != nullptr && gOscCom->connected.load() != 0;
}

void sendTapeState (int state)
{
    if (buildAndSend (Needs::connectedConsole, [state] (auto& p) {
            p << osc::BeginMessage ("/-stat/tape/state") << (osc::int32) state << osc::EndMessage;
        }))
        pauseAfterDirectSend (1);
}

bool sendAddressOnly (const char* address)
{
    if (address == nullptr || address[0] == 0)
        return false;
    return buildAndSend (Needs::connection, [address] (auto& p) { p << osc::BeginMessage (address) << osc::EndMessage; });
}

void sendXinfoProbe (const char* address)
{
    // The address "/xinfo" zero-padded to 8 bytes, the OSC four-byte string alignment, with no
    // type-tag string after it.
    static const char probe[8] = { '/', 'x', 'i', 'n', 'f', 'o', 0, 0 };
    // Sent to the given host rather than the current target, and needs only the UDP connection,
    // not a connected console.
    if (address != nullptr && gUdpConnection != nullptr)
        gUdpConnection->sendTo (juce::String (address), probe, (int) sizeof (probe));
}

void sendXinfoProbes (const juce::StringArray& addresses)
{
    if (gUdpConnection != nullptr)
        gUdpConnection->queueProbes (addresses);
}

void unsubscribeAll()
{
    buildAndSend (Needs::connection, [] (auto& p) { p << osc::BeginMessage ("/unsubscribe") << osc::EndMessage; });
}

void sendKeepAlive()
{
    // buildAndSend checks the state again, so if the console drops between the two checks,
    // /xremote is simply not sent.
    if (isConsoleConnected())
        buildAndSend (Needs::connectedConsole, [] (auto& p) { p << osc::BeginMessage ("/xremote") << osc::EndMessage; });
    else
        buildAndSend (Needs::connection, [] (auto& p) { p << osc::BeginMessage ("/xinfo") << osc::EndMessage; });
}

void sendShowdump()
{
    buildAndSend (Needs::connectedConsole, [] (auto& p) { p << osc::BeginMessage ("/showdump") << osc::EndMessage; });
}

bool sendFormatSubscribe (const char* alias, const char* const paths[], int n, int first, int last, int factor)
{
    // An n outside 1..22 or a missing alias or list sends nothing; null entries in paths go out as
    // empty strings.
    if (alias == nullptr || paths == nullptr || n < 1 || n > 22)
        return false;
    return buildAndSend (Needs::connectedConsole, [&] (auto& p) {
        p << osc::BeginMessage ("/formatsubscribe") << alias;
        for (int i = 0; i < n; ++i)
            p << orEmpty (paths[i]);
        p << (osc::int32) first << (osc::int32) last << (osc::int32) factor << osc::EndMessage;
    });
}

bool sendBatchSubscribe (const char* alias, const char* path, int a, int b, int rate)
{
    return buildAndSend (Needs::connectedConsole, [&] (auto& p) {
        p << osc::BeginMessage ("/batchsubscribe") << orEmpty (alias) << orEmpty (path) << (osc::int32) a << (osc::int32) b
          << (osc::int32) rate << osc::EndMessage;
    });
}

bool sendRenew (const char* alias)
{
    return buildAndSend (Needs::connectedConsole,
                         [&] (auto& p) { p << osc::BeginMessage ("/renew") << orEmpty (alias) << osc::EndMessage; });
}

bool sendUnsubscribe (const char* alias)
{
    return buildAndSend (Needs::connectedConsole,
                         [&] (auto& p) { p << osc::BeginMessage ("/unsubscribe") << orEmpty (alias) << osc::EndMessage; });
}

void sendRenameCommand (const char* type, int index, const char* name, const char* note)
{
    buildAndSend (Needs::connectedConsole, [&] (auto& p) {
        p << osc::BeginMessage ("/rename") << orEmpty (type) << (osc::int32) index << orEmpty (name) << orEmpty (note)
          << osc::EndMessage;
    });
}

void sendDeleteCommand (const char* type, int index)
{
    buildAndSend (Needs::connectedConsole, [&] (auto& p) {
        p << osc::BeginMessage ("/delete") << orEmpty (type) << (osc::int32) index << osc::EndMessage;
    });
}

void sendCopyCommand (const char* type, int from, int to)
{
    buildAndSend (Needs::connectedConsole, [&] (auto& p) {
        p << osc::BeginMessage ("/copy") << orEmpty (type) << (osc::int32) from << (osc::int32) to << (osc::int32) 0
          << osc::EndMessage;
    });
}

void sendSaveCommand (const char* type, int index, const char* name, const char* note)
{
    buildAndSend (Needs::connectedConsole, [&] (auto& p) {
        p << osc::BeginMessage ("/save") << orEmpty (type) << (osc::int32) index << orEmpty (name) << orEmpty (note)
          << (osc::int32) 0 << osc::EndMessage;
    });
}

void sendLoadCommand (const char* type, int index)
{
    buildAndSend (Needs::connectedConsole, [&] (auto& p) {
        p << osc::BeginMessage ("/load") << orEmpty (type) << (osc::int32) index << (osc::int32) 0 << (osc::int32) 0
          << osc::EndMessage;
    });
}

void sendAddCueCommand (int index)
{
    buildAndSend (Needs::connectedConsole, [&] (auto& p) {
        p << osc::BeginMessage ("/add") << "cue" << (osc::int32) index << "" << osc::EndMessage;
    });
}

bool sendPendingRequest()
{
    // Sent under the request lock: a reply on the message thread may complete (and free)
    // the request at any moment. Only to a connected console: a request left from a connection
    // that ended asks nobody.
    const juce::ScopedLock lock (gRequestLock);
    auto* com = gOscCom;
    // A request whose pending flag was cleared, or one left over when the link disconnected, is
    // not sent and returns false.
    if (com == nullptr || com->pendingRequest == nullptr || ! gRequestPending.load() || ! com->connected.load())
        return false;
    // Counted as tried: an answer counts for the request only once it has gone out.
    ++com->pendingSends;
    // Stamped on every attempt, so the time always belongs to the latest send of the request.
    com->pendingSentAt = juce::Time::getMillisecondCounter();
    return sendUdp (com->pendingRequest->Data(), (int) com->pendingRequest->Size());
}

bool installPendingRequest (osc::OscCom& com, const char* address, const char* argument)
{
    // One stream over the one request buffer, cleared and built again for each request: the
    // copy makes two thousand of them, one per answer on the receive thread.
    if (com.requestStream == nullptr)
        com.requestStream = std::make_unique<osc::OutboundPacketStream> (gRequestBuffer, sizeof (gRequestBuffer));
    auto& request = *com.requestStream;
    // Cleared before building, so a request that fails to build leaves no stale pendingRequest,
    // and the send count starts again at zero.
    com.pendingRequest = nullptr;
    com.pendingSends = 0;
    request.Clear();
    try
    {
        request << osc::BeginMessage (address);
        if (argument != nullptr)
            request << argument;
        request << osc::EndMessage;
    }
    catch (const osc::Exception&)
    {
        return false;
    }
    // The built bytes are parsed back into pendingView; a message that does not parse is not
    // installed.
    if (! com.pendingView.parse (request.Data(), request.Size()))
        return false;
    com.pendingRequest = &request;
    gRequestPending = 1;
    return true;
}

namespace osc
{
bool OscCom::prepareNodeRequest (const char* path)
{
    if (path == nullptr || ! connected.load())
        return false;
    // The argument is the path without its leading slash: "/ch/01/mix" goes out as the /node
    // argument "ch/01/mix".
    if (path[0] == '/')
        ++path;

    const juce::ScopedLock lock (gRequestLock);
    // The old request is dropped and the new one installed under a single hold of gRequestLock, so
    // sendPendingRequest sees either one or the other, never a mix.
    dropPendingRequest();
    pendingIsCopyItem = false;
    return installPendingRequest (*this, "/node", path);
}
} // namespace osc
