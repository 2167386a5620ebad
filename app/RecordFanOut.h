// Where every change and meter record goes on the message thread: the sections, page
// modules and open windows in their fixed order. Each page joins the slot that names it
// when it is built and leaves when it is closed or deleted, so a record is handed only to
// what exists: an empty slot is skipped, and nothing is delivered to a deleted component.
//
// Every consumer declares the parameters it watches (RecordConsumer::watchedNodes) and gets a
// parameter's change record only when it watches that parameter: an index from parameter to
// slots (RecordIndex) answers with one look-up per record instead of a call into every page.
// A section that holds pages or strips files them in an index of its own, and what they watch
// counts as the section's. Every other record (meters, the tick) reaches every slot, in order.
#pragma once

#include "controls/pages/RecordIndex.h"

#include <juce_core/juce_core.h>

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

class RecordFanOut
{
public:
    RecordFanOut() = default;

    /** Puts `consumer` into `slot`, replacing (and letting go) whatever was there. */
    void join (FanOutSlot slot, RecordConsumer& consumer);
    /** Empties the slot the consumer is in; nothing when it is in none. */
    void leave (RecordConsumer& consumer) { index.leave (consumer); }

    /** The consumer of a slot, or null when the slot is empty (the page is not open). */
    RecordConsumer* consumerAt (FanOutSlot slot) const;

    /** Hands the record, in slot order, to every occupied slot that takes it: all of them, but
        for a parameter's change record only the consumers that watch that parameter and the
        ones that take every record. */
    void deliver (const ChangeRecord& record);

    /** True when the consumer in `slot` takes every record (see RecordConsumer::takeEveryRecord). */
    bool takesEveryRecord (FanOutSlot slot);

private:
    RecordIndex index;

    JUCE_DECLARE_NON_COPYABLE (RecordFanOut)
};
