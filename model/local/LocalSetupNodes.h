// The setup group of the editor's local state tree: the connection state that the
// connection page and the link share, and the setup pages' working flags.
#pragma once

#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"

/** "local/setup/network". Two children are named "ipaddr"; a path lookup finds only the
    first (the third child), the member `ipaddr` is the second (the eighth child).
    The member is the one address of the connected console: the connection page writes it
    when the console accepted, the link copies it into the preferences, and the page's status
    and the window title show it; all of them reach it through the member, never by path. */
class Csetnetwork : public Cnode
{
public:
    Csetnetwork();

    Cparam* connect;
    Cparam* sync;
    Cparam* ipaddr; // the eighth child: the address of the connected console
    Cparam* console;
    Cparam* version;
    Cparam* status; // 0 searching, 1 disconnected, 2 connected, 3 connection error
    Cparam* serverv;

    /** The third child, the first "ipaddr": what "local/setup/network/ipaddr" names. It
        holds the console's own configured address from its preferences at start-up
        (setIpAddressText) and is shown nowhere. */
    Cparam* pathIpaddr;
};

class Csetupnode : public Cnode
{
public:
    /** The MIDI interface flags start as the bits of the console root's
        "-prefs/remote/ioenable" (left unset when the root or that node is missing). */
    explicit Csetupnode (Cnode* consoleRoot);

    Csetnetwork* network;
    Cparam* nodedata; // 1 while a text upload to the console runs
    Cprefs* prefs;    // "-prefs": the editor's copy of the console preferences
    Cparam* prefschanged;
    Cparam* closewindows;
    Cparam* preampblock;
    Cparam* madisrc1;
    Cparam* madisrc2;
    Cparam* haflags[4];
    Cparam* midiIO[14];
};
