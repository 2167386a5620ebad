// Every table of control rows in the program, so that one test checks them all: each bound row
// finds its parameter on the targets its table is shown for, every row lies inside its page,
// and a choice has as many items as its parameter has values. A page that is a table, or a
// component that places its parts from rows (RowPlacement.h), adds its table to the list in
// app/PageTables.cpp.
#pragma once

#include "controls/pages/ControlRow.h"

#include <span>

/** What a table's pages are shown for. */
enum class PageTargets
{
    console,     // console-wide parameters: no target
    strips,      // strips first..last (0..71)
    effectSlots, // effect slots first..last (0..7), paths relative to "/fx/N"
    talkbackPaths, // talkback paths first..last (0 A, 1 B), paths relative to "/config/talk/A" or "B"
    consoleCues, // the console show's cues first..last (0..499), paths relative to the cue
};

struct PageTable
{
    const char* name;
    std::span<const ControlRow> rows;
    juce::Rectangle<int> area;  // the page: every row lies inside
    PageTargets targets = PageTargets::console;
    int first = 0, last = 0;    // the targets the table is shown for
};

/** The program's tables. */
std::span<const PageTable> programPageTables();
