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
    return (sel >= 0 && sel < StripIndex::firstBus && stripIsBus) || (selIsBus && stripIndex < StripIndex::firstBus);
}

Croot* rootOfMix (const Cnode* mix)
{
    auto* strip = Cchannel::ofSection (mix);
    return strip != nullptr ? strip->getRoot() : nullptr;
}
} // namespace

Cchsend::Cchsend (int i, int s)
    : Cnode ("%02d", s + 1, KindChSend, i), send (s)
{
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    level = add (new Cparam ("level", i, 0.0f, 0.0f, 161, "#l", UnitDb));
    if (s % 2 == 0)
    {
        pan = add (new Cparam ("pan", i, -100.0f, 100.0f, 101, "%+f", UnitNone));
        pan->lock();
        type = add (new Cparam ("type", i, i < StripIndex::firstBus ? 6 : 5, gSendTapItems));
        panFollow = add (new Cparam ("panFollow", i, 0, 1));
    }
}

void Cchsend::changed()
{
    auto* root = parent != nullptr ? rootOfMix (parent) : nullptr;
    if (root == nullptr || ! root->remoteOn() || root->sendsOnFaderValue() != 1)
        return;

    auto& surface = getSurfaceFeedback();
    const int sel = root->selectedStrip();
    const int levelPosition = surfaceFaderPosition (level->getValue());

    if (sel >= 0 && sel < StripIndex::firstBus)
    {
        // The bus faders show the selected channel's sends.
        if (sel == index)
        {
            surface.setMuteLed (StripIndex::firstBus + send, on->getValue());
            surface.setFader (StripIndex::firstBus + send, levelPosition);
        }
    }
    else if (sel >= StripIndex::firstBus && sel < StripIndex::firstMatrix && index < StripIndex::firstBus
             && send == sel - StripIndex::firstBus)
    {
        // The channel faders show their sends to the selected bus.
        surface.setMuteLed (index, on->getValue());
        surface.setFader (index, levelPosition);
    }
}

Cchmix::Cchmix (int i, int count)
    : Cnode ("mix", KindChMix, i), sendCount (std::max (0, count))
{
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
        sends = new Cchsend*[(size_t) sendCount];
        for (int s = 0; s < sendCount; ++s)
        {
            sends[s] = add (new Cchsend (i, s));
            // A send pair shares one pan and one tap.
            if (s % 2 == 1)
            {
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
        if (fadersShowSends (*root, index))
            return;

        auto& surface = getSurfaceFeedback();
        if (surface.stripOfChannel (index) >= 0)
        {
            surface.setMuteLed (index, on->getValue());
            if (surface.setFader (index, fader->getValue() * 16))
            {
                bool ledChanged = false;
                if (index < StripIndex::firstMatrix)
                    ledChanged = ! surface.setSwitchLedForPan (index, st->getValue());
                if ((index < StripIndex::firstMatrix || index == StripIndex::mainSt) && ! ledChanged)
                    surface.showPan (index, pan);
            }
        }

        if (index == StripIndex::mainSt)
            surface.setMasterFader (fader->getValue() * 16);
    }

    for (int s = 0; s < sendCount; ++s)
        sends[s]->changed();
}
