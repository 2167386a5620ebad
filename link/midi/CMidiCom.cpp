/*
 * Moves MIDI between the ports and the surface code. Short messages and system-exclusive messages
 * go straight to the output under outputLock. sendLater instead overwrites one pending buffer and
 * wakes the worker thread. The thread sends that buffer, then rests for flushIntervalMs, so a
 * burst of calls ends as one send of the latest row. Incoming messages are posted to the message
 * thread along with the shared inbox pointer, so clearing the inbox in stop() silences calls that
 * are already queued.
 */
#include "link/midi/CMidiCom.h"

#include "link/midi/JuceMidiPorts.h"
#include "platform/ThreadStop.h"

#include <juce_events/juce_events.h>

namespace
{
constexpr int flushIntervalMs = 100;

void postToMessageManager (std::function<void()> call) { juce::MessageManager::callAsync (std::move (call)); }
} // namespace

// Null ports fall back to the machine's devices through JuceMidiPorts, and an empty poster falls
// back to MessageManager::callAsync.
CMidiCom::CMidiCom (std::unique_ptr<MidiPorts> p, MessageThreadPoster post)
    : juce::Thread ("MidiCom"),
      ports (p != nullptr ? std::move (p) : std::make_unique<JuceMidiPorts>()),
      poster (post ? std::move (post) : MessageThreadPoster (postToMessageManager)),
      inputCallback ([this] (int status, int data1, int data2) { received (status, data1, data2); })
{
}

CMidiCom::~CMidiCom()
{
    stop();
}

bool CMidiCom::openMidiOutput (const juce::String& name)
{
    // After stop(), nothing is opened, so the thread is not restarted and no input callback is
    // installed.
    if (stopped)
        return false;
    {
        // The names have their own lock, so the name getters never wait behind a send holding
        // outputLock.
        const juce::ScopedLock names (nameLock);
        outputName = name;
    }
    {
        const juce::ScopedLock lock (outputLock);
        ports->openOutput (name);
    }
    // The thread is started only here, on the first opened output.
    if (! isThreadRunning())
        startThread();
    notify(); // a row kept while no output was open goes out now
    return isMidiOutputOpen();
}

bool CMidiCom::isMidiOutputOpen() const
{
    return ports->isOutputOpen();
}

bool CMidiCom::openMidiInput (const juce::String& name)
{
    if (stopped)
        return false;
    {
        const juce::ScopedLock names (nameLock);
        // The same name while the device is open returns true without reopening it.
        if (name == inputName && ports->isInputOpen())
            return true;
        inputName = name;
    }
    return ports->openInput (name, inputCallback);
}

bool CMidiCom::isMidiInputOpen() const
{
    return getInputName().isNotEmpty() && ports->isInputOpen();
}

juce::String CMidiCom::getInputName() const
{
    const juce::ScopedLock names (nameLock);
    return inputName;
}

juce::String CMidiCom::getOutputName() const
{
    const juce::ScopedLock names (nameLock);
    return outputName;
}

void CMidiCom::setListener (MidiShortListener* listener)
{
    if (! stopped)
        inbox->store (listener);
}

void CMidiCom::received (int status, int data1, int data2)
{
    // The surface's handlers change the model and the pages: they run on the message thread.
    poster ([box = inbox, status, data1, data2] {
        if (auto* listener = box->load())
            listener->midiShortReceived (status, data1, data2);
    });
}

void CMidiCom::sendLocked (const juce::MidiMessage& message)
{
    const juce::ScopedLock lock (outputLock);
    ports->send (message);
}

void CMidiCom::sendMidiShort (int status, int data1, int data2)
{
    // Masking keeps the status to one byte and each data byte to seven bits; for example, data1 =
    // 200 goes out as 72.
    sendLocked (juce::MidiMessage (status & 0xff, data1 & 0x7f, data2 & 0x7f));
}

void CMidiCom::sendSurfaceSysex (const juce::uint8* data, int size)
{
    if (data != nullptr && size > 0)
        sendLocked (juce::MidiMessage (data, size));
}

void CMidiCom::sendLater (const juce::uint8* data, int size)
{
    if (data == nullptr || size <= 0)
        return;
    const juce::ScopedLock lock (outputLock);
    // A row not yet sent is replaced, so only the latest one is kept.
    pending.assign (data, data + size);
    hasPending = true;
    notify();
}

bool CMidiCom::hasRowToSend() const
{
    const juce::ScopedLock lock (outputLock);
    // A row kept while no output is open lets the thread sleep; the notify in openMidiOutput wakes
    // it.
    return hasPending && ports->isOutputOpen();
}

void CMidiCom::flushPending()
{
    const juce::ScopedLock lock (outputLock);
    if (! hasPending || ! ports->isOutputOpen())
        return;
    ports->send (juce::MidiMessage (pending.data(), (int) pending.size()));
    hasPending = false;
}

void CMidiCom::run()
{
    // Sleeps until a row is kept for an open output (or a stop), so an idle surface or none at
    // all costs no wake-ups; after each send it rests for the interval, and a row kept meanwhile
    // goes out in its latest form when the rest ends.
    while (! threadShouldExit())
    {
        if (! hasRowToSend())
        {
            // A timeout of -1 waits until notify() is called.
            wait (-1);
            continue;
        }
        flushPending();
        // The end of the rest is fixed once, so notify() calls during the rest do not restart it;
        // once the counter passes restEnd, the difference turns negative and the loop ends.
        const auto restEnd = juce::Time::getMillisecondCounter() + (juce::uint32) flushIntervalMs;
        for (int left = flushIntervalMs; left > 0 && ! threadShouldExit(); left = (int) (restEnd - juce::Time::getMillisecondCounter()))
            wait (left);
    }
}

void CMidiCom::stop()
{
    // The exchange lets only the first call go through.
    if (stopped.exchange (true))
        return;
    ports->closeInput();
    inbox->store (nullptr);
    signalThreadShouldExit();
    // Wakes a thread parked in wait(-1), so stopThread does not sit out its whole timeout.
    notify();
    stopThread (platform::threadStopWaitMs);
}

juce::StringArray CMidiCom::inputDeviceNames() const { return ports->inputNames(); }

juce::StringArray CMidiCom::outputDeviceNames() const { return ports->outputNames(); }
