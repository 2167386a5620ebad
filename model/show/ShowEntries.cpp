/*
 * Builds the entries of a show file: the show-wide entry, a cue, a scene and a snippet. Each is a
 * node whose parameters are attached in a fixed order through three helpers. text parses a start
 * value, reading null as empty. numberSet also stores a start value, while number leaves the
 * parameter as Cparam's constructor makes it.
 */
#include "model/show/ShowEntries.h"

#include "model/core/Cparam.h"
#include "model/core/FormatText.h"

#include <climits>

namespace
{
Cparam* text (Cnode& entry, const char* name, int length, const char* value)
{
    auto* p = entry.add (new Cparam (name, 0, length));
    p->parseText (value != nullptr ? value : "");
    return p;
}

Cparam* number (Cnode& entry, const char* name, int min, int max)
{
    return entry.add (new Cparam (name, 0, min, max));
}

Cparam* numberSet (Cnode& entry, const char* name, int min, int max, int value)
{
    auto* p = number (entry, name, min, max);
    p->setValue (value);
    return p;
}
} // namespace

Cshowentry::Cshowentry()
    : Cnode ("show", KindShow, 0)
{
    name = text (*this, "name", 32, "MyShow");
    inputs = numberSet (*this, "inputs", 0, 255, 0);
    mxsends = numberSet (*this, "mxsends", 0, 65535, 0);
    mxbuses = numberSet (*this, "mxbuses", 0, 255, 0);
    console = numberSet (*this, "console", 0, 127, 0);
    chan16 = numberSet (*this, "chan16", 0, 65535, 0);
    chan32 = numberSet (*this, "chan32", 0, 65535, 0);
    returns = numberSet (*this, "return", 0, 65535, 0);
    buses = numberSet (*this, "buses", 0, 65535, 0);
    lrmtxdca = numberSet (*this, "lrmtxdca", 0, 65535, 0);
    effects = numberSet (*this, "effects", 0, 255, 0);
    version = text (*this, "version", 16, "Zenta-Edit 4.00");

    // Mask slots follow the attachment order, so masks[0] is inputs and each later slot is the
    // next numeric field.
    Cparam* const all[maskCount] = { inputs, mxsends, mxbuses, console, chan16, chan32, returns, buses, lrmtxdca, effects };
    for (int m = 0; m < maskCount; ++m)
        masks[m] = all[m];
}

Ccueentry::Ccueentry (int index, const char* cueName)
    : Cnode ("%03d", index, KindShow, 0)
{
    // numb holds the cue number times 100, so 1234 is cue 12.3.4.
    numb = numberSet (*this, "numb", 0, 50000, 0);
    name = text (*this, "name", 16, cueName);
    skip = numberSet (*this, "skip", 0, 1, 0);
    // scene and bit start at -1, one below the 0..99 indices they otherwise hold.
    scene = numberSet (*this, "scene", -1, 99, -1);
    bit = numberSet (*this, "bit", -1, 99, -1);
    miditype = numberSet (*this, "miditype", 0, 3, 0);
    midichan = number (*this, "midichan", 1, 16);
    midipara1 = number (*this, "midipara1", 0, 127);
    midipara2 = number (*this, "midipara2", 0, 127);
}

Csceneentry::Csceneentry (int index, const char* sceneName, const char* sceneNotes)
    : Cnode ("%03d", index, KindShow, 0)
{
    name = text (*this, "name", 16, sceneName);
    notes = text (*this, "notes", 32, sceneNotes);
    // The range 0..511 fits the nine digits the format writes.
    safes = add (new Cparam ("safes", 0, 0, 511, "%%%09b"));
    safes->setValue (0);
    hasdata = numberSet (*this, "hasdata", 0, 1, 0);
}

Cbitentry::Cbitentry (int index, const char* snippetName)
    : Cnode ("%03d", index, KindShow, 0)
{
    name = text (*this, "name", 16, snippetName);
    eventtyp = numberSet (*this, "eventtyp", 0, 134217727, 0);
    // channels and auxbuses accept the whole int range, so any 32-bit mask can be stored.
    channels = numberSet (*this, "channels", INT_MIN, INT_MAX, 0);
    auxbuses = numberSet (*this, "auxbuses", INT_MIN, INT_MAX, 0);
    maingrps = numberSet (*this, "maingrps", 0, 65535, 0);
    hasdata = numberSet (*this, "hasdata", 0, 1, 0);
}

int formatCueNumber (char* out, int capacity, int numb)
{
    // Always writes three parts, unlike captions that drop zero places: 1234 gives "12.3.4" and
    // 1200 gives "12.0.0".
    return formatTextN (out, (size_t) capacity, "%d.%01d.%01d", numb / 100, numb % 100 / 10, numb % 10);
}
