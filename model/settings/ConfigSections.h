// The sections of the console configuration that carry settings of their own: solo
// (monitor), talkback, oscillator, recorder input gains and the personal-monitor mixer setup.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Csolo : public Cnode
{
public:
    Csolo();
    void changed() override {}

    Cparam* level = nullptr;
    Cparam* source = nullptr;
    Cparam* sourcetrim = nullptr;
    Cparam* chmode = nullptr;
    Cparam* busmode = nullptr;
    Cparam* dcamode = nullptr;
    Cparam* exclusive = nullptr;
    Cparam* followsel = nullptr;
    Cparam* followsolo = nullptr;
    Cparam* dimatt = nullptr;
    Cparam* dim = nullptr;
    Cparam* mono = nullptr;
    Cparam* delay = nullptr;
    Cparam* delaytime = nullptr;
    Cparam* masterctrl = nullptr;
    Cparam* mute = nullptr;
    Cparam* dimpfl = nullptr;
};

class Ctalkback : public Cnode
{
public:
    Ctalkback();
    /** Talkback changes have no effect in the model beyond their notification. */
    void changed() override {}

    Cparam* enable = nullptr;
    Cparam* source = nullptr;
    // By destination: 0 A, 1 B.
    Cparam* level[2] {};
    Cparam* dim[2] {};
    Cparam* latch[2] {};
    Cparam* destmap[2] {};
};

/** Talkback A or B; its changes are reported as changes of "talk". */
class Ctalkscn : public Cnode
{
public:
    Ctalkscn (const char* name, Ctalkback& talkback, int index);
    void changed() override;
};

class Cosc : public Cnode
{
public:
    Cosc();
    void changed() override {}

    Cparam* level = nullptr;
    Cparam* f1 = nullptr;
    Cparam* f2 = nullptr;
    Cparam* fsel = nullptr;
    Cparam* type = nullptr;
    Cparam* dest = nullptr;
};

class Ctapecfg : public Cnode
{
public:
    Ctapecfg();
    void changed() override {}

    Cparam* gainL = nullptr;
    Cparam* gainR = nullptr;
    Cparam* autoplay = nullptr;
};

/** The personal-monitor mixer setup. Bit 1 of "scope" is a master for bits 2 and 3, and
    the setup keeps that so whichever bit the user or the console changes. */
class Clumeracfg : public Cnode
{
public:
    Clumeracfg();
    void changed() override;

    Cparam* scope = nullptr;
    Cparam* broadcast = nullptr;
    Cparam* aesAB = nullptr;
    Cparam* assign[48] {};
    Cparam* link[24] {};
    Cparam* grpname[12] {};
    int lastScope = 0;
};
