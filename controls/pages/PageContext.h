// What every page is built from: the two trees and the program's actions. The program hands one
// to each page it makes (the channel section's tabs, the tool windows' modules, the sections), so
// a page never reaches for the process-wide globals.
#pragma once

#include "model/console/Cchannel.h"

class Croot;
class Clocal;
class PageActions;

struct PageContext
{
    Croot& console;
    Clocal& local;
    PageActions& actions;
};

/** What a page shows now: a strip (its node, index 0..79), an effect slot (its unit, 0..7),
    another node with its index (a cue, a talkback path), or nothing for a page of console-wide
    parameters. Parameter paths of a page's table are relative to the target's node; a page of
    one strip reads the strip as such (`strip()`). */
struct PageTarget
{
    PageTarget() = default;
    PageTarget (Cnode* targetNode, int targetIndex) noexcept : node (targetNode), index (targetIndex) {}
    PageTarget (Cchannel* targetStrip, int targetIndex) noexcept
        : node (targetStrip), index (targetIndex), channel (targetStrip) {}

    /** The strip the target is; null when it is none. */
    Cchannel* strip() const noexcept { return channel; }

    Cnode* node = nullptr;
    int index = -1;

    bool operator== (const PageTarget&) const = default;

private:
    Cchannel* channel = nullptr;
};
