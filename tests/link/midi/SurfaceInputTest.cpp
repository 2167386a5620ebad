// The surface's MIDI input through the port: what each button, V-pot and fader message does
// to the mixer, and what never reaches it.
#include "tests/link/midi/SurfaceFixture.h"

#include "model/console/Croot.h"
#include "model/settings/Cstate.h"

namespace
{
// One table row: the raw bytes fed to the input, the parameter path read afterwards and the value
// it must then hold.
struct InputCase
{
    const char* what;
    std::vector<int> bytes;
    const char* path;
    int expected;
};

using SurfaceInputTest = SurfaceFixture;
} // namespace

// Each case builds its own rig, so no case's change carries into the next; an ignored message is
// shown by the read parameter keeping the value it had before the bytes were fed.
TEST (SurfaceInputTable, MessagesChangeTheMixer)
{
    // Bank 0: strip s shows channel s.
    const InputCase cases[] = {
        { "fader 3 (strip 2) at the top", { 0xe2, 0x7f, 0x7f }, "/ch/03/mix/fader", 1023 },
        { "fader 3 half way", { 0xe2, 0x00, 0x40 }, "/ch/03/mix/fader", 512 },
        { "master fader", { 0xe8, 0x00, 0x20 }, "/main/st/mix/fader", 256 },
        { "mute strip 2", { 0x90, 0x12, 0x7f }, "/ch/03/mix/on", 1 },
        { "solo strip 0", { 0x90, 0x08, 0x7f }, "/-stat/solosw/01", 1 },
        { "select strip 4", { 0x90, 0x1c, 0x7f }, "/-stat/selidx", 4 },
        { "switch row in pan mode: main assignment of strip 1", { 0x90, 0x01, 0x7f }, "/ch/02/mix/st", 1 },
        { "sends on faders button", { 0x90, 0x65, 0x7f }, "/-stat/sendsonfader", 1 },
        { "mute group 2", { 0x90, 0x4b, 0x7f }, "/config/mute/2", 1 },
        { "released button does nothing", { 0x90, 0x13, 0x00 }, "/ch/04/mix/on", 0 },
        { "controller 16, value 0x41: V-pot 0 one step left", { 0xb0, 0x10, 0x41 }, "/ch/01/mix/pan", 49 },
        { "program change is ignored", { 0xc0, 0x05 }, "/-stat/selidx", 0 },
        { "a lone status byte is ignored", { 0x90 }, "/-stat/selidx", 0 },
        { "a SysEx without its end is ignored", { 0xf0, 0x00, 0x00, 0x66, 0x14 }, "/-stat/selidx", 0 },
        { "four bytes are ignored", { 0xe2, 0x7f, 0x7f, 0x00 }, "/ch/03/mix/fader", 0 },
        { "a data byte above 0x7F is ignored", { 0xe2, 0x7f, 0xff }, "/ch/03/mix/fader", 0 },
        { "a note on another MIDI channel is ignored", { 0x91, 0x12, 0x7f }, "/ch/03/mix/on", 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SurfaceRig fresh;
        // Gives the V-pot case a known start: controller 16 with value 0x41 is one step left, so
        // pan goes from 50 to 49.
        fresh.param ("/ch/01/mix/pan")->setValue (50);
        fresh.settle();
        // feed() settles, so the queued rules and the posted message-thread calls have all run
        // before the value is read.
        fresh.feed (c.bytes);
        EXPECT_EQ (fresh.param (c.path)->getValue(), c.expected);
    }
}

// The V-pot asks for five steps but pan moves only three, from 50 to 53.
TEST_F (SurfaceInputTest, VpotInPanModeStepsAtMostThreeAndShowsThePan)
{
    auto* pan = param ("/ch/02/mix/pan");
    pan->setValue (50);
    settle();
    // Drops what the setup sent, so the checks below see only what the V-pot caused.
    sent();

    // Controller 0x11 is V-pot 1, which turns channel 2's pan because strip 1 shows channel 2 in
    // bank 0.
    feed ({ 0xb0, 0x11, 0x05 }); // V-pot 17 (strip 1) by +5
    EXPECT_EQ (pan->getValue(), 53);
    const auto messages = sent();
    EXPECT_EQ (segmentText (messages, 1, 0), " PAN  ");
    // Pan 53 lights ring position 7, the same position the feedback table gives for pan 51.
    EXPECT_NE (std::find (messages.begin(), messages.end(), Bytes { 0xb0, 0x31, 0x07 }), messages.end()) << "ring at 7";
}

TEST_F (SurfaceInputTest, BankButtonsShiftTheStrips)
{
    param ("/ch/11/config/name")->parseText ("Kick");
    settle();
    sent();

    // Bank right moves the first shown channel index from 0 to 8, so strip 2 shows index 10,
    // displayed as Ch11 with channel 11's name.
    feed ({ 0x90, 0x2f, 0x7f }); // bank right
    EXPECT_EQ (midi().channel->getValue(), 8);
    const auto messages = sent();
    EXPECT_EQ (segmentText (messages, 2, 0), "Ch11  ");
    EXPECT_EQ (segmentText (messages, 2, 1), "Kick  ");

    // Strip 2 now moves channel 11.
    feed ({ 0xe2, 0x7f, 0x7f });
    EXPECT_EQ (param ("/ch/11/mix/fader")->getValue(), 1023);
    // Channel 3's fader stays at 0, so the fader message moved only the channel strip 2 now shows.
    EXPECT_EQ (param ("/ch/03/mix/fader")->getValue(), 0);

    feed ({ 0x90, 0x2e, 0x7f }); // bank left
    feed ({ 0x90, 0x2e, 0x7f }); // and once more: clamped at 0
    // Two presses from 8 would reach -8; the bank stops at 0 instead.
    EXPECT_EQ (midi().channel->getValue(), 0);
}

TEST_F (SurfaceInputTest, SendsOnFadersMoveTheSelectedChannelsSends)
{
    param ("/-stat/selidx")->setValue (4);
    settle();
    feed ({ 0x90, 0x65, 0x7f }); // sends on faders: the bank moves to the buses
    // With sends on faders, the bank jumps to index 48, where the strips stand for buses.
    EXPECT_EQ (midi().channel->getValue(), 48);

    feed ({ 0xe2, 0x7f, 0x7f }); // strip 2: bus 3
    // The top of the send fader reads 160, so sends use a different scale from the channel fader's
    // 1023.
    EXPECT_EQ (param ("/ch/05/mix/03/level")->getValue(), 160);
    feed ({ 0x90, 0x12, 0x7f }); // its mute button: the send's on
    EXPECT_EQ (param ("/ch/05/mix/03/on")->getValue(), 1);

    // The master fader still moves the main stereo fader.
    feed ({ 0xe8, 0x7f, 0x7f });
    EXPECT_EQ (param ("/main/st/mix/fader")->getValue(), 1023);

    feed ({ 0x90, 0x65, 0x7f }); // sends off: back to the bank before
    EXPECT_EQ (midi().channel->getValue(), 0);
}

TEST_F (SurfaceInputTest, EqVpotsTurnTheSelectedChannelsBandsAndTheHeldOnesTheOtherParameter)
{
    // Index 48 selects bus 1, which is why the EQ paths below are under /bus/01.
    param ("/-stat/selidx")->setValue (48);
    feed ({ 0x90, 0x2c, 0x7f }); // equaliser mode
    ASSERT_EQ (midi().encoder->getValue(), 4);

    auto* gain = param ("/bus/01/eq/6/g");
    auto* type = param ("/bus/01/eq/6/type");
    const int gainBefore = gain->getValue();
    const int typeBefore = type->getValue();

    // Controller 0x16 is V-pot 6 and turns band 6; its press note is 0x26, and while held the turn
    // moves the band's type.
    feed ({ 0xb0, 0x16, 0x01 }); // V-pot 22: band 6's gain
    EXPECT_EQ (gain->getValue(), gainBefore + 1);

    feed ({ 0x90, 0x26, 0x7f }); // V-pot 6 pressed
    feed ({ 0xb0, 0x16, 0x01 });
    EXPECT_EQ (type->getValue(), typeBefore + 1);
    EXPECT_EQ (gain->getValue(), gainBefore + 1);

    feed ({ 0x90, 0x26, 0x00 }); // released
    feed ({ 0xb0, 0x16, 0x01 });
    // After release the turn moves the gain again, so gain ends two steps up from where it began.
    EXPECT_EQ (gain->getValue(), gainBefore + 2);
}

TEST_F (SurfaceInputTest, EffectUnitButtonSelectsAndReturns)
{
    feed ({ 0x90, 0x37, 0x7f }); // F2
    EXPECT_EQ (midi().effect->getValue(), 2);
    EXPECT_EQ (console.root->stat->screen->getValue(), ScreenFx);
    EXPECT_EQ (console.root->stat->pages[ScreenFx]->getValue(), 2);

    feed ({ 0x90, 0x32, 0x7f }); // flip
    EXPECT_EQ (midi().par2fdr->getValue(), 1);
    feed ({ 0x90, 0x37, 0x7f }); // F2 again
    // A second F2 press goes back to effect 0 and also clears flip and the effects page.
    EXPECT_EQ (midi().effect->getValue(), 0);
    EXPECT_EQ (midi().par2fdr->getValue(), 0);
    EXPECT_EQ (console.root->stat->pages[ScreenFx]->getValue(), 0);
}

TEST_F (SurfaceInputTest, ScreenButtonReturnsToTheChannelScreenWhenPressedAgain)
{
    feed ({ 0x90, 0x3e, 0x7f }); // METER
    EXPECT_EQ (console.root->stat->screen->getValue(), ScreenMeter);
    // The same screen button twice toggles between the meter screen and the channel screen.
    feed ({ 0x90, 0x3e, 0x7f });
    EXPECT_EQ (console.root->stat->screen->getValue(), ScreenChan);
}

TEST_F (SurfaceInputTest, NothingActsWhileTheSurfaceIsOff)
{
    surface->setEnabled (false);
    feed ({ 0xe2, 0x7f, 0x7f });
    feed ({ 0x90, 0x12, 0x7f });
    EXPECT_EQ (param ("/ch/03/mix/fader")->getValue(), 0);
    EXPECT_EQ (param ("/ch/03/mix/on")->getValue(), 0);
    // Input is ignored while the surface is off, and no feedback goes out either.
    EXPECT_TRUE (sent().empty());
}
