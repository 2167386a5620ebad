// One control of a page as the pages' tables write it: what it is, its caption, where it sits,
// which parameter of the page's target it shows, and the few things of its look that differ
// from one row to the next. A page's table is its layout, read top to bottom like a list of
// the page's controls; TablePage builds, places, binds and hides the rows.
//
//   // kind             id       text      bounds                 parameter        look
//   { K::textSwitch,    "on",    "Active", { 100, 30, 78, 26 },   "gate/on" },
//   { K::stripFader,    "thr",   nullptr,  { 208, 160, 44, 114 }, "gate/thr",      { .number = 1 } },
//   { K::caption,       nullptr, "Mode",   { 336, 120, 50, 18 } },
//   { K::pictureButton, "save",  "Save",   { 10, 162, 36, 36 },   {},              { .picture = N::save } },
#pragma once

#include "controls/pages/ParamLocator.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <span>

enum class ControlKind : uint8_t
{
    // Bound to the row's parameter (hidden when the target has none; naming none: the page's display).
    textSwitch,    // xButton lit while 1; `colour` the lit colour (0: the look's blue), `offColour`
                   // and `offText` its background and caption colour while off (0: the look's)
    tickBox,       // tButton with the caption `text`
    pictureSwitch, // iButton of the pictures `picture` and `picture2` (pressed)
    maskBit,       // MaskBitButton: bit `number` of the parameter, caption `text`
    maskTick,      // MaskBitTick: the same as a tick box with its caption
    groupKey,      // GroupKey: a round key `text` lit while the parameter is `number`; a click
                   // writes `number`, or 0 when lit
    radio,         // rButton: captions `items`, `vertical`, `spacing`, caption colour `colour`
    stripFader,    // mFader of mode `number`
    fader,         // xFader of mode `number`; `colour` the track's fill (0: the look's)
    rotary,        // xRotary
    valueText,     // xTextbox: shows and takes typed values
    readout,       // xTextbox that only shows
    pressKey,      // talkButton of the caption `text` (lit colour `colour`), lit while the parameter is
                   // not 0: a press writes 1 and the release 0; with `ownerClicks` the press and the
                   // release run the page's handler instead (TablePage::onPress)
    combo,         // xCombobox of `items` (a null item is a separator)
    // Not bound to a parameter (shown only when the row's parameter, if it names one, exists).
    textButton,    // xButton of the caption `text` (lit colour `colour`, off colours as a textSwitch),
                   // no parameter: its click runs the page's action of the row's id (TablePage::onAction)
    pictureButton, // iButton of the pictures `picture` and `picture2`, no parameter, the same
    holdKey,       // holdButton of the pictures `picture` and `picture2`, no parameter: its press
                   // runs the page's action; held, the page's tick runs its repeat
                   // (TablePage::onHold), and letting go its TablePage::onRelease
    meter,         // gMeter of type `number`, fed from `meterBank`/`meterValue` by the page
    scale,         // FaderScale of type `number`
    component,     // a component the page builds and owns (a list, a display), no parameter: the
                   // row gives it its place in each layout and its visibility (TablePage::placeComponent);
                   // on a component that is no table page, its place only (placeParts, RowPlacement.h)
    place,         // nothing made or painted: a place of the page's, where it moves another row
                   // (TablePage::moveRowTo) or paints what follows the data (TablePage::rowBounds)
    // Painted by the page (under its controls), in table order.
    caption,       // text: `typeface` (null: "Arial"), `fontSize`, `bold`, `italic`, `justification`,
                   // `colour` (0: `Palette::caption`), cut with "..." when too long with `ellipsis`; with
                   // `offColour`, in that colour while the row's parameter is 0; the page may give the
                   // text (TablePage::setCaptionText)
    panel,         // filled rectangle of `colour`, its corners rounded by `number` pixels
    frame,         // outline of `colour`, `number` pixels thick (0: one)
    picture,       // the built-in picture `picture` from the row's top left, as much as the bounds
                   // hold: its size, or less where the page's edge cuts it
};

/** gMeter's display flags as a meter row sets them (MeterFlag::set with those that are on);
    a row without `set` keeps its type's own. */
namespace MeterFlag
{
enum : uint8_t
{
    leftScale = 1,   // the dB scale at the left edge, the bar moved right
    showTicks = 2,   // tick marks (and labels) in the light colour
    rightLabels = 4, // a reduction meter's dB labels at the right edge
    set = 8,
};
} // namespace MeterFlag

/** What differs in a row's look; the defaults are the common case. */
struct RowLook
{
    int number = 0;                          // fader/strip-fader mode, scale or meter type, mask bit,
                                             // a panel's corner, a frame's thickness
    juce::uint32 colour = 0;                 // see the kinds
    std::span<const char* const> items {};   // radio captions, combo items
    int spacing = 0;                         // radio: pixels from one toggle to the next
    bool vertical = false;                   // radio: a column
    const char* typeface = nullptr;          // captions
    float fontSize = 14.0f;
    bool bold = false;
    bool italic = false;
    bool ellipsis = false;
    int justification = juce::Justification::centredLeft;
    int meterBank = -1, meterValue = -1;     // meters: the bank word they show
    uint8_t meterFlags = 0;                  // meters: MeterFlag bits (0: the type's own)
    juce::uint32 offColour = 0;              // captions: the colour while the parameter is 0; text
                                             // switches and buttons: the background while off
    juce::uint32 offText = 0;                // text switches and buttons: the caption colour while off
    const char* picture = nullptr;           // picture kinds: normal and pressed pictures (one: `picture`)
    const char* picture2 = nullptr;
    bool ownerClicks = false;                // switches and combos: bound to show the value only;
                                             // a click reaches the page's own handler, which writes
    juce::Rectangle<int> compact {};         // where the row sits in the page's compact layout
                                             // (TablePage::setCompactLayout); empty: hidden there
    // Combos whose items the page makes at run time (the names the console gives its inputs):
    bool pageItems = false;                  // the table has no items; the page adds them
    bool selectsByValue = false;             // item id value + 1 stands for that value, so the
                                             // items may skip values (not the index-th item)
};

struct ControlRow
{
    ControlKind kind;
    const char* id = nullptr;   // what the page's code finds the control by (may be null)
    const char* text = nullptr; // caption
    juce::Rectangle<int> bounds {};
    ParamLocator param {};      // bound kinds: the parameter; others: shown only when it exists
    RowLook look {};
};

/** True for the kinds bound to a parameter. */
constexpr bool isBoundKind (ControlKind kind) noexcept { return kind <= ControlKind::combo; }
/** True for the kinds the page paints itself (no component, no place). */
constexpr bool isPaintedKind (ControlKind kind) noexcept { return kind >= ControlKind::caption; }
