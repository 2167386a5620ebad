// Groups of the editor's local state tree that hold the working state of single pages:
// channel equaliser gains, routing page taps and scopes, library scopes, user-button
// lamps, effect-editor pages and the control-surface mode.
#pragma once

#include "model/core/Cparam.h"
#include "model/show/Clibpreset.h"

/** "local/chan": the selected equaliser band and a working gain per band. */
class Cchannode : public Cnode
{
public:
    Cchannode();

    Cparam* eqband;
    Cparam* cheqgain[6];
};

/** "local/routing": the routing pages' taps, recall scope and grid offsets. */
class Croutnode : public Cnode
{
public:
    Croutnode();

    Cparam* intap;
    Cparam* usbtap;
    Cparam* maintap;
    Cparam* phontap;
    Cparam* recalscope[6];
    Cparam* routtapsel;
    Cparam* userxoffs[4]; // four children of that name, each with its own range
};

/** "local/lib/monset". */
class Clibmonset : public Cnode
{
public:
    Clibmonset();

    Cparam* devicePage;
    Cparam* grppos;
};

/** "local/lib": the library pages' scopes, names and selection. */
class Clibnode : public Cnode
{
public:
    Clibnode();

    Cparam* chanscope;
    Cparam* routscope;
    Cparam* actfx;
    Cparam* channame;
    Cparam* fxname;
    Cparam* routname;
    Cparam* aes50name;
    Clibpreset* slotEntry; // "000", a library slot entry named "temp"
    Clibmonset* monset;
    Cparam* select;
    Cparam* bchnscope[7];
    Cparam* bfxactslot[8];
    Cparam* broutscope[8];
    Cparam* baes50scope[4];
};

/** "local/user": the lit state of user-control buttons, index = set × 8 + button. */
class Cusernode : public Cnode
{
public:
    Cusernode();

    Cparam* buttonstate[24];
};

/** One "local/effects" node per effect slot: its editor's page and buttons. */
class Cfxnode : public Cnode
{
public:
    /** Effect slot 0-7, the node index. */
    explicit Cfxnode (int slot);

    Cparam* fxlayer;
    Cparam* fxbtn[8];
    Cparam* fxtiermixsel;
    Cparam* fxtallowcomp_vu;
    Cparam* fxzephcomp_vu;
    Cparam* fxAB;
};

/** "local/midi": the control-surface mode. */
class Cmidinode : public Cnode
{
public:
    /** Resets the control surface's caches once its children exist. */
    Cmidinode();

    Cparam* channel;
    Cparam* effect;
    Cparam* fxparam;
    Cparam* encoder;
    Cparam* par2fdr;
};
