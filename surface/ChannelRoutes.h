// Which pages of the channel section a change record ('N') goes to, by its category, in order.
// A page that shows one strip gets a strip's record only when it is the strip it is bound to;
// the link and routing records reach the configuration page only for strips below the mains.
#pragma once

#include <cstdint>
#include <span>

enum class RouteFilter : uint8_t
{
    every,      // whatever the record's index
    boundStrip, // the record's index is the strip the page is bound to
    belowMains, // the record's index is below 70 (the main strips have no link or routing)
};

struct ChannelRoute
{
    int tab;
    RouteFilter filter;
};

/** The pages an 'N' record of `category` goes to after the "Channel" tab, in order; empty for
    the categories the section handles itself (7, 23, 43, 46, 49) and the unrouted ones. The
    editor preferences (47) list what comes before the section's own step. */
std::span<const ChannelRoute> channelRoutesFor (int category) noexcept;

/** The pages that follow every local or group record (the selection, the key solo...). */
std::span<const ChannelRoute> channelRoutesOfLocalRecords() noexcept;
