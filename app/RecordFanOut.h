// Where every change and meter record goes on the message thread: the sections, page
// modules and open windows in their fixed order. Each page joins the slot that names it
// when it is built and leaves when it is closed or deleted, so a record is handed only to
// what exists: an empty slot is skipped, and nothing is delivered to a deleted component.
//
// A consumer that declares the parameters it watches (RecordConsumer::watchedNodes) gets a
// parameter's change record only when it watches that parameter: an index from parameter to
// slots answers with one look-up per record instead of a call into every page. The index of a
// slot is made again, before the next delivery, whenever its consumer joins, leaves or reports
// that what it watches changed. Every other record, and every record of a consumer that needs
// them all, is delivered as before, always in slot order.
#pragma once

#include "controls/pages/RecordConsumer.h"

#include <juce_core/juce_core.h>

#include <array>
#include <unordered_map>
#include <vector>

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

    /** The consumer's watched nodes changed: its index is made again before the next delivery. */
    void watchesChanged (RecordConsumer& consumer) override;

    /** Hands the record, in slot order, to every occupied slot that takes it: all of them, but
        for a parameter's change record only the consumers that watch that parameter and the
        ones that take every record. */
    void deliver (const ChangeRecord& record);

    /** True when the consumer in `slot` takes every record (it declares no watched nodes). */
    bool takesEveryRecord (FanOutSlot slot);

private:
    static constexpr size_t slotCount = (size_t) FanOutSlot::count;
    static_assert (slotCount <= 32, "the index keeps the slots of a parameter in 32 bits");
    using SlotMask = uint32_t;

    void markStale (size_t slot) noexcept;
    void refreshIndex();
    void indexSlot (size_t slot);

    std::array<RecordConsumer*, slotCount> slots {};
    std::unordered_map<const void*, SlotMask> watchers;      // parameter -> slots watching it
    std::array<std::vector<const void*>, slotCount> watched; // what each slot is filed under
    SlotMask everyRecord = 0; // slots whose consumer takes every record
    SlotMask stale = 0;       // slots to index again before the next delivery
    std::vector<const void*> scratch;

    JUCE_DECLARE_NON_COPYABLE (RecordFanOut)
};
