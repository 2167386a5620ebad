// The analyser page as a table: the display and the source box the page builds, then its
// controls in the order they are built: the spectrograph switch, the pre/post, detector and
// range groups, the compact switch, auto gain, the six option switches of one mask, the four
// value boxes, sliders and scales (decay, peak hold, gain, visibility; the gain on either
// range's parameter). Where each sits depends on the page's size: placeOf is the one place of
// that rule, the table holds the default size's in both layouts (the compact one shows the
// display and the compact switch alone).
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "meters/RtaModule.h"
#include "model/settings/RtaSourceNames.h"

#include <vector>

namespace
{
using K = ControlKind;
constexpr juce::uint32 accent = Palette::accent, text = Palette::caption;

const char* const prePost[] = { "Pre", "Post" };
const char* const peakRms[] = { "Peak", "RMS" };
const char* const ranges[] = { "30 dB", "60 dB" };
const char* const optionIds[] = { "option0", "option1", "option2", "option3", "option4", "option5" };

std::vector<ControlRow> rtaRows()
{
    constexpr int w = RtaModule::defaultWidth, h = RtaModule::defaultHeight;
    auto at = [] (const char* id) { return RtaModule::placeOf (id, w, h); };
    std::vector<ControlRow> rows = {
        { K::component, "display", nullptr, at ("display") },
        { K::component, "sourceBox", nullptr, at ("sourceBox") },
        { K::textSwitch, "spectrograph", "Spectrograph", at ("spectrograph"), "/-prefs/rta/mode" },
        { K::radio, "pos", nullptr, at ("pos"), "/-prefs/rta/pos", { .colour = text, .items = prePost, .spacing = 20, .vertical = true } },
        { K::radio, "det", nullptr, at ("det"), "/-prefs/rta/det", { .colour = text, .items = peakRms, .spacing = 20, .vertical = true } },
        { K::radio, "range", nullptr, at ("range"), "/-prefs/rta/range", { .colour = text, .items = ranges, .spacing = 20, .vertical = true } },
        { K::pictureSwitch, "compact", nullptr, at ("compact"), "/-guiprefs/rtacompact",
          { .picture = ImageNames::rtaCompact, .picture2 = ImageNames::rtaCompactDown } },
        { K::tickBox, "autoGain", "Auto Gain", at ("autoGain"), "/-prefs/rta/autogain" },
    };
    for (int i = 0; i < 6; ++i)
        rows.push_back ({ K::maskBit, optionIds[i], RtaOptionNames[i], at (optionIds[i]), "/-prefs/rta/options", { .number = i } });
    // The gain slider and its box show the gain of the range switched on; one pair per range.
    for (auto [box, param] : { std::pair { "decayText", "/-prefs/rta/decay" }, { "holdText", "/-prefs/rta/peakhold" },
                               { "gainText", "/-prefs/rta/gain" }, { "gain30Text", "/-prefs/rta/gain30" },
                               { "visibilityText", "/-prefs/rta/visibility" } })
        rows.push_back ({ K::valueText, box, nullptr, at (box), param });
    for (auto [slider, param] : { std::pair { "decay", "/-prefs/rta/decay" }, { "hold", "/-prefs/rta/peakhold" },
                                  { "gain", "/-prefs/rta/gain" }, { "gain30", "/-prefs/rta/gain30" },
                                  { "visibility", "/-prefs/rta/visibility" } })
        rows.push_back ({ K::fader, slider, nullptr, at (slider), param, { .number = 0, .colour = accent } });
    for (const char* scale : { "decayScale", "holdScale", "gainScale", "visibilityScale" })
        rows.push_back ({ K::scale, scale, nullptr, at (scale), {}, { .number = 10 } });
    for (auto& row : rows)
        row.look.compact = RtaModule::placeOf (row.id, w, h, true);
    return rows;
}
} // namespace

std::span<const ControlRow> rtaModuleRows()
{
    static const auto rows = rtaRows();
    return rows;
}
