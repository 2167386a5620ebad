// The equaliser page's layout as data: its table of rows and the colours and labels of its
// band columns.
#pragma once

#include "controls/look/Palette.h"
#include "controls/pages/ControlRow.h"

#include <span>

namespace ChannelEqLook
{
/** Column k of the band controls starts here. */
constexpr int columnX (int k) noexcept { return 220 + 82 * k; }
inline constexpr juce::uint32 bandColours[6] = { 0xff00ccc9, 0xff23727f, 0xffec008c, 0xffffa800, 0xff39b54a, 0xffed1c24 };
/** The input channels' low cut takes the fifth handle of the curve. */
inline constexpr juce::uint32 lowCutColour = 0xffa6f3f7;
inline constexpr const char* sixBandLabels[6] = { "Low", "Low2", "LoMid", "HiMid", "High2", "High" };
inline constexpr const char* fourBandLabels[4] = { "Low", "LoMid", "HiMid", "High" };
inline constexpr juce::uint32 selectedText = Palette::accent, otherText = Palette::buttonText;
} // namespace ChannelEqLook

std::span<const ControlRow> channelEqRows();
