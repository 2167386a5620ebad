// The transfer thread of the link object: a full synchronisation of the console state in
// one direction, or the upload of a block of node text, item by item with one request
// outstanding. The thread sleeps on an event between its resends: an answer, matched by
// the UDP receive thread as it arrives, or a cancel wakes it at once.
#include "link/OscTransfer.h"

#include "link/ConsoleCommands.h"
#include "link/LinkModel.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/ReceivedFence.h"
#include "link/SyncNodePaths.h"
#include "link/seams/TransferProgressUi.h"
#include "link/UdpConnection.h"
#include "model/console/Caction.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "model/console/Curechelper.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

std::atomic<int32_t> gSyncProgressCount { 0 };
char* gUploadBuffer = nullptr;
int32_t gUploadLength = 0;

namespace
{
/** An unanswered request is sent again after this long. */
constexpr juce::uint32 resendAfterMs = 500;
/** The longest line of a node's text sent in the computer-to-console direction. */
constexpr size_t maxNodeLineLength = 511;

/** The hidden console nodes a node's text does not carry, sent after a
    computer-to-console copy. */
const char* const hiddenShowNodes[] = {
    "/-show/showfile/show/inputs",  "/-show/showfile/show/mxsends", "/-show/showfile/show/mxbuses",
    "/-show/showfile/show/console", "/-show/showfile/show/chan16",  "/-show/showfile/show/chan32",
    "/-show/showfile/show/return",  "/-show/showfile/show/buses",   "/-show/showfile/show/lrmtxdca",
    "/-show/showfile/show/effects", "/-prefs/safe_masterlevels",    "/-prefs/show_control",
    "/-prefs/haflags",              "/-prefs/hardmute",             "/-prefs/dcamute",
    "/-prefs/invertmutes",          "/-prefs/card/UFifc",           "/-prefs/card/UFmode",
    "/-prefs/card/USBmode",         "/-prefs/card/ADATwc",          "/-prefs/card/ADATsync",
};

/** The node's own line, its path and the values of its direct parameters with the line
    feed; false when the tree lacks the node or the line is too long to send. */
bool nodeOwnLine (const char* path, std::string& line)
{
    auto* node = gConsoleRoot != nullptr ? gConsoleRoot->findPath (path + 1) : nullptr;
    if (node == nullptr)
        return false;
    line.clear();
    node->dumpText (line, 0);
    const auto end = line.find ('\n');
    if (end == std::string::npos || end + 1 > maxNodeLineLength)
        return false;
    line.resize (end + 1);
    return true;
}

Cparam* uploadFlag()
{
    return gLocalRoot != nullptr && gLocalRoot->setup != nullptr ? gLocalRoot->setup->nodedata : nullptr;
}

bool consoleToComputer()
{
    auto* prefs = editorPreferences();
    return prefs == nullptr || valueOr (prefs->syncdir, 0) == 0;
}

void freeUploadText()
{
    delete[] gUploadBuffer;
    gUploadBuffer = nullptr;
    gUploadLength = 0;
}

/** "/" with one line of node text as its argument, built on the caller's stack: the
    request buffer may still hold a request that another thread resends. */
void sendUploadLine (const char* line, int length)
{
    char text[consoleMessageBufferSize];
    if (length >= (int) sizeof (text))
        return; // a line that would not fit a datagram is not sent cut

    std::memcpy (text, line, (size_t) length);
    text[length] = 0;

    char buffer[consoleMessageBufferSize];
    osc::OutboundPacketStream p (buffer, sizeof (buffer));
    try
    {
        p << osc::BeginMessage ("/") << text << osc::EndMessage;
    }
    catch (const osc::Exception&)
    {
        return;
    }
    sendIfConnected (p.Data(), (int) p.Size());
}

/** Makes "/" with `text` the outstanding request and sends it, in one step: an answer that
    arrives before the line has gone out is not its answer. */
bool sendTextRequest (osc::OscCom& com, const char* text)
{
    const juce::ScopedLock lock (gRequestLock);
    if (! com.connected.load())
        return false;
    com.completePendingRequest();
    if (! installPendingRequest (com, "/", text))
        return false;
    sendPendingRequest();
    return true;
}
} // namespace

void TransferProgressUi::showTransfer (osc::OscCom& transfer)
{
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    if (mm == nullptr || ! mm->isThisTheMessageThread())
    {
        transfer.waitForThreadToExit (-1);
        return;
    }
    while (transfer.isThreadRunning())
        mm->runDispatchLoopUntil (5);
}

bool startTextUpload (char* text, int length)
{
    if (gOscCom == nullptr || gOscCom->isThreadRunning() || text == nullptr || length <= 0 || ! gOscCom->connected.load())
    {
        delete[] text;
        return false;
    }

    // The transfer finds the text waiting and uploads it; the caller touches no tree.
    freeUploadText();
    gUploadBuffer = text;
    gUploadLength = length;
    if (gOscCom->runTransfer())
        return true;

    freeUploadText();
    return false;
}

namespace osc
{
void OscCom::setTransferUi (TransferProgressUi* ui)
{
    transferUi.install (ui);
}

bool OscCom::runTransfer()
{
    // Nothing connected, nothing to copy: a transfer started now would send nothing and count as
    // made. One transfer at a time, and none waited for here (this is the message thread): the
    // caller asks again once the last one has ended (isThreadRunning).
    if (! connected.load() || isThreadRunning())
        return false;
    if (! startThread())
        return false;

    transferUi.get().showTransfer (*this);
    return true;
}

void OscCom::cancelTransfer()
{
    signalThreadShouldExit(); // wakes the thread through exitSignalSent
}

void OscCom::endExchanges()
{
    if (isThreadRunning())
        cancelTransfer();
    const juce::ScopedLock lock (gRequestLock);
    chainNext = -1;
    completePendingRequest(); // wakes the transfer, which finds it cancelled
    // The answers the ended connection still owed belong to it: kept in mind, the first
    // answers of the next connection would be taken for theirs, and its first request sent
    // again and again.
    earlierAnswersDue = 0;
}

void OscCom::exitSignalSent()
{
    transferWake.signal();
}

void OscCom::run()
{
#if defined(__linux__)
    // The copy to the console paces its lines a millisecond apart; the default 50 us of timer
    // slack would stretch every one of those waits.
    prctl (PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
#endif
    gSyncProgressCount = 0;
    setProgress (0.0);
    {
        // The transfer owns the one request slot: a node request still waiting from before
        // must not be taken for one of its own items.
        const juce::ScopedLock lock (gRequestLock);
        completePendingRequest();
    }

    // A text waiting is an upload (shown in the Local tree while it runs), else a full copy.
    if (gUploadBuffer != nullptr)
    {
        if (auto* upload = uploadFlag())
            upload->setValue (1);
        uploadText();
    }
    else
        synchronise();

    finishTransfer();
}

void OscCom::uploadText()
{
    const char* text = gUploadBuffer;
    const int length = text != nullptr ? gUploadLength : 0;

    for (int position = 0; position < length && ! threadShouldExit();)
    {
        int end = position;
        while (end < length && (unsigned char) text[end] >= 0x20)
            ++end;

        if (text[position] == '/')
            sendUploadLine (text + position + 1, end - position - 1);

        position = end + 1;
        setProgress (juce::jmin (1.0, (double) position / (double) length));
        pause (1);
    }

    freeUploadText();
    if (auto* upload = uploadFlag())
        upload->setValue (0);
}

void OscCom::synchronise()
{
    showdumpAfterTransfer = 1;

    if (! consoleToComputer())
    {
        ignorePanEchoes = 1;
        if (gConsoleRoot != nullptr && gConsoleRoot->action != nullptr)
            sendNodeNow (gConsoleRoot->action->undopt);
        pause (10);
        syncPcToMixer();
        sendHiddenShowNodes();
        return;
    }

    syncMixerToPc();
    // The card settings come last; their answer is applied whenever it comes.
    if (prepareNodeRequest ("-prefs/card"))
        sendPendingRequest();
}

void OscCom::countItem()
{
    const int count = ++gSyncProgressCount;
    if (count <= SyncNodePathTable::count && count % 10 == 0)
        setProgress ((double) count / SyncNodePathTable::count);
}

void OscCom::syncMixerToPc()
{
    if (gSyncNodePaths.size() == 0 || threadShouldExit())
        return;
    {
        // The thread that takes an answer in sends the next request (answerPendingRequest):
        // the copy waits on the console alone, never on this thread's turn.
        const juce::ScopedLock lock (gRequestLock);
        if (! prepareNodeRequest (gSyncNodePaths[0]))
            return;
        pendingIsCopyItem = true;
        chainNext = 1;
        countItem();
        sendPendingRequest();
    }
    waitForAnswer();
}

void OscCom::answerPendingRequest (const OscMessageView& answer)
{
    retirePendingRequest (&answer);
    if (chainNext < 0 || chainNext >= gSyncNodePaths.size() || threadShouldExit())
    {
        chainNext = -1;
        transferWake.signal();
        return;
    }
    if (! prepareNodeRequest (gSyncNodePaths[chainNext++]))
    {
        chainNext = -1; // no longer connected: the copy ends here
        transferWake.signal();
        return;
    }
    pendingIsCopyItem = true;
    countItem();
    sendPendingRequest();
}

void OscCom::syncPcToMixer()
{
    {
        // From here on the nodes the console reports a change of are noted, and whatever it
        // reported before is in the tree before the first line is read from it.
        const juce::ScopedLock lock (gRequestLock);
        reportedNodes.assign ((size_t) gSyncNodePaths.size(), false);
        notingReports = true;
    }
    if (waitUntilReceivedApplied())
        sendLines();
    askForReportedNodes();
}

void OscCom::sendLines()
{
    std::string text;
    // The console gets a millisecond between two lines: each goes out a millisecond after the
    // one before it, or as soon as that one is answered when the answer takes longer.
    double lastSent = juce::Time::getMillisecondCounterHiRes() - 1.0;
    for (const auto& path : gSyncNodePaths)
    {
        if (threadShouldExit())
            return;

        const bool hasLine = nodeOwnLine (path.c_str(), text);
        waitUntil (lastSent + 1.0);
        countItem();
        if (! hasLine || ! sendTextRequest (*this, text.c_str() + 1))
            continue;
        lastSent = juce::Time::getMillisecondCounterHiRes();
        waitForAnswer();
        waitForLateAnswers();
    }
}

bool OscCom::waitUntilReceivedApplied()
{
    if (udpConnection == nullptr)
        return true;
    auto& fence = receivedFence();
    const uint16_t number = fence.raise();
    ReceivedDatagram marker;
    marker.assign (MsgFence, &number, (int) sizeof (number), nullptr);
    udpConnection->postInTurn (marker);
    // The fence's own wake-up ends the wait; a cancel or a lost console is looked for between
    // its turns.
    while (! fence.hasPassed (number))
    {
        if (threadShouldExit() || ! connected.load())
            return false;
        fence.waitForPass (20);
    }
    return true;
}

void OscCom::askForReportedNodes()
{
    std::vector<int> nodes;
    {
        // The console answers in the order it was asked: every line has been answered, so
        // what it reports from now on it changed after its line, and is applied as it comes.
        const juce::ScopedLock lock (gRequestLock);
        notingReports = false;
        for (int i = 0; i < (int) reportedNodes.size(); ++i)
            if (reportedNodes[(size_t) i])
                nodes.push_back (i);
        reportedNodes.clear();
    }
    for (const int node : nodes)
    {
        // Its answer is what the console holds; a change it reports after comes after it.
        if (threadShouldExit() || ! prepareNodeRequest (gSyncNodePaths[node]))
            return;
        waitForAnswer();
    }
}

void OscCom::sendHiddenShowNodes()
{
    for (const char* path : hiddenShowNodes)
        sendNodeNow (findModelParam (path));
}

void OscCom::waitForAnswer()
{
    // A request is resent for as long as the console stays connected: once the connection is
    // declared lost nobody answers, and the wait ends. The thread that takes an answer in may
    // have made the next request of a chain outstanding and sent it meanwhile.
    for (;;)
    {
        int waitMs = (int) resendAfterMs;
        {
            const juce::ScopedLock lock (gRequestLock);
            if (threadShouldExit() || ! gRequestPending.load() || ! connected.load())
            {
                chainNext = -1;
                return;
            }
            const auto waited = juce::Time::getMillisecondCounter() - pendingSentAt;
            if (pendingSends == 0 || waited >= resendAfterMs)
                sendPendingRequest();
            else
                waitMs = (int) (resendAfterMs - waited);
        }
        transferWake.wait (waitMs);
    }
}

void OscCom::waitForLateAnswers()
{
    {
        // The console answers a line with a bare "/", whichever line it was: an answer to a line
        // sent more than once may still come, and would be taken for the next line's. It
        // answers in the order it was asked, so once it has answered a question asked after the
        // line, every answer to the line is in or lost. A line sent once costs nothing more.
        const juce::ScopedLock lock (gRequestLock);
        if (threadShouldExit() || gRequestPending.load() || earlierAnswersDue.load() == 0 || ! connected.load())
            return;
        if (! installPendingRequest (*this, "/xinfo", nullptr))
            return;
    }
    waitForAnswer();
}

void OscCom::pause (int ms)
{
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        if (threadShouldExit())
            return;
        const auto waited = juce::Time::getMillisecondCounter() - start;
        if (waited >= (juce::uint32) ms)
            return;
        transferWake.wait (ms - (int) waited);
    }
}

void OscCom::waitUntil (double deadline)
{
    for (;;)
    {
        const double left = deadline - juce::Time::getMillisecondCounterHiRes();
        if (left <= 0.0 || threadShouldExit())
            return;
        // The event's wait counts whole milliseconds; the last one is slept precisely, and the
        // last tenth of it yielded away, since a sleeping thread wakes late on a busy machine.
        if (left >= 2.0)
            transferWake.wait ((int) left - 1);
        else if (left > 0.1)
            std::this_thread::sleep_for (std::chrono::duration<double, std::milli> (left - 0.1));
        else
            std::this_thread::yield();
    }
}

void OscCom::finishTransfer()
{
    if (showdumpAfterTransfer.load())
    {
        sendShowdump();
        {
            const juce::ScopedLock lock (gRequestLock);
            completePendingRequest();
        }
        showdumpAfterTransfer = 0;
        ignorePanEchoes = 0;
    }

    // Gives the last answers time to reach the tree before the copy counts as complete.
    pause (500);

    if (auto* network = localNetwork())
    {
        if (threadShouldExit())
            network->sync->setValue (0);
        else if (network->sync->getValue() == 1)
            network->sync->postChange (network->sync);
        else
            network->sync->setValue (1);
    }

    setProgress (0.0);
    subscribeMainMeters();

    const int cardType = gConsoleRoot != nullptr && gConsoleRoot->stat != nullptr
                             ? valueOr (gConsoleRoot->stat->xcardtype, 0)
                             : 0;
    if (cardType == 10 || cardType == 12)
        requestCardRecorderLists();
}

void OscCom::requestCardRecorderLists()
{
    if (! connected.load() || getCurrentThreadId() != getThreadId())
        return; // waiting for answers anywhere else would stall their delivery
    auto* urec = gConsoleRoot != nullptr ? gConsoleRoot->urec : nullptr;
    if (urec == nullptr)
        return;

    const struct
    {
        const char* pattern;
        Cparam* count;
    } lists[] = { { "-urec/session/%03d", urec->sessionmax }, { "-urec/marker/%03d", urec->markermax } };

    for (const auto& list : lists)
    {
        const int count = juce::jlimit (0, 100, valueOr (list.count, 0));
        for (int i = 1; i <= count; ++i)
        {
            if (threadShouldExit())
                return;
            char path[32];
            std::snprintf (path, sizeof (path), list.pattern, i);
            if (prepareNodeRequest (path))
                waitForAnswer();
        }
    }

    for (auto* p : { urec->sessionlen, urec->sessionpos })
        if (p != nullptr)
            p->postChange (p);
}
} // namespace osc
