// The owner of every tool window's page: the modules made at start-up (they exist while their
// windows are closed and take their records for good), the sections made at start-up that take
// records only while their windows are open, and the pages made at each opening of their window.
// A window shows its page without owning it.
//
// The page lives (PageLife) are why the show stepping keys work while the show window is
// closed: startUp takes records for good, startUpOpen only while the window is open,
// eachOpening makes the page anew (the recorder). The window tells its page when it opened and
// closed (Page::windowOpened, windowClosed): a module starts and subscribes its meters, and ends
// what it started.
#pragma once

#include "app/RecordFanOut.h"
#include "app/windows/ToolWindowSpec.h"

#include <array>
#include <memory>

class PageModules
{
public:
    /** Makes the start-up pages of `table` (the program's tool windows unless a test hands its
        own rows) and joins those that take their records for good. */
    PageModules (const PageContext& context, RecordFanOut& fanOut, std::span<const ToolWindowSpec> table = toolWindowTable());
    /** Every page leaves the fan-out and goes. */
    ~PageModules();

    /** The page of a window, or null (no page built for it yet, or an each-opening page that
        is not open). */
    Page* get (ToolWindowId id) const noexcept;

    /** The window is opening: its page (made now for an each-opening row), joined to its slot
        when it takes records only while open, and told it opened. Null when the row has none. */
    Page* opened (ToolWindowId id);
    /** The window closed: its page is told, leaves a while-open slot, and an each-opening page
        is deleted. */
    void closed (ToolWindowId id);

private:
    const ToolWindowSpec* specOf (ToolWindowId id) const noexcept;

    const PageContext context;
    RecordFanOut& fanOut;
    std::span<const ToolWindowSpec> table;
    std::array<std::unique_ptr<Page>, toolWindowCount> pages;

    JUCE_DECLARE_NON_COPYABLE (PageModules)
};
