// The personal-monitor page's table: its panels and painted texts, the broadcast scope toggles
// (flags of the console's scope mask), the port choice, the page's buttons and the 48 channel
// keys, the group list's place and the boxes that tell where the edited channel comes from.
#pragma once

#include "controls/pages/ControlRow.h"

#include <span>

inline constexpr int libraryAes50Channels = 48;

std::span<const ControlRow> libraryAes50Rows();
/** The id of the key of channel 0..47 ("channel0".."channel47"). */
const char* libraryAes50ChannelId (int channel);
