// "-action": the console's one-shot commands. A page sets one and sends it at once; the
// console acts on the value.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

// Each command is a public Cparam pointer that starts out null. Nothing in the class body creates
// these parameters, so any code that reads one of these fields depends on the constructor having
// filled it, and must expect null for a command that was never created.
class Caction : public Cnode
{
public:
    Caction();

    Cparam* setip = nullptr;
    Cparam* setclock = nullptr;
    Cparam* initall = nullptr;
    Cparam* initlib = nullptr;
    Cparam* initshow = nullptr;
    Cparam* savestate = nullptr;
    Cparam* goscene = nullptr;
    Cparam* gosnippet = nullptr;
    Cparam* gocue = nullptr;
    Cparam* undopt = nullptr;
    Cparam* doundo = nullptr;
    Cparam* playtrack = nullptr;
    Cparam* recselect = nullptr;
    Cparam* homescreen = nullptr;
    Cparam* clearsolo = nullptr;
    Cparam* setprebus = nullptr;
    Cparam* setsrate = nullptr;
    Cparam* setrtasrc = nullptr;
    Cparam* editname = nullptr;
    Cparam* pastepreset = nullptr;
    Cparam* selsession = nullptr;
    Cparam* selmarker = nullptr;
    Cparam* delsession = nullptr;
    Cparam* delmarker = nullptr;
    Cparam* savemarker = nullptr;
    Cparam* addmarker = nullptr;
    Cparam* setposition = nullptr;
    Cparam* clearalert = nullptr;
    Cparam* formatcard = nullptr;
};
