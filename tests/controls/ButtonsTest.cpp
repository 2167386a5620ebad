// The bound buttons: a click writes the parameter once and the button shows the new state only
// when the record comes back; switches only toggle two-step parameters; unbound buttons ignore
// clicks; the radio group lights the child of the value.
#include "controls/binding/BoundControls.h"
#include "controls/buttons/FxButton.h"
#include "controls/buttons/gButton.h"
#include "controls/buttons/holdButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/jButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/talkButton.h"
#include "controls/buttons/xButton.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"

namespace
{
// Builds a w by h ARGB image filled with the single colour c; the tests use it for button faces
// and filmstrips, so only its size and colour matter.
juce::Image solid (int w, int h, juce::Colour c)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    image.clear (image.getBounds(), c);
    return image;
}

// Button listener that counts clicks and records whether the button was held down at the latest
// one, so a test can tell a click handled during the press from one handled at the release.
struct ClickCounter : juce::Button::Listener
{
    void buttonClicked (juce::Button* b) override
    {
        ++clicks;
        // Overwritten on every click, so it reflects only the most recent click.
        wasDown = b->isDown();
    }
    int clicks = 0;
    bool wasDown = false;
};

} // namespace

// Tests bound buttons against the parameters of ControlFixture (onSwitch, mode, choice) and its
// record helpers: takeRecords drains the pending records, and deliver hands each pending record to
// a callback and returns how many it handed over.
class BoundButtonTest : public ControlFixture
{
protected:
    // Clicks the button in its own window and checks the round trip: one record for the
    // parameter, no change on screen until the page refreshes from that record.
    template <typename ButtonType>
    void expectRoundTrip (ButtonType& button, bool litAfter)
    {
        // Gives the button an area, so the click at (10, 10) lands inside it.
        button.setBounds (0, 0, 40, 20);
        // Registering the button's binding lets refresh route a returning record back to this
        // button.
        BoundControls bound;
        bound.add (button.getBinding());
        // Captured before the click, so the check after the click compares against the old state
        // rather than a fixed value.
        const bool litBefore = button.getToggleState();
        {
            // The mouse exists only inside this block, so its lifetime ends before the state is
            // read and the record is delivered.
            DesktopMouse mouse (button);
            mouse.click ({ 10, 10 });
        }
        // The click must only write the parameter; if the button changed its own toggle state
        // here, this check would fail.
        EXPECT_EQ (button.getToggleState(), litBefore) << "shown before its record came back";
        // A count of exactly one means the click wrote the parameter once; refresh then updates
        // the button from that record.
        EXPECT_EQ (deliver ([&] (const ChangeRecord& r) { bound.refresh (r); }), 1);
        EXPECT_EQ (button.getToggleState(), litAfter);
    }
};

TEST_F (BoundButtonTest, EachBoundButtonWritesOnceAndShowsTheStateWhenTheRecordComesBack)
{
    // All three buttons share onSwitch, so each expectation depends on the one before: x takes it
    // from 0 to 1 (lit), i takes it back to 0 (dark), and t takes it to 1 again (lit).
    xButton x ("Mute", juce::Colour (0xffff4242));
    x.attachParam (onSwitch);
    expectRoundTrip (x, true);
    EXPECT_EQ (onSwitch->getValue(), 1);

    iButton i;
    i.setImages (solid (20, 20, juce::Colours::grey), solid (20, 20, juce::Colours::blue));
    i.attachParam (onSwitch);
    expectRoundTrip (i, false);
    EXPECT_EQ (onSwitch->getValue(), 0);

    tButton t ("Link");
    t.attachParam (onSwitch);
    expectRoundTrip (t, true);
    EXPECT_EQ (onSwitch->getValue(), 1);
}

TEST_F (BoundButtonTest, AnFxButtonAtTwoShowsLitAndAClickWritesZero)
{
    // Sets mode from outside and then drains any records, so that the round trip below counts only
    // the record written by the click.
    mode->setValueIncoming (2);
    takeRecords();
    // A 40 by 20 strip split side by side gives two frames of 20 by 20, which is what frameSize
    // reports.
    FxButton fx (solid (40, 20, juce::Colours::grey), FxButton::Frames::sideBySide);
    EXPECT_EQ (fx.frameSize(), juce::Point<int> (20, 20));
    fx.attachParam (mode);
    fx.attachParam (mode); // attaching again must not make a click count twice
    // Mode's value of 2 is shown as lit even before any click.
    EXPECT_TRUE (fx.getToggleState());

    expectRoundTrip (fx, false);
    EXPECT_EQ (mode->getValue(), 0);
}

TEST_F (BoundButtonTest, SwitchButtonsLeaveParametersOfMoreThanTwoStepsAlone)
{
    // Mode has more than two steps and holds 2, so neither a click nor toggleParam may change it
    // or emit a record.
    mode->setValueIncoming (2);
    takeRecords();
    xButton x;
    x.attachParam (mode);
    x.setBounds (0, 0, 40, 20);
    DesktopMouse mouse (x);
    mouse.click ({ 10, 10 });
    // Calls toggleParam directly, so the check covers the code path as well as the mouse path.
    x.toggleParam();
    EXPECT_EQ (mode->getValue(), 2);
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (BoundButtonTest, ClicksOnUnboundButtonsChangeNothing)
{
    xButton x;
    iButton i;
    FxButton fx (solid (20, 20, juce::Colours::grey), solid (20, 20, juce::Colours::blue));
    // x is bound to onSwitch and then unbound with nullptr, i is never bound, and fx is shown with
    // no parameter, so all three are unbound when clicked.
    x.attachParam (onSwitch);
    x.attachParam (nullptr);
    fx.showParam (nullptr);
    for (juce::Button* b : std::initializer_list<juce::Button*> { &x, &i, &fx })
    {
        b->setBounds (0, 0, 20, 20);
        DesktopMouse mouse (*b);
        mouse.click ({ 5, 5 });
    }
    // update on an unbound button must not write the parameter either.
    x.update();
    EXPECT_EQ (onSwitch->getValue(), 0);
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (BoundButtonTest, UpdateShowsTheValueWithoutWritingIt)
{
    xButton x;
    x.attachParam (onSwitch);
    // The value changes from outside after binding, so update must read it back from the
    // parameter.
    onSwitch->setValueIncoming (1);
    takeRecords();
    ClickCounter counter;
    // The listener proves that update changes the toggle state without firing a click
    // notification.
    x.addListener (&counter);
    x.update();
    EXPECT_TRUE (x.getToggleState());
    EXPECT_EQ (counter.clicks, 0);
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (BoundButtonTest, TheRadioGroupLightsTheChildOfTheValue)
{
    const char* labels[] = { "A", "B", "C", "D", "E" };
    // Five children share 100 pixels, so they are 20 pixels apart; the click at x 25 later lands
    // in child 1's span of 20 to 39, which is why the value becomes 1.
    rButton group ({ false, labels, 5, 20, 0xffededed });
    group.setBounds (0, 0, 100, 20);
    group.resized();
    // Hidden first, so the next check shows that attaching the parameter made the group visible.
    group.setVisible (false);
    group.attachParam (choice); // value 0 lights the first child and shows the group
    EXPECT_TRUE (group.isVisible());
    choice->setValueIncoming (3);
    takeRecords();
    group.update();
    EXPECT_TRUE (group.getButton (3)->getToggleState());
    EXPECT_FALSE (group.getButton (0)->getToggleState());

    int called = -1;
    // The callback receives the index of the clicked child, and is checked beside the value
    // written.
    group.setClickCallback ([&] (int index) { called = index; });
    {
        DesktopMouse mouse (group);
        mouse.click ({ 25, 10 });
    }
    EXPECT_EQ (choice->getValue(), 1);
    EXPECT_EQ (called, 1);

    // 7 lies past the five children, so update must clear every child.
    choice->setValueIncoming (7);
    group.update();
    for (int i = 0; i < group.getCount(); ++i)
        EXPECT_FALSE (group.getButton (i)->getToggleState()) << "a value outside the group lights none";

    // choice still holds 7 from above, so attaching lights no child and the group stays hidden.
    rButton hidden ({ false, labels, 5, 20, 0xffededed });
    hidden.setVisible (false);
    hidden.attachParam (choice);
    EXPECT_FALSE (hidden.isVisible()) << "a group that lights nothing is not shown";
}

TEST_F (BoundButtonTest, AVerticalGroupBreaksIntoColumns)
{
    // Sixteen null labels: only the children's positions are under test.
    static const char* labels[16] = {};
    rButton group ({ true, labels, 16, 20, 0xffededed });
    group.setSize (100, 400);
    // As the expected table shows, children 0 to 3 form the first column, 4 to 9 the second and 10
    // to 15 the third; columns are 106 pixels apart and rows 20 apart (child 3 sits at y 60, child
    // 9 at y 100).
    group.setColumnBreaks (4, 10, 106);
    const std::pair<int, juce::Point<int>> expected[] = {
        { 0, { 0, 0 } }, { 3, { 0, 60 } }, { 4, { 106, 0 } }, { 9, { 106, 100 } }, { 10, { 212, 0 } }, { 15, { 212, 100 } },
    };
    for (auto& [index, topLeft] : expected)
        EXPECT_EQ (group.getButton (index)->getPosition(), topLeft) << "child " << index;
}

TEST_F (BoundButtonTest, ATalkKeyReportsItsPressDownAndItsReleaseUp)
{
    talkButton talk ("Talk A", juce::Colour (0xff63a9ff));
    talk.setBounds (0, 0, 40, 20);
    std::vector<bool> downWhenHandled;
    // onClick runs on both press and release; isDown at handling time tells which one it was.
    talk.onClick = [&] { downWhenHandled.push_back (talk.isDown()); };
    DesktopMouse mouse (talk);
    mouse.move ({ 5, 5 });
    mouse.press ({ 5, 5 });
    mouse.release ({ 5, 5 }); // before the press was handled: the release must not overtake it
    // Waits for up to patientWaitMs, until both events have been handled; the order true then
    // false proves the press was handled first.
    dispatchMessagesUntil ([&] { return downWhenHandled.size() >= 2; }, patientWaitMs);
    EXPECT_EQ (downWhenHandled, (std::vector<bool> { true, false }));

    mouse.press ({ 5, 5 });
    dispatchMessagesUntil ([&] { return downWhenHandled.size() >= 3; }, patientWaitMs);
    mouse.drag ({ 60, 5 });
    mouse.release ({ 60, 5 });
    // Flushes the queued messages, so that the count check reads the result after the release has
    // had its chance to report.
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (downWhenHandled.size(), 3u) << "a release away from the key reports nothing";
}

TEST_F (BoundButtonTest, ATalkKeyReleasedAwayTellsItsOwnerAfterThePress)
{
    talkButton talk ("Talk B", juce::Colour (0xff63a9ff));
    talk.setBounds (0, 0, 40, 20);
    std::vector<juce::String> events;
    // Press and release are labelled by isDown; a release away from the key goes to onReleasedAway
    // instead.
    talk.onClick = [&] { events.push_back (talk.isDown() ? "press" : "release"); };
    talk.onReleasedAway = [&] { events.push_back ("away"); };
    DesktopMouse mouse (talk);
    mouse.move ({ 5, 5 });
    mouse.press ({ 5, 5 });
    mouse.drag ({ 60, 5 });
    mouse.release ({ 60, 5 }); // before the press was handled: the end must not overtake it
    dispatchMessagesUntil ([&] { return events.size() >= 2; }, patientWaitMs);
    EXPECT_EQ (events, (std::vector<juce::String> { "press", "away" }));
    // After a release away from the key, the key must not be left down.
    EXPECT_FALSE (talk.isDown());

    // Moves back over the key before the second press.
    mouse.move ({ 5, 5 });
    mouse.press ({ 5, 5 });
    mouse.release ({ 5, 5 });
    dispatchMessagesUntil ([&] { return events.size() >= 4; }, patientWaitMs);
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (events, (std::vector<juce::String> { "press", "away", "press", "release" })) << "a release over the key is not also away";
}

TEST_F (BoundButtonTest, MomentaryKeysClickOncePerPressWithTheKeyDown)
{
    holdButton hold (solid (20, 20, juce::Colours::grey), solid (20, 20, juce::Colours::blue));
    jButton hotSpot;
    for (juce::Button* key : std::initializer_list<juce::Button*> { &hold, &hotSpot })
    {
        // A fresh counter for each key; it is removed at the end of the iteration before it is
        // destroyed, so the key keeps no pointer to a dead listener.
        ClickCounter counter;
        key->addListener (&counter);
        key->setBounds (0, 0, 20, 20);
        DesktopMouse mouse (*key);
        mouse.move ({ 5, 5 });
        mouse.press ({ 5, 5 });
        // The click must arrive while the key is still pressed, not at the release.
        dispatchMessagesUntil ([&] { return counter.clicks >= 1; }, patientWaitMs);
        EXPECT_EQ (counter.clicks, 1) << key->getName() << ": the click follows the press";
        EXPECT_TRUE (counter.wasDown) << key->getName() << ": handled with the key down";
        mouse.release ({ 5, 5 });
        ASSERT_TRUE (dispatchPostedMessages());
        EXPECT_EQ (counter.clicks, 1) << key->getName() << ": the release adds none";
        key->removeListener (&counter);
    }
}
