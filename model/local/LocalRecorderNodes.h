// Groups of the editor's local state tree behind the two recorder pages: the USB stick's
// directory listing and transport buttons, and the SD-card recorder's working values.
#pragma once

#include "model/core/Cparam.h"

/** One entry of the stick's directory listing, "01".."256". */
class Crecdirentry : public Cnode
{
public:
    /** Entry 0-255, the node index; named by its number from 1. */
    explicit Crecdirentry (int entry);

    Cparam* type;
    Cparam* name;
};

/** "local/rec/usb": the stick's name and directory listing ("dir" holds the entries). */
class Crecorderhelper : public Cnode
{
public:
    Crecorderhelper();

    Cparam* name;
    Cparam* dirpos;
    Cparam* maxpos;
    Crecdirentry* entries[256];
};

/** "local/rec/tape": the transport buttons. They follow the console's tape state, so a
    pressed button stays lit only while the console reports the matching state. */
class Crectape : public Cnode
{
public:
    /** tapeState: the console's "-stat/tape/state" (0 STOP, 1 PPAUSE, 2 PLAY, 3 RPAUSE,
        4 REC, 5 FF, 6 REW), or null when the console tree has none: no button stays lit. */
    explicit Crectape (const Cparam* tapeState);

    void changed() override;

    Cparam* stop;
    Cparam* play;
    Cparam* rec;
    Cparam* ff;
    Cparam* rew;
    Cparam* wav;

private:
    const Cparam* consoleTapeState;
};

/** "local/rec". */
class Crecnode : public Cnode
{
public:
    /** The tape buttons follow "-stat/tape/state" of this console root (may be null). */
    explicit Crecnode (Cnode* consoleRoot);

    Crecorderhelper* usb;
    Crectape* tape;
    Cparam* lr;
};

/** "local/urec": the SD-card recorder page's working values. */
class Curecnode : public Cnode
{
public:
    Curecnode();

    Cparam* mktime;
    Cparam* spos;
    Cparam* mpos;
    Cparam* size1;
    Cparam* size2;
    Cparam* etime;
    Cparam* session;
    Cparam* marker;
};
