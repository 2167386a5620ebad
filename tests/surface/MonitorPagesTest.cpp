// The monitor module on the program's trees: the delay shown in feet and metres is the delay
// time's own index (typing metres writes the delay time, nothing else), the module follows the
// console's monitor screen and steps its tabs with Shift and the arrows, a talkback path's
// destinations write only their bit of the mask and show the console's mask without writing
// it back, a talk key held and let go elsewhere ends the talk, and the oscillator's switch is
// sent when clicked but never when the console reports it.
#include "controls/buttons/MaskBitButton.h"
#include "controls/text/xTextbox.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConfigSections.h"
#include "model/settings/Cstate.h"
#include "surface/MonitorModule.h"
#include "surface/MonitorPages.h"
#include "surface/MonitorTables.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/TreeActions.h"

namespace
{
struct SendingActions : TreeActions
{
    using TreeActions::TreeActions;
    void sendNodeNow (Cparam& p) override { sent.push_back (&p); }
    std::vector<Cparam*> sent;
};

class MonitorPages : public InstalledTreesFixture
{
protected:
    MonitorPages() : InstalledTreesFixture (false) {}

    /** Hands the posted records back to the page, as the fan-out does, until none are left. */
    int settle (Page& page)
    {
        int total = 0;
        for (int n; (n = deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); })) > 0;)
            total += n;
        page.runPendingReactions();
        return total;
    }

    static void typeInto (xTextbox& box, const juce::String& text)
    {
        box.setText (text, true);
        box.commitText();
    }

    SendingActions actions { console, *local };
    PageContext context { console, *local, actions };
};

TEST_F (MonitorPages, TheDelayInFeetAndMetresIsTheDelayTimeItself)
{
    MonitorControl page (context);
    auto& delay = param ("/config/solo/delaytime");
    auto& feet = *page.get<xTextbox> ("delayFeet");
    auto& metres = *page.get<xTextbox> ("delayMetres");
    const int feetBefore = local->mondel_ft->getValue(), metresBefore = local->mondel_mt->getValue();

    typeInto (metres, "3.43");
    EXPECT_EQ (delay.getValue(), local->mondel_mt->indexFromFloat (3.43));
    settle (page);
    char expected[Cparam::valueTextCapacity] {};
    local->mondel_ft->formatValueAt (delay.getValue(), expected, sizeof (expected));
    EXPECT_TRUE (feet.getText().startsWith (juce::String (expected).trim())) << feet.getText();
    EXPECT_EQ (local->mondel_ft->getValue(), feetBefore) << "the units are shown, never written";
    EXPECT_EQ (local->mondel_mt->getValue(), metresBefore);

    // The console's delay: both boxes show it, nothing is written back.
    delay.setValueIncoming (1000);
    settle (page);
    local->mondel_mt->formatValueAt (1000, expected, sizeof (expected));
    EXPECT_TRUE (metres.getText().startsWith (juce::String (expected).trim())) << metres.getText();
    EXPECT_TRUE (takeRecords().empty());

    typeInto (feet, "no number");
    EXPECT_EQ (delay.getValue(), 1000) << "text that does not read changes nothing";
}

TEST_F (MonitorPages, TheModuleFollowsTheConsolesMonitorScreenAndStepsWithShiftArrows)
{
    MonitorModule module (context);
    ASSERT_EQ (module.getTabCount(), MonitorModule::tabCount);
    EXPECT_EQ (module.getCurrentTab(), 0);
    EXPECT_TRUE (module.getTabIcon (0).getToggleState());

    console.stat->pages[ScreenMon]->setValueIncoming (2); // "TALKB"
    settle (module);
    EXPECT_EQ (module.getCurrentTab(), 2);
    EXPECT_EQ (module.getPage (2).getName(), "Talkback B");
    EXPECT_TRUE (module.getTabIcon (2).getToggleState());
    EXPECT_FALSE (module.getTabIcon (0).getToggleState());

    const juce::KeyPress shiftRight (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0);
    const juce::KeyPress shiftLeft (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0);
    EXPECT_TRUE (module.keyPressed (shiftRight));
    EXPECT_EQ (module.getCurrentTab(), 3);
    EXPECT_TRUE (module.keyPressed (shiftRight)) << "consumed at the last tab too";
    EXPECT_EQ (module.getCurrentTab(), 3);
    EXPECT_FALSE (module.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_FALSE (module.keyPressed (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_TRUE (module.keyPressed (shiftLeft));
    EXPECT_EQ (module.getCurrentTab(), 2);

    // A click on a tab's picture selects it.
    module.getTabIcon (1).triggerClick();
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return module.getCurrentTab() == 1; }, patientWaitMs));
    EXPECT_TRUE (takeRecords().empty()) << "following the console writes nothing";
}

TEST_F (MonitorPages, DestinationsWriteTheirBitAndShowTheConsolesMaskWithoutWritingIt)
{
    TalkbackControl page (context, 1);
    auto& mask = *console.config->talk->destmap[1];
    auto* mainMono = page.get<MaskBitButton> ("dest17");
    ASSERT_NE (mainMono, nullptr);
    EXPECT_EQ (mainMono->getParam(), &mask);

    mainMono->triggerClick();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return mask.getValue() != 0; }, patientWaitMs));
    EXPECT_EQ (mask.getValue(), 1 << 17) << "Main M/C of talkback B sets bit 17 only";
    EXPECT_EQ (console.config->talk->destmap[0]->getValue(), 0);
    settle (page);
    EXPECT_TRUE (mainMono->getToggleState());

    // The console's mask: every flag shows its bit and nothing is written.
    mask.setValueIncoming ((1 << 0) | (1 << 16));
    const int delivered = settle (page);
    EXPECT_EQ (delivered, 1) << "the console's mask is shown, not written back";
    EXPECT_TRUE (page.get<MaskBitButton> ("dest0")->getToggleState());
    EXPECT_TRUE (page.get<MaskBitButton> ("dest16")->getToggleState());
    EXPECT_FALSE (mainMono->getToggleState());
    for (int i = 0; i < MonitorTables::talkbackDestinationCount; ++i)
        EXPECT_EQ (local->talkBdest_btn[i]->getValue(), 0) << "no local mirror is written " << i;
}

TEST_F (MonitorPages, ATalkKeyLetGoAwayFromItEndsAnUnlatchedTalk)
{
    auto& talk = *console.config->talk;
    talk.enable->setValue (1);
    TalkbackControl page (context, 0);
    page.setSize (MonitorTables::pageWidth, MonitorTables::pageHeight);
    auto& key = page.getTalkKey (0);
    auto& state = *console.stat->talkA;
    const auto centre = page.getLocalPoint (&key, key.getLocalBounds().getCentre());
    {
        DesktopMouse mouse (page);
        mouse.move (centre);
        mouse.press (centre);
        ASSERT_TRUE (dispatchMessagesUntil ([&] { return state.getValue() == 1; }, patientWaitMs)) << "talks while held";
        mouse.drag ({ 5, 5 });
        mouse.release ({ 5, 5 });
        EXPECT_TRUE (dispatchMessagesUntil ([&] { return state.getValue() == 0; }, patientWaitMs)) << "no open microphone";

        // Latched: a press switches on, a release anywhere keeps it, the next press ends it.
        talk.latch[0]->setValue (1);
        mouse.move (centre);
        mouse.press (centre);
        ASSERT_TRUE (dispatchMessagesUntil ([&] { return state.getValue() == 1; }, patientWaitMs));
        mouse.drag ({ 5, 5 });
        mouse.release ({ 5, 5 });
        ASSERT_TRUE (dispatchPostedMessages());
        EXPECT_EQ (state.getValue(), 1) << "a latched talk stays on";
        mouse.move (centre);
        mouse.press (centre);
        mouse.release (centre);
        EXPECT_TRUE (dispatchMessagesUntil ([&] { return state.getValue() == 0; }, patientWaitMs));
    }
}

TEST_F (MonitorPages, TheToneIsSentWhenClickedAndNeverWhenTheConsoleReportsIt)
{
    OscControl page (context);
    auto& on = *console.stat->oscOn;
    page.getTone().triggerClick();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return on.getValue() == 1; }, patientWaitMs));
    ASSERT_EQ (actions.sent.size(), 1u);
    EXPECT_EQ (actions.sent[0], &on);
    settle (page);
    EXPECT_TRUE (page.getTone().getToggleState());

    on.setValueIncoming (0);
    settle (page);
    EXPECT_FALSE (page.getTone().getToggleState());
    EXPECT_EQ (actions.sent.size(), 1u) << "the console's own change goes nowhere";
}

} // namespace
