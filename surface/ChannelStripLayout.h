// Where the channel strip's parts sit (47 x 374), as a table of rows placed by the strip
// (placeParts): rows of one id are its DCA buttons, its mute-group buttons and the link
// symbol's two places, in order.
#pragma once

#include "controls/pages/ControlRow.h"

namespace ChannelStripLayout
{
constexpr int width = 47;
constexpr int height = 374;
constexpr float levelBoxFontHeight = 14.0f;

// clang-format off
inline const ControlRow rows[] = {
    // kind                    id                   text     bounds
    { ControlKind::component, "plate",             nullptr, { 1, 2, 45, 30 } },
    { ControlKind::component, "solo",              nullptr, { 2, 34, 43, 24 } },
    // DCA groups 1-4, then 5-8.
    { ControlKind::component, "dca",               nullptr, { 1, 60, 11, 11 } },
    { ControlKind::component, "dca",               nullptr, { 12, 60, 11, 11 } },
    { ControlKind::component, "dca",               nullptr, { 23, 60, 11, 11 } },
    { ControlKind::component, "dca",               nullptr, { 34, 60, 11, 11 } },
    { ControlKind::component, "dca",               nullptr, { 1, 72, 11, 11 } },
    { ControlKind::component, "dca",               nullptr, { 12, 72, 11, 11 } },
    { ControlKind::component, "dca",               nullptr, { 23, 72, 11, 11 } },
    { ControlKind::component, "dca",               nullptr, { 34, 72, 11, 11 } },
    { ControlKind::component, "levelBox",          nullptr, { 2, 86, 43, 19 } },
    { ControlKind::component, "automix",           nullptr, { 16, 106, 15, 15 } },
    { ControlKind::component, "fader",             nullptr, { 4, 119, 40, 200 } },
    // Mute groups 1-6; in sends-on-fader mode the send's on switch in their place.
    { ControlKind::component, "muteGroup",         nullptr, { 3, 322, 6, 7 } },
    { ControlKind::component, "muteGroup",         nullptr, { 10, 322, 6, 7 } },
    { ControlKind::component, "muteGroup",         nullptr, { 17, 322, 6, 7 } },
    { ControlKind::component, "muteGroup",         nullptr, { 24, 322, 6, 7 } },
    { ControlKind::component, "muteGroup",         nullptr, { 31, 322, 6, 7 } },
    { ControlKind::component, "muteGroup",         nullptr, { 38, 322, 6, 7 } },
    { ControlKind::component, "sendOn",            nullptr, { 11, 322, 24, 24 } },
    { ControlKind::component, "onButton",          nullptr, { 2, height - 44, 43, 24 } },
    // Painted by the strip: the sends-on-fader target's colour around the send, the strip's name,
    // and over the strip's corner next to its stereo partner the link symbol (left of an odd
    // strip, right of an even one).
    { ControlKind::frame,     "sendsOnFaderFrame", nullptr, { 1, 85, 45, 264 } },
    { ControlKind::frame,     "linkSymbol",        nullptr, { 1, 107, 14, 13 } },
    { ControlKind::frame,     "linkSymbol",        nullptr, { 32, 107, 14, 13 } },
    { ControlKind::caption,   "label",             nullptr, { 0, height - 20, width, 18 } },
};
// clang-format on
} // namespace ChannelStripLayout
