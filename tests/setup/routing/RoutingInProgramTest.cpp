// The routing window inside the whole program, connected to a fake console: a grid click sends
// the output's source and the default tap, a distance typed in metres sends the delay time in
// the console's own unit, a user-routing click sends the slot, the XLR grid of a console model
// without local outputs sends nothing, and a routing change from the console moves the grid's
// mark without being sent back.
#include "app/windows/ToolWindow.h"
#include "app/windows/ToolWindows.h"
#include "controls/text/xTextbox.h"
#include "model/console/Coutputs.h"
#include "model/local/Clocal.h"
#include "model/settings/Cconfig.h"
#include "model/startup/ConsoleModels.h"
#include "setup/routing/RoutDelay.h"
#include "setup/routing/RoutRouting.h"
#include "setup/routing/RoutUser.h"
#include "setup/routing/RoutingModule.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/SnapshotProbe.h"
#include "tests/support/WholeProgramFixture.h"

namespace
{
class RoutingInProgram : public WholeProgram
{
protected:
    void TearDown() override
    {
        gConsoleModel = savedModel;
        WholeProgram::TearDown();
    }

    /** Connects to the console, opens the routing window and shows a tab. */
    RoutingModule& openTab (FakeConsole& console, int tab)
    {
        openConnectedTo (console.getAddress());
        content().getToolWindows().show (ToolWindowId::routing);
        EXPECT_TRUE (dispatchUntil ([&] { return content().getToolWindows().isOpen (ToolWindowId::routing); }));
        auto* module = dynamic_cast<RoutingModule*> (content().getModules().get (ToolWindowId::routing));
        EXPECT_NE (module, nullptr);
        module->selectTab (tab);
        EXPECT_TRUE (dispatchUntil ([&] { return module->getCurrentTab() == tab && module->getPage (tab).isShowing(); }));
        console.clearLog();
        return *module;
    }

    /** A click as the user makes it: through the window's peer, at a point of `c`. */
    void click (juce::Component& c, juce::Point<int> at, int modifiers = 0)
    {
        auto* top = c.getTopLevelComponent();
        const auto position = top->getLocalPoint (&c, at).toFloat();
        for (int buttons : { 0, (int) juce::ModifierKeys::leftButtonModifier, 0 })
        {
            const juce::ModifierKeys mods (buttons | modifiers);
            juce::ModifierKeys::currentModifiers = mods;
            top->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                              juce::MouseInputSource::defaultPressure,
                                              juce::MouseInputSource::defaultOrientation, time += 20);
        }
        juce::ModifierKeys::currentModifiers = {};
    }

    /** The argument of the latest message to `address`. */
    static juce::String lastArgument (const FakeConsole& console, const juce::String& address)
    {
        juce::String argument;
        for (const auto& m : console.getLog())
            if (m.address == address && ! m.arguments.isEmpty())
                argument = m.arguments[0];
        return argument;
    }

    juce::int64 time = juce::Time::currentTimeMillis();
    int savedModel = gConsoleModel.load();
};

TEST_F (RoutingInProgram, AGridClickSendsTheOutputsSourceAndTheDefaultTap)
{
    FakeConsole console (loopback::host ("RoutingInProgram.OutputSourceAndTap"));
    ASSERT_TRUE (console.isBound());
    auto& module = openTab (console, 4);
    auto& page = dynamic_cast<RoutRouting&> (module.getPage (4));
    gConsoleRoot->outputs[2]->src->setValue (0);
    gLocalRoot->routing->routtapsel->setValue (7); // "Pre Fader"

    auto& grid = page.getGrid();
    click (grid, grid.cellCentre (27, 2)); // DirOut Ch 01
    ASSERT_TRUE (console.waitForAddress ("/outputs/main/03/src", FakeConsole::patientMs));
    ASSERT_TRUE (console.waitForAddress ("/outputs/main/03/pos", FakeConsole::patientMs));
    EXPECT_EQ (lastArgument (console, "/outputs/main/03/src"), "26");
    EXPECT_EQ (lastArgument (console, "/outputs/main/03/pos"), "6");
}

TEST_F (RoutingInProgram, ADistanceTypedInMetresSendsTheDelayTime)
{
    FakeConsole console (loopback::host ("RoutingInProgram.DelayInMetres"));
    ASSERT_TRUE (console.isBound());
    auto& module = openTab (console, 5);
    auto& page = dynamic_cast<RoutDelay&> (module.getPage (5));
    auto& metres = *page.get<xTextbox> (RoutDelay::idOf ("metres", 0).toStdString());
    metres.setText ("34.3", true);
    metres.commitText();
    ASSERT_TRUE (console.waitForAddress ("/outputs/main/01/delay/time", FakeConsole::patientMs));
    const float sent = lastArgument (console, "/outputs/main/01/delay/time").getFloatValue();
    EXPECT_NEAR (sent, 997.0f / 4997.0f, 1e-4f) << "100.0 ms as the console's normalised float";
    EXPECT_EQ (console.countLogged ("local"), 0);
}

TEST_F (RoutingInProgram, AUserRoutingClickSendsTheSlot)
{
    FakeConsole console (loopback::host ("RoutingInProgram.UserSlot"));
    ASSERT_TRUE (console.isBound());
    auto& module = openTab (console, 9);
    auto& page = dynamic_cast<RoutUser&> (module.getPage (9));
    click (page.getOverview(), page.getOverview().cellCentre (4, 0)); // AES50-A 1-8, slots 1-8
    ASSERT_TRUE (dispatchUntil ([] { return gLocalRoot->routing->userxoffs[0]->getValue() == 4; }));
    click (page.getDetail(), page.getDetail().cellCentre (3, 0));
    ASSERT_TRUE (console.waitForAddress ("/config/userrout/in/01", FakeConsole::patientMs));
    EXPECT_EQ (lastArgument (console, "/config/userrout/in/01"), "35") << "AES50-A 3";
}

TEST_F (RoutingInProgram, TheXlrGridOfAModelWithoutLocalOutputsSendsNothing)
{
    FakeConsole console (loopback::host ("RoutingInProgram.NoXlrRows"));
    ASSERT_TRUE (console.isBound());
    auto& module = openTab (console, 3);
    auto& page = dynamic_cast<RoutRouting&> (module.getPage (3));
    gLocalRoot->setup->network->console->setStringIncoming ("KorvoCORE");
    ASSERT_TRUE (dispatchUntil ([&] { return page.getGrid().getRowCount() == 0; }));
    console.clearLog();
    auto& grid = page.getGrid();
    for (int y : { 5, 30, grid.getHeight() - 1 })
        click (grid, { 60, y });
    // Something later does reach the console, so the clicks' datagrams would be there by then.
    gConsoleRoot->config->blocks[BlockCard1]->setValue (gConsoleRoot->config->blocks[BlockCard1]->getValue() == 1 ? 2 : 1);
    ASSERT_TRUE (console.waitForAddress ("/config/routing/CARD/1-8", FakeConsole::patientMs));
    for (const auto& m : console.getLog())
        EXPECT_FALSE (m.address.startsWith ("/config/routing/OUT")) << m.address;
}

TEST_F (RoutingInProgram, AConsoleRoutingChangeMovesTheMarkWithNothingSentBack)
{
    FakeConsole console (loopback::host ("RoutingInProgram.ConsoleMovesTheMark"));
    ASSERT_TRUE (console.isBound());
    auto& module = openTab (console, 2);
    auto& grid = dynamic_cast<RoutRouting&> (module.getPage (2)).getGrid();
    auto& block = *gConsoleRoot->config->blocks[BlockCard1 + 1];
    const int target = block.getValue() == 7 ? 8 : 7;
    const auto blue = juce::Colour (0xff63a9ff).getARGB();

    // The console answers the editor once it has heard from it.
    ASSERT_TRUE (console.waitForMessages (1, FakeConsole::patientMs));
    ASSERT_TRUE (console.sendInt ("/config/routing/CARD/9-16", target));
    ASSERT_TRUE (dispatchUntil ([&] { return block.getValue() == target; }));
    const auto centre = grid.cellCentre (target, 1);
    ASSERT_TRUE (dispatchUntil ([&] { return SnapshotProbe (grid).at (centre.x, centre.y) == blue; }));
    // A change of ours after it goes out after anything the console's change caused.
    auto& other = *gConsoleRoot->config->blocks[BlockCard1 + 3];
    other.setValue (other.getValue() == 3 ? 4 : 3);
    ASSERT_TRUE (console.waitForAddress ("/config/routing/CARD/25-32", FakeConsole::patientMs));
    EXPECT_EQ (console.countLogged ("/config/routing/CARD/9-16"), 0);
}

} // namespace
