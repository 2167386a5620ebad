/*
 * Builds the processing sections of one console strip according to its kind and index, and finds
 * the strip that holds a given section. Both constructors let the Cnode base store the kind and
 * index first, then call buildSections, which reads them back. Each section is added as a child
 * and its pointer kept; a section the kind lacks stays null. ofSection looks up exactly one parent
 * level.
 */
#include "model/console/Cchannel.h"

#include "model/console/Cchautomix.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdelay.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cgrpmap.h"

Cchannel::Cchannel (const char* name, int stripIndex, int stripKind)
    : Cnode (name, stripKind, stripIndex)
{
    buildSections();
}

Cchannel::Cchannel (const char* format, int number, int stripIndex, int stripKind)
    : Cnode (format, number, stripKind, stripIndex)
{
    buildSections();
}

void Cchannel::buildSections()
{
    // Which sections a strip has, in the order they appear in its node text.
    const int k = kind;
    const int i = index;
    const bool input = k == KindChannel;
    const bool busLike = k == KindBus || k == KindMain || k == KindMatrix;

    config = add (new Cchconfig (i));
    if (input)
        delay = add (new Cchdelay (i));
    if (input || k == KindAuxin || k == KindMatrix)
        preamp = add (new Cchpreamp (i));
    if (input)
        gate = add (new Cchgate (i));
    if (input || busLike)
        dyn = add (new Cchcomp (i));
    if (input || busLike)
        insert = add (new Cchinsert (i));
    // Buses, the main buses and matrices get six EQ bands; every other kind gets four.
    eq = add (new Cchpeq (busLike ? 6 : 4, i));

    // Matrices, and any kind not named below, get a mix with no sends.
    int sends = 0;
    if (k == KindChannel || k == KindAuxin || k == KindFxReturn)
        sends = 16;
    else if (k == KindBus || k == KindMain)
        sends = 6;
    mix = add (new Cchmix (i, sends));

    grp = add (new Cgrpmap (i));
    if (input)
        automix = add (new Cchautomix (i));
}

Cchannel* Cchannel::ofSection (const Cnode* section)
{
    if (section == nullptr)
        return nullptr;
    // dynamic_cast yields null when the parent is not a strip, as for the config node held by a
    // DCA group.
    return dynamic_cast<Cchannel*> (section->getParent());
}
