// The equaliser page's rows: the panels, the band columns (button, bypass, type and value
// boxes), the switches, the selected band's faders, the curve over the analyser and the
// captions, in the page's order.
#include "channel/ChannelEqTable.h"

#include "controls/images/ImageNames.h"
#include "controls/curves/CrtaCurve.h"
#include "controls/look/Palette.h"

#include <array>

namespace
{
using K = ControlKind;
using namespace ChannelEqLook;

constexpr RowLook right { .justification = juce::Justification::centredRight };

// Band column k: its button (the page labels it for the band count), its bypass, its type box
// (the page gives it the types the band has) and its value boxes: gain, frequency, Q.
#define EQ_COLUMN(k, n)                                                                                          \
    { K::textButton, bandIds[k], sixBandLabels[k], { columnX (k), 196, 50, 20 }, {}, { .colour = bandColours[k] } }, \
    { K::pictureButton, bypassIds[k], nullptr, { columnX (k) + 50, 196, 20, 20 }, {},                             \
      { .picture = ImageNames::eqBypass, .picture2 = ImageNames::eqBypassDown } },                                \
    { K::component, typeIds[k], nullptr, { columnX (k), 218, 66, 19 } },                                          \
    { K::valueText, "g" #n, nullptr, { columnX (k), 239, 66, 17 }, "eq/" #n "/g" },                               \
    { K::valueText, "f" #n, nullptr, { columnX (k), 258, 66, 17 }, "eq/" #n "/f" },                               \
    { K::valueText, "q" #n, nullptr, { columnX (k), 277, 66, 17 }, "eq/" #n "/q" }

// Made on first use: the spectrograph switch takes its caption from the analyser display.
std::span<const ControlRow> eqRows()
{
    // clang-format off
    static const ControlRow rows[] = {
        // kind           id           text          bounds                  parameter
        { K::panel,       nullptr,     nullptr,      { 82, 3, 720, 300 },    {},                    { .colour = Palette::panel } },
        { K::frame,       nullptr,     nullptr,      { 88, 8, 704, 184 },    {},                    { .colour = Palette::outline } },
        { K::panel,       nullptr,     nullptr,      { 90, 10, 700, 180 },   {},                    { .colour = 0xff000000 } },
        // Before each column of a four-band equaliser, a bar in its band's colour.
        { K::panel,       "mark1",     nullptr,      { 216, 196, 2, 98 },    {},                    { .colour = bandColours[0] } },
        { K::panel,       "mark2",     nullptr,      { 298, 196, 2, 98 },    {},                    { .colour = bandColours[1] } },
        { K::panel,       "mark3",     nullptr,      { 380, 196, 2, 98 },    {},                    { .colour = bandColours[2] } },
        { K::panel,       "mark4",     nullptr,      { 462, 196, 2, 98 },    {},                    { .colour = bandColours[3] } },
        { K::caption,     "lowcutText", "Low Cut",   { 92, 277, 50, 18 } },
        { K::caption,     nullptr,     "Mode",       { 180, 220, 50, 18 } },
        { K::caption,     nullptr,     "Gain",       { 180, 239, 50, 18 } },
        { K::caption,     nullptr,     "Freq",       { 180, 258, 50, 18 } },
        { K::caption,     nullptr,     "Qual",       { 180, 277, 50, 18 } },
        { K::caption,     "gainText",  "Gain:",      { 600, 239, 100, 18 }, {},                     right },
        { K::caption,     "freqText",  "Frequency:", { 600, 258, 100, 18 }, {},                     right },
        { K::caption,     "qText",     "Quality:",   { 600, 277, 100, 18 }, {},                     right },
        EQ_COLUMN (0, 1), EQ_COLUMN (1, 2), EQ_COLUMN (2, 3), EQ_COLUMN (3, 4), EQ_COLUMN (4, 5), EQ_COLUMN (5, 6),
        { K::textSwitch,  "eqOn",      "EQ",         { 90, 196, 50, 20 },    "eq/on" },
        { K::pictureSwitch, "lowcutOn", nullptr,     { 102, 230, 24, 24 },   "preamp/hpon",
          { .picture = ImageNames::lowCutSwitch, .picture2 = ImageNames::lowCutSwitchDown } },
        { K::valueText,   "lowcutFreq", nullptr,     { 90, 258, 50, 17 },    "preamp/hpf" },
        { K::textSwitch,  "rta",       "RTA",        { 742, 196, 50, 20 },   "/-prefs/rta/rtaoneq" },
        { K::tickBox,     "pre",       "Pre",        { 702, 218, 40, 20 },   "/-stat/rtaeqpre" },
        { K::tickBox,     "spectro",   CrtaCurve::spectrographCaption(), { 744, 218, 50, 20 },   "/-stat/rtamodeeq" },
        { K::textButton,  "reset",     "RESET",      { 150, 196, 50, 20 } },
        // The selected band's gain, frequency and Q (the page binds them to the band).
        { K::component,   selectedBandIds[0], nullptr, { 703, 239, 89, 17 } },
        { K::component,   selectedBandIds[1], nullptr, { 703, 258, 89, 17 } },
        { K::component,   selectedBandIds[2], nullptr, { 703, 277, 89, 17 } },
        // The response curve with its band handles, over the analyser while it is on.
        { K::component,   "analyser",  nullptr,      { 90, 10, 700, 180 } },
        { K::component,   "curve",     nullptr,      { 90, 10, 700, 180 } },
    };
    // clang-format on
    return rows;
}
#undef EQ_COLUMN
} // namespace

std::span<const ControlRow> channelEqRows() { return eqRows(); }
