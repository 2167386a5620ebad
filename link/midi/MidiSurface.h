// The MIDI control surface as the program owns it: the devices and the "MidiCom" thread,
// the Mackie driver, the feedback the model's hooks call and the input that drives the
// mixer. The main content component makes one, opens the devices named in the preferences
// and switches it with the console's remote-control setting; it goes away after the change
// queue has stopped (the queue's thread calls the feedback).
#pragma once

#include "link/midi/CMidiCom.h"
#include "link/midi/ControlSurface.h"
#include "link/midi/MackieDevice.h"
#include "link/midi/SurfaceInput.h"
#include "link/midi/SurfacePages.h"
#include "model/core/ChangeRecord.h"

#include <memory>

class Croot;

class MidiSurface
{
public:
    /** ports: null for this machine's MIDI devices; poster: empty for the message manager;
        pages: null for none (user controls and transport then do nothing). Installs the
        feedback as the model's SurfaceFeedback. */
    explicit MidiSurface (std::unique_ptr<MidiPorts> ports = nullptr, CMidiCom::MessageThreadPoster poster = {},
                          SurfacePages* pages = nullptr);
    /** stop(). */
    ~MidiSurface();

    /** Opens the input and output named in `console`'s editor preferences (-guiprefs midiin
        and midiout). A name whose device is absent stays in the preferences; the surface then
        runs without it. */
    void openDevicesFromPreferences (const Croot& console);
    bool openInput (const juce::String& name) { return midiCom.openMidiInput (name); }
    bool openOutput (const juce::String& name) { return midiCom.openMidiOutput (name); }

    /** Switches the surface with `console`'s -prefs/remote/enable (call when it or the device
        choice changes). */
    void applyRemoteSetting (const Croot& console);
    void setEnabled (bool on) { feedback.setSurfaceEnabled (on); }

    /** For the record fan-out (message thread): follows a change of `console`'s
        remote-control setting or of the device names in its preferences. */
    void recordArrived (const Croot& console, const ChangeRecord& record);

    /** Shut-down, on the message thread: the input closes first, then the model's hooks
        stop reaching the surface and the thread ends. Safe to call twice. */
    void stop();

    CMidiCom& midi() noexcept { return midiCom; }
    ControlSurface& surface() noexcept { return feedback; }
    SurfaceInput& input() noexcept { return controls; }

private:
    SurfacePages noPages;
    CMidiCom midiCom;
    MackieDevice device;
    ControlSurface feedback;
    SurfaceInput controls;
};
