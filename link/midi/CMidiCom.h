// The MIDI remote's devices and thread ("MidiCom"): one input and one output opened by
// name, every write to the output serialised by one lock, and the surface's lower display
// row sent by the thread at most ten times a second in its latest form. Incoming short
// messages reach the listener on the message thread, never on the MIDI driver's thread.
#pragma once

#include "link/midi/CMidiInputCb.h"
#include "link/midi/MidiPorts.h"
#include "link/midi/MidiShortListener.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CMidiCom : private juce::Thread
{
public:
    /** Runs a call on the message thread (the program: juce::MessageManager::callAsync). */
    using MessageThreadPoster = std::function<void (std::function<void()>)>;

    /** ports: null for this machine's MIDI devices. poster: empty for the message manager. */
    explicit CMidiCom (std::unique_ptr<MidiPorts> ports = nullptr, MessageThreadPoster poster = {});
    /** stop(), then the ports close. */
    ~CMidiCom() override;

    /** Makes the named device the output and starts the thread. The name is kept even when
        no such device is there (it stays in the settings); true when an output is open. */
    bool openMidiOutput (const juce::String& name);
    bool isMidiOutputOpen() const;
    /** Replaces the input by the named device; the same name again while it is open does
        nothing. The name is kept even when no such device is there. True when it is open. */
    bool openMidiInput (const juce::String& name);
    bool isMidiInputOpen() const;
    juce::String getInputName() const;
    juce::String getOutputName() const;
    /** The devices there are now, by name, in the system's order. */
    juce::StringArray inputDeviceNames() const;
    juce::StringArray outputDeviceNames() const;

    /** Who hears the input (null: nobody); called on the message thread. */
    void setListener (MidiShortListener* listener);

    /** A three-byte message, sent at once when an output is open; nothing otherwise. */
    void sendMidiShort (int status, int data1, int data2);
    /** A system-exclusive message, sent at once when an output is open. */
    void sendSurfaceSysex (const juce::uint8* data, int size);
    /** Keeps a message for the thread, which sends the latest one kept within 100 ms. */
    void sendLater (const juce::uint8* data, int size);
    /** Sends the message kept by sendLater now, if any (the thread's own step). */
    void flushPending();

    /** Shut-down: the input closes first (no callback runs after it and none queued for the
        message thread reaches the listener), then the thread ends. Safe to call twice. */
    void stop();

private:
    void run() override;
    bool hasRowToSend() const;
    void received (int status, int data1, int data2);
    void sendLocked (const juce::MidiMessage& message);

    std::unique_ptr<MidiPorts> ports;
    MessageThreadPoster poster;
    CMidiInputCb inputCallback;
    juce::String inputName;
    juce::String outputName;
    mutable juce::CriticalSection nameLock;

    mutable juce::CriticalSection outputLock;
    std::vector<juce::uint8> pending;
    bool hasPending = false;

    // Shared with the calls posted to the message thread, which may run after this is gone.
    std::shared_ptr<std::atomic<MidiShortListener*>> inbox = std::make_shared<std::atomic<MidiShortListener*>> (nullptr);
    std::atomic<bool> stopped { false };
};
