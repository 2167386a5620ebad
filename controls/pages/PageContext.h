// What every page is built from: the two trees and the program's actions. The program hands one
// to each page it makes (the channel section's tabs, the tool windows' modules, the sections), so
// a page never reaches for the process-wide globals.
#pragma once

class Croot;
class Clocal;
class PageActions;
class Cnode;

struct PageContext
{
    Croot& console;
    Clocal& local;
    PageActions& actions;
};

/** What a page shows now: a strip (its node, index 0..79), an effect slot (its unit, 0..7), or
    nothing for a page of console-wide parameters. Parameter paths of a page's table are
    relative to the target's node. */
struct PageTarget
{
    Cnode* node = nullptr;
    int index = -1;

    bool operator== (const PageTarget&) const = default;
};
