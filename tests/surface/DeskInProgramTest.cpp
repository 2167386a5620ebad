// The desk inside the whole program, connected to a fake console: a fader dragged with the
// mouse reaches the console as its OSC message, and a mute the console reports lights the
// strip's Mute without being sent back.
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/UdpConnection.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/WholeProgramFixture.h"

#include <bit>
#include <vector>

namespace
{
class DeskInProgram : public WholeProgram
{
protected:
    FaderSection& desk() { return *content().getFaderSection(); }

    // The mouse as the user moves it: through the window's peer, at a point of `c`.
    void mouse (juce::Component& c, juce::Point<int> at, bool buttonDown)
    {
        const auto mods = juce::ModifierKeys (buttonDown ? juce::ModifierKeys::leftButtonModifier : 0);
        juce::ModifierKeys::currentModifiers = mods;
        window->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                             window->getLocalPoint (&c, at).toFloat(), mods,
                                             juce::MouseInputSource::defaultPressure,
                                             juce::MouseInputSource::defaultOrientation, time += 20);
    }

    juce::int64 time = juce::Time::currentTimeMillis();
};

TEST_F (DeskInProgram, AFaderDragReachesTheConsoleAndAConsoleMuteComesBackWithoutEcho)
{
    FakeConsole console (loopback::host ("DeskInProgram.FaderAndMute"));
    ASSERT_TRUE (console.isBound());
    open();
    setConsoleAddress (console.getAddress().toRawUTF8());
    gOscCom->connected = 1; // as after a connect
    ASSERT_NE (content().getFaderSection(), nullptr);

    auto& slider = desk().getChannelStrip (2).getFader().getMainSlider();
    const auto centre = slider.getLocalBounds().getCentre();
    mouse (slider, centre, false);
    mouse (slider, centre, true);
    mouse (slider, centre.translated (0, -40), true);
    mouse (slider, centre.translated (0, -40), false);
    EXPECT_TRUE (console.waitForAddress ("/ch/03/mix/fader", FakeConsole::patientMs));
    EXPECT_GT (gConsoleRoot->strips[2]->mix->fader->getValue(), 0);

    // The console's own change of channel 5's switch: shown, never sent back.
    auto& on = desk().getChannelStrip (4).getOnButton();
    ASSERT_TRUE (console.sendInt ("/ch/05/mix/on", 1));
    ASSERT_TRUE (dispatchUntil ([&] { return on.getToggleState(); }));
    ASSERT_TRUE (console.sendInt ("/ch/05/mix/on", 0));
    ASSERT_TRUE (dispatchUntil ([&] { return ! on.getToggleState(); }));
    EXPECT_EQ (on.getButtonText(), "Mute");
    // One more change of ours passes the queue after the console's: had the console's been
    // sent back, it would have arrived before it.
    gConsoleRoot->strips[5]->mix->fader->setValue (gConsoleRoot->strips[5]->mix->fader->getValue() == 500 ? 501 : 500);
    EXPECT_TRUE (console.waitForAddress ("/ch/06/mix/fader", FakeConsole::patientMs));
    EXPECT_EQ (console.countLogged ("/ch/05/mix/on"), 0);
}

TEST_F (DeskInProgram, TheMetersRestAtTheirFloorOnceTheConnectionIsLost)
{
    open();
    gOscCom->connected = 1; // as after a connect
    ASSERT_NE (content().getFaderSection(), nullptr);
    auto& fader = desk().getChannelStrip (4).getFader();
    const float floor = fader.getLevel (0);

    // The console streams a loud strip 5, as it does while connected.
    std::vector<int32_t> words (70, 0);
    words[4] = std::bit_cast<int32_t> (0.5f);
    gOscSub.load()->handleMeterBlob (0, words.data(), (int) words.size());
    ASSERT_TRUE (dispatchUntil ([&] { return fader.getLevel (0) > floor; }));

    // The connection goes (the watchdog, or the page): nothing streams any more.
    disconnectConsole();
    EXPECT_TRUE (dispatchUntil ([&] { return fader.getLevel (0) == floor; }));
}

} // namespace
