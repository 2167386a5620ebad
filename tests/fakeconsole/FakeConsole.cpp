/*
 * Stands in for a mixing console on a loopback address. A worker thread receives OSC datagrams on
 * one port, logs every one and answers a small set of requests, while calls from the test thread
 * read the log, wait on it and send messages back to the program. Each loop turn first streams the
 * subscription blobs that are due, then releases a held late answer and any in-turn answers that
 * are due, and waits for a datagram no longer than the shortest of those timers, at most 20 ms. A
 * received datagram is logged first; after that a cut can swallow it, it can be held as the one
 * late answer, the request hook can veto it, or it can be queued behind a delay or stall before
 * answer() replies. State shared with the test thread sits under lock, stepLock keeps an answer
 * and changeOnConsole from interleaving, and sendLock serializes writes to the one socket.
 */
#include "tests/fakeconsole/FakeConsole.h"

#include "tests/support/OscBytes.h"
#include "platform/ThreadStop.h"

#include <algorithm>
#include <cstring>
#include <sys/socket.h>

#include <oscpack/osc/OscOutboundPacketStream.h>

namespace
{
// Every fake console binds this same port, so consoles are told apart by their 127.0.0.n address,
// not by port.
constexpr int consolePort = 10023;
// Caps both a read and an outgoing packet; a longer datagram is cut to this size when read.
constexpr int bufferSize = 4096;

// Turns one argument into the text kept in the log and compared by countLogged: int-like tags as
// decimals, strings as text, blobs as "blob:" plus their size, and any other tag, such as one
// without a payload, as the tag character itself.
juce::String decodeArgument (const OscArgument& a)
{
    switch (a.type)
    {
        case 'i': case 'c': case 'r': case 'm': return juce::String (a.intValue);
        case 'f': return juce::String (a.floatValue);
        case 'h': case 't': return juce::String (a.int64Value);
        case 'd': return juce::String (a.doubleValue);
        case 's': case 'S': return juce::String::fromUTF8 (a.text, a.textLength);
        case 'b': return "blob:" + juce::String (a.blobSize);
        default: return juce::String::charToString ((juce::juce_wchar) a.type);
    }
}

/** Builds one message and sends it to the editor the way sendRaw does. */
template <typename... Args>
bool sendMessage (FakeConsole& console, const char* oscAddress, Args... args)
{
    // oscMessage encodes the address and arguments; sendRaw then picks the destination, either the
    // fixed editor target or the last sender.
    const auto bytes = oscMessage (oscAddress, args...);
    return console.sendRaw (bytes.data(), (int) bytes.size());
}

// Compares on the 32-bit millisecond counter through a signed difference, so it stays right across
// the counter's wrap: now 5 and when 0xFFFFFFFB differ by 10, which counts as due.
bool isDue (juce::uint32 now, juce::uint32 when) { return (juce::int32) (now - when) >= 0; }

// The node path a line of node text is for: its address without the leading "/".
juce::String pathOfLine (const juce::String& line)
{
    // Example: "  /ch/01/mix ON -10" becomes "/ch/01/mix" at the first space and then "ch/01/mix"
    // once the slash is stripped, which is the key nodeText is stored under.
    return line.trimStart().upToFirstOccurrenceOf (" ", false, false).trimCharactersAtStart ("/");
}
} // namespace

FakeConsole::FakeConsole (int n)
    : juce::Thread ("fake console"), address ("127.0.0." + juce::String (n))
{
    socket = std::make_unique<juce::DatagramSocket> (false);
    // bound is false when the address or port cannot be taken; tests check isBound before relying
    // on the console.
    bound = socket->bindToPort (consolePort, address);

    // Tests send bursts of hundreds of datagrams (status re-subscriptions, show commands)
    // on machines that may be busy; a roomy receive buffer keeps loopback from dropping them.
    const int receiveBufferBytes = 8 * 1024 * 1024;
    // (As root the system's cap does not apply; elsewhere the cap is the most we get.)
    const int handle = socket->getRawSocketHandle();
    // The return values are ignored: whichever option takes effect, the console still works, only
    // with a smaller buffer.
    if (::setsockopt (handle, SOL_SOCKET, SO_RCVBUFFORCE, &receiveBufferBytes, sizeof (receiveBufferBytes)) != 0)
        ::setsockopt (handle, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof (receiveBufferBytes));
    // An unbound console never starts its thread, so it neither logs nor answers anything.
    if (bound)
        startThread();
}

FakeConsole::~FakeConsole()
{
    // The loop checks threadShouldExit every turn and each wait lasts at most 20 ms, so the thread
    // notices the request well within the timeout.
    stopThread (platform::threadStopWaitMs);
}

void FakeConsole::setIdentity (const juce::String& newName, const juce::String& newModel, const juce::String& newVersion)
{
    // answer() copies these under the same lock on the console thread, so a change never shows up
    // half applied in an /xinfo or /status reply.
    const juce::ScopedLock sl (lock);
    name = newName;
    model = newModel;
    version = newVersion;
}

void FakeConsole::setRequestHook (std::function<bool (const OscMessageView&)> hook)
{
    const juce::ScopedLock sl (lock);
    // run() copies the hook under lock and calls the copy without it, so a hook may call other
    // methods that take lock.
    requestHook = std::move (hook);
}

void FakeConsole::answerFirstLate (const juce::String& oscAddress, int lateBy)
{
    const juce::ScopedLock sl (lock);
    // Arms a single delay: holdForLateAnswer clears lateAddress on its first match, so later
    // messages to the same address are answered normally.
    lateAddress = oscAddress;
    lateByMs = lateBy;
}

// Runs only on the console thread, as does answerLateWhenDue, which is why held is read before the
// lock is taken. Returning true makes run() skip the hook and the in-turn queue; the held message
// reaches answer() directly once it is due.
bool FakeConsole::holdForLateAnswer (const void* data, int size, const juce::String& senderIp, int senderPort)
{
    OscMessageView message;
    if (held != nullptr || ! message.parse (data, (size_t) size))
        return false;
    const juce::ScopedLock sl (lock);
    if (lateAddress.isEmpty() || lateAddress != message.getAddress())
        return false;
    lateAddress = {}; // only the first
    held = std::make_unique<HeldQuestion>();
    held->bytes.append (data, (size_t) size);
    held->ip = senderIp;
    held->port = senderPort;
    // Unsigned addition may wrap; answerLateWhenDue compares through a signed difference, so the
    // wrap does no harm.
    held->due = juce::Time::getMillisecondCounter() + (juce::uint32) lateByMs;
    return true;
}

// Returns how long the loop may wait: longest when nothing is held, otherwise the remaining time
// if that is shorter, e.g. longest 20 with 7 ms left gives 7. Once the held message is due it is
// answered, dropped, and answeredLate is set.
int FakeConsole::answerLateWhenDue (int longest)
{
    if (held == nullptr)
        return longest;
    const auto left = (juce::int32) (held->due - juce::Time::getMillisecondCounter());
    if (left > 0)
        return juce::jmin (longest, (int) left);
    OscMessageView message;
    if (message.parse (held->bytes.getData(), held->bytes.getSize()))
        answer (message, held->ip, held->port);
    held = nullptr;
    answeredLate = true;
    return longest;
}

void FakeConsole::Interruption::start (int ms)
{
    // A negative length is treated as 0, so such an interruption ends at the first lasts() call
    // after it starts.
    ends = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, ms);
    on = true;
}

// The interruption ends lazily: the first query at or past ends clears on, and every later query
// returns false without looking at the time again.
bool FakeConsole::Interruption::lasts (juce::uint32 now)
{
    if (on.load() && (juce::int32) (now - ends.load()) >= 0)
        on = false;
    return on.load();
}

// Returns false, meaning answer now, only when there is no stall, no delay and no queue. Otherwise
// the message is queued so it can never overtake an earlier one. Its due time is the latest of now
// plus the delay, the stall's end and the last queued due time, e.g. a 50 ms delay, a stall ending
// at now+200 and a last entry due at now+120 give now+200.
bool FakeConsole::keepInTurn (const void* data, int size, const juce::String& senderIp, int senderPort)
{
    const auto now = juce::Time::getMillisecondCounter();
    const bool stalled = stall.lasts (now);
    const int delay = answerDelayMs.load();
    if (! stalled && delay == 0 && inTurn.empty())
        return false;

    // Answered in order: never before the one that arrived before it.
    auto due = now + (juce::uint32) delay;
    const auto later = [] (juce::uint32 a, juce::uint32 b) { return (juce::int32) (a - b) >= 0 ? a : b; };
    if (stalled)
        due = later (due, stall.ends.load());
    if (! inTurn.empty())
        due = later (due, inTurn.back().due);

    HeldQuestion kept;
    kept.bytes.append (data, (size_t) size);
    kept.ip = senderIp;
    kept.port = senderPort;
    kept.due = due;
    inTurn.push_back (std::move (kept));
    return true;
}

// Due times in the queue never decrease, so the front is always the earliest: answers are popped
// in order until the first one not yet due, whose remaining time then shortens the wait.
int FakeConsole::answerInTurnWhenDue (int longest)
{
    const auto now = juce::Time::getMillisecondCounter();
    while (! inTurn.empty())
    {
        const auto left = (juce::int32) (inTurn.front().due - now);
        if (left > 0)
            return juce::jmin (longest, (int) left);
        const auto next = std::move (inTurn.front());
        inTurn.pop_front();
        OscMessageView message;
        if (message.parse (next.bytes.getData(), next.bytes.getSize()))
            answer (message, next.ip, next.port);
    }
    return longest;
}

void FakeConsole::setNodeText (const juce::String& path, const juce::String& line)
{
    const juce::ScopedLock sl (lock);
    nodeText[path] = line;
}

// Takes stepLock before lock, the same order answer() uses, so a console-side change never lands
// between a request's read and its reply. Expired /xremote clients are pruned and the report is
// sent to a copy outside lock. Writing sendTo before || makes every client get the report, not
// just those up to the first success; with no clients the result is false.
bool FakeConsole::changeOnConsole (const juce::String& path, const juce::String& line, const void* report, int size)
{
    const juce::ScopedLock step (stepLock);
    std::vector<RemoteClient> told;
    {
        const juce::ScopedLock sl (lock);
        nodeText[path] = line;
        const auto now = juce::Time::getMillisecondCounter();
        std::erase_if (remoteClients, [now] (const RemoteClient& c) { return isDue (now, c.expires); });
        told = remoteClients;
    }
    bool sent = false;
    for (const auto& client : told)
        sent = sendTo (client.ip, client.port, report, size) || sent;
    return sent;
}

juce::String FakeConsole::getNodeText (const juce::String& path) const
{
    const juce::ScopedLock sl (lock);
    const auto found = nodeText.find (path);
    // An unknown path yields an empty string, which answer() treats as "send no reply".
    return found == nodeText.end() ? juce::String() : found->second;
}

std::vector<FakeConsole::Received> FakeConsole::getLog() const
{
    const juce::ScopedLock sl (lock);
    // Returns a copy, so the caller can iterate while the thread keeps appending.
    return log;
}

int FakeConsole::getLogSize() const
{
    const juce::ScopedLock sl (lock);
    return (int) log.size();
}

void FakeConsole::clearLog()
{
    const juce::ScopedLock sl (lock);
    // The counts used by waitForMessages, waitForAddress and countLogged start again from here.
    log.clear();
}

// logMessage signals logChanged on each append, so the loop wakes on news, rechecks the count and
// waits only for the rest of the deadline; it returns false once the deadline passes.
bool FakeConsole::waitForMessages (int count, int timeoutMs) const
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (getLogSize() < count)
    {
        const auto now = juce::Time::getMillisecondCounter();
        if ((juce::int32) (deadline - now) <= 0)
            return false;
        logChanged.wait ((int) (deadline - now));
    }
    return true;
}

int FakeConsole::countLogged (const juce::String& oscAddress) const
{
    const juce::ScopedLock sl (lock);
    return (int) std::count_if (log.begin(), log.end(), [&] (const Received& r) { return r.address == oscAddress; });
}

// The first argument is compared as decodeArgument's text, so a number must be given in the form
// decodeArgument produces.
int FakeConsole::countLogged (const juce::String& oscAddress, const juce::String& firstArgument) const
{
    const juce::ScopedLock sl (lock);
    return (int) std::count_if (log.begin(), log.end(), [&] (const Received& r) {
        return r.address == oscAddress && ! r.arguments.isEmpty() && r.arguments[0] == firstArgument;
    });
}

// Succeeds once at least count messages to the address are in the log since the last clear, so a
// test can wait for the n-th send without clearing between steps.
bool FakeConsole::waitForAddress (const juce::String& oscAddress, int timeoutMs, int count) const
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    for (;;)
    {
        if (countLogged (oscAddress) >= count)
            return true;
        const auto now = juce::Time::getMillisecondCounter();
        if ((juce::int32) (deadline - now) <= 0)
            return false;
        logChanged.wait ((int) (deadline - now));
    }
}

void FakeConsole::setEditorTarget (const juce::String& ip, int port)
{
    const juce::ScopedLock sl (lock);
    editorIp = ip;
    editorPort = port;
}

bool FakeConsole::sendTo (const juce::String& ip, int port, const void* data, int size)
{
    // Loopback only: a test console never talks to anything else.
    if (! ip.startsWith ("127.") || port <= 0)
        return false;
    // The console thread and the test thread write through the one socket; sentCount counts only
    // complete writes.
    const juce::ScopedLock sl (sendLock);
    const bool sent = socket->write (ip, port, data, size) == size;
    if (sent)
        ++sentCount;
    return sent;
}

// answer() and streamSubscriptions read silent on the console thread. Switching it on from another
// thread waits until the loop has begun two more turns, bounded by patientWaitMs, so a reply or
// stream that was already being sent has finished. No wait is made when switching off, when the
// thread is not running, or when called on the console thread, e.g. from a hook, which would
// otherwise wait on itself.
void FakeConsole::setSilent (bool shouldBeSilent)
{
    silent = shouldBeSilent;
    if (! shouldBeSilent || ! isThreadRunning() || juce::Thread::getCurrentThreadId() == getThreadId())
        return;

    // Two turns of the loop: a send already under way when the flag changed has ended.
    const int turn = loopTurns.load();
    const auto start = juce::Time::getMillisecondCounter();
    // loopTurns grows at the start of every turn, so a difference of 2 means the turn in progress
    // when the flag changed has ended.
    while (loopTurns.load() - turn < 2 && juce::Time::getMillisecondCounter() - start < (juce::uint32) patientWaitMs)
        juce::Thread::sleep (1);
}

// The destination is read under lock and the send happens outside it, so a slow write never blocks
// the console thread's logging.
bool FakeConsole::sendRaw (const void* data, int size)
{
    juce::String ip;
    int port = 0;
    {
        const juce::ScopedLock sl (lock);
        ip = editorIp.isNotEmpty() ? editorIp : lastSenderIp;
        port = editorIp.isNotEmpty() ? editorPort : lastSenderPort;
    }
    return sendTo (ip, port, data, size);
}

bool FakeConsole::sendInt (const char* oscAddress, int value) { return sendMessage (*this, oscAddress, (osc::int32) value); }
bool FakeConsole::sendFloat (const char* oscAddress, float value) { return sendMessage (*this, oscAddress, value); }
bool FakeConsole::sendString (const char* oscAddress, const char* value) { return sendMessage (*this, oscAddress, value); }

bool FakeConsole::sendBlob (const char* oscAddress, const void* data, int size)
{
    return sendMessage (*this, oscAddress, osc::Blob (data, (osc::osc_bundle_element_size_t) size));
}

// Normalizes to exactly one leading slash and stores the line under its path: "ch/01/mix ON" is
// kept as "/ch/01/mix ON" under the key "ch/01/mix", which is what a later /node answer returns.
void FakeConsole::applyUploadLine (const juce::String& line)
{
    const auto text = "/" + line.trimStart().trimCharactersAtStart ("/");
    const juce::ScopedLock sl (lock);
    nodeText[pathOfLine (text)] = text.trimEnd();
}

namespace
{
// Words streamed per meter bank, indexed by the bank number taken from a /batchsubscribe path; the
// 17 entries match the 0 to 16 range check there.
constexpr int meterBankWords[17] = { 70, 96, 49, 22, 82, 27, 4, 16, 6, 32, 32, 5, 4, 48, 80, 50, 48 };

// Three aliases stream a fixed count; any other alias streams one word per path it asked for.
int formattedWords (const juce::String& alias, int paths)
{
    if (alias == "hidden/states")
        return 50;
    if (alias == "hidden/prefs")
        return 15;
    if (alias == "hidden/solo")
        return 80;
    return paths;
}
} // namespace

juce::StringArray FakeConsole::getSubscriptions() const
{
    const juce::ScopedLock sl (lock);
    juce::StringArray aliases;
    for (const auto& [alias, subscription] : subscriptions)
        aliases.add (alias);
    return aliases;
}

int FakeConsole::getStreamedCount (const juce::String& alias) const
{
    const juce::ScopedLock sl (lock);
    const auto found = subscriptions.find (alias);
    // The count belongs to the current subscription record; re-subscribing the same alias replaces
    // the record, while getStreamedTotal keeps counting across records.
    return found == subscriptions.end() ? 0 : found->second.streamed;
}

int FakeConsole::getStreamedTotal (const juce::String& alias) const
{
    const juce::ScopedLock sl (lock);
    const auto found = streamedTotals.find (alias);
    return found == streamedTotals.end() ? 0 : found->second;
}

// Returns true for every subscription request, including malformed ones, so answer() sends no
// reply to them; false leaves other addresses to answer(). /unsubscribe with no argument drops all
// subscriptions and with one alias drops that alias; /renew extends a known alias by a full
// lifetime from now and ignores an unknown one.
bool FakeConsole::keepSubscription (const OscMessageView& message, const juce::String& senderIp, int senderPort)
{
    const juce::String oscAddress (message.getAddress());
    const int n = message.getNumArguments();
    const auto now = juce::Time::getMillisecondCounter();
    const auto text = [&message] (int i) { return juce::String::fromUTF8 (message[i].text, message[i].textLength); };
    const juce::ScopedLock sl (lock);

    if (oscAddress == "/unsubscribe")
    {
        if (n == 0)
            subscriptions.clear();
        else if (n == 1 && message[0].isString())
            subscriptions.erase (text (0));
        return true;
    }

    if (oscAddress == "/renew")
    {
        if (n == 1 && message[0].isString())
            if (auto found = subscriptions.find (text (0)); found != subscriptions.end())
                found->second.expires = now + subscriptionLifetimeMs;
        return true;
    }

    Subscription subscription;
    subscription.ip = senderIp;
    subscription.port = senderPort;
    subscription.expires = now + subscriptionLifetimeMs;
    subscription.nextSend = now;

    if (oscAddress == "/batchsubscribe")
    {
        if (n != 5 || ! message[0].isString() || ! message[1].isString() || message[4].type != 'i')
            return true;
        const auto path = text (1);
        // The bank is the path's last part, e.g. "/meters/14" gives 14 and 14 words per
        // meterBankWords; the interval is that many stream ticks times the last argument, and a
        // factor of 0 still gives one tick.
        const int bank = path.fromLastOccurrenceOf ("/", false, false).getIntValue();
        if (! path.startsWith ("/meters/") || bank < 0 || bank > 16)
            return true;
        subscription.bank = bank;
        subscription.words = meterBankWords[bank];
        subscription.interval = (juce::uint32) (streamTickMs * juce::jmax (1, message[4].intValue));
    }
    else if (oscAddress == "/formatsubscribe")
    {
        if (n < 5 || ! message[0].isString() || message[n - 1].type != 'i')
            return true;
        // A formatted request is the alias, its paths and three trailing ints (first, last,
        // factor), hence n - 4 paths. For folder names the count becomes 8 words per step of last
        // minus first, clamped to 0-42 steps: first 0 and last 5 give 40 words.
        subscription.words = formattedWords (text (0), n - 4);
        // The stick's folder names: 32 bytes (8 words) for each entry from first up to last.
        if (text (0).startsWith ("usb/dirnames") && message[n - 2].type == 'i' && message[n - 3].type == 'i')
            subscription.words = 8 * juce::jlimit (0, 42, message[n - 2].intValue - message[n - 3].intValue);
        subscription.interval = (juce::uint32) (streamTickMs * juce::jmax (1, message[n - 1].intValue));
    }
    else
    {
        return false;
    }

    // Keyed by alias, so a repeat request replaces the earlier one with the new sender and fresh
    // counters, and nextSend = now streams it on the next turn.
    subscriptions[text (0)] = subscription;
    return true;
}

void FakeConsole::setStreamedWords (const juce::String& alias, std::vector<juce::uint32> words)
{
    const juce::ScopedLock sl (lock);
    streamedWords[alias] = std::move (words);
}

// Returns the milliseconds until the next send, clamped to 1-20. Expired subscriptions are dropped
// under lock. A due one always moves nextSend on, even while silent, stalled or cut, so a muted
// stream loses those ticks instead of sending them in a burst later. Blobs are built and sent
// outside lock from copies.
int FakeConsole::streamSubscriptions()
{
    const auto now = juce::Time::getMillisecondCounter();
    juce::uint32 untilNext = 20;
    std::vector<std::pair<juce::String, Subscription>> due;
    std::map<juce::String, std::vector<juce::uint32>> contents;
    {
        const juce::ScopedLock sl (lock);
        contents = streamedWords;
        for (auto it = subscriptions.begin(); it != subscriptions.end();)
        {
            auto& sub = it->second;
            if (isDue (now, sub.expires))
            {
                it = subscriptions.erase (it);
                continue;
            }
            if (isDue (now, sub.nextSend))
            {
                if (! silent && ! stall.lasts (now) && ! cut.lasts (now))
                {
                    due.emplace_back (it->first, sub);
                    ++sub.streamed;
                    ++streamedTotals[it->first];
                }
                sub.nextSend = now + sub.interval;
            }
            // A subscription not yet due has nextSend ahead of now, and a just-served one was
            // moved ahead, so the unsigned difference is a true wait and the shortest one wins.
            untilNext = juce::jmin (untilNext, sub.nextSend - now);
            ++it;
        }
    }

    for (const auto& [alias, sub] : due)
    {
        // Count word, then the data words: each meter word counts up, so a test sees fresh values.
        juce::HeapBlock<juce::uint32> words ((size_t) sub.words + 1, true);
        // Words are sent little-endian: the count first, then the data; the block is zero-filled,
        // so content shorter than the count leaves zeros at the end.
        words[0] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) sub.words);
        // One step per blob, so a meter blob built at sequence 7 carries 8, 9, 10 and so on, and
        // no two blobs repeat their values.
        ++streamSequence;
        if (sub.bank >= 0)
            for (int i = 1; i <= sub.words; ++i)
                words[i] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (streamSequence + i));
        else if (const auto content = contents.find (alias); content != contents.end())
            for (int i = 1; i <= sub.words && i <= (int) content->second.size(); ++i)
                words[i] = juce::ByteOrder::swapIfBigEndian (content->second[(size_t) i - 1]);

        char buffer[bufferSize];
        osc::OutboundPacketStream p (buffer, sizeof (buffer));
        p << osc::BeginMessage (alias.toRawUTF8())
          << osc::Blob (words.get(), (osc::osc_bundle_element_size_t) (4 * (sub.words + 1))) << osc::EndMessage;
        sendTo (sub.ip, sub.port, p.Data(), (int) p.Size());
    }
    return (int) juce::jlimit<juce::uint32> (1, 20, untilNext);
}

// Returns whether a reply was sent. A silent console records nothing, not even subscriptions.
// /xremote replaces any entry for the same ip and port, so a client is held once with a fresh
// expiry. With answering off, other requests are logged but get no reply.
bool FakeConsole::answer (const OscMessageView& message, const juce::String& senderIp, int senderPort)
{
    if (silent)
        return false;
    if (keepSubscription (message, senderIp, senderPort))
        return false;
    if (std::strcmp (message.getAddress(), "/xremote") == 0)
    {
        const juce::ScopedLock sl (lock);
        std::erase_if (remoteClients, [&] (const RemoteClient& c) { return c.ip == senderIp && c.port == senderPort; });
        remoteClients.push_back ({ senderIp, senderPort, juce::Time::getMillisecondCounter() + (juce::uint32) subscriptionLifetimeMs });
        return false;
    }
    if (! answering)
        return false;

    char buffer[bufferSize];
    osc::OutboundPacketStream p (buffer, sizeof (buffer));
    const juce::String oscAddress (message.getAddress());

    juce::String consoleName, consoleModel, consoleVersion;
    {
        const juce::ScopedLock sl (lock);
        consoleName = name;
        consoleModel = model;
        consoleVersion = version;
    }

    // What a request reads or applies and its answer are one step: a change of the console's
    // own never falls between them.
    const juce::ScopedLock step (stepLock);
    if (oscAddress == "/xinfo")
    {
        p << osc::BeginMessage ("/xinfo") << address.toRawUTF8() << consoleName.toRawUTF8() << consoleModel.toRawUTF8()
          << consoleVersion.toRawUTF8() << osc::EndMessage;
    }
    else if (oscAddress == "/status")
    {
        p << osc::BeginMessage ("/status") << "active" << address.toRawUTF8() << consoleName.toRawUTF8() << osc::EndMessage;
    }
    else if (oscAddress == "/node" && message.hasStringArguments (1))
    {
        // The requested path is used as the key as given; an unknown path sends nothing, and a
        // known one is answered under the address "node" with its line plus a newline.
        const auto line = getNodeText (juce::String::fromUTF8 (message[0].text, message[0].textLength));
        if (line.isEmpty())
            return false;
        p << osc::BeginMessage ("node") << (line + "\n").toRawUTF8() << osc::EndMessage;
    }
    else if (oscAddress == "/" && message.hasStringArguments (1))
    {
        // An upload line changes the stored text and is acknowledged by an empty "/" message.
        applyUploadLine (juce::String::fromUTF8 (message[0].text, message[0].textLength));
        p << osc::BeginMessage ("/") << osc::EndMessage;
    }
    else
    {
        return false;
    }

    return sendTo (senderIp, senderPort, p.Data(), (int) p.Size());
}

void FakeConsole::logMessage (const void* data, int size, const juce::String& senderIp, int senderPort)
{
    // Unparsable datagrams are logged too, with their bytes and sender but with no address or
    // arguments.
    Received r;
    r.bytes.append (data, (size_t) size);
    r.senderAddress = senderIp;
    r.senderPort = senderPort;

    OscMessageView message;
    if (message.parse (data, (size_t) size))
    {
        r.address = message.getAddress();
        for (int i = 0; i < message.getNumArguments(); ++i)
        {
            r.typeTags << juce::String::charToString ((juce::juce_wchar) message[i].type);
            r.arguments.add (decodeArgument (message[i]));
        }
    }

    const juce::ScopedLock sl (lock);
    log.push_back (std::move (r));
    // The last sender is where sendRaw replies when no editor target is set.
    lastSenderIp = senderIp;
    lastSenderPort = senderPort;
    logChanged.signal();
}

void FakeConsole::run()
{
    juce::HeapBlock<char> buffer (bufferSize);
    juce::String senderIp;
    int senderPort = 0;

    while (! threadShouldExit())
    {
        ++loopTurns;
        // The wait chains the three timers: streaming yields at most 20 ms, and each answer step
        // sends what is due and can only shorten that wait.
        const int ready = socket->waitUntilReady (true, answerInTurnWhenDue (answerLateWhenDue (streamSubscriptions())));
        // A socket error ends the thread; the console then stops logging and answering for the
        // rest of its life.
        if (ready < 0)
            return;
        if (ready == 0)
            continue;

        const int count = socket->read (buffer.get(), bufferSize, false, senderIp, senderPort);
        if (count <= 0)
            continue;

        // Logging comes before the cut check, so tests still see what the program sent while the
        // link was cut.
        logMessage (buffer.get(), count, senderIp, senderPort);
        if (cut.lasts (juce::Time::getMillisecondCounter()))
            continue;
        // A held message bypasses the hook and the in-turn queue, both now and when it is
        // released.
        if (holdForLateAnswer (buffer.get(), count, senderIp, senderPort))
            continue;

        OscMessageView message;
        if (message.parse (buffer.get(), (size_t) count))
        {
            std::function<bool (const OscMessageView&)> hook;
            {
                const juce::ScopedLock sl (lock);
                hook = requestHook;
            }
            // A hook may have stalled or cut the link at this very message.
            if ((! hook || hook (message)) && ! cut.lasts (juce::Time::getMillisecondCounter())
                && ! keepInTurn (buffer.get(), count, senderIp, senderPort))
                answer (message, senderIp, senderPort);
        }
    }
}
