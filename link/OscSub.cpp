#include "link/OscSub.h"

#include "link/ConsoleCommands.h"
#include "link/LinkModel.h"
#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "model/core/ChangeRecord.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Croot.h"
#include "model/core/NodeRequests.h"
#include "platform/Clock.h"
#include "platform/ThreadStop.h"

#include <algorithm>

std::atomic<OscSub*> gOscSub { nullptr };
juce::CriticalSection gSubscriptionLock;
int32_t gSubscriptionCount[subscriptionSlotCount] {};
uint32_t gSubscriptionTime[subscriptionSlotCount] {};
MeterBankTable gMeterBanks {};
MeterBankAim gMeterBankAims[meterBankCount] {};

namespace
{
LinkUserInterface noUserInterface;
std::atomic<int> tickDemands { 0 };

/** A loss found by the watchdog, for the connection it was found on. */
struct LostConnectionMessage : juce::Message
{
    explicit LostConnectionMessage (uint32_t number) : connection (number) {}
    const uint32_t connection;
};

uint32_t now() { return platform::millisecondCounter(); }

/** A time stamp that is never 0, which means "off" for the watchdog. */
uint32_t stamp (uint32_t time) { return time != 0 ? time : 1; }

bool isSlot (int slot) { return slot >= 0 && slot < subscriptionSlotCount; }

void markSlot (int slot, int32_t count, uint32_t time)
{
    const juce::ScopedLock lock (gSubscriptionLock);
    gSubscriptionCount[slot] = count;
    gSubscriptionTime[slot] = time;
}

int updateRate (int which)
{
    auto* prefs = editorPreferences();
    return 1 + (prefs != nullptr ? juce::jlimit (0, 1, valueOr (prefs->updrate[which], 0)) : 0);
}

/** What bank `bank` would be subscribed with now: bank 5 has fixed arguments, every other
    bank follows the selected strip; the analyser has a rate of its own. */
MeterBankAim currentAim (int bank)
{
    MeterBankAim aim { 3, 0, updateRate (bank == 15 ? 1 : 0) };
    if (bank != 5)
    {
        auto* root = gConsoleRoot;
        aim.first = aim.second = root != nullptr ? juce::jmax (0, root->selectedStrip()) : 0;
    }
    return aim;
}

/** Subscribes the bank with `aim` whether or not it is subscribed already. */
void sendMeterSubscription (int bank, const MeterBankAim& aim)
{
    {
        const juce::ScopedLock lock (gSubscriptionLock);
        gSubscriptionCount[bank] = 1;
        gSubscriptionTime[bank] = now();
        gMeterBankAims[bank] = aim;
    }
    sendBatchSubscribe (gSubscriptionAliases[bank], gMeterBankPaths[bank], aim.first, aim.second, aim.rate);
}
} // namespace

//==============================================================================
void formatSubscribe (int slot, const char* const paths[], int n, int first, int last, int factor)
{
    if (! isSlot (slot) || ! isConsoleConnected())
        return;
    markSlot (slot, 1, now());
    if (n >= 1 && n <= 22)
        sendFormatSubscribe (gSubscriptionAliases[slot], paths, n, first, last, factor);
}

void useMeterBank (int bank)
{
    if (bank < 0 || bank >= meterBankCount)
        return;
    if (auto* sub = gOscSub.load())
        sub->addMeterBankUse (bank);
    subscribeMeterBank (bank);
}

void endMeterBank (int bank)
{
    if (bank < 0 || bank >= meterBankCount)
        return;
    // Another page's use keeps the bank; the main meters are the link's own.
    auto* sub = gOscSub.load();
    const bool stillUsed = sub != nullptr && sub->endMeterBankUse (bank) > 0;
    if (! stillUsed && ! isMainMeterBank (bank))
        unsubscribeSlot (bank);
}

void subscribeMeterBank (int bank)
{
    if (bank < 0 || bank >= meterBankCount || ! isConsoleConnected())
        return;

    // A bank subscribed already, at the same strip and rate, is kept alive by its renewals:
    // asking again (a tab change, a second page, a window shown again) sends nothing.
    const auto aim = currentAim (bank);
    {
        const juce::ScopedLock lock (gSubscriptionLock);
        if (gSubscriptionCount[bank] != 0 && gMeterBankAims[bank] == aim)
            return;
    }
    sendMeterSubscription (bank, aim);
}

void renewSubscription (int slot)
{
    if (! isSlot (slot) || ! isConsoleConnected())
        return;
    {
        const juce::ScopedLock lock (gSubscriptionLock);
        gSubscriptionTime[slot] = now();
    }
    sendRenew (gSubscriptionAliases[slot]);
}

void unsubscribeSlot (int slot)
{
    if (! isSlot (slot) || ! isConsoleConnected())
        return;
    markSlot (slot, 0, 0);
    sendUnsubscribe (gSubscriptionAliases[slot]);
}

void unsubscribeAllSlots()
{
    unsubscribeAll();
    forgetSubscriptions();
}

void forgetSubscriptions()
{
    const juce::ScopedLock lock (gSubscriptionLock);
    std::fill (std::begin (gSubscriptionCount), std::end (gSubscriptionCount), 0);
    std::fill (std::begin (gSubscriptionTime), std::end (gSubscriptionTime), 0u);
}

void subscribeStatus()
{
    const char* statusPaths[statusFieldCount];
    for (int i = 0; i < statusFieldCount; ++i)
        statusPaths[i] = gStatusFields[i].subscribedPath;
    formatSubscribe (SlotStatus, statusPaths, statusFieldCount, 0, 0, statusRateFactor);

    const char* soloPaths[] = { soloSwitchesPath };
    formatSubscribe (SlotSolo, soloPaths, 1, 1, soloSwitchCount, 20);
}

void askForConsoleChanges()
{
    const juce::ScopedLock lock (gSubscriptionLock);
    sendKeepAlive();
    if (auto* sub = gOscSub.load())
        sub->startKeepAliveClock (platform::millisecondCounter());
}

void subscribeMainMeters()
{
    for (int bank : mainMeterBanks)
        subscribeMeterBank (bank);
    // Pages that kept their banks across a lost connection, or asked while offline.
    if (auto* sub = gOscSub.load())
        for (int bank = 0; bank < meterBankCount; ++bank)
            if (! isMainMeterBank (bank) && sub->meterBankUses (bank) > 0)
                subscribeMeterBank (bank);
}

TickDemand::TickDemand() { ++tickDemands; }
TickDemand::~TickDemand() { --tickDemands; }
bool TickDemand::isWanted() noexcept { return tickDemands.load() > 0; }

//==============================================================================
OscSub::OscSub (juce::MessageListener* listener, LinkUserInterface* ui)
    : juce::Thread ("OSC subs"), meterListener (listener), meterTarget (listener), userInterface (noUserInterface)
{
    userInterface.install (ui);
}

OscSub::~OscSub()
{
    unsubscribeAllSlots();
    stopThread (platform::threadStopWaitMs);
    OscSub* self = this;
    gOscSub.compare_exchange_strong (self, nullptr);
}

void OscSub::addMeterBankUse (int bank)
{
    const juce::ScopedLock lock (gSubscriptionLock);
    ++bankUses[bank];
}

int OscSub::endMeterBankUse (int bank)
{
    const juce::ScopedLock lock (gSubscriptionLock);
    if (bankUses[bank] > 0)
        --bankUses[bank];
    return bankUses[bank];
}

int OscSub::meterBankUses (int bank) const
{
    const juce::ScopedLock lock (gSubscriptionLock);
    return bank >= 0 && bank < meterBankCount ? bankUses[bank] : 0;
}

void OscSub::setUserInterface (LinkUserInterface* ui)
{
    userInterface.install (ui);
}

void OscSub::run()
{
    // Every wait ends at once on a stop request, so stopping never has to kill the thread.
    wait (startDelayMs);
    if (threadShouldExit())
        return;
    lastKeepAlive = now();

    while (! threadShouldExit())
    {
        const uint32_t t = now();
        const uint32_t sinceLastPass = platform::elapsedMs (t, lastTick);
        if (sinceLastPass >= passIntervalMs)
        {
            lastTick = t;
            runPass (t);
            wait ((int) passIntervalMs);
            continue;
        }
        // Sleeps until the next pass is due rather than waking every few milliseconds to
        // find that it is not; an idle link then costs next to nothing.
        wait (juce::jlimit (wakeIntervalMs, (int) passIntervalMs, (int) (passIntervalMs - sinceLastPass)));
    }
}

void OscSub::runPass (uint32_t t)
{
    queueTick();
    renewSlots (t);
    keepAlive (t);
    watchConnection (t);
    sendNodeRequest();
}

void OscSub::queueTick()
{
    if (! TickDemand::isWanted())
        return;
    if (auto* sink = getChangeRecordSink())
        sink->push ({ ChangeTick, 3, 0, nullptr }, false);
}

void OscSub::renewSlots (uint32_t t)
{
    for (int slot = 0; slot < subscriptionSlotCount; ++slot)
    {
        const juce::ScopedLock lock (gSubscriptionLock);
        // A page may subscribe on the message thread after this pass read the clock.
        if (gSubscriptionCount[slot] == 0 || platform::ageMs (t, gSubscriptionTime[slot]) <= renewAfterMs)
            continue;

        // After five renewals a meter bank is looked at: one that streams, aimed where it
        // should be, goes on being renewed; one the console fell silent on (its subscribe
        // lost on the way, or dropped) or that still follows an earlier selection is made
        // afresh. Every other slot is only renewed.
        if (gSubscriptionCount[slot] <= 5)
        {
            renewSubscription (slot);
            ++gSubscriptionCount[slot];
            continue;
        }
        if (slot < meterBankCount)
        {
            const auto aim = currentAim (slot);
            if (isMeterBankStreaming (slot, t) && gMeterBankAims[slot] == aim)
                renewSubscription (slot);
            else
                sendMeterSubscription (slot, aim);
        }
        else
            renewSubscription (slot);
        gSubscriptionCount[slot] = 2;
    }
}

bool OscSub::isMeterBankStreaming (int bank, uint32_t t) const
{
    const uint32_t last = bankReplyTimes[bank].load();
    return last != 0 && platform::ageMs (t, last) <= renewAfterMs;
}

void OscSub::keepAlive (uint32_t t)
{
    if (platform::elapsedMs (t, lastKeepAlive) <= keepAliveIntervalMs)
        return;
    lastKeepAlive = t;

    const juce::ScopedLock lock (gSubscriptionLock);
    sendKeepAlive();
    if (! isConsoleConnected())
    {
        // While nobody answers, the connection page searches again on every keep-alive.
        auto* network = localNetwork();
        if (network != nullptr && network->status->getValue() <= 0)
            network->status->postChange (network->status);
    }
}

void OscSub::watchConnection (uint32_t t)
{
    const uint32_t lastReply = lastReplyTime;
    if (lastReply == 0)
        return;

    // A status reply handled on the message thread since this pass read the clock is newer
    // than `t`: no silence at all, not a wrapped difference of nearly 2^32 ms. The status data
    // counts from when it arrived too: a message thread held up for long (a starved machine)
    // handles it late, and the console that goes on sending it is not silent for that.
    uint32_t silence = platform::ageMs (t, lastReply);
    if (auto* com = gOscCom; com != nullptr)
        if (const uint32_t arrived = com->statusArrivedAt (com->connectionNumber.load()); arrived != 0)
            silence = std::min (silence, platform::ageMs (t, arrived));
    if (silence > statusSilenceMs)
        subscribeStatus();
    if (silence <= lostAfterMs)
        return;

    if (! isConsoleConnected())
    {
        lastReplyTime = stamp (t);
        return;
    }

    // The loss is handled on the message thread, where the model and the interface live;
    // the watchdog stays off until it has been.
    lastReplyTime = 0;
    postMessage (new LostConnectionMessage (gOscCom != nullptr ? gOscCom->connectionNumber.load() : 0));
}

void OscSub::handleMessage (const juce::Message& message)
{
    if (auto* loss = dynamic_cast<const LostConnectionMessage*> (&message))
        handleLostConnection (loss->connection);
}

void OscSub::sendNodeRequest()
{
    if (! isConsoleConnected() || gLocalRoot == nullptr || gLocalRoot->nodereqeuest == nullptr)
        return;

    // A path written straight into the local text waits in turn with the queued ones, so
    // that every request, however made, is sent once.
    auto* text = gLocalRoot->nodereqeuest;
    if (const std::string written = text->textCopy(); ! written.empty())
    {
        queueNodeRequest (written.c_str() + (written[0] == '/' ? 1 : 0));
        text->parseText ("", 0);
    }

    std::string path;
    if (! takeNodeRequest (path))
        return;

    // Whether a transfer runs and the request itself are one step under the request lock: a
    // transfer starting now either finds our request and replaces it, or we find the
    // transfer and leave its request alone. Ours waits until the transfer has ended.
    const juce::ScopedLock subscriptions (gSubscriptionLock);
    const juce::ScopedLock request (gRequestLock);
    if (gOscCom == nullptr || gOscCom->isThreadRunning())
    {
        putBackNodeRequest (path);
        return;
    }
    if (gOscCom->prepareNodeRequest (path.c_str()))
        sendPendingRequest();
}
