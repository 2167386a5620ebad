// The scenes group of the editor's local state tree: the cue, scene and snippet pages'
// positions for both shows, the snippet capture filter, the MIDI event being edited and
// the safe buttons.
#pragma once

#include "model/core/Cparam.h"
#include "model/show/ShowFileV1.h"

class Ccuecontrol : public Cnode
{
public:
    Ccuecontrol();

    Cparam* pos;
    Cparam* scene; // -1 none
    Cparam* bit;   // -1 none
    Cparam* go;
    Cparam* skip;
    Cparam* numbidx;
    Cparam* number;
};

class Cscenecontrol : public Cnode
{
public:
    Cscenecontrol();

    Cparam* pos;
    Cparam* load;
};

class Cbitcontrol : public Cnode
{
public:
    Cbitcontrol();

    Cparam* pos;
    Cparam* pos2;
    Cparam* load;
};

/** The snippet capture filter, one button per bit of a snippet's masks. */
class Csavebits : public Cnode
{
public:
    Csavebits();

    Cparam* eventtyp[27];
    Cparam* channels[32];
    Cparam* auxbuses[32];
    Cparam* maingrps[16];
};

/** The MIDI event of a cue or scene being edited. */
class Cmidicontrol : public Cnode
{
public:
    Cmidicontrol();

    Cparam* pos;
    Cparam* type;
    Cparam* chan;
    Cparam* par1;
    Cparam* par2;
};

/** "local/scenes". The controls come in two sets named alike: [0] the pages of the
    editor's own show, [1] those of the console's show; only the members tell them apart. */
class Cscenenode : public Cnode
{
public:
    Cscenenode();

    Ccuecontrol* cuecontrol[2];
    Cscenecontrol* scenecontrol[2];
    Cbitcontrol* bitcontrol[2];
    Csavebits* savebits;
    Cmidicontrol* midicontrol;
    Cparam* chansafebut[88];
    Cparam* paramsafebut[39];
    Cparam* name;
    Cparam* notes;
    Cparam* snippetname;
    Cparam* cuename;
    Cparam* tabidx;
    Cparam* select;
    Cshowfile_V1* show;         // a show container of the older layout
    Csceneentry_V1* sceneEntry; // "000", a scene entry of the older layout
};
