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

// The sibilance tamer: background (753 x 131); a band's lamp, the male/female switch and the
// mid/side switch (18 x 36 each, off above on); the title (71 x 94: stereo above dual), the
// mode label under it (96 x 24: dual above stereo), the side labels over the band pairs
// (34 x 42, six rows: A, B, left, right, mid, side) and the mid/side switch's label (49 x 9).
inline constexpr const char* deesserBackground = "fx_deesser_back";
inline constexpr const char* deesserLamp = "fx_deesser_lamp";
inline constexpr const char* deesserMaleSwitch = "fx_deesser_male";
inline constexpr const char* deesserMidSideSwitch = "fx_deesser_ms";
inline constexpr const char* deesserTitle = "fx_deesser_title";
inline constexpr const char* deesserModeLabel = "fx_deesser_mode";
inline constexpr const char* deesserSideLabels = "fx_deesser_sides";
inline constexpr const char* deesserMidSideLabel = "fx_deesser_ms_label";

// The multiband compressor: background (761 x 212); a band lamp plain, selected and locked
// (13 x 13); the stereo type's plate where the dual type has its A/B switch (55 x 36; the
// switch 110 x 36, A beside B); the meter legends of the gain, level and position modes
// (176 x 11); the scales between the meters (17 x 128: gain and position, level); the band
// gain markers in the band colours (7 x 6) and the switches (19 x 26, off above on).
inline constexpr const char* tiermixBackground = "fx_tiermix_back";
inline constexpr const char* tiermixBandLamps[3] = { "fx_tiermix_band", "fx_tiermix_band_selected", "fx_tiermix_band_locked" };
inline constexpr const char* tiermixPlate = "fx_tiermix_plate";
inline constexpr const char* tiermixAB = "fx_tiermix_ab";
inline constexpr const char* tiermixLegends[3] = { "fx_tiermix_legend_gain", "fx_tiermix_legend_level", "fx_tiermix_legend_position" };
inline constexpr const char* tiermixGainScale = "fx_tiermix_scale_gain";
inline constexpr const char* tiermixLevelScale = "fx_tiermix_scale_level";
inline constexpr const char* tiermixMarkers[5] = { "fx_tiermix_marker_1", "fx_tiermix_marker_2", "fx_tiermix_marker_3",
                                                   "fx_tiermix_marker_4", "fx_tiermix_marker_5" };
inline constexpr const char* tiermixSwitch = "fx_tiermix_switch";

// The compressors with a VU meter and the Marlow (their knob strips are the panels' strips by
// size, EffectPanelNames.h). Switches are off above on, half switches page 0 beside page 1.
// Tallow: background (754 x 212), On (25 x 42), A/B (28 x 29), M/S (77 x 20), the type labels
// of the stereo (80 x 41), M/S and dual (76 x 20) types.
inline constexpr const char* tallowBackground = "fx_tallow_back";
inline constexpr const char* tallowOn = "fx_tallow_on";
inline constexpr const char* tallowAB = "fx_tallow_ab";
inline constexpr const char* tallowMS = "fx_tallow_ms";
inline constexpr const char* tallowLabels[3] = { "fx_tallow_label_stereo", "fx_tallow_label_ms", "fx_tallow_label_dual" };
// Velour: background (762 x 213), On and Mode (22 x 37), A/B (23 x 20), the stereo plate (56 x 23).
inline constexpr const char* velourBackground = "fx_velour_back";
inline constexpr const char* velourSwitch = "fx_velour_switch";
inline constexpr const char* velourAB = "fx_velour_ab";
inline constexpr const char* velourPlate = "fx_velour_plate";
// Zephyrn: background (761 x 212), its lamps and switches (14 x 33), A/B (89 x 29), the lamp
// picture over the switch column (14 x 33) and the stereo plate (89 x 29).
inline constexpr const char* zephBackground = "fx_zeph_back";
inline constexpr const char* zephLamp = "fx_zeph_lamp";
inline constexpr const char* zephAB = "fx_zeph_ab";
inline constexpr const char* zephLampPicture = "fx_zeph_lamp_picture";
inline constexpr const char* zephPlate = "fx_zeph_plate";
// Marlow: background (759 x 133), its switches (18 x 36).
inline constexpr const char* marlowBackground = "fx_marlow_back";
inline constexpr const char* marlowSwitch = "fx_marlow_switch";
// The VU needles: 22 frames of 102 x 44 (Tallow, Velour), 32 frames of 102 x 44 (Zephyrn).
inline constexpr const char* vuStrip = "fx_vu_needle_22";
inline constexpr const char* zephVuStrip = "fx_vu_needle_32";

// The retro studio: background (753 x 209: frame, ground, names and scales) and the units shown
// after its displays' digits (24 x 12, one row per unit: none, ms, s, Hz, dB, %, ft, m, kHz);
// its digits are the panels' amber ones (EffectPanelNames.h).
inline constexpr const char* vntroomBackground = "fx_vntroom_back";
inline constexpr const char* vntroomUnits = "fx_vntroom_units";
} // namespace EffectEditorNames
