// Names of the built-in pictures of the larger effect editors (graphic equaliser, multiband
// compressor, paged and retro reverbs, VU compressors, limiter, sibilance tamer), shared by the
// editors and the artwork generator (tools/artwork/EffectEditorPictures.cpp). Each is
// resources/images/<name>.png, drawn at the size it is shown.
#pragma once

namespace EffectEditorNames
{
// The paged reverb: the background (753 x 209), one label sprite per type (735 wide, one
// 13-pixel row per page) and one type marker per type (85 x 34), in the order of the types
// Concert, Vault, Studio, Dense Sheet, Air Field.
inline constexpr const char* hallBackground = "fx_hall_back";
inline constexpr const char* hallLabels[5] = { "fx_hall_labels_0", "fx_hall_labels_1", "fx_hall_labels_2", "fx_hall_labels_3",
                                               "fx_hall_labels_5" };
inline constexpr const char* hallMarkers[5] = { "fx_hall_marker_0", "fx_hall_marker_1", "fx_hall_marker_2", "fx_hall_marker_3",
                                                "fx_hall_marker_5" };

// The graphic equaliser: titles of the stereo (177 x 26), dual (212 x 26), stereo flat
// (186 x 29) and dual flat (221 x 29) types, a band fader's slot (19 x 126), the divider
// (2 x 160), the frequency label strip (640 x 29), the marks of +15 and -15 dB beside the
// faders (18 x 18), the level fader's label (10 x 41) and the A/B switch (27 x 25, off, on).
inline constexpr const char* geqTitles[4] = { "fx_geq_title_stereo", "fx_geq_title_dual", "fx_geq_title_flat", "fx_geq_title_dualflat" };
inline constexpr const char* geqSlot = "fx_geq_slot";
inline constexpr const char* geqDivider = "fx_geq_divider";
inline constexpr const char* geqFrequencies = "fx_geq_frequencies";
inline constexpr const char* geqMarkTop = "fx_geq_mark_top";
inline constexpr const char* geqMarkBottom = "fx_geq_mark_bottom";
inline constexpr const char* geqLevelLabel = "fx_geq_level_label";
inline constexpr const char* geqAB = "fx_geq_ab";
inline constexpr const char* geqABOn = "fx_geq_ab_on";

// The limiter: background (753 x 211) and its two switches (27 x 54, off above on).
inline constexpr const char* limiterBackground = "fx_limiter_back";
inline constexpr const char* limiterSwitch = "fx_limiter_switch";

// The retro space: background (753 x 209); its lamps are the round meter lamps.
inline constexpr const char* vntrevBackground = "fx_vntrev_back";
} // namespace EffectEditorNames
