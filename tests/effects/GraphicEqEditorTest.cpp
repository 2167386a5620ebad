// The graphic equaliser editor on the program's trees: which half its faders show, "Reset All"
// and the double click that return bands to 0 dB, a console change that moves a fader without
// an echo, and the analyser: moved only by the user's clicks, its source following the half
// shown and the solo while the slot has it, shown or hidden when another owner takes it, and
// never released by the editor's end.
#include "effects/Cfxgeq.h"
#include "model/console/Caction.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "tests/effects/EffectEditorFixture.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/SyntheticMouse.h"

#include <set>

namespace
{
constexpr int stereoGeq = 23, dualGeq = 24, dualFlat = 26;

/** The editor in a window of its own, clicked by the user's mouse where its controls show: a
    control that is not on screen is not clicked, whatever lies there is. */
struct OnScreen
{
    explicit OnScreen (juce::Component& shownEditor) : editor (shownEditor), mouse (shownEditor) {}

    void click (juce::Component& control)
    {
        EXPECT_TRUE (control.isShowing()) << control.getComponentID().toStdString() << " is not on screen";
        mouse.click (editor.getLocalPoint (&control, control.getLocalBounds().getCentre()));
    }

    juce::Component& editor;
    DesktopMouse mouse;
};

class GraphicEqEditorTest : public EffectEditorFixture
{
protected:
    Cparam& onEq() { return *console.prefs->rta->rtaongeq; }
    std::set<const void*> pointersOf (const std::vector<ChangeRecord>& records)
    {
        std::set<const void*> all;
        for (const auto& r : records)
            all.insert (r.pointer);
        return all;
    }
};

TEST_F (GraphicEqEditorTest, FadersShowTheHalfOnShow)
{
    auto stereo = open<Cfxgeq> (1, stereoGeq);
    for (int i = 0; i < Cfxgeq::faderCount; ++i)
        EXPECT_EQ (stereo->getFader (i).getFader().getParam(), &par (1, i)) << i;
    EXPECT_FALSE (stereo->getABSwitch().isVisible());

    // The host attaches page B after the slot's page became 1.
    local->effects[2]->fxlayer->setValue (1);
    auto dual = open<Cfxgeq> (2, dualGeq, 1);
    for (int i = 0; i < Cfxgeq::faderCount; ++i)
        EXPECT_EQ (dual->getFader (i).getFader().getParam(), &par (2, 32 + i)) << i;
    EXPECT_TRUE (dual->getABSwitch().isVisible());
    EXPECT_TRUE (dual->getABSwitch().getToggleState()) << "B: the page is the slot's own";
    EXPECT_EQ (dual->getABSwitch().getParam(), local->effects[2]->fxlayer);
    EXPECT_TRUE (written().empty()) << "attaching writes nothing, not even the page";
}

TEST_F (GraphicEqEditorTest, ResetAllReturnsTheHalfOnShowOrBothWhenLinked)
{
    auto editor = open<Cfxgeq> (0, dualFlat, 1);
    auto& unit = *console.fxUnits[0];
    for (int i = 0; i < 64; ++i)
        unit.pars[i]->setValue (i % 2 == 0 ? 5 : 50);
    takeRecords();

    OnScreen screen { *editor };
    screen.click (editor->getResetButton());
    auto records = written();
    EXPECT_EQ (records.size(), 32u) << "every band of B that was off centre";
    for (int i = 0; i < 32; ++i)
    {
        EXPECT_EQ (unit.pars[32 + i]->getValue(), 30) << "B " << i;
        EXPECT_NE (unit.pars[i]->getValue(), 30) << "A " << i << " untouched";
    }

    for (int i = 32; i < 64; ++i)
        unit.pars[i]->setValue (10);
    unit.abLinked = true;
    takeRecords();
    screen.click (editor->getResetButton());
    written();
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ (unit.pars[i]->getValue(), 30) << i;
}

TEST_F (GraphicEqEditorTest, ADoubleClickReturnsABandToZeroAndAConsoleChangeIsOnlyShown)
{
    auto editor = open<Cfxgeq> (3, stereoGeq);
    editor->setBounds (0, 0, CEffectContent::editorWidth, CEffectContent::editorHeight);
    auto& band = par (3, 7);
    fromConsole ([&] { band.setValueIncoming (50); });
    auto& fader = editor->getFader (7);
    EXPECT_EQ ((int) fader.getFader().getValue(), 50) << "the console's value moves the fader";
    EXPECT_LT (fader.thumbOffset(), 40) << "the thumb stands high";
    EXPECT_TRUE (written().empty()) << "shown, never sent back";

    SyntheticMouse mouse { fader.getFader() };
    const auto centre = fader.getFader().getScreenBounds().getCentre();
    fader.getFader().mouseDoubleClick (mouse.at (centre));
    const auto records = written();
    EXPECT_EQ (band.getValue(), 30);
    EXPECT_EQ (pointersOf (records), std::set<const void*> { &band });
}

TEST_F (GraphicEqEditorTest, TheAnalyserButtonSelectsTheSlotsSourceOnce)
{
    auto& stat = *console.stat;
    auto& rta = *console.prefs->rta;
    onEq().setValue (-1);
    stat.rtageqpost->setValue (1);
    takeRecords();
    auto editor = open<Cfxgeq> (2, dualGeq, 1);
    EXPECT_FALSE (editor->getAnalyser().isVisible());
    OnScreen screen { *editor };

    screen.click (editor->getRtaButton());
    written();
    EXPECT_EQ (onEq().getValue(), 2);
    EXPECT_TRUE (editor->getAnalyser().isVisible());
    EXPECT_TRUE (editor->getRtaButton().getToggleState());
    ASSERT_EQ (actions.sent.size(), 1u);
    EXPECT_EQ (actions.sent[0], console.action->setrtasrc);
    EXPECT_EQ (stat.rtasource->getValue(), 74 + 2 * 2 + 1 + 98) << "slot 3's B half after the equaliser";
    EXPECT_EQ (console.action->setrtasrc->getValue(), stat.rtasource->getValue());
    EXPECT_NE (std::find (actions.banks.begin(), actions.banks.end(), Cfxgeq::analyserBank), actions.banks.end());

    // The view is the editor's own: the spectrograph, chosen where "Spec" shows, sends nothing.
    screen.click (editor->getSpectrographSwitch());
    written();
    EXPECT_EQ (stat.rtamodegeq->getValue(), 1);
    EXPECT_TRUE (editor->getAnalyser().isSpectrographMode());
    EXPECT_EQ (actions.sent.size(), 1u);

    // Refreshes that leave the source as it is send nothing: the analyser's look, a console
    // echo, a solo without solo priority, attaching the same half again.
    fromConsole ([&] { rta.visibility->setValueIncoming (8); });
    fromConsole ([&] { par (2, 40).setValueIncoming (12); });
    fromConsole ([&] { stat.solo->setValueIncoming (1); });
    editor->attach (2, 1, dualGeq);
    written();
    EXPECT_EQ (actions.sent.size(), 1u);
    fromConsole ([&] { stat.solo->setValueIncoming (0); });

    // The tap is a choice: sent again while the slot has the analyser.
    screen.click (*editor->getPrePost().getButton (0));
    written();
    EXPECT_EQ (stat.rtageqpost->getValue(), 0);
    EXPECT_EQ (stat.rtasource->getValue(), 74 + 2 * 2 + 1);
    EXPECT_EQ (actions.sent.size(), 2u);
    EXPECT_TRUE (editor->getPrePost().getButton (0)->getToggleState());

    screen.click (editor->getRtaButton());
    written();
    EXPECT_EQ (onEq().getValue(), -1);
    EXPECT_FALSE (editor->getAnalyser().isVisible());
    EXPECT_EQ (actions.sent.size(), 3u) << "off: the source the preferences name";
}

TEST_F (GraphicEqEditorTest, TheSlotsSourceFollowsTheHalfShownAndTheSoloPriority)
{
    auto& rta = *console.prefs->rta;
    auto& stat = *console.stat;
    rta.options->setValue (0x20);
    stat.solo->setValue (1);
    stat.rtageqpost->setValue (0);
    onEq().setValue (-1);
    takeRecords();
    auto editor = open<Cfxgeq> (1, dualGeq, 0);
    OnScreen screen { *editor };
    screen.click (editor->getRtaButton());
    written();
    EXPECT_EQ (stat.rtasource->getValue(), 72) << "soloing with solo priority: the monitor";

    // Each step as the console or the host brings it: the source the console is asked for.
    struct Step
    {
        const char* what;
        std::function<void()> change;
        int source;
    };
    const Step steps[] = {
        { "the solo ends", [&] { fromConsole ([&] { stat.solo->setValueIncoming (0); }); }, 74 + 2 },
        { "half B shown", [&] { local->effects[1]->fxlayer->setValue (1); editor->attach (1, 1, dualGeq); }, 74 + 2 + 1 },
        { "a solo again", [&] { fromConsole ([&] { stat.solo->setValueIncoming (1); }); }, 72 },
        { "solo released", [&] { fromConsole ([&] { stat.solo->setValueIncoming (0); }); }, 74 + 2 + 1 },
        { "back to half A", [&] { local->effects[1]->fxlayer->setValue (0); editor->attach (1, 0, dualGeq); }, 74 + 2 },
    };
    for (const auto& step : steps)
    {
        const auto sentBefore = actions.sent.size();
        step.change();
        written();
        EXPECT_EQ (stat.rtasource->getValue(), step.source) << step.what;
        EXPECT_EQ (console.action->setrtasrc->getValue(), step.source) << step.what;
        EXPECT_EQ (actions.sent.size(), sentBefore + 1) << step.what << ": sent once";
    }

    // With the analyser taken off the slot, the half shown changes nothing.
    screen.click (editor->getRtaButton());
    written();
    const auto sent = actions.sent.size();
    editor->attach (1, 1, dualGeq);
    EXPECT_EQ (actions.sent.size(), sent);
}

TEST_F (GraphicEqEditorTest, ThePreferencesSourceIsTheAnalysersOwnRuleWithNoChoiceKeepingTheConsoles)
{
    auto& rta = *console.prefs->rta;
    auto& stat = *console.stat;
    rta.options->setValue (0x04); // the preferences name the source
    rta.source->setValue (-1);
    stat.rtasource->setValue (73 + 98);
    stat.rtageqpost->setValue (0);
    onEq().setValue (-1);
    takeRecords();
    auto editor = open<Cfxgeq> (0, stereoGeq);
    EXPECT_EQ (editor->analyserSource (true), 73) << "no choice: the console's source, the equaliser's tap";
    rta.source->setValue (5 + 2);
    EXPECT_EQ (editor->analyserSource (true), 5);
    rta.pos->setValue (1);
    EXPECT_EQ (editor->analyserSource (false), 5 + 98) << "not the owner: the preferences' tap";
}

TEST_F (GraphicEqEditorTest, AnotherOwnerHidesTheCurveAndTheEditorsEndWritesNothing)
{
    onEq().setValue (4);
    takeRecords();
    auto editor = open<Cfxgeq> (4, stereoGeq);
    EXPECT_TRUE (editor->getAnalyser().isVisible()) << "the slot has the analyser when the editor opens";
    EXPECT_TRUE (editor->getRtaButton().getToggleState());
    EXPECT_TRUE (actions.sent.empty()) << "opening sends no source";

    fromConsole ([&] { onEq().setValueIncoming (6); });
    EXPECT_FALSE (editor->getAnalyser().isVisible());
    EXPECT_FALSE (editor->getRtaButton().getToggleState());

    fromConsole ([&] { onEq().setValueIncoming (4); });
    editor = nullptr;
    EXPECT_TRUE (takeRecords().empty());
    EXPECT_TRUE (actions.sent.empty());
    EXPECT_EQ (onEq().getValue(), 4) << "the analyser stays on the slot";
    auto next = open<Cfxgeq> (4, stereoGeq);
    EXPECT_TRUE (next->getAnalyser().isVisible()) << "the next editor of the slot shows it again";
}

TEST_F (GraphicEqEditorTest, AnalyserFramesReachTheCurveAtTheMeterStep)
{
    onEq().setValue (5);
    takeRecords();
    auto editor = open<Cfxgeq> (5, stereoGeq);
    auto& curve = editor->getAnalyser();
    for (int w = 0; w < 50; ++w)
        actions.levels[15][w] = (int32_t) (uint32_t) (uint16_t) (-2560) | (int32_t) ((uint32_t) (uint16_t) (-2560) << 16);
    editor->update ({ ChangeMeters, 1, 15, nullptr });
    editor->feedMetersNow();
    EXPECT_GT (curve.barHeight (0), 0) << "-10 dB plus the display gain";
    EXPECT_GT (curve.barHeight (99), 0);
    EXPECT_TRUE (written().empty());
}

} // namespace
