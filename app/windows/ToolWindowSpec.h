// What tells one tool window from another: its title, saved-state slot, pin flag, buttons,
// sizes, placement rule, the console screen it follows, its meter subscriptions and its
// content. The table of every window is in ToolWindowTable.cpp.
#pragma once

#include "app/RecordFanOut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

class MainContentComponent;

enum class ToolWindowId : int
{
    setup,
    routing,
    showControl,
    library,
    monitor,
    recorder,
    editAssigns,
    assignSetA,
    assignSetB,
    assignSetC,
    meters,
    rta,
    buses1,
    buses2,
    matrix,
    dcas,
    user1,
    user2,
    dcaSpill,
    mainMeter,
    fx1,
    fx2,
    fx3,
    fx4,
    fx5,
    fx6,
    fx7,
    fx8,
    count
};

inline constexpr int toolWindowCount = (int) ToolWindowId::count;

/** How a window takes its place when it opens. */
enum class Placement
{
    savedSlot,      // restoreWindowPlacement: centred at its size until a place is saved
    savedOrCurrent, // centred at its current size until saved; restored windows get their size again
    savedOrContent, // centred at the content's size (+2, + title bar + 2) until saved
};

/** The size a window returns to (at creation and when sizes are reset). */
enum class DefaultSize
{
    fixed,          // width x height
    recorder,       // by the recorder's compact preference
    contentPadded,  // content + 2 by content + title bar + 2
    contentTight,   // content by content + title bar
    userSection,    // fitted to its section, keeping its right edge
    effect,         // reset to 854 x 240 (opened at 854 x 246)
};

/** One-off steps of a window's opening and closing. */
enum class WindowExtra
{
    none,
    repostSelectedStrip, // opening re-posts -stat/selidx (the assign sets)
    analyser,            // resizable by its compact preference; closing re-posts -stat/selidx
    userBank,            // opening re-posts its bank's showmix and keeps its section width
};

/** Where a window's content comes from: a page module or section the main content component
    owns, or null while that page is not built yet (the window then shows an empty page of
    `pageWidth` x `pageHeight`). */
using ToolWindowContent = juce::Component* (*) (MainContentComponent&);

struct ToolWindowSpec
{
    ToolWindowId id;
    const char* title;      // user windows take their bank's name instead
    int slot;               // -guiprefs/windows slot
    int onTopFlag;          // -guiprefs/winontop index, -1 none
    bool allButtons;        // else close and minimise only (no pin)
    int width, height;      // size at creation; 0 x 0: from the content
    Placement placement;
    DefaultSize defaultSize;
    int consoleScreen;      // the console screen whose following opens it, 0 none
    int meterBankOnOpen;    // subscribed when it opens, -1 none
    int meterSlotOnClose;   // unsubscribed when it closes, -1 none
    int pageWidth, pageHeight;
    int fanOutSlot;         // a section's place in the record fan-out while open, -1 none
    int userBank;           // -guiprefs bank index whose name is the title / section, -1 none
    WindowExtra extra;
    ToolWindowContent content;
};

/** Every tool window, by ToolWindowId. */
std::span<const ToolWindowSpec> toolWindowTable();
const ToolWindowSpec& toolWindowSpec (ToolWindowId id);
