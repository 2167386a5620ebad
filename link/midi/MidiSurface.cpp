/*
 * Builds the MIDI surface and links its parts. MIDI bytes go from the ports to the Mackie driver,
 * which decodes them into calls on the surface input, which edits the mixer. The model's hooks
 * reach the feedback, which drives the hardware back through the driver. Preference and
 * remote-setting records reopen devices or switch the surface on or off.
 */
#include "link/midi/MidiSurface.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocalprefs.h"

MidiSurface::MidiSurface (std::unique_ptr<MidiPorts> ports, CMidiCom::MessageThreadPoster poster, SurfacePages* pages)
    : midiCom (std::move (ports), std::move (poster)),
      device (midiCom),
      feedback (device, pages != nullptr ? *pages : noPages),
      controls (feedback, pages != nullptr ? *pages : noPages)
{
    device.setControls (&controls);
    midiCom.setListener (&device);
    // Installed last, once the input path is fully wired.
    surfaceFeedbackSeam.install (&feedback);
}

MidiSurface::~MidiSurface()
{
    stop();
}

void MidiSurface::openDevicesFromPreferences (const Croot& console)
{
    const auto* prefs = console.guiprefs;
    if (prefs == nullptr)
        return;
    openInput (prefs->midiin->textCopy());
    openOutput (prefs->midiout->textCopy());
}

void MidiSurface::applyRemoteSetting (const Croot& console) { feedback.setSurfaceEnabled (console.remoteOn()); }

void MidiSurface::recordArrived (const Croot& console, const ChangeRecord& record)
{
    const auto* root = &console;
    if (record.pointer == nullptr)
        return;
    if (record.pointer == root->remoteEnable)
        applyRemoteSetting (console);
    else if (root->guiprefs != nullptr && record.pointer == root->guiprefs->midiin)
        openInput (root->guiprefs->midiin->textCopy());
    else if (root->guiprefs != nullptr && record.pointer == root->guiprefs->midiout)
        openOutput (root->guiprefs->midiout->textCopy());
}

void MidiSurface::stop()
{
    // Input stops before the feedback is detached and its state cleared.
    midiCom.stop();
    surfaceFeedbackSeam.release (&feedback);
    feedback.resetSurfaceState();
}
