// The user-control engine on a whole console and local tree: presses, lamps, turns and taps of
// codes written into the sets, with what it sends and loads recorded instead of reaching a link.
#include "link/usercontrol/UserControlEngine.h"

#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
#include "model/settings/Cuserpar.h"
#include "tests/support/ConsoleFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Every service call becomes one line of text in `calls`, and each encoder shown on the surface is
// kept in `shown`, so a test can compare what the engine asked for without reaching a link or
// loading anything.
struct RecordingServices : UserControlServices
{
    void sendNow (Cparam& p) override { calls.push_back (std::string ("send ") + p.getPath()); }
    void sendTapeState (int s) override { calls.push_back ("tape " + std::to_string (s)); }
    void loadScene (Croot&, Clocal&, int i) override { calls.push_back ("scene " + std::to_string (i)); }
    void loadSnippet (Croot&, Clocal&, int i) override { calls.push_back ("snippet " + std::to_string (i)); }
    void loadCue (Croot&, Clocal&, int i) override { calls.push_back ("cue " + std::to_string (i)); }
    void addMarker (Croot&, Clocal&) override { calls.push_back ("add marker"); }
    void previousMarker (Croot&, Clocal&) override { calls.push_back ("previous marker"); }
    void nextMarker (Croot&, Clocal&) override { calls.push_back ("next marker"); }
    void locateMarker (Croot&, Clocal&, int m) override { calls.push_back ("marker " + std::to_string (m)); }
    void selectSession (Croot&, Clocal&, int s) override { calls.push_back ("session " + std::to_string (s)); }
    // The engine reads its time only from here, so a test sets `clock` to place button presses in
    // time, as the tap test does from 200000 ms.
    uint32_t now() override { return clock; }
    void showUserEncoder (int e, Cparam* p) override { shown.emplace_back (e, p); }

    // Hands back the calls recorded so far and leaves the list empty, so the next check sees only
    // what happened after this one.
    std::vector<std::string> take() { return std::exchange (calls, {}); }

    std::vector<std::string> calls;
    std::vector<std::pair<int, Cparam*>> shown;
    uint32_t clock = 100000;
};

// Members are built in declaration order: the console before `local`, which is built on its root,
// and both, along with `services`, before `engine`, which keeps references to all three.
struct UserControlEngineTest : ::testing::Test
{
    ConsoleFixture console;
    Clocal local { console.root.get() };
    RecordingServices services;
    UserControlEngine engine { *console.root, local, services };

    UserControlEngineTest() { local.buildPaths(); }

    Cparam* param (const char* path) { return console.param (path); }

    /** Writes a code into button b of a set and reads it, as a code record would. */
    void button (int set, int b, const char* code)
    {
        // Each set has eight buttons, so button b of set s is `btn[8 * s + b]`; set 2 button 7 is
        // `btn[23]`.
        console.root->config->btn[8 * set + b]->parseText (code);
        // Button slots are reported with 256 added to the index, unlike encoders in `encoder`
        // below; set 1 button 3 goes in as 256 + 11 = 267.
        engine.onUserControlNodeChanged (set, 36, 256 + 8 * set + b, console.root->config->btn[8 * set + b]);
    }

    void encoder (int set, int e, const char* code)
    {
        // Each set has four encoders, so set 1 encoder 2 is `enc[6]`, reported with index 6.
        console.root->config->enc[4 * set + e]->parseText (code);
        engine.onUserControlNodeChanged (set, 36, 4 * set + e, console.root->config->enc[4 * set + e]);
    }

    /** The first effect type and parameter of unit 1 that fits; index -1 when none. */
    std::pair<int, int> findFxParam (const std::function<bool (const Cparam&)>& fits)
    {
        // Only unit 1 is searched, trying types 0 to 60 and, for each type, parameters until the
        // first null slot or 64.
        auto* unit = console.root->fxUnits[0];
        const int old = unit->type->getValue();
        for (int type = 0; type < 61; ++type)
        {
            unit->type->setValue (type);
            for (int i = 0; i < 64 && unit->pars[i] != nullptr; ++i)
                if (fits (*unit->pars[i]))
                {
                    // The unit's type is restored before every return, so the caller must set the
                    // type it was given itself.
                    unit->type->setValue (old);
                    return { type, i };
                }
        }
        unit->type->setValue (old);
        return { 0, -1 };
    }

    // Lamp states sit at the same `8 * set + b` index as the button codes.
    int led (int set, int b) const { return local.user->buttonstate[8 * set + b]->getValue(); }

    /** Every parameter value of the console tree, to see that a press changed nothing. */
    std::string consoleText() const
    {
        std::string text;
        // A dump of the whole tree, so any parameter a press changed shows up as a difference.
        console.root->dumpText (text, 0);
        return text;
    }
};

TEST_F (UserControlEngineTest, CodesThatCannotBeReadDoNothing)
{
    // Channel 1 is switched on first, so a press that toggled it would change the dump.
    param ("/ch/01/mix/on")->setValue (1);
    for (const char* code : { "X0-1", "O-5", "O", "F", "", "O05O05O05O0", "I35", "S150", "L200", "A12", "T", "P7200" })
    {
        // All codes go into the same slot, each one replacing the last before it is pressed.
        button (0, 2, code);
        const auto before = consoleText();
        engine.pressUserButton (0, 2);
        EXPECT_EQ (consoleText(), before) << code;
        EXPECT_TRUE (services.take().empty()) << code;
        EXPECT_EQ (led (0, 2), 0) << code;
        EXPECT_EQ (engine.buttonState (0, 2)->target, nullptr) << code;
    }
    for (const char* code : { "F-1", "X0-1", "S6400", "D?", "U3", "P" })
    {
        // The encoder codes go into set 1 slot 0; a turn must neither move anything nor leave a
        // target behind.
        encoder (1, 0, code);
        engine.turnEncoder (1, 0, 5);
        EXPECT_EQ (engine.encoderTarget (1, 0), nullptr) << code;
    }
    // Numbers outside the sets and slots are refused where they come in.
    engine.pressUserButton (3, 0);
    // Sets run from 0 to 2 and buttons from 0 to 7, so set 3, button 8 and -1 are all outside the
    // slots.
    engine.pressUserButton (0, 8);
    engine.pressUserButton (-1, -1);
    // Encoder 4 lies past the four encoders of a set.
    engine.turnEncoder (0, 4, 1);
    engine.decodeUserControl (true, 0, 9);
    EXPECT_EQ (engine.buttonState (0, 8), nullptr);
    // Returns false for set 3 even with no node given.
    EXPECT_FALSE (engine.onUserControlNodeChanged (3, 36, 0, nullptr));
}

TEST_F (UserControlEngineTest, TapeButtonsSendTheNextStateOnly)
{
    struct Case
    {
        const char* code;
        int state;
        int sent; // -1: nothing
    };
    // Each case gives a code, the tape state before the press and the state the press must send;
    // "T1" in state 0 sends 2, but in state 2 it sends nothing because the tape is already there.
    const Case cases[] = {
        { "T1", 0, 2 }, { "T1", 2, -1 }, { "T0", 2, 0 }, { "T0", 0, -1 }, { "T2", 3, 4 }, { "T2", 2, -1 },
        { "T3", 2, 1 }, { "T3", 4, 3 },  { "T4", 2, 0 }, { "T4", 1, 2 },  { "T5", 2, 1 }, { "T6", 4, 0 },
        { "T7", 4, 3 }, { "T8", 2, -1 }, { "T9", 0, -1 },
    };
    for (const auto& c : cases)
    {
        param ("/-stat/tape/state")->setValue (c.state);
        button (1, 0, c.code);
        engine.pressUserButton (1, 0);
        const auto calls = services.take();
        if (c.sent < 0)
            EXPECT_TRUE (calls.empty()) << c.code << " in state " << c.state;
        else
            EXPECT_EQ (calls, std::vector<std::string> { "tape " + std::to_string (c.sent) }) << c.code << " in state " << c.state;
        // Only the console changes the state, so the next case starts from the state the test sets
        // and not from one the press produced.
        EXPECT_EQ (param ("/-stat/tape/state")->getValue(), c.state); // the console reports the new state
    }

    // Lamps follow the state: play lit while playing, the track buttons never.
    param ("/-stat/tape/state")->setValue (2);
    // The lamps are read right after the codes are written, with the tape state already at 2.
    button (1, 1, "T1");
    button (1, 2, "T8");
    EXPECT_EQ (led (1, 1), 1);
    EXPECT_EQ (led (1, 2), 0);
    param ("/-stat/tape/state")->setValue (0);
    // Returns true for the tape state node, unlike the view nodes in the jump test, which return
    // false.
    EXPECT_TRUE (engine.onUserControlNodeChanged (1, 0, 0, param ("/-stat/tape/state")));
    EXPECT_EQ (led (1, 1), 0);
}

TEST_F (UserControlEngineTest, SdRecorderAndShowButtons)
{
    // Each code is paired with the one call, in order, that its press must record; every code is
    // pressed from set 2 button 7.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        { "L000", { "session 1" } },  { "L100", { "marker 1" } },   { "L199", { "marker 100" } },
        { "S000", { "scene 0" } },    { "S299", { "snippet 99" } }, { "S899", { "cue 499" } },
        { "U06", { "add marker" } },  { "U01", { "send /-stat/urec/state" } },
    };
    for (const auto& [code, calls] : cases)
    {
        button (2, 7, code);
        engine.pressUserButton (2, 7);
        EXPECT_EQ (services.take(), calls) << code;
    }
    // The "U01" press left the card state at 2 as well as sending it, so a second press finds it
    // there and sends nothing.
    EXPECT_EQ (param ("/-stat/urec/state")->getValue(), 2);
    button (2, 7, "U01"); // already playing: nothing to send
    engine.pressUserButton (2, 7);
    EXPECT_TRUE (services.take().empty());
}

TEST_F (UserControlEngineTest, MuteLampsAndToggles)
{
    button (0, 0, "O80");
    button (0, 1, "O05");
    EXPECT_EQ (led (0, 0), 0);
    param ("/config/mute/1")->setValue (1);
    // The lamp is read after the change is passed on through `onUserControlNodeChanged`, as a
    // console record would pass it.
    engine.onUserControlNodeChanged (0, 0, 0, param ("/config/mute/1"));
    EXPECT_EQ (led (0, 0), 1);

    param ("/ch/06/mix/on")->setValue (1);
    engine.onUserControlNodeChanged (0, 0, 0, param ("/ch/06/mix/on"));
    EXPECT_EQ (led (0, 1), 0);
    // The press toggles channel 6 from on to off, and the lamp lights only after that change is
    // reported back.
    engine.pressUserButton (0, 1);
    EXPECT_EQ (param ("/ch/06/mix/on")->getValue(), 0);
    engine.onUserControlNodeChanged (0, 0, 0, param ("/ch/06/mix/on"));
    EXPECT_EQ (led (0, 1), 1); // lit while muted
}

TEST_F (UserControlEngineTest, AutomixCodesToggleGroupXForZeroAndGroupYForAnyOtherDigit)
{
    auto* x = param ("/config/amixenable/X");
    auto* y = param ("/config/amixenable/Y");
    const std::pair<const char*, Cparam*> cases[] = { { "A0", x }, { "A1", y }, { "A2", y }, { "A9", y } };
    for (const auto& [code, group] : cases)
    {
        x->setValue (0);
        y->setValue (0);
        button (1, 4, code);
        engine.pressUserButton (1, 4);
        EXPECT_EQ (group->getValue(), 1) << code;
        // Whichever group the code does not name must stay at 0.
        EXPECT_EQ ((group == x ? y : x)->getValue(), 0) << code;
        engine.onUserControlNodeChanged (1, 0, 0, group);
        EXPECT_EQ (led (1, 4), 1) << code;
    }
}

TEST_F (UserControlEngineTest, MidiPushAndToggle)
{
    button (1, 3, "Mc01010");
    // The button's parameter is `userpar[8 * set + b]`, here 8 + 3 = 11.
    auto* value = console.root->stat->userpar[8 + 3]->value;
    EXPECT_EQ (console.root->stat->userpar[11]->midiType, 'c');
    engine.pressUserButton (1, 3);
    EXPECT_EQ (value->getValue(), 127);
    engine.onUserControlNodeChanged (1, 0, 0, value);
    EXPECT_EQ (led (1, 3), 1);
    // With lowercase 'c' a second press goes back to 0; with uppercase 'C' below, two presses
    // still leave 127.
    engine.pressUserButton (1, 3);
    EXPECT_EQ (value->getValue(), 0);

    button (1, 3, "MC01010");
    engine.pressUserButton (1, 3);
    engine.pressUserButton (1, 3);
    EXPECT_EQ (value->getValue(), 127);
}

TEST_F (UserControlEngineTest, SendsOnFaderAndPageJumps)
{
    auto* selected = param ("/-stat/selidx");
    auto* sof = param ("/-stat/sendsonfader");
    auto* screen = param ("/-stat/screen/screen");
    button (0, 0, "P000S");
    selected->setValue (0);
    sof->setValue (1);
    // Selection 0 with sends on fader already on: the first press turns it off and the second
    // turns it on again.
    engine.pressUserButton (0, 0);
    EXPECT_EQ (sof->getValue(), 0);
    engine.pressUserButton (0, 0);
    EXPECT_EQ (sof->getValue(), 1);
    EXPECT_EQ (param ("/-stat/screen/CHAN/page")->getValue(), 5);
    EXPECT_EQ (local.busmaster->getValue(), 16);
    // The lamp is read with no change passed on, so it must light from the press alone.
    EXPECT_EQ (led (0, 0), 1) << "lit right after the press";

    // FX page 1 at layer 1 and back to where it came from; the console is told every step.
    param ("/-prefs/viewrtn")->setValue (1);
    screen->setValue (0);
    param ("/-stat/screen/CHAN/page")->setValue (3);
    sof->setValue (0);
    button (0, 1, "P0151");
    // Drops the calls made by earlier presses, so the searches below see only this press's sends.
    services.take();
    engine.pressUserButton (0, 1);
    EXPECT_EQ (screen->getValue(), 5);
    EXPECT_EQ (param ("/-stat/screen/FX/page")->getValue(), 1);
    EXPECT_EQ (local.effects[0]->fxlayer->getValue(), 0);
    const auto sent = services.take();
    EXPECT_NE (std::find (sent.begin(), sent.end(), "send /-stat/screen/screen"), sent.end());
    EXPECT_NE (std::find (sent.begin(), sent.end(), "send /-stat/screen/FX/page"), sent.end());
    EXPECT_EQ (led (0, 1), 1);
    EXPECT_EQ (led (0, 0), 0) << "the other jump's lamp went out with the view";
    // With `viewrtn` set, a second press returns to screen 0 and CHAN page 3, where the jump
    // started.
    engine.pressUserButton (0, 1);
    EXPECT_EQ (screen->getValue(), 0);
    EXPECT_EQ (param ("/-stat/screen/CHAN/page")->getValue(), 3);

    // Without the way back a second press only jumps again.
    param ("/-prefs/viewrtn")->setValue (0);
    engine.pressUserButton (0, 1);
    param ("/-stat/screen/utils")->setValue (1);
    // The first press jumps to screen 5; with `utils` then set, the second press leaves screen 5
    // in place and clears `utils` to 0.
    engine.pressUserButton (0, 1);
    EXPECT_EQ (screen->getValue(), 5);
    EXPECT_EQ (param ("/-stat/screen/utils")->getValue(), 0);

    // A jump to CHAN page 0 forgets every way back.
    button (0, 2, "P0000");
    engine.pressUserButton (0, 2);
    // After the jump to CHAN page 0, screen 5 remembers page 0.
    EXPECT_EQ (engine.rememberedScreenPage (5), 0);
    screen->setValue (1);
    // Screen 1 was set by hand, and restoring it leaves the console on screen 0.
    engine.restoreConsoleScreenPage (1);
    EXPECT_EQ (screen->getValue(), 0);
}

TEST_F (UserControlEngineTest, JumpLampsFollowTheConsolesViewWhereverItChanges)
{
    // The console moves by itself; its records reach the hook of a set's page.
    auto* screen = param ("/-stat/screen/screen");
    auto* meterPage = param ("/-stat/screen/METER/page");
    auto* selected = param ("/-stat/selidx");
    auto* sof = param ("/-stat/sendsonfader");
    button (2, 0, "P0010"); // METER page 0
    button (2, 1, "P0304"); // channel 4's EQ page
    button (2, 2, "P030S"); // sends on fader for channel 4
    button (2, 3, "P0251"); // FX page 1 at layer 2
    struct Step
    {
        const char* what;
        std::function<void()> change;
        Cnode* node;
        int lit[4];
    };
    auto* chanPage = param ("/-stat/screen/CHAN/page");
    auto* fxPage = param ("/-stat/screen/FX/page");
    auto* layer = local.effects[0]->fxlayer;
    // Each step changes the view without pressing, passes on one node, and gives the four lamps
    // expected after it; at "layer 2" button 3 lights, and button 2 stays lit because sends on
    // fader is still on with selection 3.
    const Step steps[] = {
        { "METER screen", [&] { meterPage->setValue (0); screen->setValue (1); }, screen, { 1, 0, 0, 0 } },
        { "another METER page", [&] { meterPage->setValue (2); }, meterPage, { 0, 0, 0, 0 } },
        { "CHAN EQ of channel 4", [&] { selected->setValue (3); chanPage->setValue (4); screen->setValue (0); }, screen, { 0, 1, 0, 0 } },
        { "another selection", [&] { selected->setValue (5); }, selected, { 0, 0, 0, 0 } },
        { "back to channel 4", [&] { selected->setValue (3); }, selected, { 0, 1, 0, 0 } },
        { "sends on fader", [&] { sof->setValue (1); }, sof, { 0, 1, 1, 0 } },
        { "FX page 1 at layer 1", [&] { layer->setValue (0); fxPage->setValue (1); screen->setValue (5); }, screen, { 0, 0, 1, 0 } },
        { "layer 2", [&] { layer->setValue (1); }, layer, { 0, 0, 1, 1 } },
    };
    for (const auto& step : steps)
    {
        step.change();
        // The return value is false for every view change here.
        EXPECT_FALSE (engine.onUserControlNodeChanged (2, 0, 0, step.node)) << step.what << ": the captions stay";
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ (led (2, b), step.lit[b]) << step.what << ", button " << b;
    }
}

TEST_F (UserControlEngineTest, EncoderTurns)
{
    auto* fader = param ("/ch/06/mix/fader");
    fader->setValue (500);
    encoder (0, 0, "F05");
    engine.turnEncoder (0, 0, 1);
    EXPECT_EQ (fader->getValue(), 506);
    engine.turnEncoder (0, 0, -3);
    EXPECT_EQ (fader->getValue(), 487);

    // Two steps need 33 detents one way; 96 steps or more move at once.
    const auto [type, index] = findFxParam ([] (const Cparam& p) { return p.stepCount() == 2; });
    ASSERT_GE (index, 0);
    console.root->fxUnits[0]->type->setValue (type);
    auto* two = console.root->fxUnits[0]->pars[index];
    two->setValue (0);
    // The code is "X0" followed by the index in two digits: index 7 gives "X007" and index 12
    // gives "X012".
    encoder (0, 1, ("X0" + std::string (index < 10 ? "0" : "") + std::to_string (index)).c_str());
    for (int detent = 0; detent < 32; ++detent)
        engine.turnEncoder (0, 1, 1);
    EXPECT_EQ (two->getValue(), 0);
    // The first 32 detents leave the value at 0, and the 33rd moves it to 1.
    engine.turnEncoder (0, 1, 1);
    EXPECT_EQ (two->getValue(), 1);

    auto* send = param ("/ch/06/mix/03/level");
    send->setValue (100);
    // "S0502" reaches channel 6's send 3, and two detents take it from 100 to 102.
    encoder (0, 2, "S0502");
    engine.turnEncoder (0, 2, 2);
    EXPECT_EQ (send->getValue(), 102);

    // A selected-strip code follows the selection; the gate only on input channels.
    encoder (0, 3, "DA");
    param ("/-stat/selidx")->setValue (3);
    // Selection index 3 is channel 4, as in the jump test.
    EXPECT_EQ (engine.encoderTarget (0, 3), param ("/ch/04/gate/thr"));
    param ("/-stat/selidx")->setValue (40);
    EXPECT_EQ (engine.encoderTarget (0, 3), nullptr);
    // With no target this turn has no expectation; it only has to return.
    engine.turnEncoder (0, 3, 50);
}

TEST_F (UserControlEngineTest, EffectButtonsToggleOrTakeTaps)
{
    // A two-step parameter toggles; a time parameter takes taps and blinks in its tempo.
    auto* unit = console.root->fxUnits[1];
    // The parameter must be in milliseconds, reach from 100 or less up to 1000 or more, and have
    // over 100 steps.
    const auto [type, timeIndex] = findFxParam ([] (const Cparam& p) {
        float lo = 0, hi = 0;
        p.getFloatRange (&lo, &hi);
        return p.getUnit() == UnitMs && hi >= 1000 && lo <= 100 && p.stepCount() > 100;
    });
    ASSERT_GE (timeIndex, 0);
    unit->type->setValue (type);
    Cparam* time = unit->pars[timeIndex];
    ASSERT_NE (time, nullptr);
    char code[8];
    // "X1" and two digits fit the eight bytes; the search keeps the index below 64, so index 5
    // gives "X105".
    std::snprintf (code, sizeof (code), "X1%02d", timeIndex);
    button (2, 4, code);
    EXPECT_TRUE (engine.buttonState (2, 4)->tappable);
    for (uint32_t t : { 0u, 400u, 800u })
    {
        // Three taps 400 ms apart, from 200000 ms on the clock.
        services.clock = 200000 + t;
        engine.pressUserButton (2, 4);
    }
    EXPECT_NEAR (time->toFloat(), 400.0f, 400.0f * 0.02f);
    // The blink period and count are read after the new time is passed on.
    engine.onUserControlNodeChanged (2, 0, 0, time);
    EXPECT_NEAR ((double) engine.buttonState (2, 4)->blinkPeriod, 400.0, 8.0);
    EXPECT_EQ (engine.buttonState (2, 4)->blinksLeft, 6);

    // The blink: lit at once, dark on the third tick, six flashes and then dark.
    int flashes = 0;
    // 200 ticks of 50 ms make ten seconds; a flash is counted each time the lamp goes from dark to
    // lit.
    for (int tick = 0; tick < 200; ++tick)
    {
        services.clock += 50;
        const int wasLit = led (2, 4);
        engine.tickUserButtonBlink (2);
        flashes += ! wasLit && led (2, 4);
    }
    EXPECT_EQ (flashes, 6);
    EXPECT_EQ (led (2, 4), 0);
    param ("/-guiprefs/tapflash")->setValue (1);
    engine.onUserControlNodeChanged (2, 0, 0, param ("/-guiprefs/tapflash"));
    // With `tapflash` set and passed on, the blink count becomes -1.
    EXPECT_EQ (engine.buttonState (2, 4)->blinksLeft, -1);
}

TEST_F (UserControlEngineTest, EncodersOfTheCurrentSetShowOnTheSurface)
{
    console.root->remoteEnable->setValue (1);
    local.midi->encoder->setValue (1);
    // User bank 1 puts set B on the surface; together with remote and the encoder setting, a new
    // code there is shown at once.
    param ("/-stat/userbank")->setValue (1);
    encoder (1, 2, "F74");
    ASSERT_FALSE (services.shown.empty());
    EXPECT_EQ (services.shown.back(), std::make_pair (2, param ("/dca/3/fader")));
    services.shown.clear();
    // Writing set A does not move the surface away from set B.
    encoder (0, 2, "F00"); // set A is not on the surface
    engine.updateEncoderTarget (2);
    // A fresh update of encoder 2 still shows set B's target.
    EXPECT_EQ (services.shown.back().second, param ("/dca/3/fader"));
}

} // namespace
