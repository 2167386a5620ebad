// The channel section's tab table.
#include "surface/ChannelTabs.h"

#include "controls/pages/ChannelPageMakers.h"

// Rows stand in ChannelTab order, because channelTabForConsolePage returns a row's index as its
// tab. The seven one-strip tabs take console pages 0 to 6, so each maps to the row after it. The
// Mixer and FX rows have no console page, and the two FX rows share one maker, differing only in
// effectBank (0 and 1).
const std::array<ChannelTabEntry, ChannelTab::count> channelTabs { {
    // name       console page  one strip  bank  page
    { "Mixer",    -1,           false,     -1,   makeChannelMixer },
    { "Channel",   0,           true,      -1,   makeChannelDetail },
    { "Config",    1,           true,      -1,   makeChannelConfig },
    { "Gate",      2,           true,      -1,   makeChannelGate },
    { "Dyn",       3,           true,      -1,   makeChannelComp },
    { "EQ",        4,           true,      -1,   makeChannelEq },
    { "Sends",     5,           true,      -1,   makeChannelSends },
    { "Main",      6,           true,      -1,   makeChannelMain },
    { "FX1 - 4",  -1,           false,      0,   makeEffectSlots },
    { "FX5 - 8",  -1,           false,      1,   makeEffectSlots },
} };

// Linear search in which the first row with a matching consolePage wins, e.g. page 4 gives tab 5
// (EQ).
int channelTabForConsolePage (int page) noexcept
{
    // Without this test a negative page such as -1 would match the Mixer row's consolePage of -1.
    if (page < 0)
        return -1;
    for (int tab = 0; tab < ChannelTab::count; ++tab)
        if (channelTabs[(size_t) tab].consolePage == page)
            return tab;
    return -1;
}
