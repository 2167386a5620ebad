/*
 * Maps a strip-relative address to the scope bit of its section by matching prefixes. "mix"
 * addresses split into sends and main.
 */
#include "store/ChannelPresetScope.h"

int channelScopeOf (std::string_view address)
{
    if (! address.empty() && address[0] == '/')
        address.remove_prefix (1);
    auto starts = [&] (std::string_view prefix) { return address.substr (0, prefix.size()) == prefix; };

    if (starts ("preamp") || starts ("delay") || starts ("headamp"))
        return ScopeHeadamp;
    if (starts ("config"))
        return ScopeConfig;
    if (starts ("gate"))
        return ScopeGate;
    if (starts ("dyn"))
        return ScopeDyn;
    if (starts ("eq"))
        return ScopeEq;
    // The character after "mix/" decides: "mix/03 ..." gives ScopeSends, while "mix/fader ..."
    // gives ScopeMain.
    if (starts ("mix"))
        return address.size() > 4 && (address[4] == '0' || address[4] == '1') ? ScopeSends : ScopeMain;
    return 0;
}
