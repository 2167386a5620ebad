/*
 * Builds the "-action" node of console commands. Some are one-shot triggers whose items are "-"
 * and "GO"; others are numbers, each with its own bounds; the playback position is in
 * milliseconds.
 */
#include "model/console/Caction.h"

#include "model/core/Cparam.h"

namespace
{
const char* const goItems[2] = { "-", "GO" };
}

Caction::Caction()
    : Cnode ("-action", KindAction, 0)
{
    // Both helpers append the parameter and return it, so each member holds its child as it is
    // added, in the node's child order.
    auto go = [this] (const char* n) { return add (new Cparam (n, 0, 2, goItems)); };
    auto number = [this] (const char* n, int min, int max) { return add (new Cparam (n, 0, min, max)); };

    setip = go ("setip");
    setclock = add (new Cparam ("setclock", 1, 14));
    initall = go ("initall");
    initlib = go ("initlib");
    initshow = go ("initshow");
    savestate = go ("savestate");
    goscene = number ("goscene", -1, 99);
    gosnippet = number ("gosnippet", -1, 99);
    gocue = number ("gocue", -1, 499);
    undopt = go ("undopt");
    doundo = go ("doundo");
    playtrack = number ("playtrack", -1, 1);
    recselect = number ("recselect", 0, 256);
    homescreen = number ("homescreen", 0, 1);
    clearsolo = number ("clearsolo", 0, 1);
    setprebus = number ("setprebus", 0, 6);
    setsrate = number ("setsrate", 0, 2);
    setrtasrc = number ("setrtasrc", -1, 195);
    editname = number ("editname", 0, 1);
    pastepreset = number ("pastepreset", 0, 1);
    selsession = number ("selsession", 0, 100);
    selmarker = number ("selmarker", 0, 100);
    delsession = number ("delsession", 0, 100);
    delmarker = number ("delmarker", 0, 100);
    savemarker = number ("savemarker", 0, 100);
    addmarker = number ("addmarker", 0, 1);
    setposition = add (new Cparam ("setposition", 0, 0, 359999999, UnitMs));
    clearalert = number ("clearalert", 0, 1);
    formatcard = number ("formatcard", 0, 1);

    // undopt starts on its "GO" item, 1.
    undopt->setValue (1);
}
