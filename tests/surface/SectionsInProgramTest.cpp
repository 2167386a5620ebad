// The sections and the name selector inside the whole program, connected to a fake console:
// Ctrl+N opens the selector for the selected strip, typed names and colour rows reach the
// console, a Ctrl-click on a bus's equaliser thumbnail switches the equaliser, a far-left drag
// of the desk's strip mover changes nothing, and a user window fits its strips. With
// ZENTA_SNAPSHOT_DIR set, the windows and the selector are written there as PNG files.
#include "app/windows/ToolWindows.h"
#include "controls/popups/NameColourSelector.h"
#include "link/OscCom.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cgrpmap.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConfigSections.h"
#include "model/settings/Cprefs.h"
#include "surface/ChannelMixer.h"
#include "surface/ChannelSection.h"
#include "surface/ChannelStrip.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"
#include "surface/StripSection.h"
#include "surface/UserAssigns.h"
#include "surface/UserSection.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
#include "model/settings/Cuserpar.h"
#include "tests/support/RecordingSurface.h"
#include "tests/app/RestartableProgram.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/PeerMouse.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{
using Id = ToolWindowId;

class SectionsInProgram : public RestartableProgram
{
protected:
    void connectTo (FakeConsole& console)
    {
        ASSERT_TRUE (console.isBound());
        ASSERT_NO_FATAL_FAILURE (start());
        actAsConnectedTo (console.getAddress());
    }

    ToolWindows& windows() { return content().getToolWindows(); }

    static NameColourSelector* openSelector()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                for (auto* child : box->getChildren())
                    if (auto* selector = dynamic_cast<NameColourSelector*> (child))
                        return selector;
        return nullptr;
    }

    NameColourSelector& ctrlN()
    {
        // A pop-up just closed leaves its modal state a moment later, and keys pressed until
        // then go to it, not to the main window.
        EXPECT_TRUE (dispatchUntil ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; }));
        EXPECT_TRUE (pressKey (*window, juce::KeyPress ('n', juce::ModifierKeys::ctrlModifier, 0)));
        EXPECT_TRUE (dispatchUntil ([] { return openSelector() != nullptr && openSelector()->getNameBox().hasKeyboardFocus (false); }));
        return *openSelector();
    }

    static void type (juce::Component& c, const juce::String& text)
    {
        for (auto ch : text)
            c.getPeer()->handleKeyPress (juce::KeyPress ((int) ch, {}, ch));
    }

    // The mouse as the user moves it, through the peer of the window that shows `c`.
    void mouse (juce::Component& c, juce::Point<int> at, juce::ModifierKeys mods) { peerMouse.event (c, at, mods); }

    void click (juce::Component& c, juce::ModifierKeys held = {}) { peerMouse.click (c, c.getLocalBounds().getCentre(), 1, held); }

    static void keepSnapshot (juce::Component& c, const char* name)
    {
        const auto* folder = std::getenv ("ZENTA_SNAPSHOT_DIR");
        if (folder == nullptr)
            return;
        const auto image = c.createComponentSnapshot (c.getLocalBounds());
        auto file = juce::File (folder).getChildFile (juce::String (name) + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    PeerMouse peerMouse;
};

TEST_F (SectionsInProgram, CtrlNTakesATypedNameAndAColourRowToTheConsole)
{
    FakeConsole console (loopback::host ("SectionsInProgram.NameAndColour"));
    connectTo (console);
    auto* strip = gConsoleRoot->strips[2];
    strip->config->color->setValue (2);
    gConsoleRoot->selidx->setValue (2);
    ASSERT_TRUE (drain());

    auto& selector = ctrlN();
    type (selector, "Lead/Vox Main!");
    EXPECT_EQ (selector.getNameBox().getText(), "LeadVox Main");
    keepSnapshot (*selector.getParentComponent(), "name_selector");
    selector.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (dispatchUntil ([] { return openSelector() == nullptr; }));
    ASSERT_TRUE (console.waitForAddress ("/ch/03/config/name", FakeConsole::patientMs));
    const auto sent = console.getLog();
    juce::String name;
    for (const auto& m : sent)
        if (m.address == "/ch/03/config/name")
            name = m.arguments[0];
    EXPECT_EQ (name, "LeadVox Main") << "the slash dropped, twelve characters kept";

    auto& again = ctrlN();
    EXPECT_EQ (again.getNameBox().getText(), "LeadVox Main");
    click (again.getColourButton (5));
    EXPECT_TRUE (dispatchUntil ([] { return openSelector() == nullptr; }));
    ASSERT_TRUE (console.waitForAddress ("/ch/03/config/color", FakeConsole::patientMs));
    EXPECT_EQ (strip->config->color->getValue(), 5);
    auto* mixer = dynamic_cast<ChannelMixer*> (&content().getChannelSection()->getPage (0));
    ASSERT_NE (mixer, nullptr);
    EXPECT_TRUE (dispatchUntil ([&] { return mixer->getNameField().getColourIndex() == 5; }));
}

// Every way of selecting a strip selects it alike: in the editor, with the selected strip's
// meters subscribed, and never by telling the console its selection (the console keeps its
// own, as it does for the keys): a click on a desk strip's name plate (again on a plate already
// selected), the arrow keys, Home and End, the main section's equaliser picture, a bank button
// while the selection follows the bank, and a solo while the selection follows the solo.
TEST_F (SectionsInProgram, EveryWayOfSelectingAStripSelectsItInTheEditorOnlyAndItsMetersFollow)
{
    FakeConsole console (loopback::host ("SectionsInProgram.PlateSelects"));
    connectTo (console);
    auto& desk = *content().getFaderSection();
    struct Way
    {
        const char* what;
        std::function<void()> act;
    };
    const auto key = [this] (int code) { return [this, code] { EXPECT_TRUE (pressKey (*window, juce::KeyPress (code))); }; };
    const Way ways[] = {
        { "a click on a desk strip's name plate", [&] { click (desk.getChannelStrip (3).getPlate()); } },
        { "a click on the plate of the strip already selected", [&] { click (desk.getChannelStrip (2).getPlate()); } },
        { "the Right key", key (juce::KeyPress::rightKey) },
        { "the Left key", key (juce::KeyPress::leftKey) },
        { "the End key", key (juce::KeyPress::endKey) },
        { "the Home key", key (juce::KeyPress::homeKey) },
        { "the main section's equaliser picture", [&] { click (content().getMainSection()->getStripControls().getEqOverlay()); } },
        { "a bank button while the selection follows the bank", [&] {
              gConsoleRoot->prefs->selfollowsbank->setValue (1);
              click (content().getBankButton (1));
          } },
        { "a solo while the selection follows the solo", [&] {
              gConsoleRoot->config->solo->followsolo->setValue (1);
              click (desk.getChannelStrip (4).getSolo());
          } },
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE (way.what);
        gConsoleRoot->prefs->selfollowsbank->setValue (0);
        gConsoleRoot->config->solo->followsolo->setValue (0);
        prefs().activebank->setValue (0);
        gConsoleRoot->selidx->setValue (2);
        ASSERT_TRUE (flushToConsole (console));
        console.clearLog();

        way.act();
        ASSERT_TRUE (flushToConsole (console));
        const int selected = gConsoleRoot->selidx->getValue();
        const auto meters = juce::String ("meters/6 /meters/6 ") + juce::String (selected) + " " + juce::String (selected);
        const auto subscribed = [&] {
            for (const auto& m : console.getLog())
                if (m.address == "/batchsubscribe" && m.arguments.joinIntoString (" ").contains (meters))
                    return true;
            return false;
        };
        EXPECT_TRUE (selected == 2 || dispatchUntil (subscribed)) << "the selected strip's meters: " << meters;
        EXPECT_EQ (console.countLogged ("/-stat/selidx"), 0) << "the console keeps its own selection";
    }
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), 4) << "the last way selected the soloed strip";
}

// Assign Set A's first button on channel 1's On switch ("Ch01: ON"): lit while the channel
// plays and dark while the console reports it muted, on the page and on the control surface's
// key, while the engine's own lamp for the code says "muted". A click is the engine's press.
TEST_F (SectionsInProgram, AnAssignSetsOnButtonIsLitWhileItsChannelPlays)
{
    FakeConsole console (loopback::host ("SectionsInProgram.AssignSetOn"));
    connectTo (console);
    RecordingSurface surface; // the control surface's keys, as the page lights them
    gConsoleRoot->stat->userbank->setValue (0);
    gConsoleRoot->config->btn[0]->parseText ("O00");
    auto& on = *gConsoleRoot->strips[0]->mix->on;
    on.setValue (1);
    ASSERT_TRUE (flushToConsole (console));

    windows().show (Id::assignSetA);
    ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (Id::assignSetA) && windows().get (Id::assignSetA)->isShowing(); }));
    auto* page = dynamic_cast<UserAssigns*> (content().getModules().get (Id::assignSetA));
    ASSERT_NE (page, nullptr);
    auto& button = page->getButton (0);
    ASSERT_TRUE (button.isShowing());
    EXPECT_EQ (button.getButtonText(), "Ch01: ON");
    EXPECT_TRUE (button.getToggleState()) << "the channel plays";
    auto& engineLamp = *gLocalRoot->user->buttonstate[0];

    const auto lastKeyLamp = [&]
    {
        juce::String last;
        for (const auto& call : surface.calls)
            if (juce::String (call).startsWith ("showUserButton 0 "))
                last = call;
        return last;
    };
    for (bool muted : { true, false, true })
    {
        SCOPED_TRACE (muted ? "muted" : "playing");
        surface.calls.clear();
        ASSERT_TRUE (console.sendInt ("/ch/01/mix/on", muted ? 0 : 1));
        ASSERT_TRUE (dispatchUntil ([&] { return on.getValue() == (muted ? 0 : 1); }));
        ASSERT_TRUE (settleRecords());
        EXPECT_EQ (button.getToggleState(), ! muted);
        EXPECT_EQ (lastKeyLamp(), juce::String ("showUserButton 0 ") + (muted ? "0" : "1"));
        EXPECT_EQ (engineLamp.getValue(), muted ? 1 : 0) << "the engine's lamp is lit while muted";
    }

    // The click is the engine's press: the muted channel plays again, on the console too.
    console.clearLog();
    click (button);
    ASSERT_TRUE (console.waitForAddress ("/ch/01/mix/on", FakeConsole::patientMs));
    EXPECT_EQ (on.getValue(), 1);
    EXPECT_TRUE (dispatchUntil ([&] { return button.getToggleState(); }));
    EXPECT_EQ (lastKeyLamp(), "showUserButton 0 1");
}

// Assign Set A's buttons of MIDI codes (a push, a toggle, a note) and of a remote code carry a
// value of 128 steps, which a click does not switch: clicked, they change neither that value
// nor their lamp, on the page or on the control surface's key. An automix button beside them
// still switches its group's enable, on the console too.
TEST_F (SectionsInProgram, AnAssignSetsMidiAndRemoteButtonsChangeNothingWhenClicked)
{
    FakeConsole console (loopback::host ("SectionsInProgram.AssignSetMidi"));
    connectTo (console);
    RecordingSurface surface; // the control surface's keys, as the page lights them
    gConsoleRoot->stat->userbank->setValue (0);
    gConsoleRoot->remoteEnable->setValue (1);
    auto& automixX = *gConsoleRoot->config->amixX;
    automixX.setValue (0);
    struct Case
    {
        const char* code;
        Cparam* changes; // what a click switches, null: nothing
    };
    const Case cases[] = { { "MC01064", nullptr }, { "Mc02100", nullptr }, { "MN03060", nullptr }, { "R005", nullptr }, { "A0", &automixX } };
    for (int b = 0; b < (int) std::size (cases); ++b)
        gConsoleRoot->config->btn[b]->parseText (cases[b].code);
    ASSERT_TRUE (flushToConsole (console));

    windows().show (Id::assignSetA);
    ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (Id::assignSetA) && windows().get (Id::assignSetA)->isShowing(); }));
    auto* page = dynamic_cast<UserAssigns*> (content().getModules().get (Id::assignSetA));
    ASSERT_NE (page, nullptr);
    for (int b = 0; b < (int) std::size (cases); ++b)
    {
        const auto& c = cases[b];
        SCOPED_TRACE (c.code);
        auto& button = page->getButton (b);
        ASSERT_TRUE (button.isShowing());
        auto& value = *gConsoleRoot->stat->userpar[b]->value;
        const int before = value.getValue();
        surface.calls.clear();
        click (button);
        if (c.changes != nullptr)
        {
            ASSERT_TRUE (console.waitForAddress (c.changes->getPath(), FakeConsole::patientMs));
            EXPECT_EQ (c.changes->getValue(), 1);
            EXPECT_TRUE (dispatchUntil ([&] { return button.getToggleState(); }));
            continue;
        }
        ASSERT_TRUE (flushToConsole (console));
        EXPECT_EQ (value.getValue(), before) << "the MIDI value";
        EXPECT_EQ (gLocalRoot->user->buttonstate[b]->getValue(), 0) << "the engine's lamp";
        EXPECT_FALSE (button.getToggleState());
        EXPECT_EQ (std::count (surface.calls.begin(), surface.calls.end(), "showUserButton " + std::to_string (b) + " 1"), 0)
            << "the surface's key lit";
    }
}

TEST_F (SectionsInProgram, ACtrlClickOnABusEqualiserThumbnailSwitchesTheEqualiser)
{
    FakeConsole console (loopback::host ("SectionsInProgram.BusEqualiser"));
    connectTo (console);
    windows().show (Id::buses2);
    auto& section = dynamic_cast<StripSection&> (*content().getModules().get (Id::buses2));
    auto* eq = gConsoleRoot->strips[57]->eq->on;
    const int before = eq->getValue();
    const int selected = gConsoleRoot->selidx->getValue();

    click (*section.getEqButton (1), juce::ModifierKeys::ctrlModifier);
    ASSERT_TRUE (console.waitForAddress ("/bus/10/eq/on", FakeConsole::patientMs));
    EXPECT_EQ (eq->getValue(), 1 - before);
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), selected) << "a Ctrl-click selects nothing";
    EXPECT_TRUE (dispatchUntil ([&] { return section.getEqButton (1)->getToggleState() == (eq->getValue() != 0); }));

    click (*section.getDynButton (1));
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), 57);
    EXPECT_TRUE (dispatchUntil ([&] { return content().getChannelSection()->getCurrentTab() == 4; }));
}

TEST_F (SectionsInProgram, AFarLeftDragOfTheDesksStripMoverChangesNothing)
{
    start();
    auto& bank = *prefs().banks[0];
    prefs().activebank->setValue (0);
    ASSERT_TRUE (drain());
    std::vector<int> before;
    for (int i = 0; i < bank.count->getValue(); ++i)
        before.push_back (bank.channel[i]->getValue());

    auto* mixer = dynamic_cast<ChannelMixer*> (&content().getChannelSection()->getPage (0));
    ASSERT_NE (mixer, nullptr);
    click (mixer->getMoveButton());
    auto* mover = mixer->getMover();
    ASSERT_NE (mover, nullptr);
    EXPECT_EQ (mover->getParentComponent(), content().getFaderSection());
    const juce::ModifierKeys down (juce::ModifierKeys::leftButtonModifier);
    mouse (*mover, { 47 * 2 + 20, 300 }, {});
    mouse (*mover, { 47 * 2 + 20, 300 }, down);
    for (int x : { 60, 0, -100, -1000, -30000 })
        mouse (*mover, { x, 300 }, down);
    mouse (*mover, { -30000, 300 }, {});
    ASSERT_TRUE (drain());

    std::vector<int> after;
    for (int i = 0; i < bank.count->getValue(); ++i)
        after.push_back (bank.channel[i]->getValue());
    EXPECT_EQ (after, before);
    EXPECT_TRUE (window->isShowing());

    content().getChannelSection()->selectTab (1);
    EXPECT_TRUE (dispatchUntil ([&] { return mixer->getMover() == nullptr; })) << "a tab change ends Move";
}

TEST_F (SectionsInProgram, AUserWindowFitsItsStripsAndEverySectionWindowIsDrawn)
{
    start();
    auto& bank = *prefs().banks[6];
    for (int i = 0; i < 3; ++i)
        bank.channel[i]->setValue (i * 2);
    bank.count->setValue (3);
    ASSERT_TRUE (drain());

    windows().show (Id::user1);
    auto& user = *windows().get (Id::user1);
    EXPECT_TRUE (dispatchUntil ([&] { return user.getWidth() == 47 * 3 + 48 + 2; })) << user.getWidth();
    const int right = user.getRight();

    bank.channel[3]->setValue (70);
    bank.count->setValue (4);
    EXPECT_TRUE (dispatchUntil ([&] { return user.getWidth() == 47 * 4 + 48 + 2; })) << user.getWidth();
    EXPECT_EQ (user.getRight(), right) << "the window keeps its right edge";
    EXPECT_EQ (user.getHeight(), 684 + user.getTitleBarHeight() + 2);

    // A picture of each section window as the user sees it.
    gConsoleRoot->strips[48]->config->name->parseText ("Drums", 5);
    gConsoleRoot->strips[49]->dyn->on->setValue (1);
    gConsoleRoot->strips[48]->eq->on->setValue (1);
    gConsoleRoot->selidx->setValue (49);
    for (int s : { 1, 3, 5 })
        gConsoleRoot->strips[s]->grp->dca->setValue (1);
    const std::pair<Id, const char*> shots[] = {
        { Id::buses1, "bus_window" }, { Id::matrix, "matrix_window" }, { Id::dcas, "dca_window" },
        { Id::user1, "user_window" }, { Id::dcaSpill, "dca_spill_window" },
    };
    for (const auto& [id, name] : shots)
    {
        windows().show (id);
        ASSERT_TRUE (drain());
        auto* shown = windows().get (id);
        ASSERT_NE (shown, nullptr);
        EXPECT_GT (shown->getWidth(), 100);
        const auto* page = content().getModules().get (id);
        EXPECT_EQ (shown->getWidth(), page->getWidth() + 2) << name;
        keepSnapshot (*shown, name);
    }
}

} // namespace
