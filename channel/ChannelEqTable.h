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
/** The rows of band column k: its button, its bypass and its type box. */
inline constexpr const char* bandIds[6] = { "band1", "band2", "band3", "band4", "band5", "band6" };
inline constexpr const char* bypassIds[6] = { "bypass1", "bypass2", "bypass3", "bypass4", "bypass5", "bypass6" };
inline constexpr const char* typeIds[6] = { "type1", "type2", "type3", "type4", "type5", "type6" };
/** The faders of the selected band: gain, frequency, Q. */
inline constexpr const char* selectedBandIds[3] = { "bandGain", "bandFreq", "bandQ" };
} // namespace ChannelEqLook

std::span<const ControlRow> channelEqRows();
