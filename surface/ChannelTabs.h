// The channel section's tabs as data: name, the console's channel-screen page that selects it,
// whether its page shows one strip, and how its page is made. A page hangs in by its row's
// maker; a row without a page of its own makes an empty page of the tab's size.
#pragma once

#include "controls/pages/ChannelPage.h"
#include "controls/pages/ChannelTabId.h"

#include <array>
#include <memory>

using ChannelPageMaker = std::unique_ptr<ChannelPage> (*) (const ChannelPageContext&);

struct ChannelTabEntry
{
    const char* name;
    int consolePage; // the value of /-stat/screen/CHAN/page that opens it, -1 none
    bool showsOneStrip; // bound to the selected strip while shown (tabs 1 to 7)
    int effectBank;
    ChannelPageMaker makePage;
};

extern const std::array<ChannelTabEntry, ChannelTab::count> channelTabs;

/** The tab the console's channel-screen page opens, or -1 for a page no tab shows. */
int channelTabForConsolePage (int page) noexcept;
