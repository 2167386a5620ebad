// The channel pages inside the whole program, connected to a fake console: clicks on the real
// controls reach the console as its OSC messages in the order the pages send them, and the
// console's own changes show on the pages without being sent back.
#include "channel/ChannelDetail.h"
#include "channel/ChannelDynamics.h"
#include "channel/ChannelEq.h"
#include "controls/popups/ScribblesSelect.h"
#include "controls/sliders/xFader.h"
#include "controls/strips/ChannelInputfield.h"
#include "controls/strips/NameField.h"
#include "model/console/Cchconfig.h"
#include "controls/buttons/MaskBitButton.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cgrpmap.h"
#include "tests/support/SyntheticMouse.h"
#include "channel/ChannelSends.h"
#include "controls/buttons/rButton.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "controls/buttons/xButton.h"
#include "controls/sliders/mFader.h"
#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "surface/ChannelSection.h"
#include "surface/FaderSection.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/OpenCallOut.h"
#include "tests/support/PeerMouse.h"
#include "tests/support/WholeProgramFixture.h"

namespace
{
class ChannelPagesInProgram : public WholeProgram
{
protected:
    ChannelSection& section() { return *content().getChannelSection(); }

    /** Selects the strip and shows the tab, once the program has settled on both. */
    void showStrip (int tab, int strip)
    {
        gConsoleRoot->selidx->setValue (strip);
        section().selectTab (tab);
        ASSERT_TRUE (dispatchUntil ([&] { return section().getCurrentTab() == tab && section().getBoundStrip (tab) == strip; }));
    }

    /** A click as the user makes it, through the peer of the window `c` is on (the main
        window, or a pop-up's own), at the middle of `c`. */
    void click (juce::Component& c) { mouse.click (c); }

    /** The addresses the console received that begin with `prefix`, in order. */
    static juce::StringArray received (const FakeConsole& console, const juce::String& prefix)
    {
        juce::StringArray addresses;
        for (const auto& m : console.getLog())
            if (m.address.startsWith (prefix))
                addresses.add (m.address);
        return addresses;
    }

    PeerMouse mouse;
};

TEST_F (ChannelPagesInProgram, TheGatesKeySoloSendsSelectionPageScreenAndKeySoloInOrder)
{
    FakeConsole console (loopback::host ("ChannelPages.GateKeySolo"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    showStrip (ChannelTab::gate, 4);
    console.clearLog();

    auto& page = dynamic_cast<ChannelDynamics&> (section().getPage (ChannelTab::gate));
    auto& solo = *page.get<xButton> ("solo");
    ASSERT_TRUE (solo.isShowing());
    click (solo);
    ASSERT_TRUE (console.waitForAddress ("/-stat/keysolo", FakeConsole::patientMs));
    EXPECT_EQ (received (console, "/-stat"),
               juce::StringArray ({ "/-stat/selidx", "/-stat/screen/CHAN/page", "/-stat/screen/screen", "/-stat/keysolo" }));
    const auto log = console.getLog();
    for (const auto& m : log)
    {
        if (m.address == "/-stat/selidx")
        {
            EXPECT_EQ (m.arguments[0], "4");
        }
        if (m.address == "/-stat/screen/CHAN/page")
        {
            EXPECT_EQ (m.arguments[0], "2");
        }
        if (m.address == "/-stat/keysolo")
        {
            EXPECT_EQ (m.arguments[0], "1");
        }
    }
    ASSERT_TRUE (dispatchUntil ([&] { return solo.getToggleState(); }));
}

// The scribble strip in a page's header shows the strip's icon: a click on it opens the icons
// in a call-out pointing at it, and the icon clicked there reaches the console as the channel's.
TEST_F (ChannelPagesInProgram, TheHeadersPlateOpensTheIconsAndTheChosenOneReachesTheConsole)
{
    FakeConsole console (loopback::host ("ChannelPages.HeaderIcon"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    auto& icon = *gConsoleRoot->strips[6]->config->icon;
    icon.setValue (1);
    for (int tab : { ChannelTab::config, ChannelTab::eq })
    {
        SCOPED_TRACE (tab);
        showStrip (tab, 6);
        ASSERT_TRUE (flushToConsole (console));
        console.clearLog();
        auto* header = section().getPage (tab).getPageHeader();
        ASSERT_NE (header, nullptr);
        auto& plate = header->getNameField();
        ASSERT_TRUE (plate.isShowing());

        click (plate);
        juce::CallOutBox* box = nullptr;
        ASSERT_TRUE (dispatchUntil ([&] { return (box = openCallOut()) != nullptr; })) << "the icons open";
        EXPECT_TRUE (box->getScreenBounds().intersects (plate.getScreenBounds().expanded (40))) << "pointing at the plate";
        auto* icons = dynamic_cast<ScribblesSelect*> (box->getChildComponent (0));
        ASSERT_NE (icons, nullptr);
        const int chosen = tab == ChannelTab::config ? 13 : 40;
        auto* cell = icons->getChildComponent (chosen - 1);
        ASSERT_NE (cell, nullptr);
        ASSERT_TRUE (cell->isShowing());
        click (*cell);
        ASSERT_TRUE (console.waitForAddress ("/ch/07/config/icon", FakeConsole::patientMs));
        juce::String sent;
        for (const auto& m : console.getLog())
            if (m.address == "/ch/07/config/icon")
                sent = m.arguments[0];
        EXPECT_EQ (sent, juce::String (chosen));
        EXPECT_EQ (icon.getValue(), chosen);
        ASSERT_TRUE (dispatchUntil ([&] { return openCallOut() == nullptr; })) << "the choice closes the icons";
    }
}

TEST_F (ChannelPagesInProgram, AConsoleThresholdMovesTheFaderAndTheCurveWithNothingSentBack)
{
    FakeConsole console (loopback::host ("ChannelPages.ConsoleThreshold"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    showStrip (ChannelTab::gate, 4);

    auto& page = dynamic_cast<ChannelDynamics&> (section().getPage (ChannelTab::gate));
    auto& fader = page.get<mFader> ("thr")->getMainSlider();
    auto& curve = page.getTransferCurve();
    auto& thr = *gConsoleRoot->strips[4]->gate->thr;
    // Well above the input level of the curve's middle column, so the gate closes there.
    const int target = thr.getValue() == 150 ? 140 : 150;
    const float pointBefore = curve.pointAt (60);

    ASSERT_TRUE (console.sendFloat ("/ch/05/gate/thr", (float) target / (float) (thr.stepCount() - 1)));
    ASSERT_TRUE (dispatchUntil ([&] { return (int) fader.getValue() == target; }));
    ASSERT_TRUE (dispatchUntil ([&] { return curve.pointAt (60) != pointBefore; })) << "the curve follows";
    // One change of ours passes the queue after the console's: had the threshold been sent
    // back, it would have arrived before it.
    auto& range = *gConsoleRoot->strips[5]->gate->range;
    range.setValue (range.getValue() == 10 ? 11 : 10);
    EXPECT_TRUE (console.waitForAddress ("/ch/06/gate/range", FakeConsole::patientMs));
    EXPECT_EQ (console.countLogged ("/ch/05/gate/thr"), 0);
}

// Each page as the user sees it, connected to the console: it paints its panel over the tab's
// area, and with ZENTA_SNAPSHOT_DIR set its picture is kept for a look by eye.
TEST_F (ChannelPagesInProgram, EachPagePaintsItsPanelsForTheSelectedStrip)
{
    FakeConsole console (loopback::host ("ChannelPages.Pictures"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    struct Case
    {
        int tab, strip;
        const char* file;
        juce::Point<int> panel { 90, 10 };
    };
    const Case cases[] = {
        { ChannelTab::gate, 4, "channel_gate.png" },
        { ChannelTab::dyn, 4, "channel_dyn.png" },
        { ChannelTab::dyn, 64, "channel_dyn_matrix.png" },
        { ChannelTab::channel, 4, "channel_overview.png" },
        { ChannelTab::channel, 50, "channel_overview_bus.png" },
        { ChannelTab::eq, 4, "channel_eq.png", { 84, 150 } },
        { ChannelTab::eq, 52, "channel_eq_bus.png", { 84, 150 } },
        { ChannelTab::sends, 4, "channel_sends.png" },
        { ChannelTab::sends, 70, "channel_sends_main.png" },
        { ChannelTab::main, 4, "channel_main.png" },
        { ChannelTab::config, 4, "channel_config.png" },
        { ChannelTab::config, 50, "channel_config_bus.png" },
        { ChannelTab::main, 70, "channel_main_lr.png" },
    };
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    // Channel 5 with its equaliser and dynamics on and an effect in its insert.
    auto& channel = *gConsoleRoot->strips[4];
    channel.eq->on->setValue (1);
    channel.dyn->on->setValue (1);
    channel.insert->sel->setValue (1);
    for (const auto& c : cases)
    {
        showStrip (c.tab, c.strip);
        auto& page = section().getPage (c.tab);
        ASSERT_TRUE (page.isShowing()) << c.file;
        const auto image = page.createComponentSnapshot (page.getLocalBounds());
        EXPECT_EQ (image.getPixelAt (c.panel.x, c.panel.y).getARGB(), 0xff111111u) << c.file << ": the panel";
        EXPECT_EQ (image.getPixelAt (0, 300).getARGB(), 0xff3e3e3eu) << c.file << ": the background";
        if (folder.isNotEmpty())
        {
            juce::FileOutputStream out (juce::File (folder).getChildFile (c.file));
            out.setPosition (0);
            out.truncate();
            juce::PNGImageFormat().writeImageToStream (section().createComponentSnapshot ({ 0, 0, 1000, 342 }), out);
        }
    }
}

TEST_F (ChannelPagesInProgram, AnEqHandleDragReachesTheConsoleAsItsBandOnly)
{
    FakeConsole console (loopback::host ("ChannelPages.EqBandDrag"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    showStrip (ChannelTab::eq, 6);
    console.clearLog();
    auto& page = dynamic_cast<ChannelEq&> (section().getPage (ChannelTab::eq));
    auto& handle = page.getCurve().getHandle (2);
    ASSERT_TRUE (handle.isShowing());
    SyntheticMouse mouse { handle, {} };
    const auto start = handle.localPointToGlobal (handle.getLocalBounds().getCentre());
    mouse.down (start);
    for (int step = 1; step <= 4; ++step)
        mouse.dragTo (start.translated (0, -8 * step));
    mouse.up (start.translated (0, -32));
    ASSERT_TRUE (console.waitForAddress ("/ch/07/eq/3/g", FakeConsole::patientMs));
    for (const auto& address : received (console, "/ch/"))
        EXPECT_TRUE (address.startsWith ("/ch/07/eq/3/")) << address;

    // The console's change of another band moves its handle and is not sent back.
    auto& g = *gConsoleRoot->strips[6]->eq->bands[1]->g;
    const auto before = page.getCurve().handleCentre (1);
    ASSERT_TRUE (console.sendFloat ("/ch/07/eq/2/g", 0.9f));
    ASSERT_TRUE (dispatchUntil ([&] { return page.getCurve().handleCentre (1) != before; }));
    auto& other = *gConsoleRoot->strips[6]->eq->bands[3]->g;
    other.setValue (other.getValue() == 70 ? 71 : 70);
    EXPECT_TRUE (console.waitForAddress ("/ch/07/eq/4/g", FakeConsole::patientMs));
    EXPECT_EQ (console.countLogged ("/ch/07/eq/2/g"), 0);
    EXPECT_GT (g.toFloat(), 0.0f);
}

TEST_F (ChannelPagesInProgram, TheOverviewsDcaSwitchWritesTheStripsMask)
{
    FakeConsole console (loopback::host ("ChannelPages.OverviewGroups"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    showStrip (ChannelTab::channel, 9);
    console.clearLog();
    auto& page = dynamic_cast<ChannelDetail&> (section().getPage (ChannelTab::channel));
    auto& dca = *gConsoleRoot->strips[9]->grp->dca;
    const int before = dca.getValue();
    auto& button = *page.get<MaskBitButton> ("dca2");
    ASSERT_TRUE (button.isShowing());
    click (button);
    ASSERT_TRUE (console.waitForAddress ("/ch/10/grp/dca", FakeConsole::patientMs));
    EXPECT_EQ (dca.getValue(), before ^ 0b10);
    ASSERT_TRUE (dispatchUntil ([&] { return button.getToggleState() == ((before & 0b10) == 0); }));
}

// With the sends link on, a click on one tap switch of an input's send sets that send's tap on
// every input strip, and the console hears each.
TEST_F (ChannelPagesInProgram, TheSendsPagesGlobalTapsWriteEveryInputsSendType)
{
    FakeConsole console (loopback::host ("ChannelPages.GlobalTaps"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    gConsoleRoot->guiprefs->sendslink->setValue (1);
    gConsoleRoot->prefs->confirm_general->setValue (0);
    for (int s = 0; s < 48; ++s)
        gConsoleRoot->strips[s]->mix->sends[2]->type->setValue (0);
    showStrip (ChannelTab::sends, 6);
    ASSERT_TRUE (console.waitForAddress ("/fxrtn/08/mix/03/type", FakeConsole::patientMs));
    console.clearLog();

    auto& page = dynamic_cast<ChannelSends&> (section().getPage (ChannelTab::sends));
    auto* taps = page.getBusGrid().get<rButton> ("tap2");
    ASSERT_NE (taps, nullptr);
    ASSERT_TRUE (taps->isShowing());
    click (*taps->getButton (4)); // "Post Fader"
    ASSERT_TRUE (console.waitForAddress ("/fxrtn/08/mix/03/type", FakeConsole::patientMs));
    int sent = 0;
    for (const auto& m : console.getLog())
        if (m.address.endsWith ("/mix/03/type"))
        {
            ++sent;
            EXPECT_EQ (m.arguments[0], "4") << m.address;
        }
    EXPECT_EQ (sent, 48);
    for (int s = 0; s < 48; ++s)
        EXPECT_EQ (gConsoleRoot->strips[s]->mix->sends[2]->type->getValue(), 4) << s;
    ASSERT_TRUE (dispatchUntil ([&] { return taps->getButton (4)->getToggleState(); }));
}

// Every pan bar of the channel pages goes where the mouse takes it, along the bar: a drag to
// either side and a click on its right part each reach the console as the pan they left; a
// double click returns it to the middle, and only the middle is sent. The main output page's
// pan, the Sends page's pans of a linked pair of buses and of matrices, and the Channel page's
// pan and its linked pair's send pan all answer the mouse alike.
TEST_F (ChannelPagesInProgram, EveryPanBarFollowsADragOrAClickAndADoubleClickSendsOnlyTheMiddle)
{
    FakeConsole console (loopback::host ("ChannelPages.MainPan"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    // The pair of buses 1-2 and of matrices 1-2 linked: their sends' rows show one pan each.
    for (int firstOfPair : { StripIndex::firstBus, StripIndex::firstMatrix })
        gConsoleRoot->strips[firstOfPair]->link->setValue (1);
    for (int strip : { 0, StripIndex::firstBus })
    {
        auto& send = *gConsoleRoot->strips[strip]->mix->sends[0];
        send.type->setValue (0);
        send.panFollow->setValue (0);
    }

    auto sendsGrid = [this] (int strip) -> SendsGrid& {
        auto& page = dynamic_cast<ChannelSends&> (section().getPage (ChannelTab::sends));
        return strip < StripIndex::firstBus ? page.getBusGrid() : page.getMatrixGrid();
    };
    auto tablePage = [this] (int tab) -> TablePage& { return dynamic_cast<TablePage&> (section().getPage (tab)); };
    struct PanBar
    {
        const char* name;
        int tab, strip;
        std::function<xFader*()> find;
        Cparam* pan;
    };
    const PanBar bars[] = {
        { "main page", ChannelTab::main, 0, [&] { return tablePage (ChannelTab::main).get<xFader> ("pan"); }, gConsoleRoot->strips[0]->mix->pan },
        { "sends page, buses", ChannelTab::sends, 0, [&] { return sendsGrid (0).get<xFader> ("pan0"); },
          gConsoleRoot->strips[0]->mix->sends[0]->pan },
        { "sends page, matrices", ChannelTab::sends, StripIndex::firstBus,
          [&] { return sendsGrid (StripIndex::firstBus).get<xFader> ("pan0"); }, gConsoleRoot->strips[StripIndex::firstBus]->mix->sends[0]->pan },
        { "channel page", ChannelTab::channel, 0, [&] { return tablePage (ChannelTab::channel).get<xFader> ("panBar"); },
          gConsoleRoot->strips[0]->mix->pan },
        { "channel page, send pair", ChannelTab::channel, 0, [&] { return tablePage (ChannelTab::channel).get<xFader> ("sendPan1"); },
          gConsoleRoot->strips[0]->mix->sends[0]->pan },
    };
    for (const auto& b : bars)
    {
        SCOPED_TRACE (b.name);
        showStrip (b.tab, b.strip);
        auto* found = b.find();
        ASSERT_NE (found, nullptr);
        auto& bar = *found;
        ASSERT_TRUE (bar.isShowing());
        ASSERT_TRUE (bar.isEnabled());
        auto& pan = *b.pan;
        ASSERT_EQ (bar.getParam(), &pan);
        const int centre = pan.stepCount() / 2;
        const auto sentPans = [&] {
            juce::StringArray sent;
            for (const auto& m : console.getLog())
                if (m.address == juce::String (pan.getPath()))
                    sent.add (m.arguments[0]);
            return sent;
        };

        struct Case
        {
            const char* name;
            float from, to; // along the bar's width
            bool right;     // the pan ends right of the centre
        };
        const Case cases[] = {
            { "a drag to the right", 0.5f, 0.8f, true },
            { "a drag to the left", 0.5f, 0.2f, false },
            { "a click on the right part", 0.75f, 0.75f, true },
        };
        for (const auto& c : cases)
        {
            pan.setValue (centre);
            ASSERT_TRUE (flushToConsole (console));
            console.clearLog();
            const int y = bar.getHeight() / 2;
            mouse.drag (bar, { juce::roundToInt (c.from * (float) bar.getWidth()), y }, { juce::roundToInt (c.to * (float) bar.getWidth()), y });
            // A click's pan goes out once it is known to start no double click.
            ASSERT_TRUE (dispatchUntil ([&] { return pan.getValue() != centre; })) << c.name;
            ASSERT_TRUE (flushToConsole (console)) << c.name;
            EXPECT_EQ (pan.getValue() > centre, c.right) << c.name << ": " << pan.getValue();
            EXPECT_NE (pan.getValue(), centre) << c.name;
            const auto sent = sentPans();
            ASSERT_FALSE (sent.isEmpty()) << c.name << ": nothing sent";
            EXPECT_NEAR (sent[sent.size() - 1].getFloatValue(), (float) pan.getValue() / (float) (pan.stepCount() - 1), 1.0e-4f) << c.name;
        }

        // A double click left of the middle returns the pan to the middle, and the console hears
        // the middle alone: not first the pan where the first click pointed.
        pan.setValue (centre + centre / 2);
        ASSERT_TRUE (flushToConsole (console));
        ASSERT_TRUE (dispatchUntil ([&] { return (int) bar.getValue() == centre + centre / 2; }));
        console.clearLog();
        mouse.click (bar, { juce::roundToInt (0.27f * (float) bar.getWidth()), bar.getHeight() / 2 }, 2);
        ASSERT_TRUE (dispatchUntil ([&] { return pan.getValue() == centre; }));
        // Past the time in which a first click would still have been sent.
        const auto until = juce::Time::getMillisecondCounter() + 2 * (juce::uint32) juce::MouseEvent::getDoubleClickTimeout();
        dispatchUntil ([&] { return juce::Time::getMillisecondCounter() >= until; });
        ASSERT_TRUE (flushToConsole (console));
        const auto sent = sentPans();
        ASSERT_EQ (sent.size(), 1) << "double click: " << sent.joinIntoString (", ");
        EXPECT_NEAR (sent[0].getFloatValue(), (float) centre / (float) (pan.stepCount() - 1), 1.0e-4f);
        EXPECT_EQ ((int) bar.getValue(), centre);
    }
}

} // namespace
