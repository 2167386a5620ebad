// The editor's own preferences ("-guiprefs"): interface options, the nine user fader banks
// and the saved placement of every tool window. It hangs under the console root but is
// never sent to the console; the preference file is its node text.
#pragma once

#include "model/core/Cparam.h"
#include "model/local/UserBankDefaults.h"
#include "model/local/WindowSlotNames.h"

/** One user fader bank "bank1".."bank9": a list of up to 80 fader-section strip indexes
    (0-71 strips, 72-79 DCA groups, 80 a gap), of which the first `count` are in use. */
class Cuserbank : public Cnode
{
public:
    /** Bank number 1-9. */
    explicit Cuserbank (int number);

    Cparam* count;
    Cparam* showmix;
    Cparam* name;
    Cparam* channel[userBankEntryCount];
};

/** The saved state of one tool window: its open flag and its placement text. */
class Cwindowstate : public Cnode
{
public:
    /** Slot 0-28, named by gWindowSlotNames. */
    explicit Cwindowstate (int slot);

    Cparam* actpage;
    Cparam* state;
};

class Clocalprefs : public Cnode
{
public:
    Clocalprefs();

    Cparam* guiscale;
    Cparam* ipaddr; // inside "ipaddress": the last console's address
    Cparam* sendslink;
    Cparam* fdrfine;
    Cparam* tapflash;
    Cparam* updrate[2];
    Cparam* winrestore;
    Cparam* busselect;
    Cparam* mousewheeloff;
    Cparam* dcaspilljump;
    Cparam* rtacompact;
    Cparam* reccompact;
    Cparam* maincompact;
    Cparam* winontop[windowPinCount];
    /** Two children share the name "show_control": [0] is 0..3 (the one a path lookup
        finds), [1] is 0..1. */
    Cparam* show_control[2];
    Cparam* synchannel;
    Cparam* syncscreen;
    Cparam* activebank;
    Cparam* activechannel;
    Cparam* midibank;
    Cparam* activedca;
    Cparam* lastbank;
    Cparam* newdcacolor;
    Cparam* ipname;
    Cparam* midiout;
    Cparam* midiin;
    Cparam* syncdir;
    Cparam* autosync;
    Cparam* autoconnect;
    Cparam* synctime;
    Cuserbank* banks[userBankCount];
    Cwindowstate* windows[windowSlotCount];
};
