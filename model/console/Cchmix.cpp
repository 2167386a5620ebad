/*
 * Builds a strip's mix section and its sends, and pushes mix and send changes to the control
 * surface. A Cchmix creates on, fader and, depending on the strip index, main-bus assignment, pan
 * and mono level. It then creates one Cchsend per send, with each odd send sharing the pan and tap
 * parameters of the even send before it. When the mix changes it updates the strip's mute, fader,
 * assignment lamp or pan on the surface, then re-runs every send's handler. A send updates the
 * surface only while sends on faders is on, the console's remote is on and the selection puts its
 * level on a fader.
 */
#include "model/console/Cchmix.h"

#include "model/console/Cchannel.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/console/StripItemTexts.h"
#include "model/seams/SurfaceFeedback.h"

#include <algorithm>

namespace
{
// Sends on faders turn the surface faders of one family into sends: a mix change of that
// family must then not move them.
bool fadersShowSends (const Croot& root, int stripIndex)
{
    if (root.sendsOnFaderValue() != 1)
        return false;
    const int sel = root.selectedStrip();
    const bool stripIsBus = stripIndex >= StripIndex::firstBus && stripIndex < StripIndex::firstMatrix;
    const bool selIsBus = sel >= StripIndex::firstBus && sel < StripIndex::firstMatrix;
    // True when a channel (0-47) is selected and this strip is a bus, or when a bus is selected
    // and this strip is below 48. Example: with channel 3 selected, the fader of bus strip 50
    // shows channel 3's send, so the bus's own mix change is skipped.
    return (sel >= 0 && sel < StripIndex::firstBus && stripIsBus) || (selIsBus && stripIndex < StripIndex::firstBus);
}

// Mix and send nodes reach the root through their strip; a mix not held by a strip gives null.
Croot* rootOfMix (const Cnode* mix)
{
    auto* strip = Cchannel::ofSection (mix);
    return strip != nullptr ? strip->getRoot() : nullptr;
}
} // namespace

// The node is named from the 1-based send number, so send 0 is "01".
Cchsend::Cchsend (int i, int s)
    : Cnode ("%02d", s + 1, KindChSend, i), send (s)
{
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    level = add (new Cparam ("level", i, 0.0f, 0.0f, 161, "#l", UnitDb));
    if (s % 2 == 0)
    {
        pan = add (new Cparam ("pan", i, -100.0f, 100.0f, 101, "%+f", UnitNone));
        pan->lock();
        // Strips below 48 offer six tap choices; the buses and mains offer five.
        type = add (new Cparam ("type", i, i < StripIndex::firstBus ? 6 : 5, gSendTapItems));
        panFollow = add (new Cparam ("panFollow", i, 0, 1));
    }
}

void Cchsend::changed()
{
    // parent is the Cchmix that holds this send.
    auto* root = parent != nullptr ? rootOfMix (parent) : nullptr;
    if (root == nullptr || ! root->remoteOn() || root->sendsOnFaderValue() != 1)
        return;

    auto& surface = getSurfaceFeedback();
    const int sel = root->selectedStrip();
    const SurfaceLevel sendLevel { level->getValue(), level->stepCount() };

    if (sel >= 0 && sel < StripIndex::firstBus)
    {
        // The bus faders show the selected channel's sends.
        if (sel == index)
        {
            // Example: with channel 3 selected, send 2 of strip 3 drives the mute and fader of bus
            // strip 50.
            surface.showMute (*root, StripIndex::firstBus + send, on->getValue() == 1);
            surface.moveFader (StripIndex::firstBus + send, sendLevel);
        }
    }
    else if (sel >= StripIndex::firstBus && sel < StripIndex::firstMatrix && index < StripIndex::firstBus
             && send == sel - StripIndex::firstBus)
    {
        // The channel faders show their sends to the selected bus.
        surface.showMute (*root, index, on->getValue() == 1);
        // Example: with bus strip 50 selected, send 2 (50 - 48) of each channel moves that
        // channel's own fader.
        surface.moveFader (index, sendLevel);
    }
}

Cchmix::Cchmix (int i, int count)
    : Cnode ("mix", KindChMix, i), sendCount (std::max (0, count))
{
    // Inputs and mix buses (0-63) get a main-bus assignment, pan and mono level. The stereo main
    // keeps only a pan, which is left unlocked. Matrices and the mono main get none of these.
    const bool hasMainBus = i < StripIndex::firstMatrix;
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    fader = add (new Cparam ("fader", i, 0.0f, 0.0f, 1024, "#f", UnitDb));
    if (hasMainBus)
        st = add (new Cparam ("st", i, 2, gOffOnItems));
    if (hasMainBus || i == StripIndex::mainSt)
    {
        pan = add (new Cparam ("pan", i, -100.0f, 100.0f, 101, "%+f", UnitNone));
        if (hasMainBus)
            pan->lock();
    }
    if (hasMainBus)
    {
        mono = add (new Cparam ("mono", i, 2, gOffOnItems));
        mlevel = add (new Cparam ("mlevel", i, 0.0f, 0.0f, 161, "#l", UnitDb));
    }

    if (sendCount > 0)
    {
        // The destructor frees this array; the send nodes themselves are children of the mix.
        sends = new Cchsend*[(size_t) sendCount];
        for (int s = 0; s < sendCount; ++s)
        {
            sends[s] = add (new Cchsend (i, s));
            // A send pair shares one pan and one tap.
            if (s % 2 == 1)
            {
                // The odd send points at its partner's parameters instead of owning its own, so
                // both sends read and write the same pan and tap.
                sends[s]->pan = sends[s - 1]->pan;
                sends[s]->type = sends[s - 1]->type;
            }
        }
    }
}

Cchmix::~Cchmix() { delete[] sends; }

void Cchmix::changed()
{
    auto* root = rootOfMix (this);
    if (root != nullptr && root->remoteOn())
    {
        // When the faders show sends, the mix returns at once without drawing anything and without
        // re-running its sends.
        if (fadersShowSends (*root, index))
            return;

        auto& surface = getSurfaceFeedback();
        // Only strips currently mapped to a surface strip are drawn.
        if (surface.stripOfChannel (index) >= 0)
        {
            surface.showMute (*root, index, on->getValue() == 1);
            // One change of the mix at a time: a fader that did not move, then a switch-row
            // lamp that did not change, leave the pan as what changed.
            if (! surface.moveFader (index, { fader->getValue(), fader->stepCount() }))
            {
                bool ledChanged = false;
                // Strips 64 and up have no st parameter, so the assignment lamp is only asked for
                // below 64.
                if (index < StripIndex::firstMatrix)
                    ledChanged = surface.showMainAssignment (index, st->getValue() == 1);
                if ((index < StripIndex::firstMatrix || index == StripIndex::mainSt) && ! ledChanged)
                    surface.showPan (index, pan);
            }
        }

        // The stereo main also drives the master fader, whether or not it has a surface strip.
        if (index == StripIndex::mainSt)
            surface.moveMasterFader ({ fader->getValue(), fader->stepCount() });
    }

    // The sends are re-run even when the remote is off; each one checks that for itself.
    for (int s = 0; s < sendCount; ++s)
        sends[s]->changed();
}
