// The gate and dynamics pages in the channel section: what a strip kind without the processor
// shows, the automatic timing, the curves following the console with nothing sent back, and
// the key solo's console screen.
#include "channel/ChannelDynamics.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/xButton.h"
#include "controls/sliders/mFader.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xCombobox.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchannel.h"
#include "tests/channel/ChannelPageFixture.h"
#include "tests/support/DispatchUntil.h"

namespace
{
using namespace ChannelTab;

class ChannelDynamicsTest : public ChannelPageFixture
{
protected:
    ChannelDynamics& gatePage() { return pageOf<ChannelDynamics> (gate); }
    ChannelDynamics& dynPage() { return pageOf<ChannelDynamics> (dyn); }

    std::vector<float> curvePoints (Cdyngraph& graph)
    {
        std::vector<float> points;
        for (int i = 0; i < graph.getWidth(); ++i)
            points.push_back (graph.pointAt (i));
        return points;
    }

    std::vector<Cparam*> screenSends()
    {
        return { console.selidx, console.stat->pages[ScreenChan], console.stat->screen };
    }
};

// Strips without the processor hide the page and leave no control bound to another strip.
TEST_F (ChannelDynamicsTest, AStripWithoutTheProcessorHidesThePageAndBindsNothing)
{
    showStrip (gate, 3);
    auto& page = gatePage();
    EXPECT_TRUE (page.isVisible());
    EXPECT_EQ (page.get<mFader> ("thr")->getBinding().getParam(), &stripParam (3, "gate/thr"));
    EXPECT_EQ (page.get<xCombobox> ("keysrc")->getBinding().getParam(), &stripParam (3, "gate/keysrc"));

    struct Case { int tab, strip; bool shown; };
    for (auto c : { Case { gate, 33, false }, Case { gate, 40, false }, Case { gate, 50, false }, Case { gate, 31, true },
                    Case { dyn, 40, false }, Case { dyn, 35, false }, Case { dyn, 50, true }, Case { dyn, 64, true },
                    Case { dyn, 71, true }, Case { dyn, 0, true } })
    {
        showStrip (c.tab, c.strip);
        auto& shown = pageOf<ChannelDynamics> (c.tab);
        EXPECT_EQ (shown.isVisible(), c.shown) << c.tab << " " << c.strip;
        EXPECT_EQ (shown.hasProcessor(), c.shown);
        if (! c.shown)
        {
            EXPECT_EQ (shown.get<mFader> ("thr")->getBinding().getParam(), nullptr);
            EXPECT_EQ (shown.get<xButton> ("on")->getParam(), nullptr);
        }
    }
    // The key source exists on strips 0-63 only: a matrix shows neither the box nor its caption.
    showStrip (dyn, 64);
    EXPECT_FALSE (dynPage().isRowShown ("keysrc"));
    showStrip (dyn, 50);
    EXPECT_TRUE (dynPage().isRowShown ("keysrc"));
    for (const auto& r : posted)
        EXPECT_NE (r.kind, ChangeLocal) << "binding writes nothing but the key solo reset";
}

TEST_F (ChannelDynamicsTest, AutomaticTimingHidesTheTimingControlsAndTheEnvelope)
{
    auto& automatic = stripParam (5, "dyn/auto");
    automatic.setValueIncoming (0);
    showStrip (dyn, 5);
    auto& page = dynPage();
    const char* timing[] = { "attack", "hold", "release", "attackText", "releaseText", "attackScale", "holdCaption", "env" };
    for (const char* id : timing)
        EXPECT_TRUE (page.isRowShown (id)) << id;
    EXPECT_TRUE (page.getEnvelope().isVisible());

    automatic.setValueIncoming (1);
    settleNoting();
    EXPECT_TRUE (page.isAutoTime());
    for (const char* id : timing)
        EXPECT_FALSE (page.isRowShown (id)) << id;
    EXPECT_FALSE (page.find ("attack")->isVisible());
    EXPECT_FALSE (page.getEnvelope().isVisible());
    EXPECT_TRUE (page.isRowShown ("ratio")) << "the other controls stay";

    // Back on, bound to the strip shown now.
    showStrip (dyn, 6);
    stripParam (6, "dyn/auto").setValueIncoming (0);
    settleNoting();
    EXPECT_TRUE (page.find ("attack")->isVisible());
    EXPECT_EQ (page.get<xFader> ("attack")->getParam(), &stripParam (6, "dyn/attack"));
    EXPECT_EQ (page.getEnvelope().getChannel(), 6);
}

// A change from the console moves the fader and reshapes the curve; nothing goes back.
TEST_F (ChannelDynamicsTest, TheConsolesChangesMoveFaderAndCurveWithNothingSentBack)
{
    auto& thr = stripParam (2, "gate/thr");
    auto& on = stripParam (2, "gate/on");
    stripParam (2, "gate/mode").setValueIncoming (3); // GATE
    stripParam (2, "gate/range").setValueIncoming (60);
    on.setValueIncoming (1);
    thr.setValueIncoming (20);
    showStrip (gate, 2);
    auto& page = gatePage();
    const auto before = curvePoints (page.getTransferCurve());

    thr.setValueIncoming (60);
    settleNoting();
    EXPECT_EQ ((int) page.get<mFader> ("thr")->getMainSlider().getValue(), 60);
    EXPECT_NE (curvePoints (page.getTransferCurve()), before) << "the threshold reshapes the curve";
    EXPECT_EQ (page.getTransferCurve().getCurveColour(), juce::Colour (0xff63a9ff));

    // Off: the same shape in grey.
    const auto shape = curvePoints (page.getTransferCurve());
    on.setValueIncoming (0);
    settleNoting();
    EXPECT_EQ (page.getTransferCurve().getCurveColour(), juce::Colour (0xff808080));
    EXPECT_EQ (curvePoints (page.getTransferCurve()), shape);
    EXPECT_FALSE (page.get<xButton> ("on")->getToggleState());
    EXPECT_FALSE (wrote (thr) || wrote (on)) << "showing the console's values writes nothing";

    // The dynamics: make-up gain and detector leave the curve, ratio and knee reshape it.
    showStrip (dyn, 2);
    auto& comp = dynPage().getTransferCurve();
    stripParam (2, "dyn/thr").setValueIncoming (30);
    settleNoting();
    const auto compShape = curvePoints (comp);
    stripParam (2, "dyn/mgain").setValueIncoming (40);
    stripParam (2, "dyn/det").setValueIncoming (1);
    settleNoting();
    EXPECT_EQ (curvePoints (comp), compShape);
    stripParam (2, "dyn/ratio").setValueIncoming (9);
    settleNoting();
    EXPECT_NE (curvePoints (comp), compShape);
}

TEST_F (ChannelDynamicsTest, TheKeyFilterCurveFollowsItsSwitchTypeAndFrequency)
{
    showStrip (gate, 7);
    auto& curve = gatePage().getKeyCurve();
    stripParam (7, "gate/filter/f").setFromFloat (1000.0f);
    stripParam (7, "gate/filter/type").setValueIncoming (6); // "3.0": a band-pass of Q 3
    stripParam (7, "gate/filter/on").setValueIncoming (1);
    settleNoting();
    EXPECT_NEAR (curve.magnitudeDb (stripParam (7, "gate/filter/f").toFloat()), 0.0f, 0.1f);
    EXPECT_LT (curve.magnitudeDb (100.0f), -6.0f);
    EXPECT_TRUE (gatePage().get<xButton> ("filter")->getToggleState());
}

// The Solo toggles once and sends the selection, the console's page and screen and itself, in
// this order; with the key solo on, another strip turns the console's screen once.
TEST_F (ChannelDynamicsTest, TheKeySoloTurnsTheConsolesScreenToTheProcessor)
{
    showStrip (gate, 4);
    actions.sent.clear();
    auto& solo = *gatePage().get<xButton> ("solo");
    solo.triggerClick();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return ! actions.sent.empty(); }, patientWaitMs));
    EXPECT_EQ (console.stat->keysolo->getValue(), 1) << "one click toggles once";
    auto expected = screenSends();
    expected.push_back (console.stat->keysolo);
    EXPECT_EQ (actions.sent, expected);
    EXPECT_EQ (console.stat->pages[ScreenChan]->getValue(), 2);
    EXPECT_EQ (console.stat->screen->getValue(), 0);
    settleNoting();
    EXPECT_TRUE (solo.getToggleState());

    // Another strip: the console's screen follows at once.
    actions.sent.clear();
    showStrip (gate, 9);
    EXPECT_EQ (actions.sent, screenSends());
    // A rename of the selected strip rebinds the page for the same strip: nothing is sent.
    actions.sent.clear();
    console.strips[9]->config->name->parseText ("Kick", 4);
    settleNoting();
    EXPECT_TRUE (actions.sent.empty());

    // The dynamics tab keeps the key solo and turns the console to its own page.
    showStrip (dyn, 9);
    EXPECT_EQ (console.stat->keysolo->getValue(), 1);
    EXPECT_EQ (console.stat->pages[ScreenChan]->getValue(), 3);
    EXPECT_EQ (actions.sent, screenSends());

    // A second click turns it off (and still sends the four).
    actions.sent.clear();
    dynPage().get<xButton> ("solo")->triggerClick();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return ! actions.sent.empty(); }, patientWaitMs));
    EXPECT_EQ (console.stat->keysolo->getValue(), 0);
    EXPECT_EQ (actions.sent.size(), 4u);
}

} // namespace
