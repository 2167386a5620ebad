// The effect editors that are fixed panels, as data: one row per editor kind, read by one
// editor class (KnobPanelEditor). A row is the panel's faceplate, its filmstrip knobs, its
// switches and lamps, the pictures that show a value, its digit displays, and for the dual
// effects the stride from half A to half B with the switch between the halves.
//
//   // kind           faceplate          knob strip      knobs
//   { K::stpitch,     fxPlatePitch,      { fxKnob54x47 }, stpitchKnobs },
//
// Parameters are numbered as in the catalogue (0 = "01"); a control of a dual effect names
// the parameter of half A, and page B shows the one `halfStride` further on. A control whose
// parameter the type does not use is hidden and bound to nothing.
#pragma once

#include "controls/digits/DigitRules.h"
#include "controls/images/FrameLayout.h"
#include "effects/EffectTypeTable.h"

#include <juce_graphics/juce_graphics.h>

#include <span>

/** A knob's filmstrip: `frames` frames side by side. With an offset the knob shows frame
    offset + range x value (detents); without, the values spread over the frames. */
struct PanelStrip
{
    const char* picture = nullptr;
    int frames = 65;
    int range = 1;
    int offset = 0;
};

/** Where a control's caption is painted: centred under or over it, or left-aligned to its right. */
enum class CaptionAt : uint8_t
{
    below,
    above,
    right,
    none,
};

struct PanelKnob
{
    int param;                          // of half A
    juce::Point<int> at;                // top-left; the knob has the size of one frame
    const PanelStrip* strip = nullptr;  // null: the row's knob strip
    bool selector = false;              // a few positions: vertical drag, 40 pixels for the range
    const char* caption = nullptr;      // null: the parameter's name
    CaptionAt captionAt = CaptionAt::below;
};

enum class SwitchRule : uint8_t
{
    toggle, // lit while the value is above 0; a click toggles it
    lamp,   // lit while the value is above 0; clicks pass through
    choice, // lit while the value is `value`; a click sets `value` (one lamp of a row that picks)
    allOff, // lit while the `value` parameters from `param` on are all 0; a click sets them to 0
};

struct PanelSwitch
{
    SwitchRule rule;
    int param;                           // of half A
    juce::Point<int> at;                 // top-left
    const char* picture;                 // its first two frames: dark, lit
    FrameLayout layout = FrameLayout::across;
    bool exchanged = false;              // shows its lit frame while dark: the opposite of a
                                         // switch of the same parameter
    int value = 0;                       // choice: the value it stands for; allOff: how many
    int clickHeight = 0;                 // bounds taller than the frame, which sits in their
                                         // middle (0: the frame's height)
    const char* caption = nullptr;       // null: the parameter's name (a choice: its item); "": none
    CaptionAt captionAt = CaptionAt::below;
};

/** A picture the panel shows: fixed (no parameter), or the frame of its parameter's value
    (none for a value beyond its frames); a mode picture steps the value at a click. */
struct PanelPicture
{
    const char* picture;
    int frames;
    FrameLayout layout;
    juce::Point<int> at;
    int param = -1;                 // of half A; -1: always frame 0
    bool cyclesOnClick = false;     // a click sets the next value, after the last the first
    juce::Point<int> clickSize {};  // the area clicks land on (0: the frame's)
};

/** Four seven-segment digits showing a parameter by the display's rule; 48 x 18. */
struct PanelDisplay
{
    int param; // of half A
    juce::Point<int> at;
    DigitRule rule;
};

/** The switch between the halves of a dual effect: bound to the slot's page ("fxlayer") and
    shown for the two-channel type only; a click turns the page, and the effect window shows
    the other half. */
struct PanelLayerSwitch
{
    const char* picture = nullptr;  // null: none. Frames side by side: half A, half B
    juce::Point<int> at {};
    int frames = 2;
    bool labelsStereo = false;      // the stereo type shows frame 2 there, without a switch
};

struct KnobPanelRow
{
    EffectEditorKind kind;
    const char* faceplate;          // drawn at (0, 0); the lettering is the panel's own
    PanelStrip knobStrip;
    std::span<const PanelKnob> knobs;
    std::span<const PanelSwitch> switches {};
    std::span<const PanelPicture> pictures {};
    std::span<const PanelDisplay> displays {};
    int halfStride = 0;             // page B shows parameter + halfStride (0: one page)
    PanelLayerSwitch layer {};
};

/** Every row, one per kind the panel class shows. */
std::span<const KnobPanelRow> knobPanelTable();

/** The row of a kind, or null when the kind is not a panel. */
const KnobPanelRow* knobPanelRow (EffectEditorKind kind) noexcept;
