// Records the message thread delivers together: everything one wake-up of the mailbox takes.
// A control that several records of one batch concern shows its parameter once, when the
// batch closes, instead of once per record: a full copy or a fast fader stream then costs
// one repaint per control per batch, and the screen still shows the latest value before it
// paints (the batch closes before the message thread gets to a paint).
//
//   { DeliveryBatch batch; deliverEverythingWaiting(); }   // the mailbox
//   if (DeliveryBatch::isOpen()) DeliveryBatch::atClose (showAgain); else showAgain();
//
// Message thread only. Batches nest (a listener that runs a loop of its own delivers the next
// entries itself); every close runs what waits, so nothing waits for an outer batch while a
// nested loop paints.
#pragma once

#include <functional>

class DeliveryBatch
{
public:
    DeliveryBatch() noexcept;
    ~DeliveryBatch();

    DeliveryBatch (const DeliveryBatch&) = delete;
    DeliveryBatch& operator= (const DeliveryBatch&) = delete;

    static bool isOpen() noexcept;

    /** Runs fn when the batch closes (at once when none is open). */
    static void atClose (std::function<void()> fn);
};
