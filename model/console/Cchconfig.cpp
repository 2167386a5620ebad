/*
 * Builds the name, icon, colour and, below strip 40, source parameters of a strip or DCA name
 * plate, and locks name, icon and source. On change it asks the control surface to redraw the
 * channel name, but only when the surface has a local tree and the console's remote is on. For
 * strips below 40 it then re-runs the strip's mix and preamp handlers so they follow a new source.
 */
#include "model/console/Cchconfig.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpreamp.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/console/StripItemTexts.h"
#include "model/seams/SurfaceFeedback.h"

Cchconfig::Cchconfig (int i)
    : Cnode ("config", KindChConfig, i)
{
    name = add (new Cparam ("name", i, 12));
    name->lock();
    icon = add (new Cparam ("icon", i, 1, 74, UnitNone));
    icon->lock();
    color = add (new Cparam ("color", i, 16, gScribbleColourItems));
    // Only inputs and aux ins (strips 0-39) take a source; effect returns, buses, matrices, mains
    // and DCA plates keep source null.
    if (i < StripIndex::firstFxReturn)
    {
        source = add (new Cparam ("source", i, 0, 64, UnitNone));
        source->lock();
    }
}

void Cchconfig::changed()
{
    auto* strip = Cchannel::ofSection (this);
    auto& surface = getSurfaceFeedback();

    if (auto* console = Croot::rootOf (this); surface.hasLocalTree() && console != nullptr && console->remoteOn())
        surface.showChannelName (*console, index);

    // A new source may bring a head amplifier or a stereo partner of its own.
    if (strip != nullptr && index < StripIndex::firstFxReturn)
    {
        // For a DCA plate, ofSection returns null and the index is 72 or more, so only the name
        // refresh above runs.
        if (strip->mix != nullptr)
            strip->mix->changed();
        if (strip->preamp != nullptr)
            strip->preamp->changed();
    }
}
