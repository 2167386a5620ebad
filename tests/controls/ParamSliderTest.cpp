// The bound sliders: the slider sees a parameter through its indexes (also one whose range does
// not start at zero), an edit writes once, showing a value (in the slider or in its bubble)
// never writes, and the wheel obeys the editor's preference.
#include "controls/sliders/xFader.h"
#include "controls/sliders/xRotary.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/ItemTexts.h"

namespace
{
} // namespace

class ParamSliderTest : public ConsoleControlFixture
{
};

TEST_F (ParamSliderTest, SliderPositionAndParameterIndexForEveryLaw)
{
    struct Case
    {
        const char* law;
        Cparam* p;
        int top;    // highest slider position
        int shown;  // a value the parameter takes
        int moved;  // a slider position the user picks
        int min;    // the parameter's own bottom
    };
    const Case cases[] = {
        { "fader", strip.add (new Cparam ("f", 3, 0.0f, 0.0f, 1024, "#f", UnitDb)), 1023, 768, 100, 0 },
        { "log frequency", strip.add (new Cparam ("hz", 4, 20.0f, 20000.0f, -201, "%k1f", UnitHz)), 200, 120, 7, 0 },
        { "linear", strip.add (new Cparam ("lin", 5, -15.0f, 15.0f, 61, "%+.1f", UnitDb)), 60, 30, 59, 0 },
        { "enum", strip.add (new Cparam ("e", 6, 4, fourItems)), 3, 2, 1, 0 },
        { "integer -12..12", strip.add (new Cparam ("i", 7, -12, 12)), 24, -5, 0, -12 },
    };
    for (const auto& c : cases)
    {
        xFader fader;
        c.p->setValueIncoming (c.shown);
        takeRecords();
        fader.attachParam (c.p);
        EXPECT_EQ (fader.getMinimum(), 0.0) << c.law;
        EXPECT_EQ (fader.getMaximum(), (double) c.top) << c.law;
        EXPECT_EQ (fader.getValue(), (double) (c.shown - c.min)) << c.law;
        EXPECT_TRUE (takeRecords().empty()) << c.law << ": showing wrote";

        fader.setValue ((double) c.moved, juce::sendNotificationSync);
        EXPECT_EQ (c.p->getValue(), c.moved + c.min) << c.law;
        EXPECT_EQ (takeRecords().size(), 1u) << c.law;
    }
}

TEST_F (ParamSliderTest, HoverAndRefreshOverAnUnsetFaderWriteNothing)
{
    auto& level = param ("ch/01/mix/fader");
    ASSERT_FALSE (level.isValid());
    xFader fader;
    fader.setBounds (0, 0, 30, 200);
    fader.attachParam (&level);
    fader.update();
    {
        DesktopMouse mouse (fader);
        mouse.move ({ 10, 100 });
        EXPECT_TRUE (fader.getBubble().isOnDesktop());
        EXPECT_EQ (fader.getBubble().getText(), juce::String ("  -oo dB"));
        mouse.move ({ 12, 90 });
        mouse.move ({ 200, 90 });
        EXPECT_FALSE (fader.getBubble().isOnDesktop());
    }
    EXPECT_TRUE (takeRecords().empty());
    EXPECT_FALSE (level.isValid());
}

TEST_F (ParamSliderTest, ABubbleThatComesUpUnderThePointerStaysAwayUntilThePointerLeaves)
{
    xFader fader;
    fader.setBounds (0, 0, 30, 200);
    fader.attachParam (&param ("ch/01/mix/fader"));
    // The events X gives a slider when its bubble's window comes up where the pointer stands.
    auto at = [&fader] (float x, float y) {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { x, y }, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &fader, &fader, now, { x, y }, now, 0, false);
    };
    fader.mouseEnter (at (10, 100));
    ASSERT_TRUE (fader.getBubble().isOnDesktop());
    fader.mouseExit (at (10, 100)); // the bubble took the pointer where it stood
    EXPECT_FALSE (fader.getBubble().isOnDesktop());
    fader.mouseEnter (at (10, 100)); // back, as the bubble went
    EXPECT_FALSE (fader.getBubble().isOnDesktop()) << "shown again, it would take the pointer again, for ever";
    fader.mouseExit (at (200, 100));
    fader.mouseEnter (at (10, 90));
    EXPECT_TRUE (fader.getBubble().isOnDesktop()) << "a real leave and return shows it again";
    fader.mouseExit (at (200, 90));
    EXPECT_FALSE (fader.getBubble().isOnDesktop());
}

TEST_F (ParamSliderTest, BubbleShowsTheValueWithItsUnit)
{
    auto& level = param ("ch/01/mix/fader");
    level.setValueIncoming (768);
    xFader fader;
    fader.setBounds (0, 0, 30, 200);
    fader.attachParam (&level);
    char text[32];
    level.formatValue (text, sizeof (text));
    DesktopMouse mouse (fader);
    mouse.move ({ 10, 100 });
    EXPECT_EQ (fader.getBubble().getText(), juce::String (text) + " dB");
}

TEST_F (ParamSliderTest, EffectFaderDragWrites)
{
    auto* p = strip.add (new Cparam ("fx", 8, 0.0f, 100.0f, 101, "%.0f", UnitPercent));
    p->setValueIncoming (0);
    takeRecords();
    xFader fader (2);
    fader.setBounds (0, 0, 20, 250);
    fader.attachParam (p);
    EXPECT_EQ (fader.getMaximum(), 100.0);
    {
        DesktopMouse mouse (fader);
        mouse.move ({ 10, 240 });
        mouse.press ({ 10, 240 });
        mouse.drag ({ 10, 200 });
        mouse.drag ({ 10, 140 });
        mouse.release ({ 10, 140 });
    }
    EXPECT_GT (p->getValue(), 0);
    EXPECT_EQ (p->getValue(), (int) fader.getValue());
    EXPECT_FALSE (takeRecords().empty());
}

TEST_F (ParamSliderTest, ADragDoesNotOutliveARebind)
{
    // The strip under the mouse is bound to another parameter halfway through a drag (the
    // console moved the selection, a bank changed): the rest of the drag writes neither.
    auto* first = strip.add (new Cparam ("first", 9, 0.0f, 100.0f, 101, "%.0f", UnitPercent));
    auto* second = strip.add (new Cparam ("second", 10, -12, 12));
    first->setValueIncoming (0);
    second->setValueIncoming (3);
    xFader fader (2);
    fader.setBounds (0, 0, 20, 250);
    fader.attachParam (first);
    {
        DesktopMouse mouse (fader);
        mouse.move ({ 10, 240 });
        mouse.press ({ 10, 240 });
        mouse.drag ({ 10, 200 });
        const int draggedTo = first->getValue();
        EXPECT_GT (draggedTo, 0);
        takeRecords();

        fader.attachParam (second);
        EXPECT_FALSE (fader.getBinding().isInGesture());
        mouse.drag ({ 10, 120 });
        mouse.drag ({ 10, 20 });
        mouse.release ({ 10, 20 });
        EXPECT_EQ (first->getValue(), draggedTo);
        EXPECT_EQ (second->getValue(), 3);
        EXPECT_TRUE (takeRecords().empty());
    }
    EXPECT_EQ (fader.getValue(), 15.0) << "the fader shows the new parameter once the drag ended";

    // The next drag is an edit again.
    DesktopMouse mouse (fader);
    mouse.move ({ 10, 240 });
    mouse.press ({ 10, 240 });
    mouse.drag ({ 10, 100 });
    mouse.release ({ 10, 100 });
    EXPECT_NE (second->getValue(), 3);
}

// A Local parameter's slider obeys the console tree its Local tree was built for, not the
// process-wide one.
TEST_F (ParamSliderTest, ALocalParametersWheelObeysItsConsoleTree)
{
    Clocal local (&console);
    local.buildPaths();
    ConsoleFixture process;
    process.root->guiprefs->mousewheeloff->setValueIncoming (0);
    for (bool off : { true, false })
    {
        console.guiprefs->mousewheeloff->setValueIncoming (off ? 1 : 0);
        xFader fader;
        fader.setBounds (0, 0, 30, 200);
        fader.attachParam (local.delay_mt);
        const int before = local.delay_mt->getValue();
        DesktopMouse mouse (fader);
        mouse.wheel ({ 10, 100 }, 0.0f, 0.5f);
        EXPECT_EQ (local.delay_mt->getValue() != before, ! off) << (off ? "wheel off" : "wheel on");
    }
}

TEST_F (ParamSliderTest, TheWheelIsDroppedWhileSwitchedOff)
{
    auto& level = param ("ch/01/mix/fader");
    level.setValueIncoming (500);
    takeRecords();
    for (bool off : { true, false })
    {
        console.guiprefs->mousewheeloff->setValueIncoming (off ? 1 : 0);
        xFader fader;
        xRotary rotary;
        for (ParamSlider* slider : { (ParamSlider*) &fader, (ParamSlider*) &rotary })
        {
            slider->setBounds (0, 0, 30, 200);
            slider->attachParam (&level);
            const int before = level.getValue();
            DesktopMouse mouse (*slider);
            mouse.wheel ({ 10, 100 }, 0.0f, 0.5f);
            EXPECT_EQ (level.getValue() != before, ! off) << (off ? "wheel off" : "wheel on");
        }
    }
}
