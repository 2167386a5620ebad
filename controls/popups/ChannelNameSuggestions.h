// The names the name and colour selector offers for a strip, as data: entry 0 is the list's
// "- select -" line, every other entry fits a scribble strip (at most 12 characters).
#pragma once

#include <array>

inline constexpr int channelNameSuggestionCount = 148;
extern const std::array<const char*, channelNameSuggestionCount> ChannelNameSuggestions;
