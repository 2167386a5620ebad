// Builds the local tree. The order of the children is fixed: pages and files address
// repeated children by their position.
#include "model/local/Clocal.h"

#include "model/console/Croot.h"

Clocal* gLocalRoot = nullptr;

namespace
{
// A delay of 0.3-500 ms shown as a distance.
Cparam* delayInMetres (Cnode* parent, const char* name)
{
    // 171.5 m is 500 ms at 343 m/s and 0.1029 m is 0.3 ms. delayInFeet gives the same span in
    // feet.
    return parent->add (new Cparam (name, 13, 0.1029f, 171.5f, 4998, "%5.2f", UnitM));
}

Cparam* delayInFeet (Cnode* parent, const char* name)
{
    return parent->add (new Cparam (name, 13, 0.3376087f, 562.68115f, 4998, "%5.1f", UnitFt));
}
} // namespace

Clocal::Clocal (Cnode* console)
    : Cnode ("local", KindLocal, 0), consoleRoot (console)
{
    // Children are added in a fixed order that pages and files rely on for positions. Inserting or
    // reordering a child shifts the position of every child after it.
    setup = add (new Csetupnode (consoleRoot));
    chan = add (new Cchannode());
    routing = add (new Croutnode());
    lib = add (new Clibnode());
    user = add (new Cusernode());
    rec = add (new Crecnode (consoleRoot));
    scenes = add (new Cscenenode());
    midi = add (new Cmidinode());
    urec = add (new Curecnode());
    for (int slot = 0; slot < effectSlotCount; ++slot)
        effects[slot] = add (new Cfxnode (slot));

    sendsolo = add (new Cparam ("sendsolo", 0, 0, 1));
    busmaster = add (new Cparam ("busmaster", 1, 0, 17));
    // 16 means off, so faders start without sends.
    busmaster->setValue (16);
    tryreconnect = add (new Cparam ("tryreconnect", 0, 0, 1));
    autoconnsync = add (new Cparam ("autoconnsync", 0, 0, 3));
    consolescene = add (new Cparam ("consolescene", 0, -1, 99));
    actrecpage = add (new Cparam ("actrecpage", 0, 0, 1));
    activechannelsort = add (new Cparam ("activechannelsort", 0, 0, 1));

    delay_mt = delayInMetres (this, "delay_mt");
    delay_ft = delayInFeet (this, "delay_ft");
    // Each output adds a metre and a feet parameter, all under the same two names, so they are
    // told apart only by position, interleaved as metre, feet, metre, feet.
    for (int output = 0; output < outputCount; ++output)
    {
        outputdelay_mt[output] = delayInMetres (this, "outputdelay_mt");
        outputdelay_ft[output] = delayInFeet (this, "outputdelay_ft");
    }
    mondel_mt = delayInMetres (this, "mondel_mt");
    mondel_ft = delayInFeet (this, "mondel_ft");

    for (int destination = 0; destination < talkbackDestinationCount; ++destination)
    {
        talkAdest_btn[destination] = add (new Cparam ("talkAdest_btn", 0, 0, 1));
        talkBdest_btn[destination] = add (new Cparam ("talkBdest_btn", 0, 0, 1));
    }

    nodereqeuest = add (new Cparam ("nodereqeuest", 0, 128));
    undopoint = add (new Cparam ("undopoint", 0, 0, 2));

    // Built whole: the console tree's nodes may write it from now on.
    if (auto* root = dynamic_cast<Croot*> (consoleRoot))
    {
        // Stored with release before attachLocalTree, so a thread that reads consoleTree() with
        // acquire also sees the children built above.
        attachedConsole.store (root, std::memory_order_release);
        root->attachLocalTree (this);
    }
}

Clocal::~Clocal()
{
    // exchange takes the pointer and clears it in one step, so detachLocalTree is only called
    // while this tree was still attached.
    if (auto* root = attachedConsole.exchange (nullptr))
        root->detachLocalTree (this);
}
