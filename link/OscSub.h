// The "OSC subs" thread and the subscriptions it keeps alive: the 35 subscription slots and
// their renewal, the keep-alive, the watchdog that declares a silent console lost, the node
// requests of the model and the 50 ms tick of the change queue. Connecting and
// disconnecting, and the replies the subscriptions bring (meter banks, status, console
// preferences, solo switches, USB directory names), belong to the same group.
//
// Meter banks skip the change queue: the receive thread holds the latest datagram of each bank
// and posts one meter step at most every 50 ms; here each bank is stored and an 'M' record handed
// to the meter listener. Who subscribes a bank: the main meters (banks 0, 16, 5, 2, 6) stay
// subscribed after every connection; any other bank is counted (useMeterBank, endMeterBank) and
// unsubscribed only when its last use ends, so closing the analyser leaves bank 15 to the
// equaliser page that still shows it. A subscription goes out only when a bank starts being used
// or its aim (MeterBankAim: the selected strip, the update rate) changes, so tab changes and a
// second page cost no datagram. Every fifth renewal a bank that streamed and is aimed right is
// renewed; one the console fell silent on, or aimed at an earlier selection, is subscribed afresh.
// Uses made offline or kept across a lost connection are subscribed again with the main meters.
#pragma once

#include "link/seams/LinkUserInterface.h"
#include "link/MessageMailbox.h"
#include "link/OscMessageView.h"
#include "link/seams/ReplyHandlers.h"
#include "link/SubscriptionTables.h"
#include "platform/InstalledSeam.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdint>

class OscSub : public juce::Thread, private juce::MessageListener
{
public:
    static constexpr int startDelayMs = 1000;
    static constexpr int wakeIntervalMs = 5;
    static constexpr uint32_t passIntervalMs = 50;
    static constexpr uint32_t renewAfterMs = 2000;
    static constexpr uint32_t keepAliveIntervalMs = 2000;
    static constexpr uint32_t statusSilenceMs = 2000;
    static constexpr uint32_t lostAfterMs = 10000;

    /** `meterListener` receives the meter records; `ui` (may be null) the boxes about a lost
        connection. Needs the message manager. The thread is not started. */
    explicit OscSub (juce::MessageListener* meterListener, LinkUserInterface* ui = nullptr);
    /** Forgets every subscription, then stops the thread. */
    ~OscSub() override;

    void run() override;

    /** One 50 ms pass: tick (while a TickDemand is held), renewals, keep-alive, watchdog,
        node request. The thread runs it; tests call it directly with the clock in their hands. */
    void runPass (uint32_t now);
    /** Marks the keep-alive as just sent, as the thread does when it starts. */
    void startKeepAliveClock (uint32_t now) { lastKeepAlive = now; }

    // The replies of the subscriptions, on the message thread. Each checks the blob's count
    // word against the blob's size and what the reply must hold, and drops it otherwise.
    void handleMeterReply (int bank, const OscMessageView& message);
    void handleStatusReply (const OscMessageView& message);
    void handlePreferenceReply (const OscMessageView& message);
    void handleSoloReply (const OscMessageView& message);
    void handleUsbDirectoryReply (const OscMessageView& message);

    /** `words` are `count` data words as they arrived (little-endian, possibly unaligned). */
    void handleMeterBlob (int bank, const void* words, int count);
    void handleStatesBlob (const void* words, int count);
    /** The banks forget the console's last words and each is posted once more, so every
        meter shown rests at its floor once the link is lost. Message thread. */
    void silenceMeterBanks();

    /** Connection number `connection` was silent too long: when it is still the one
        connected, disconnect and ask about reconnecting. Message thread. */
    void handleLostConnection (uint32_t connection);

    /** The pages' uses of meter bank 0..16 (under gSubscriptionLock): one more; one fewer
        (none stays none), answering the uses left; how many there are. */
    void addMeterBankUse (int bank);
    int endMeterBankUse (int bank);
    int meterBankUses (int bank) const;

    void setUserInterface (LinkUserInterface* ui);
    LinkUserInterface& getUserInterface() const { return userInterface.get(); }

    /** Millisecond counter of the last status reply; 0 while the watchdog is off. */
    std::atomic<uint32_t> lastReplyTime { 0 };
    std::atomic<uint32_t> lastKeepAlive { 0 };
    std::atomic<uint32_t> lastTick { 0 };

private:
    void handleMessage (const juce::Message& message) override;
    void queueTick();
    void renewSlots (uint32_t now);
    /** A reply of the bank arrived within the last renewal interval. */
    bool isMeterBankStreaming (int bank, uint32_t now) const;
    void keepAlive (uint32_t now);
    void watchConnection (uint32_t now);
    void sendNodeRequest();

    int bankUses[meterBankCount] {};
    /** When a reply of each bank was last handled (never 0 once one was); 0 before. */
    std::atomic<uint32_t> bankReplyTimes[meterBankCount] {};
    juce::MessageListener* const meterListener;
    const MessageMailbox::Target meterTarget;
    InstalledSeam<LinkUserInterface> userInterface;
};

/** The one subscription thread; set by its owner. */
extern std::atomic<OscSub*> gOscSub;
/** Held around every change of the subscription slots and the thread's sends. */
extern juce::CriticalSection gSubscriptionLock;

/** The slots' activity counts (0 = not subscribed, else 1 + renewals since the last full
    subscribe) and times of the last subscribe or renewal; under gSubscriptionLock. */
extern int32_t gSubscriptionCount[subscriptionSlotCount];
extern uint32_t gSubscriptionTime[subscriptionSlotCount];

/** The last values received per meter bank, in host order; message thread only. */
extern MeterBankTable gMeterBanks;

/** The strip arguments and rate a meter bank was last subscribed with. */
struct MeterBankAim
{
    int first = 0, second = 0, rate = 0;
    bool operator== (const MeterBankAim&) const = default;
};
/** Per meter bank; under gSubscriptionLock. */
extern MeterBankAim gMeterBankAims[meterBankCount];

/** n from 1 to 22 paths build a message; another n marks the slot and sends nothing. */
void formatSubscribe (int slot, const char* const paths[], int n, int first, int last, int factor);
/** Subscribes meter bank 0..16, counting no use (the main meters, a page that shows a bank
    while it is shown): sent when the bank is not subscribed, or to re-aim it when the
    selected strip or the update rate changed since; a bank subscribed already as it would
    be now is left to its renewals. */
void subscribeMeterBank (int bank);
/** A page uses meter bank 0..16 once more: counted, and subscribed now. Offline the use is
    kept, and the bank is subscribed with the main meters of the next connection. */
void useMeterBank (int bank);
/** One use of the bank ends; the bank is unsubscribed when no use is left, but for the main
    meters, which the link keeps subscribed itself. So a bank several pages use stays
    subscribed until the last of them ends it. */
void endMeterBank (int bank);
void renewSubscription (int slot);
void unsubscribeSlot (int slot);
void unsubscribeAllSlots();
/** Every slot counted as not subscribed, sending nothing: a console just connected holds
    none of this editor's subscriptions, whatever the last one held. */
void forgetSubscriptions();
/** The status data (slot 26) and the solo switches (slot 28). */
void subscribeStatus();
/** The keep-alive now ("/xremote" while connected), the next one two seconds on: the console
    tells only a client that asked of the changes made on it. */
void askForConsoleChanges();
/** Banks 0, 16, 5, 2 and 6, in this order, then every other bank a page uses. */
void subscribeMainMeters();

/** The console answered a connect request: connected, subscribed, synchronised. Message thread. */
void onConsoleConnected();
/** Ends the connection and resets the status only the console keeps current. */
void disconnectConsole();

/** A page that acts on the 50 ms tick record (a blinking lamp, an activity display, a clock)
    holds one while it is shown. While none is held the thread queues no tick, so an idle
    program's message thread is not woken twenty times a second for nothing. Any thread. */
class TickDemand
{
public:
    TickDemand();
    ~TickDemand();
    TickDemand (const TickDemand&) = delete;
    TickDemand& operator= (const TickDemand&) = delete;

    /** True while some TickDemand exists. */
    static bool isWanted() noexcept;
};

/** Hands the subscription replies of the link on to gOscSub; the application derives from
    it to answer the rest (discovery, node text, the screen-following preferences). */
class SubscriptionReplyHandlers : public osc::ReplyHandlers
{
public:
    void handleMeterBank (int bank, const OscMessageView& message) override;
    void handleStatusReply (const OscMessageView& message) override;
    void handlePreferenceReply (const OscMessageView& message) override;
    void handleSoloReply (const OscMessageView& message) override;
    void handleUsbDirectoryReply (const OscMessageView& message) override;
};
