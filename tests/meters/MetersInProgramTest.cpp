// The meter, automix, main meter and analyser pages inside the whole program, connected to a
// fake console: the meter window subscribes only the bank of the tab it shows and ends it when
// the tab changes or the window closes, the analyser's bank stays while another page uses it,
// a chosen source reaches the console as its command, the open analyser window shows the
// source the console moves to by itself and a tap click keeps it there, the automix group
// buttons write the channel's group, and the console's meter frames drive the meters of their
// bank alone.
#include "controls/buttons/gButton.h"
#include "controls/buttons/rButton.h"
#include "controls/meters/gMeter.h"
#include "controls/sliders/mFader.h"
#include "controls/sliders/xFader.h"
#include "app/windows/ToolWindows.h"
#include "link/OscCom.h"
#include "link/SubscriptionTables.h"
#include "meters/MainSoloMeter.h"
#include "meters/MeterAutomix.h"
#include "meters/MeterModule.h"
#include "meters/RtaModule.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchautomix.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/settings/RtaSourceNames.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/ConsoleStatus.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/WholeProgramFixture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace
{
class MetersInProgram : public WholeProgram
{
protected:
    MeterModule& meters() { return *dynamic_cast<MeterModule*> (content().getModules().get (ToolWindowId::meters)); }
    RtaModule& analyser() { return *dynamic_cast<RtaModule*> (content().getModules().get (ToolWindowId::rta)); }
    ToolWindows& windows() { return content().getToolWindows(); }

    /** A click as the user makes it: through the peer of the window `c` is in. */
    void click (juce::Component& c)
    {
        auto* top = c.getTopLevelComponent();
        ASSERT_NE (top->getPeer(), nullptr);
        const auto at = top->getLocalPoint (&c, c.getLocalBounds().getCentre()).toFloat();
        for (int buttons : { 0, (int) juce::ModifierKeys::leftButtonModifier, 0 })
        {
            const juce::ModifierKeys mods (buttons);
            juce::ModifierKeys::currentModifiers = mods;
            top->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods,
                                              juce::MouseInputSource::defaultPressure,
                                              juce::MouseInputSource::defaultOrientation, time += 20);
        }
    }

    /** How many messages `address` with first argument `argument` the console received. */
    static int received (const FakeConsole& console, const juce::String& address, const juce::String& argument)
    {
        return console.countLogged (address, argument);
    }
    static bool waitFor (const FakeConsole& console, const juce::String& address, const juce::String& argument, int count = 1)
    {
        return dispatchUntil ([&] { return received (console, address, argument) >= count; });
    }

    /** A mark sent after the steps before it: once it arrived, so did everything sent earlier. */
    void flush (FakeConsole& console)
    {
        auto& mark = *gConsoleRoot->strips[31]->mix->fader;
        mark.setValue (mark.getValue() == 100 ? 101 : 100);
        ASSERT_TRUE (console.waitForAddress ("/ch/32/mix/fader", FakeConsole::patientMs, ++marks));
    }

    /** Bank `bank` as the console sends it: its count word, then `words`. */
    static bool sendBank (FakeConsole& console, int bank, const std::vector<juce::uint32>& words)
    {
        // The console answers whoever spoke to it last: the editor, once it said something.
        if (! console.waitForMessages (1, FakeConsole::patientMs))
            return false;
        std::vector<juce::uint32> blob { (juce::uint32) words.size() };
        blob.insert (blob.end(), words.begin(), words.end());
        for (auto& w : blob)
            w = juce::ByteOrder::swapIfBigEndian (w);
        return console.sendBlob (("meters/" + juce::String (bank)).toRawUTF8(), blob.data(), (int) (blob.size() * 4));
    }

    juce::int64 time = juce::Time::currentTimeMillis();
    int marks = 0;
};

TEST_F (MetersInProgram, ATabSubscribesOnlyItsBankAndEndsItWhenLeftOrClosed)
{
    FakeConsole console (loopback::host ("MetersInProgram.TabBanks"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    console.clearLog();

    windows().show (ToolWindowId::meters);
    ASSERT_TRUE (waitFor (console, "/batchsubscribe", "meters/1"));

    // Channel to Mix Bus: the link keeps bank 2, so bank 1 ends and nothing is subscribed.
    meters().selectTab (MeterModule::mixBusTab);
    ASSERT_TRUE (waitFor (console, "/unsubscribe", "meters/1"));
    // Mix Bus to Aux/FX: bank 3 is subscribed, and nothing ends.
    meters().selectTab (MeterModule::auxFxTab);
    ASSERT_TRUE (waitFor (console, "/batchsubscribe", "meters/3"));
    flush (console);
    EXPECT_EQ (received (console, "/batchsubscribe", "meters/2"), 0);
    EXPECT_EQ (console.countLogged ("/unsubscribe"), 1);

    // Closing ends the bank of the tab shown; reopening subscribes that tab's bank, not bank 1.
    windows().close (ToolWindowId::meters);
    ASSERT_TRUE (waitFor (console, "/unsubscribe", "meters/3"));
    windows().show (ToolWindowId::meters);
    ASSERT_TRUE (waitFor (console, "/batchsubscribe", "meters/3", 2));
    flush (console);
    EXPECT_EQ (received (console, "/batchsubscribe", "meters/1"), 1);

    // The Automix tab's banks are the link's own too.
    meters().selectTab (MeterModule::automixTab);
    ASSERT_TRUE (waitFor (console, "/unsubscribe", "meters/3", 2));
    windows().close (ToolWindowId::meters);
    flush (console);
    EXPECT_EQ (console.countLogged ("/unsubscribe"), 3) << "closing on Automix ends nothing more";
}

TEST_F (MetersInProgram, ATabIconWritesTheMeterScreenPageAndTheConsolesPageChoosesTheTab)
{
    FakeConsole console (loopback::host ("MetersInProgram.TabIcons"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    windows().show (ToolWindowId::meters);
    auto& page = *gConsoleRoot->stat->pages[ScreenMeter];

    click (meters().getTabIcon (MeterModule::automixTab));
    ASSERT_TRUE (dispatchUntil ([&] { return meters().getCurrentTab() == MeterModule::automixTab; }));
    EXPECT_EQ (page.getValue(), 5) << "the automix page is the console's fifth, after the analyser's";
    EXPECT_TRUE (meters().getTabIcon (MeterModule::automixTab).getToggleState());
    EXPECT_FALSE (meters().getTabIcon (MeterModule::channelTab).getToggleState());

    // The console's page, as the screen follower applies it: "AUX/FX" shows its tab; "RTA"
    // leaves the tab as it is.
    page.setValue (2);
    ASSERT_TRUE (dispatchUntil ([&] { return meters().getCurrentTab() == MeterModule::auxFxTab; }));
    page.setValue (4);
    ASSERT_TRUE (settleRecords());
    EXPECT_EQ (meters().getCurrentTab(), MeterModule::auxFxTab);
}

TEST_F (MetersInProgram, TheAnalysersBankStaysWhileAnotherPageUsesItAndEndsWithTheLast)
{
    FakeConsole console (loopback::host ("MetersInProgram.AnalyserBank"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    console.clearLog();

    windows().show (ToolWindowId::rta);
    ASSERT_TRUE (waitFor (console, "/batchsubscribe", "meters/15"));
    windows().close (ToolWindowId::rta);
    ASSERT_TRUE (waitFor (console, "/unsubscribe", "meters/15"));

    // Another page (the channel equaliser's analyser, say) uses the bank meanwhile.
    struct OtherPage : Page
    {
        using Page::Page;
        using Page::endMeterBank;
        using Page::useMeterBank;
    } other ({ *gConsoleRoot, *gLocalRoot, content().getActions() });
    windows().show (ToolWindowId::rta);
    other.useMeterBank (15);
    other.useMeterBank (15); // a page counts once however often it asks
    windows().close (ToolWindowId::rta);
    flush (console);
    EXPECT_EQ (received (console, "/unsubscribe", "meters/15"), 1) << "the other page still shows the bank";

    other.endMeterBank (15);
    ASSERT_TRUE (waitFor (console, "/unsubscribe", "meters/15", 2));
}

TEST_F (MetersInProgram, TheSelectedChannelAsSourceFollowsTheSelectionToTheConsole)
{
    FakeConsole console (loopback::host ("MetersInProgram.AnalyserSource"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    ReportedAnalyser consoleAnalyser (console);
    consoleAnalyser.moveTo (0);
    auto& rta = *gConsoleRoot->prefs->rta;
    rta.pos->setValue (1); // post fader: sources count from 98 on
    rta.source->setValue (5);
    windows().show (ToolWindowId::rta);
    console.clearLog();

    // The user picks "Selected Ch": the console hears its new source and the preference.
    auto& box = analyser().getSourceBox();
    box.setSelectedId (1, juce::sendNotificationSync);
    ASSERT_TRUE (console.waitForAddress ("/-action/setrtasrc", FakeConsole::patientMs));
    ASSERT_TRUE (console.waitForAddress ("/-prefs/rta/source", FakeConsole::patientMs));
    EXPECT_EQ (rta.source->getValue(), 0);

    // Channel 3 is selected: the analyser follows, post fader.
    gConsoleRoot->selidx->setValue (2);
    ASSERT_TRUE (waitFor (console, "/-action/setrtasrc", "100"));
    EXPECT_EQ (gConsoleRoot->stat->rtasource->getValue(), 100);

    // A strip of its own ("Chan 05") stays whatever is selected.
    box.setSelectedId (7, juce::sendNotificationSync);
    ASSERT_TRUE (waitFor (console, "/-action/setrtasrc", "102"));
    const int commands = console.countLogged ("/-action/setrtasrc");
    gConsoleRoot->selidx->setValue (3);
    flush (console);
    EXPECT_EQ (console.countLogged ("/-action/setrtasrc"), commands);
    EXPECT_EQ (gConsoleRoot->stat->rtasource->getValue(), 102);
}

TEST_F (MetersInProgram, TheOpenAnalyserShowsTheSourceTheConsoleMovesToAndATapClickKeepsIt)
{
    FakeConsole console (loopback::host ("MetersInProgram.AnalyserFollowsTheConsole"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    auto& rta = *gConsoleRoot->prefs->rta;
    auto& analysed = *gConsoleRoot->stat->rtasource;
    rta.source->setValue (2 + 2); // the preferences' own choice: channel 3
    rta.pos->setValue (0);
    flush (console); // what the program sent at its start has reached the console
    ReportedAnalyser consoleAnalyser (console);
    consoleAnalyser.moveTo (4); // the console analyses channel 5 before the fader
    ASSERT_TRUE (dispatchUntil ([&] { return analysed.getValue() == 4; }));
    windows().show (ToolWindowId::rta);
    ASSERT_TRUE (settleRecords());
    auto& box = analyser().getSourceBox();
    EXPECT_EQ (box.getText(), "Chan 05");

    // The console moves its analyser to channel 7 by itself: shown, neither sent nor written.
    const int commands = console.countLogged ("/-action/setrtasrc"), sourcesSent = console.countLogged ("/-prefs/rta/source");
    consoleAnalyser.moveTo (6);
    ASSERT_TRUE (dispatchUntil ([&] { return analysed.getValue() == 6; }));
    ASSERT_TRUE (settleRecords());
    EXPECT_EQ (box.getText(), "Chan 07");
    flush (console);
    EXPECT_EQ (console.countLogged ("/-action/setrtasrc"), commands) << "a look sends nothing";
    EXPECT_EQ (console.countLogged ("/-prefs/rta/source"), sourcesSent);
    EXPECT_EQ (rta.source->getValue(), 2 + 2) << "nor writes the preferences";

    // "Post": channel 7 after the fader, not the channel the window found on opening.
    auto* tap = analyser().get<rButton> ("pos");
    ASSERT_NE (tap, nullptr);
    click (*tap->getButton (1));
    ASSERT_TRUE (waitFor (console, "/-action/setrtasrc", "104"));
    flush (console);
    EXPECT_EQ (console.countLogged ("/-action/setrtasrc"), commands + 1);
    EXPECT_EQ (box.getText(), "Chan 07");

    // Its own command reported back, the page keeps its source: a solo on the console with
    // solo priority takes the analyser to the monitor and gives it back to channel 7.
    rta.options->setValue (1 << rtaSoloPriorityBit);
    streamSolo (console, true);
    ASSERT_TRUE (waitFor (console, "/-action/setrtasrc", "170"));
    ASSERT_TRUE (dispatchUntil ([&] { return analysed.getValue() == 170; }));
    streamSolo (console, false);
    ASSERT_TRUE (waitFor (console, "/-action/setrtasrc", "104", 2));
    EXPECT_EQ (box.getText(), "Chan 07");
}

TEST_F (MetersInProgram, TheAutomixGroupButtonsWriteTheChannelsGroup)
{
    FakeConsole console (loopback::host ("MetersInProgram.AutomixGroups"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    windows().show (ToolWindowId::meters);
    meters().selectTab (MeterModule::automixTab);
    auto& page = meters().getAutomixPage();
    ASSERT_TRUE (dispatchUntil ([&] { return page.isShowing(); }));
    auto& group = *gConsoleRoot->strips[2]->automix->group;
    group.setValue (0);
    console.clearLog();

    // X, then Y moves it to Y, then Y again leaves the groups.
    struct Step
    {
        int button;
        const char* sent;
    };
    const Step steps[] = { { 1, "1" }, { 2, "2" }, { 2, "0" } };
    int n = 0;
    for (const auto& step : steps)
    {
        click (page.getGroupButton (2, step.button));
        ASSERT_TRUE (console.waitForAddress ("/ch/03/automix/group", FakeConsole::patientMs, ++n));
        EXPECT_EQ (console.getLog().back().arguments[0], step.sent);
    }
    EXPECT_EQ (group.getValue(), 0);

    // A group the console sets lights its button.
    ASSERT_TRUE (console.sendInt ("/ch/03/automix/group", 2));
    ASSERT_TRUE (dispatchUntil ([&] { return page.getGroupButton (2, 2).getToggleState(); }));
    EXPECT_FALSE (page.getGroupButton (2, 1).getToggleState());
}

// The wheel over the automix page's faders and weights as the user switches "Deactivate mouse
// wheel" with the page open and nothing on it moved: from the moment the preference is set no
// step reaches the console, and while it is cleared each step reaches it once.
TEST_F (MetersInProgram, TheAutomixPagesWheelFollowsTheSwitchedOffWheelFromTheMomentItChanges)
{
    FakeConsole console (loopback::host ("MetersInProgram.AutomixWheel"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    auto& wheelOff = *gConsoleRoot->guiprefs->mousewheeloff;
    wheelOff.setValue (0);
    windows().show (ToolWindowId::meters);
    meters().selectTab (MeterModule::automixTab);
    auto& page = meters().getAutomixPage();
    ASSERT_TRUE (dispatchUntil ([&] { return page.isShowing(); }));

    struct Control
    {
        juce::Slider& slider;
        Cparam& param;
    };
    std::vector<Control> controls;
    for (int c = 0; c < MeterAutomix::channels; ++c)
    {
        auto& strip = *gConsoleRoot->strips[c];
        controls.push_back ({ page.getFader (c).getMainSlider(), *strip.mix->fader });
        controls.push_back ({ page.getWeightSlider (c), *strip.automix->weight });
    }
    // Every control in the middle of its range, so that a step up moves it.
    for (auto& c : controls)
        c.param.setValue (c.param.stepCount() / 2);
    ASSERT_TRUE (dispatchUntil ([&] {
        return std::all_of (controls.begin(), controls.end(), [] (const Control& c) { return (int) c.slider.getValue() == c.param.stepCount() / 2; });
    }));

    WindowMouse mouse (page);
    for (bool off : { true, false, true })
    {
        SCOPED_TRACE (off ? "wheel off" : "wheel on");
        wheelOff.setValue (off ? 1 : 0);
        ASSERT_TRUE (flushToConsole (console));
        console.clearLog();
        for (auto& c : controls)
            mouse.wheel (page.getLocalPoint (&c.slider, c.slider.getLocalBounds().getCentre()), 0.0f, 0.5f);
        ASSERT_TRUE (flushToConsole (console));
        for (auto& c : controls)
            EXPECT_EQ (console.countLogged (c.param.getPath()), off ? 0 : 1) << c.param.getPath();
    }
}

// Each tab's meters take the values of their own bank, a frame shorter than its bank is
// ignored, and the main window's panel shows mono/centre at the left.
TEST_F (MetersInProgram, MeterFramesDriveTheBarsOfTheirBankAlone)
{
    FakeConsole console (loopback::host ("MetersInProgram.Frames"));
    ASSERT_TRUE (console.isBound());
    // The console streams nothing of its own: only the frames the test sends.
    console.setRequestHook ([] (const OscMessageView& m) { return juce::String (m.getAddress()) != "/batchsubscribe"; });
    openConnectedTo (console.getAddress());
    windows().show (ToolWindowId::meters);

    struct Case
    {
        int tab, bank, value, quiet; // the meter of `value` moves, the one of `quiet` does not
    };
    const Case cases[] = {
        { MeterModule::channelTab, 1, 4, 5 },   // channel 5's level
        { MeterModule::channelTab, 1, 79, 78 }, // channel 16's dynamics reduction
        { MeterModule::mixBusTab, 2, 24, 22 },  // mono/centre
        { MeterModule::auxFxTab, 3, 14, 15 },   // effect return 1 left
        { MeterModule::inOutTab, 4, 81, 80 },   // the monitor's right side
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        meters().selectTab (c.tab);
        auto& page = meters().getBankPage (c.tab);
        ASSERT_TRUE (dispatchUntil ([&] { return page.isShowing(); }));
        auto& moved = *page.meterOf (c.value);
        auto& quiet = *page.meterOf (c.quiet);
        const float floor = moved.getLevel (0), quietFloor = quiet.getLevel (0);

        std::vector<juce::uint32> words ((size_t) gMeterBankSizes[c.bank], 0);
        words[(size_t) c.value] = std::bit_cast<juce::uint32> (0.5f);
        // Short by one word: dropped whole. A whole bank of another number sent after it is
        // handed over in the same meter step or a later one, so once it is in, so was this.
        ASSERT_TRUE (sendBank (console, c.bank, std::vector<juce::uint32> (words.begin(), words.end() - 1)));
        const int marker = c.bank == 0 ? 1 : 0;
        const auto markWord = (juce::uint32) (gMeterBanks[marker][0] + 1);
        ASSERT_TRUE (sendBank (console, marker, std::vector<juce::uint32> ((size_t) gMeterBankSizes[marker], markWord)));
        ASSERT_TRUE (dispatchUntil ([&] { return (juce::uint32) gMeterBanks[marker][0] == markWord; }));
        ASSERT_TRUE (dispatchPostedMessages());
        EXPECT_EQ (moved.getLevel (0), floor);

        ASSERT_TRUE (sendBank (console, c.bank, words));
        ASSERT_TRUE (dispatchUntil ([&] { return moved.getLevel (0) != floor; }));
        EXPECT_EQ (quiet.getLevel (0), quietFloor);
    }

    windows().show (ToolWindowId::mainMeter);
    auto& panel = *dynamic_cast<MainSoloMeter*> (content().getModules().get (ToolWindowId::mainMeter));
    ASSERT_TRUE (dispatchUntil ([&] { return panel.isShowing(); }));
    std::vector<juce::uint32> words ((size_t) gMeterBankSizes[5], 0);
    words[26] = std::bit_cast<juce::uint32> (0.5f);
    ASSERT_TRUE (sendBank (console, 5, words));
    auto& mono = *panel.get<gMeter> ("mono");
    const float floor = panel.get<gMeter> ("left")->getLevel (0);
    ASSERT_TRUE (dispatchUntil ([&] { return mono.getLevel (0) != floor; }));
    EXPECT_EQ (panel.get<gMeter> ("left")->getLevel (0), floor);
    EXPECT_EQ (mono.getX(), 10) << "mono/centre stands at the left";
}

// Each tab, the main meters and the analyser as the user sees them with the console's meters
// streaming; with ZENTA_SNAPSHOT_DIR set their pictures are kept for a look by eye.
TEST_F (MetersInProgram, EachPagePaintsItsMetersWhileTheConsoleStreams)
{
    FakeConsole console (loopback::host ("MetersInProgram.Pictures"));
    ASSERT_TRUE (console.isBound());
    console.setRequestHook ([] (const OscMessageView& m) { return juce::String (m.getAddress()) != "/batchsubscribe"; });
    openConnectedTo (console.getAddress());
    gConsoleRoot->strips[4]->mix->on->setValue (0); // channel 5 muted: its number turns red
    gConsoleRoot->strips[1]->automix->group->setValue (1);
    gConsoleRoot->strips[2]->automix->group->setValue (2);

    // Levels that differ from meter to meter, as a mix would show them.
    const auto level = [] (int i) { return std::bit_cast<juce::uint32> (0.02f + 0.9f * std::abs (std::sin ((float) i * 0.7f))); };
    const auto stream = [&] (std::initializer_list<int> banks) {
        for (int step = 0; step < 12; ++step)
        {
            for (int bank : banks)
            {
                std::vector<juce::uint32> words ((size_t) gMeterBankSizes[bank]);
                for (size_t i = 0; i < words.size(); ++i)
                    words[i] = level ((int) i + step);
                if (bank == 15 || bank == 16) // two signed 1/256 dB values per word
                    for (size_t i = 0; i < words.size(); ++i)
                    {
                        const auto db = [&] (int band) {
                            // Reductions of a few dB; a spectrum that falls away to the highs.
                            const float db = bank == 16 ? 2.0f + 3.0f * std::abs (std::sin ((float) band))
                                                        : 6.0f + 0.12f * (float) band + 5.0f * std::abs (std::sin ((float) band * 0.3f + (float) step * 0.4f));
                            return (juce::uint16) (int16_t) (-256.0f * db);
                        };
                        words[i] = (juce::uint32) db ((int) i * 2) | ((juce::uint32) db ((int) i * 2 + 1) << 16);
                    }
                ASSERT_TRUE (sendBank (console, bank, words));
                // Each step shown: the page's meters take the bank before the next comes.
                ASSERT_TRUE (dispatchUntil ([&] { return (juce::uint32) gMeterBanks[bank][0] == words[0]; }));
            }
        }
    };
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    const auto keep = [&] (juce::Component& window, const char* file) {
        if (folder.isEmpty())
            return;
        juce::FileOutputStream out (juce::File (folder).getChildFile (file));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (window.createComponentSnapshot (window.getLocalBounds()), out);
    };

    windows().show (ToolWindowId::meters);
    const char* files[] = { "meters_channel.png", "meters_mixbus.png", "meters_auxfx.png", "meters_inout.png", "meters_automix.png" };
    for (int tab = 0; tab < MeterModule::tabCount; ++tab)
    {
        meters().selectTab (tab);
        auto& page = meters().getPage (tab);
        ASSERT_TRUE (dispatchUntil ([&] { return page.isShowing(); }));
        stream ({ tab == MeterModule::automixTab ? 0 : tab + 1, 16 });
        const auto image = page.createComponentSnapshot (page.getLocalBounds());
        EXPECT_EQ (image.getPixelAt (2, 200).getARGB(), 0xff3e3e3eu) << files[tab] << ": the frame";
        EXPECT_EQ (image.getPixelAt (400, page.getHeight() - 7).getARGB(), tab == MeterModule::automixTab ? 0xff808080u : 0xff111111u)
            << files[tab] << ": the inner panel";
        keep (*meters().getTopLevelComponent(), files[tab]);
    }

    windows().show (ToolWindowId::mainMeter);
    auto& panel = *content().getModules().get (ToolWindowId::mainMeter);
    ASSERT_TRUE (dispatchUntil ([&] { return panel.isShowing(); }));
    stream ({ 5 });
    keep (*panel.getTopLevelComponent(), "main_meters.png");

    auto& rta = *gConsoleRoot->prefs->rta;
    rta.decay->setValue (9);
    rta.peakhold->setValue (3);
    rta.visibility->setValue (8);
    rta.source->setValue (6);
    windows().show (ToolWindowId::rta);
    ASSERT_TRUE (dispatchUntil ([&] { return analyser().isShowing(); }));
    stream ({ 15 });
    const auto image = analyser().createComponentSnapshot (analyser().getLocalBounds());
    EXPECT_EQ (image.getPixelAt (5, 5).getARGB(), 0xff000000u) << "the display's black edge";
    keep (*analyser().getTopLevelComponent(), "rta_bars.png");
    rta.mode->setValue (1);
    for (int i = 0; i < 5; ++i)
        stream ({ 15 });
    keep (*analyser().getTopLevelComponent(), "rta_spectrograph.png");
}

} // namespace
