// The binding every control shares: showing never writes, edits write once, a drag holds
// refreshes back, pages find a control by its parameter, and either side may go first.
#include "controls/binding/BoundControls.h"
#include "controls/binding/ParamBinding.h"
#include "model/core/DeliveryBatch.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/DispatchUntil.h"

#include <vector>

namespace
{
// A stand-in control that counts what it was shown and writes back whatever it shows, as a
// careless slider callback would.
struct EchoingControl
{
    // Each show records the value, counts itself and then tries to write the value plus one, so
    // any write a show lets through would move the parameter and leave a change record.
    ParamBinding binding { [this] (const Cparam& p) {
        shown = p.getValue();
        ++shows;
        binding.write (p.getValue() + 1);
    } };
    int shown = -1;
    int shows = 0;
};
} // namespace

using ParamBindingTest = ControlFixture;

// Two shows are expected, one from bind and one from refresh. The parameter still reads 2 and no
// record was taken, so neither echoed write of 3 reached it.
TEST_F (ParamBindingTest, ShowingAValueNeverWritesIt)
{
    mode->setValueIncoming (2);
    takeRecords();

    EchoingControl control;
    control.binding.bind (mode);
    control.binding.refresh();

    EXPECT_EQ (control.shown, 2);
    EXPECT_EQ (control.shows, 2);
    EXPECT_EQ (mode->getValue(), 2);
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (ParamBindingTest, AnEditWritesOnceAndAnUnboundBindingIgnoresEverything)
{
    // With no parameter bound, write and toggle report false and refresh has nothing to show.
    ParamBinding binding { [] (const Cparam&) {} };
    EXPECT_FALSE (binding.write (1));
    EXPECT_FALSE (binding.toggle());
    binding.refresh();

    binding.bind (choice);
    EXPECT_TRUE (binding.write (5));
    // The false here is an eight-step parameter turning down the switch toggle. That leaves the
    // write of 5 as the only change, hence exactly one ChangeLocal record pointing at choice.
    EXPECT_FALSE (binding.toggleSwitch()) << "an eight-step parameter is no switch";

    const auto records = takeRecords();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].kind, ChangeLocal);
    EXPECT_EQ (records[0].pointer, choice);
    EXPECT_EQ (choice->getValue(), 5);
}

TEST_F (ParamBindingTest, ADragHoldsRefreshesBackUntilItEnds)
{
    int shown = -1;
    ParamBinding binding { [&] (const Cparam& p) { shown = p.getValue(); } };
    binding.bind (choice);

    // bind already showed the starting value 0. During the gesture the incoming 6 and the refresh
    // must leave the control at 0, while the control's own write of 3 still goes through.
    binding.beginGesture();
    choice->setValueIncoming (6);
    binding.refresh();
    EXPECT_EQ (shown, 0) << "an echo must not move a control under the mouse";
    EXPECT_TRUE (binding.write (3)) << "the user's own edits go through during the drag";

    // endGesture shows what the parameter holds now. That is 3: the user's write replaced the
    // incoming 6 that was held back.
    binding.endGesture();
    EXPECT_EQ (shown, 3);
}

TEST_F (ParamBindingTest, ARefreshFromAnotherThreadArrivesOnTheMessageThread)
{
    std::atomic<bool> onMessageThread { false };
    ParamBinding binding { [&] (const Cparam&) {
        onMessageThread = juce::MessageManager::getInstance()->isThisTheMessageThread();
    } };
    // bindQuietly binds without a show, as the counts in the page test below bear out, so the only
    // show here comes from the refresh.
    binding.bindQuietly (onSwitch);

    // The thread is joined before waiting, so refreshFromAnyThread has already returned. The show
    // must then arrive later, as a message dispatched on the message thread.
    std::thread other ([&] { binding.refreshFromAnyThread(); });
    other.join();
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return onMessageThread.load(); }, patientWaitMs));
}

TEST_F (ParamBindingTest, APageRefreshesExactlyTheControlsOfARecord)
{
    int switchShows = 0, modeShows = 0;
    auto switchControl = std::make_unique<ParamBinding> ([&] (const Cparam&) { ++switchShows; });
    ParamBinding modeControl { [&] (const Cparam&) { ++modeShows; } };

    BoundControls bound;
    bound.add (*switchControl);
    bound.add (modeControl);
    switchControl->bindQuietly (onSwitch);
    modeControl.bindQuietly (onSwitch);
    // After the rebind, modeControl is indexed under mode only. The onSwitch record therefore
    // reaches switchControl alone, and refresh returns 1 with modeShows still 0.
    modeControl.bindQuietly (mode); // a rebind moves the control in the index

    onSwitch->setValue (1);
    EXPECT_EQ (deliver ([&] (const ChangeRecord& r) { bound.refresh (r); }), 1);
    EXPECT_EQ (switchShows, 1);
    EXPECT_EQ (modeShows, 0);

    // Destroying a binding has to take it out of the index: the next onSwitch record reaches no
    // control (refresh returns 0) and one control is left.
    switchControl.reset();
    onSwitch->setValue (0);
    deliver ([&] (const ChangeRecord& r) { EXPECT_EQ (bound.refresh (r), 0); });
    EXPECT_EQ (bound.size(), 1);
}

TEST_F (ParamBindingTest, AControlDeletedByAnotherControlsRefreshIsNotReached)
{
    // Whichever of the two is shown first deletes the other (as a page rebuilding itself might).
    BoundControls bound;
    // Both pointers are declared before the lambdas capture them by reference, so each show can
    // reset the other.
    std::unique_ptr<ParamBinding> one, other;
    int shows = 0;
    one = std::make_unique<ParamBinding> ([&] (const Cparam&) { ++shows; other.reset(); });
    other = std::make_unique<ParamBinding> ([&] (const Cparam&) { ++shows; one.reset(); });
    for (auto* b : { one.get(), other.get() })
    {
        bound.add (*b);
        b->bindQuietly (mode);
    }
    // Whichever control is shown first deletes the other, which is then skipped. The result is one
    // show, a refresh count of 1 and one control left in the index.
    EXPECT_EQ (bound.refresh (mode), 1);
    EXPECT_EQ (shows, 1);
    EXPECT_EQ (bound.size(), 1);
}

TEST_F (ParamBindingTest, RecordsOfOneDeliveryBatchShowAControlOnceWithTheLatestValue)
{
    BoundControls bound;
    std::vector<int> shown;
    ParamBinding choiceControl { [&] (const Cparam& p) { shown.push_back (p.getValue()); } };
    auto goesMidBatch = std::make_unique<ParamBinding> ([&] (const Cparam&) { ADD_FAILURE() << "shown after it went"; });
    for (auto* b : { &choiceControl, goesMidBatch.get() })
    {
        bound.add (*b);
        b->bindQuietly (choice);
    }
    {
        // While the batch lives, records for the same control are held. When it closes, the
        // control is shown once with the last value, 3 of 1, 2 and 3.
        const DeliveryBatch batch;
        for (int value : { 1, 2, 3 })
        {
            choice->setValue (value);
            deliver ([&] (const ChangeRecord& r) { bound.refresh (r); });
        }
        // goesMidBatch is destroyed inside the batch, so closing the batch must not reach it; if
        // it did, its callback would fail the test.
        goesMidBatch.reset();
        EXPECT_TRUE (shown.empty()) << "nothing is shown before the batch closes";
    }
    EXPECT_EQ (shown, std::vector<int> { 3 });

    // Outside a batch (a page fed by hand) a record shows at once, as before.
    choice->setValue (4);
    // Outside any batch, the record for 4 is shown at once and appended after the 3.
    deliver ([&] (const ChangeRecord& r) { bound.refresh (r); });
    EXPECT_EQ (shown, (std::vector<int> { 3, 4 }));
}

TEST_F (ParamBindingTest, AnIndexThatGoesFirstLetsGoOfItsControls)
{
    ParamBinding binding { [] (const Cparam&) {} };
    {
        // The index is destroyed while the binding is still bound to mode. The rebind to choice
        // afterwards must not reach back into it.
        BoundControls bound;
        bound.add (binding);
        binding.bind (mode);
    }
    binding.bind (choice); // must not reach the index that is gone
    EXPECT_EQ (binding.getParam(), choice);
}
