// The panel editors in the whole program, connected to a fake console: a click on a mode
// picture or a lamp switch reaches the console as the effect parameter's message, and the
// console's own change turns a knob without being sent back. The editor gets the program's
// records from a place of the fan-out no window takes during the test, as its effect window
// hands them on.
#include "controls/buttons/FxButton.h"
#include "controls/sliders/FxRotary.h"
#include "effects/EffectEditorTable.h"
#include "effects/FramePicture.h"
#include "effects/KnobPanelEditor.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/WholeProgramFixture.h"

namespace
{
class KnobPanelsInProgram : public WholeProgram
{
protected:
    void TearDown() override
    {
        mouse = nullptr;
        editor = nullptr;
        WholeProgram::TearDown();
    }

    /** Puts the type on effect unit 1 and shows its panel editor on the test's desktop. */
    void showPanel (FakeConsole& console, int type)
    {
        openConnectedTo (console.getAddress());
        auto& unit = *gConsoleRoot->fxUnits[0];
        for (int position = 0; position < fxUnitTypeCount (0); ++position)
            if (fxUnitTypeAt (0, position) == type)
                unit.type->setValue (position);
        ASSERT_EQ (unit.currentType(), type);
        ASSERT_TRUE (console.waitForAddress ("/fx/1/type", FakeConsole::patientMs));
        const PageContext context { *gConsoleRoot, *gLocalRoot, content().getActions() };
        editor.reset (dynamic_cast<KnobPanelEditor*> (makeEffectEditor (type, context).release()));
        ASSERT_NE (editor, nullptr);
        ASSERT_EQ (content().getFanOut().consumerAt (ToolWindowId::recorder), nullptr) << "a free place of the fan-out";
        content().getFanOut().join (ToolWindowId::recorder, *editor);
        editor->attach (0, 0, type);
        mouse = std::make_unique<DesktopMouse> (*editor);
        console.clearLog();
    }

    Cfxpar& par (int number) { return *gConsoleRoot->fxUnits[0]->pars[number]; }

    /** The values the console received for an address, in order. */
    static juce::StringArray valuesSentTo (const FakeConsole& console, const juce::String& address)
    {
        juce::StringArray values;
        for (const auto& m : console.getLog())
            if (m.address == address && ! m.arguments.isEmpty())
                values.add (m.arguments[0]);
        return values;
    }

    std::unique_ptr<KnobPanelEditor> editor;
    std::unique_ptr<DesktopMouse> mouse;
};

TEST_F (KnobPanelsInProgram, TheEchosModePictureCyclesTheModeAtTheConsole)
{
    FakeConsole console (loopback::host ("KnobPanels.ModeSwitchCycles"));
    ASSERT_TRUE (console.isBound());
    showPanel (console, 20); // the stereo echo
    auto& mode = editor->getPicture (0);
    const int first = par (2).getValue();
    for (int click = 1; click <= 3; ++click)
    {
        const int expected = (first + click) % 3;
        mouse->click (mode.getBounds().getCentre());
        ASSERT_TRUE (console.waitForAddress ("/fx/1/par/03", FakeConsole::patientMs, click));
        ASSERT_TRUE (dispatchUntil ([&] { return mode.getShownFrame() == expected; })) << "the picture follows the mode";
    }
    const auto sent = valuesSentTo (console, "/fx/1/par/03");
    ASSERT_EQ (sent.size(), 3);
    EXPECT_NE (sent[0], sent[1]);
    EXPECT_NE (sent[1], sent[2]);
    EXPECT_EQ (par (2).getValue(), first) << "three clicks go round the three modes";
}

TEST_F (KnobPanelsInProgram, ALampSwitchWritesItsParameter)
{
    FakeConsole console (loopback::host ("KnobPanels.LampSwitchWrites"));
    ASSERT_TRUE (console.isBound());
    showPanel (console, 21); // the triple echo: X-Feed, Mono, Dry
    auto& mono = editor->getSwitch (1);
    const int before = par (13).getValue();
    mouse->click (mono.getBounds().getCentre());
    ASSERT_TRUE (console.waitForAddress ("/fx/1/par/14", FakeConsole::patientMs));
    EXPECT_EQ (par (13).getValue(), 1 - before);
    ASSERT_TRUE (dispatchUntil ([&] { return mono.getToggleState() == (before == 0); })) << "the lamp follows the record";
    EXPECT_EQ (console.countLogged ("/fx/1/par/13"), 0) << "X-Feed untouched";
}

TEST_F (KnobPanelsInProgram, AConsoleChangeTurnsTheKnobAndNothingIsSentBack)
{
    FakeConsole console (loopback::host ("KnobPanels.ConsoleTurnsAKnob"));
    ASSERT_TRUE (console.isBound());
    showPanel (console, 13); // the dual transposer
    auto& gain = editor->getKnob (3);
    ASSERT_EQ (gain.getParam(), &par (3));
    const int target = par (3).getValue() == par (3).getMaxValue() ? 0 : par (3).getMaxValue();
    ASSERT_TRUE (console.sendFloat ("/fx/1/par/04", target == 0 ? 0.0f : 1.0f));
    ASSERT_TRUE (dispatchUntil ([&] { return gain.getFrameIndex() == (target == 0 ? 0 : 64); }));
    EXPECT_EQ ((int) gain.getRotary().getValue(), target);
    // One change of ours passes the queue after the console's: had the gain been sent back,
    // it would have arrived before it.
    auto& pan = par (4);
    pan.setValue (pan.getValue() == 10 ? 11 : 10);
    EXPECT_TRUE (console.waitForAddress ("/fx/1/par/05", FakeConsole::patientMs));
    EXPECT_EQ (console.countLogged ("/fx/1/par/04"), 0);
}

} // namespace
