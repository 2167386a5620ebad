// The channel section's tabs by name, for pages that show one through their actions (a strip's
// switch opens its tab, the home request the mixer). What each tab is (its page, the console
// page that selects it) is the section's tab table (surface/ChannelTabs).
#pragma once

/** The tabs in the order of the tab bar: the index is what the tab bar, the keys and the
    console follower use. */
namespace ChannelTab
{
enum Tab : int
{
    mixer,
    channel,
    config,
    gate,
    dyn,
    eq,
    sends,
    main,
    fx1to4,
    fx5to8,
    count
};
} // namespace ChannelTab
