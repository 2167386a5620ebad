// The MIDI layer: devices by name, the input's shape check and its hop to the message
// thread, shut-down order, and one test through a real ALSA port where the machine has one.
#include "link/midi/CMidiCom.h"
#include "link/midi/MidiSurface.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/link/QueueRecorder.h"
#include "tests/link/midi/RecordingMidiPorts.h"
#include "tests/link/midi/SurfaceFixture.h"

#include <thread>

namespace
{
struct Recorder : MidiShortListener
{
    void midiShortReceived (int status, int data1, int data2) override
    {
        received.push_back ({ status, data1, data2 });
        onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
    }
    std::vector<std::vector<int>> received;
    bool onMessageThread = true;
};

struct Deferred
{
    std::vector<std::function<void()>> calls;
    CMidiCom::MessageThreadPoster poster()
    {
        return [this] (std::function<void()> call) { calls.push_back (std::move (call)); };
    }
    void run()
    {
        auto pending = std::move (calls);
        for (auto& c : pending)
            c();
    }
};

/** A CMidiCom on recording ports whose calls for the message thread wait in `deferred`. */
struct RecordedMidiCom
{
    RecordingMidiPorts* ports = new RecordingMidiPorts(); // owned by midi
    Deferred deferred;
    CMidiCom midi { std::unique_ptr<MidiPorts> (ports), deferred.poster() };
};
} // namespace

TEST (CMidiCom, KeepsOnlyThreeByteChannelMessages)
{
    const struct
    {
        std::vector<int> bytes;
        bool kept;
    } cases[] = {
        { { 0x90, 0x10, 0x7f }, true },
        { { 0xe3, 0x00, 0x40 }, true },
        { { 0xc0, 0x05 }, false },                   // program change: two bytes
        { { 0x90 }, false },                         // a running-status byte alone
        { { 0x40, 0x7f }, false },                   // data without a status
        { { 0xf0, 0x00, 0x66 }, false },             // a SysEx cut short
        { { 0xf2, 0x10, 0x20 }, false },             // a system message of three bytes
        { { 0x90, 0x80, 0x7f }, false },             // a data byte with its top bit set
        { { 0x90, 0x10, 0x7f, 0x00 }, false },
    };
    for (const auto& c : cases)
    {
        std::vector<juce::uint8> raw (c.bytes.begin(), c.bytes.end());
        EXPECT_EQ (CMidiInputCb::isShortChannelMessage (raw.data(), (int) raw.size()), c.kept) << raw.size();
    }
}

TEST (CMidiCom, AbsentDevicesKeepTheirNamesAndNothingIsSent)
{
    RecordedMidiCom recorded;
    auto& midi = recorded.midi;
    auto* ports = recorded.ports;

    EXPECT_FALSE (midi.openMidiOutput ("Gone"));
    EXPECT_FALSE (midi.openMidiInput ("Gone too"));
    EXPECT_EQ (midi.getOutputName(), "Gone");
    EXPECT_EQ (midi.getInputName(), "Gone too");
    EXPECT_FALSE (midi.isMidiOutputOpen());
    EXPECT_FALSE (midi.isMidiInputOpen());
    midi.sendMidiShort (0x90, 1, 0x7f);
    EXPECT_TRUE (ports->takeSent().empty());

    // The device appears: the same name opens it, and opening it again keeps one registration.
    ports->devices.add ("Gone too");
    EXPECT_TRUE (midi.openMidiInput ("Gone too"));
    EXPECT_TRUE (midi.openMidiInput ("Gone too"));
    EXPECT_EQ (ports->inputOpens, 1);
}

TEST (CMidiCom, TheThreadSendsTheLatestRowKeptOnceAnOutputIsOpen)
{
    // The thread sleeps while there is nothing to send; a row kept with no output open waits
    // for the output and then goes out in its latest form, and a row kept later goes out too.
    RecordedMidiCom recorded;
    auto& midi = recorded.midi;
    auto* ports = recorded.ports;
    EXPECT_FALSE (midi.openMidiOutput ("Gone"));
    const juce::uint8 first[] = { 0xf0, 1, 0xf7 }, latest[] = { 0xf0, 2, 0xf7 }, later[] = { 0xf0, 3, 0xf7 };
    midi.sendLater (first, 3);
    midi.sendLater (latest, 3);

    std::vector<RecordingMidiPorts::Bytes> sent;
    auto sentUntil = [&] (size_t n) {
        return QueueRecorder::waitUntil ([&] {
            for (auto& m : ports->takeSent())
                sent.push_back (m);
            return sent.size() >= n;
        });
    };
    ASSERT_TRUE (midi.openMidiOutput ("Surface"));
    ASSERT_TRUE (sentUntil (1));
    midi.sendLater (later, 3);
    ASSERT_TRUE (sentUntil (2));
    EXPECT_EQ (sent, (std::vector<RecordingMidiPorts::Bytes> { { 0xf0, 2, 0xf7 }, { 0xf0, 3, 0xf7 } }));
    midi.stop();
}

TEST (CMidiCom, AbsentDevicesInThePreferencesStayThere)
{
    SurfaceRig f;
    f.console.root->guiprefs->midiin->parseText ("Unplugged In");
    f.console.root->guiprefs->midiout->parseText ("Unplugged Out");
    f.surface->openDevicesFromPreferences (*f.console.root);
    EXPECT_STREQ (f.console.root->guiprefs->midiin->textValue(), "Unplugged In");
    EXPECT_STREQ (f.console.root->guiprefs->midiout->textValue(), "Unplugged Out");
    EXPECT_FALSE (f.surface->midi().isMidiInputOpen());
    f.console.root->strips[2]->mix->fader->setValueIncoming (300);
    f.settle();
}

TEST (CMidiCom, ShutDownClosesTheInputBeforeAnythingItCallsGoes)
{
    auto recording = std::make_unique<RecordingMidiPorts>();
    auto* ports = recording.get();
    Deferred deferred;
    Recorder recorder;
    {
        CMidiCom midi (std::move (recording), deferred.poster());
        midi.setListener (&recorder);
        ASSERT_TRUE (midi.openMidiInput ("Surface"));
        ports->feed ({ 0x90, 0x10, 0x7f });
        midi.stop();
        EXPECT_FALSE (ports->isInputOpen());
        ports->feed ({ 0x90, 0x11, 0x7f }); // too late: nobody is listening
    }
    // A message posted before shut-down finds no listener when it finally runs.
    deferred.run();
    EXPECT_TRUE (recorder.received.empty());
}

struct CMidiComOnMessageThread : MessageThreadTest
{
};

TEST_F (CMidiComOnMessageThread, InputReachesTheListenerOnTheMessageThread)
{
    auto recording = std::make_unique<RecordingMidiPorts>();
    auto* ports = recording.get();
    Recorder recorder;
    CMidiCom midi (std::move (recording));
    midi.setListener (&recorder);
    ASSERT_TRUE (midi.openMidiInput ("Surface"));

    std::thread driver ([ports] { ports->feed ({ 0xb0, 0x10, 0x41 }); });
    driver.join();
    ASSERT_TRUE (dispatchUntil ([&] { return ! recorder.received.empty(); }));
    EXPECT_EQ (recorder.received.front(), (std::vector<int> { 0xb0, 0x10, 0x41 }));
    EXPECT_TRUE (recorder.onMessageThread);
    midi.stop();
}

TEST_F (CMidiComOnMessageThread, RealAlsaPortCarriesTheSurfaceMessages)
{
    if (! juce::File ("/dev/snd/seq").exists())
        GTEST_SKIP() << "this machine has no ALSA sequencer (/dev/snd/seq): the real-port path is not tried here";

    // A virtual port of our own stands in for the surface's output; the editor's input opens it by name.
    auto surfaceOut = juce::MidiOutput::createNewDevice ("Zenta Test Surface");
    if (surfaceOut == nullptr)
        GTEST_SKIP() << "ALSA would not create a virtual MIDI port here";

    Recorder recorder;
    CMidiCom midi;
    midi.setListener (&recorder);
    ASSERT_TRUE (midi.openMidiInput ("Zenta Test Surface"));
    surfaceOut->sendMessageNow (juce::MidiMessage (0x90, 0x12, 0x7f));
    ASSERT_TRUE (dispatchUntil ([&] { return ! recorder.received.empty(); }, patientWaitMs));
    EXPECT_EQ (recorder.received.front(), (std::vector<int> { 0x90, 0x12, 0x7f }));
    midi.stop();
}

TEST_F (CMidiComOnMessageThread, MachineWithoutTheNamedDevicesRunsWithoutThem)
{
    // This machine's own MIDI devices (none at all where there is no ALSA sequencer).
    CMidiCom midi;
    EXPECT_FALSE (midi.openMidiInput ("No Such Surface"));
    EXPECT_FALSE (midi.openMidiOutput ("No Such Surface"));
    EXPECT_FALSE (midi.isMidiInputOpen());
    EXPECT_FALSE (midi.isMidiOutputOpen());
    EXPECT_EQ (midi.getInputName(), "No Such Surface");
    midi.sendMidiShort (0x90, 0x10, 0x7f);
    midi.flushPending();
    midi.stop();
}
