// Names of the built-in pictures, shared by the controls that draw them and the artwork
// generator (tools/artwork) that makes them: each is resources/images/<name>.png.
#pragma once

namespace ImageNames
{
// Slider images, drawn at half their pixel size.
inline constexpr const char* faderCap = "fader_cap";         // 46 x 80, the channel fader cap
inline constexpr const char* faderKnob = "fader_knob";       // 56 x 30, a small vertical fader's knob
inline constexpr const char* sliderThumb = "slider_thumb";   // 30 x 48, a horizontal slider's thumb

// The main window's picture buttons (normal and pressed), drawn at half their pixel size.
inline constexpr const char* headerButton = "header_button";             // 72 x 72
inline constexpr const char* headerButtonDown = "header_button_down";
inline constexpr const char* mainToggle = "main_toggle";                 // 28 x 52
inline constexpr const char* mainToggleDown = "main_toggle_down";

// Scribble-strip icons: "scribble_01".."scribble_73" and "scribble_inv_01".. (72 x 72).
inline constexpr const char* scribblePrefix = "scribble_";
inline constexpr const char* scribbleInvertedPrefix = "scribble_inv_";
inline constexpr int scribbleIconCount = 73;

// The equaliser curve's labels over the handles (32 x 32, drawn at 16 x 16): the low cut's
// and "eq_label_1".."eq_label_6" for the bands.
inline constexpr const char* eqLabelLowCut = "eq_label_lowcut";
inline constexpr const char* eqLabelBandPrefix = "eq_label_";
inline constexpr int eqLabelBandCount = 6;
} // namespace ImageNames
