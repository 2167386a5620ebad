// Builds "local/scenes" and its controls.
#include "model/local/LocalSceneNodes.h"

#include "model/local/LocalItemLists.h"
#include "model/show/ShowFileV1.h"

namespace
{
// Every scene parameter built through these helpers has index 0; siblings of one name differ only
// by the member that holds them.
Cparam* sceneInteger (Cnode* parent, const char* name, int min, int max)
{
    return parent->add (new Cparam (name, 0, min, max));
}

Cparam* sceneFlag (Cnode* parent, const char* name)
{
    return sceneInteger (parent, name, 0, 1);
}
} // namespace

Ccuecontrol::Ccuecontrol()
    : Cnode ("cuecontrol", KindLocal, 0)
{
    pos = sceneInteger (this, "pos", 0, 499);
    scene = sceneInteger (this, "scene", -1, 99);
    bit = sceneInteger (this, "bit", -1, 99);
    go = sceneFlag (this, "go");
    skip = sceneFlag (this, "skip");
    numbidx = sceneInteger (this, "numbidx", 0, 2);
    number = sceneInteger (this, "number", 1, 50000);
}

Cscenecontrol::Cscenecontrol()
    : Cnode ("scenecontrol", KindLocal, 0)
{
    pos = sceneInteger (this, "pos", 0, 99);
    // scenecontrol's position is set explicitly to 0, the first of its 0..99 range.
    pos->setValue (0);
    load = sceneFlag (this, "load");
}

Cbitcontrol::Cbitcontrol()
    : Cnode ("bitcontrol", KindLocal, 0)
{
    pos = sceneInteger (this, "pos", 0, 99);
    pos2 = sceneInteger (this, "pos2", 0, 99);
    load = sceneFlag (this, "load");
}

Csavebits::Csavebits()
    : Cnode ("savebits", KindLocal, 0)
{
    // Adds 27 + 32 + 32 + 16 = 107 flags, the flags of each array sharing one name and index 0.
    for (auto*& bit : eventtyp)
        bit = sceneFlag (this, "eventtyp");
    for (auto*& bit : channels)
        bit = sceneFlag (this, "channels");
    for (auto*& bit : auxbuses)
        bit = sceneFlag (this, "auxbuses");
    for (auto*& bit : maingrps)
        bit = sceneFlag (this, "maingrps");
}

Cmidicontrol::Cmidicontrol()
    : Cnode ("midicontrol", KindLocal, 0)
{
    pos = sceneInteger (this, "pos", 0, 499);
    // An enumeration over midiEventTypes: 0 Off, 1 Prog, 2 Cntr, 3 Note.
    type = add (new Cparam ("type", 0, 4, LocalItems::midiEventTypes));
    chan = sceneInteger (this, "chan", 1, 16);
    // par1 and par2 span 0..127, the range of a MIDI data byte; chan runs 1..16 rather than from
    // 0.
    par1 = sceneInteger (this, "par1", 0, 127);
    par2 = sceneInteger (this, "par2", 0, 127);
}

Cscenenode::Cscenenode()
    : Cnode ("scenes", KindLocal, 0)
{
    for (int set = 0; set < 2; ++set)
    {
        // The three kinds are added interleaved, set 0 before set 1, so the child order runs
        // cuecontrol, scenecontrol, bitcontrol twice and a lookup by name meets set [0] first.
        cuecontrol[set] = add (new Ccuecontrol());
        scenecontrol[set] = add (new Cscenecontrol());
        bitcontrol[set] = add (new Cbitcontrol());
    }
    savebits = add (new Csavebits());
    midicontrol = add (new Cmidicontrol());
    for (auto*& button : chansafebut)
        button = sceneFlag (this, "chansafebut");
    for (auto*& button : paramsafebut)
        button = sceneFlag (this, "paramsafebut");
    name = add (new Cparam ("name", 0, 16));
    notes = add (new Cparam ("notes", 0, 32));
    snippetname = add (new Cparam ("snippetname", 0, 16));
    cuename = add (new Cparam ("cuename", 0, 16));
    tabidx = sceneInteger (this, "tabidx", 0, 7);
    select = sceneFlag (this, "select");
    // Full show and scene-entry containers of the older layout hang under the local tree; the
    // scene entry is index 0 with both strings empty.
    show = add (new Cshowfile_V1());
    sceneEntry = add (new Csceneentry_V1 (0, "", ""));
}
