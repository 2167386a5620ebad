// The colours the whole interface is drawn in, and the text colours that select a button's
// background style (pages set them on their buttons; DefaultLookAndFeel recognises them).
#pragma once

#include <cstdint>

namespace Palette
{
constexpr uint32_t panel = 0xff111111;       // near-black panels and window backgrounds
constexpr uint32_t accent = 0xff63a9ff;      // lit, selected, curves, the front tab
constexpr uint32_t caption = 0xffededed;     // captions and value texts
constexpr uint32_t buttonText = 0xffe0e0e0;  // text of a lit text button
constexpr uint32_t buttonOff = 0xff8a8a8a;   // an unlit text button, outlines
constexpr uint32_t outline = 0xff4b4b4b;     // control outlines
constexpr uint32_t tab = 0xff3e3e3e;         // tabs and frames
constexpr uint32_t backTab = 0xff2d2d2d;     // tabs behind the front one
constexpr uint32_t windowFrame = 0xffbdbbba; // window frames
constexpr uint32_t warning = 0xfffed641;     // the warning icon, the yellow marker

// Button text colours that choose a background style instead of only colouring the text.
namespace Marker
{
constexpr uint32_t none = 0x00000000;        // transparent: the plain or outline-only styles
constexpr uint32_t redOff = 0xffff4242;      // text-off colour: red corner marker
constexpr uint32_t yellowOn = 0xfffed641;    // text-on colour: corner marker when lit
constexpr uint32_t greenOn = 0xff22ff22;     // text-on colour: corner marker when lit
} // namespace Marker

// Thumb colours that choose how a vertical level bar is drawn.
namespace BarThumb
{
constexpr uint32_t hangingRed = 0xffff0000;  // gain reduction hanging from the top
constexpr uint32_t hangingBlue = 0xff2070ff;
} // namespace BarThumb
} // namespace Palette
