// What tells one tool window from another: its title, saved-state slot, pin flag, key, buttons,
// sizes, placement rule, the console screen it follows, its meter subscriptions and its
// content. The table of every window is in ToolWindowTable.cpp; a window's page takes its
// records in the fan-out's slot of the window's id. Whatever else names a window's slot, pin or
// key takes it from the row: the pop-ups that open windows ask PageActions::windowSlot, the
// commands find the row of their key.
#pragma once

#include "controls/pages/Page.h"
#include "controls/pages/ToolWindowId.h"

#include <memory>
#include <span>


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

/** How a window's page is made from the program's page context; null while the page is not
    built yet (the window then shows an empty page of `pageWidth` x `pageHeight`). */
using PageMaker = std::unique_ptr<Page> (*) (const PageContext&);

/** When a window's page lives. */
enum class PageLife
{
    startUp,       // made at start-up, receives its records for good; the window only shows it
    startUpOpen,   // made at start-up, receives records only while its window is open (sections)
    eachOpening,   // made when the window opens and deleted when it closes
};

struct ToolWindowSpec
{
    ToolWindowId id;
    const char* title = nullptr;        // user windows take their bank's name instead
    int slot = 0;                       // -guiprefs/windows slot, its own
    int onTopFlag = -1;                 // -guiprefs/winontop index, -1 none; its own unless shared
    bool sharesPin = false;             // one pin for a family of windows, all rows of which stand
                                        // together and say so (the effect windows, the assign sets)
    int command = 0;                    // the key's command (CommandIds) that opens and closes it
    bool allButtons = true;             // else close and minimise only (no pin)
    int width = 0, height = 0;          // size at creation; 0 x 0: from the content
    Placement placement = Placement::savedSlot;
    DefaultSize defaultSize = DefaultSize::fixed;
    bool creationSizeAfterRestore = false; // savedSlot: a restored place takes the size at creation
                                           // again (the recorder's only in its full layout)
    int consoleScreen = 0;              // the console screen whose following opens it, 0 none
    int meterBankOnOpen = -1;           // subscribed when it opens, -1 none
    int meterSlotOnClose = -1;          // unsubscribed when it closes, -1 none
    int pageWidth = 0, pageHeight = 0;  // the empty page's size while there is no page
    int userBank = -1;                  // -guiprefs bank index whose name is the title / section, -1 none
    WindowExtra extra = WindowExtra::none;
    PageMaker page = nullptr;
    PageLife life = PageLife::startUp;
    int closingRank = 0;                // its turn when every window closes, 1 first
    int reopeningRank = 0;              // its turn when the open windows come back, 1 first; 0 never
    bool closesOnNewModel = false;      // closed, its meter slot ended, when another console
                                        // model is connected (the pages its model shapes)
};

/** Every tool window, one row per ToolWindowId in its order. */
std::span<const ToolWindowSpec> toolWindowTable();
const ToolWindowSpec& toolWindowSpec (ToolWindowId id);
/** Every window in the order closeAllWindows deletes them (by closingRank). */
std::span<const ToolWindowId> toolWindowClosingOrder();
/** The windows restoreOpenWindows may reopen, in its order (by reopeningRank). */
std::span<const ToolWindowId> toolWindowReopeningOrder();
/** The window of a console screen (1 meters .. 9 edit assigns); ToolWindowId::count for none. */
ToolWindowId toolWindowOfScreen (int screen);
/** The window whose key is this command (CommandIds); ToolWindowId::count for none. */
ToolWindowId toolWindowOfCommand (int command);
