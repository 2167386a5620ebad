// Builds "local/setup" and its network group.
#include "model/local/LocalSetupNodes.h"

#include "model/settings/Cprefs.h"

Csetnetwork::Csetnetwork()
    : Cnode ("network", KindLocal, 0)
{
    connect = add (new Cparam ("connect", 0, 0, 1));
    sync = add (new Cparam ("sync", 0, 0, 1));
    // The first "ipaddr" is added third, before console, and the member one last; swapping these
    // two adds would change which one a path lookup reaches.
    pathIpaddr = add (new Cparam ("ipaddr", 0, 16));
    console = add (new Cparam ("console", 0, 16));
    version = add (new Cparam ("version", 0, 32));
    status = add (new Cparam ("status", 0, 0, 3));
    serverv = add (new Cparam ("serverv", 0, 16));
    ipaddr = add (new Cparam ("ipaddr", 0, 16));
}

Csetupnode::Csetupnode (Cnode* consoleRoot)
    : Cnode ("setup", KindLocal, 0)
{
    network = add (new Csetnetwork());
    nodedata = add (new Cparam ("nodedata", 0, 0, 1));
    // Its name begins with "-", so node-text dumps of "setup" leave it out.
    prefs = add (new Cprefs());
    prefschanged = add (new Cparam ("prefschanged", 0, 0, 1));
    closewindows = add (new Cparam ("closewindows", 0, 0, 1));
    preampblock = add (new Cparam ("preampblock", 0, 0, 15));
    madisrc1 = add (new Cparam ("madisrc1", 0, 0, 1));
    madisrc2 = add (new Cparam ("madisrc2", 0, 0, 1));
    for (auto*& flag : haflags)
        flag = add (new Cparam ("haflags", 0, 0, 1));
    for (auto*& flag : midiIO)
        flag = add (new Cparam ("midiIO", 0, 0, 1));

    Cnode* ioenable = consoleRoot != nullptr ? consoleRoot->findPath ("-prefs/remote/ioenable") : nullptr;
    // A node at that path that is not a parameter leaves the flags as built.
    if (ioenable != nullptr && ioenable->isParam())
    {
        // Bit n of the mask sets midiIO[n]; mask 5 (binary 101), for example, turns on midiIO[0]
        // and midiIO[2] and clears the rest. Bits above 13 are not read.
        const int mask = static_cast<Cparam*> (ioenable)->getValue();
        for (int bit = 0; bit < 14; ++bit)
            midiIO[bit]->setValue ((mask >> bit) & 1);
    }
}
