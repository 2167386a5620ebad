/*
 * Holds one page slot per tool-window id, filled by each table row's factory: start-up rows are
 * built in the constructor, each-opening rows in opened and cleared in closed. opened and closed
 * bracket a window's life; startUp pages join the fan-out once at construction, other rows join in
 * opened and leave in closed.
 */
#include "app/PageModules.h"

PageModules::PageModules (const PageContext& pageContext, RecordFanOut& records, std::span<const ToolWindowSpec> rows)
    : context (pageContext), fanOut (records), table (rows)
{
    for (const auto& entry : table)
    {
        // Rows with no factory, each-opening rows, and ids outside 0 to count - 1 are skipped, so
        // every index used below is in range.
        if (entry.page == nullptr || entry.life == PageLife::eachOpening || (int) entry.id < 0 || entry.id >= ToolWindowId::count)
            continue;
        auto& page = pages[(size_t) entry.id];
        page = entry.page (context);
        if (page != nullptr && entry.life == PageLife::startUp)
            fanOut.join (entry.id, *page);
    }
}

PageModules::~PageModules()
{
    for (auto& page : pages)
        if (page != nullptr)
            fanOut.leave (*page);
}

const ToolWindowSpec* PageModules::specOf (ToolWindowId id) const noexcept
{
    for (const auto& entry : table)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

Page* PageModules::get (ToolWindowId id) const noexcept
{
    return (int) id >= 0 && id < ToolWindowId::count ? pages[(size_t) id].get() : nullptr;
}

Page* PageModules::opened (ToolWindowId id)
{
    const auto* entry = specOf (id);
    if (entry == nullptr || entry->page == nullptr)
        return nullptr;

    auto& page = pages[(size_t) id];
    if (entry->life == PageLife::eachOpening && page == nullptr)
        page = entry->page (context);
    if (page == nullptr)
        return nullptr;
    // startUp pages have been joined since construction.
    if (entry->life != PageLife::startUp)
        fanOut.join (id, *page);
    page->windowOpened();
    return page.get();
}

void PageModules::closed (ToolWindowId id)
{
    const auto* entry = specOf (id);
    auto* page = get (id);
    if (entry == nullptr || page == nullptr)
        return;
    page->windowClosed();
    if (entry->life != PageLife::startUp)
        fanOut.leave (*page);
    // The page leaves the fan-out before it is deleted.
    if (entry->life == PageLife::eachOpening)
        pages[(size_t) id] = nullptr;
}
