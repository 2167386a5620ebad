// Builds the page-state groups of the local tree.
#include "model/local/LocalPageNodes.h"

#include "model/show/Clibpreset.h"
#include "model/local/LocalItemLists.h"
#include "model/seams/SurfaceFeedback.h"

namespace
{
// Index defaults to 0, so each flag array built without an index (bchnscope, fxbtn and the like)
// gets children that share both name and index; only the member arrays tell them apart.
Cparam* flag (Cnode* parent, const char* name, int index = 0)
{
    return parent->add (new Cparam (name, index, 0, 1));
}
} // namespace

Cchannode::Cchannode()
    : Cnode ("chan", KindLocal, 0)
{
    eqband = add (new Cparam ("eqband", 0, 0, 5));
    for (int band = 0; band < 6; ++band)
    {
        cheqgain[band] = add (new Cparam ("cheqgain", band, -15.0f, 15.0f, 121, "%+5.2f", UnitDb));
        // Each band starts at 0 dB, the middle of the -15..+15 range, shown with a sign and two
        // decimals.
        cheqgain[band]->setFromFloat (0.0f);
    }
}

Croutnode::Croutnode()
    : Cnode ("routing", KindLocal, 0)
{
    intap = add (new Cparam ("intap", 0, 0, 15));
    usbtap = add (new Cparam ("usbtap", 0, 0, 15));
    maintap = add (new Cparam ("maintap", 0, 0, 15));
    phontap = add (new Cparam ("phontap", 0, 0, 15));
    // The four taps start on distinct values within 0..15: intap 12, maintap 13, usbtap 14,
    // phontap 15.
    intap->setValue (12);
    usbtap->setValue (14);
    maintap->setValue (13);
    phontap->setValue (15);

    for (int i = 0; i < 6; ++i)
        recalscope[i] = flag (this, "recalscope", i);
    // Only the first of the six recall-scope flags is switched on here; the other five are left as
    // constructed.
    recalscope[0]->setValue (1);

    routtapsel = add (new Cparam ("routtapsel", 0, 0, 9));
    const int userxoffsMax[4] = { 20, 3, 25, 5 };
    for (int i = 0; i < 4; ++i)
        userxoffs[i] = add (new Cparam ("userxoffs", 0, 0, userxoffsMax[i]));
}

Clibmonset::Clibmonset()
    : Cnode ("monset", KindLocal, 0)
{
    devicePage = flag (this, "devicePage");
    grppos = add (new Cparam ("grppos", 0, 0, 11));
}

Clibnode::Clibnode()
    : Cnode ("lib", KindLocal, 0)
{
    chanscope = add (new Cparam ("chanscope", 0, 0, 127, "%%%07b"));
    routscope = add (new Cparam ("routscope", 0, 0, 255, "%%%08b"));
    // Both scopes start with every bit set: 127 fills the seven binary digits of chanscope's
    // format, as many as bchnscope has flags, and 255 fills the eight of routscope's, as many as
    // broutscope has.
    chanscope->setValue (127);
    routscope->setValue (255);
    actfx = add (new Cparam ("actfx", 0, 0, 7));
    channame = add (new Cparam ("channame", 0, 16));
    fxname = add (new Cparam ("fxname", 0, 16));
    routname = add (new Cparam ("routname", 0, 16));
    aes50name = add (new Cparam ("aes50name", 0, 8));
    slotEntry = add (new Clibpreset (0, "temp", LibraryChannelKind));
    monset = add (new Clibmonset());
    for (auto*& bit : bchnscope)
        bit = flag (this, "bchnscope");
    for (auto*& bit : bfxactslot)
        bit = flag (this, "bfxactslot");
    for (auto*& bit : broutscope)
        bit = flag (this, "broutscope");
    for (auto*& bit : baes50scope)
        bit = flag (this, "baes50scope");
    select = flag (this, "select");
}

Cusernode::Cusernode()
    : Cnode ("user", KindLocal, 0)
{
    for (int i = 0; i < 24; ++i)
        buttonstate[i] = flag (this, "buttonstate", i);
}

Cfxnode::Cfxnode (int slot)
    : Cnode ("effects", KindLocal, slot)
{
    fxlayer = add (new Cparam ("fxlayer", 0, 0, 3));
    for (auto*& button : fxbtn)
        button = flag (this, "fxbtn");
    fxtiermixsel = add (new Cparam ("fxtiermixsel", 0, 5, LocalItems::tierMixBands));
    // Item 0 of tierMixBands, so the band picker opens on "low".
    fxtiermixsel->setValue (0);
    fxtallowcomp_vu = add (new Cparam ("fxtallowcomp_vu", 0, 0, 21));
    fxzephcomp_vu = add (new Cparam ("fxzephcomp_vu", 0, 0, 31));
    fxAB = flag (this, "fxAB");
}

Cmidinode::Cmidinode()
    : Cnode ("midi", KindMidi, 0)
{
    channel = add (new Cparam ("channel", 0, 0, 72));
    effect = add (new Cparam ("effect", 1, 0, 8));
    fxparam = add (new Cparam ("fxparam", 2, 0, 64));
    encoder = add (new Cparam ("encoder", 0, 0, 5));
    par2fdr = flag (this, "par2fdr");

    // Runs after all five children are added; moved above them, the reset would run while this
    // node is still empty.
    getSurfaceFeedback().resetSurfaceState();
}
