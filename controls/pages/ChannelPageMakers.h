// The makers of the channel section's tab pages. The tab table (surface/ChannelTabs.cpp) names
// them; each is defined beside its page in its page folder (channel/, surface/), so the table needs no
// page folder's header. One line per page.
#pragma once

#include "controls/pages/ChannelPage.h"

#include <memory>

/** "Mixer": the selected strip's plate and meter beside the desk, and the active bank's Save,
    Load and Move (in surface/, beside the desk it works on). */
std::unique_ptr<ChannelPage> makeChannelMixer (const ChannelPageContext& context);
/** "Channel": the overview of the strip's whole signal path. */
std::unique_ptr<ChannelPage> makeChannelDetail (const ChannelPageContext& context);
/** "EQ": the equaliser on its curve, with the analyser behind it. */
std::unique_ptr<ChannelPage> makeChannelEq (const ChannelPageContext& context);
/** "Gate" and "Dyn": the gate and the compressor/expander with their curves. */
std::unique_ptr<ChannelPage> makeChannelGate (const ChannelPageContext& context);
std::unique_ptr<ChannelPage> makeChannelComp (const ChannelPageContext& context);
/** "Sends": the strip's sends to the buses or matrices with their taps and pans. */
std::unique_ptr<ChannelPage> makeChannelSends (const ChannelPageContext& context);
/** "Main": the main and mono/centre assignment, pan and the resulting levels, and the groups. */
std::unique_ptr<ChannelPage> makeChannelMain (const ChannelPageContext& context);
/** "Config": the strip's source, link, head amplifier, low cut, delay and insert. */
std::unique_ptr<ChannelPage> makeChannelConfig (const ChannelPageContext& context);
/** "FX1 - 4" and "FX5 - 8": four effect slots each, the hosts of their effect windows. */
std::unique_ptr<ChannelPage> makeEffectSlots (const ChannelPageContext& context);
