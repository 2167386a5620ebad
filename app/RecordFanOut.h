// Where every change and meter record goes on the message thread: the sections, page
// modules and open windows in their fixed order. Each page joins the slot that names it
// when it is built and leaves when it is closed or deleted, so a record is handed only to
// what exists: an empty slot is skipped, and nothing is delivered to a deleted component.
#pragma once

#include "controls/pages/RecordConsumer.h"

#include <juce_core/juce_core.h>

#include <array>

/** The places that receive records, in the order they receive them. */
enum class FanOutSlot
{
    channelSection,
    faderSection,
    mainSection,
    setupModule,
    routingModule,
    showPages,
    libraryPages,
    monitorPages,
    assignPages,
    assignSetA,
    assignSetB,
    assignSetC,
    recorderPages,
    cardAlerts,
    meterModule,
    rtaModule,
    mainMeterPanel,
    busWindow1to8,
    busWindow9to16,
    matrixWindow,
    dcaWindow,
    userWindow1,
    userWindow2,
    dcaSpillWindow,
    count
};

class RecordFanOut : public RecordConsumerHost
{
public:
    RecordFanOut() = default;
    /** Every consumer still joined is let go. */
    ~RecordFanOut() override;

    /** Puts `consumer` into `slot`, replacing (and letting go) whatever was there. */
    void join (FanOutSlot slot, RecordConsumer& consumer);
    /** Empties the slot the consumer is in; nothing when it is in none. */
    void leave (RecordConsumer& consumer) override;

    /** The consumer of a slot, or null when the slot is empty (the page is not open). */
    RecordConsumer* consumerAt (FanOutSlot slot) const;

    /** Hands the record to every occupied slot, in slot order. */
    void deliver (const ChangeRecord& record) const;

private:
    static constexpr size_t slotCount = (size_t) FanOutSlot::count;
    std::array<RecordConsumer*, slotCount> slots {};

    JUCE_DECLARE_NON_COPYABLE (RecordFanOut)
};
