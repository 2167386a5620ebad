/*
 * Lays out the AES50 page as control rows. A fixed table of panels, captions, scope ticks, the
 * port radio, readouts, buttons and paint places is followed by generated channel keys.
 * libraryAes50Rows builds that vector once, on its first call, and returns a span over the static
 * copy. libraryAes50ChannelId also makes its key ids once, and the page uses those ids to find,
 * bind and paint around each key.
 */
#include "show/LibraryAes50Table.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowTexts.h"
#include "show/ShowListLook.h"

#include <vector>

namespace
{
using K = ControlKind;
// Short aliases used across the row table below.
constexpr juce::uint32 panel = Palette::panel;
constexpr int centred = juce::Justification::centred;

// Radio items in port order: index 0 is A and index 1 is B, matching the aesAB value that port()
// reads.
const char* const portNames[] = { "AES A", "AES B" };
// A picture button's look: the normal image, then the one shown while pressed.
constexpr RowLook pictures (const char* normal, const char* pressed) { return { .picture = normal, .picture2 = pressed }; }
// Shared by the port name caption and the six bank captions, whose texts the page supplies.
constexpr RowLook bankLook { .colour = showLook::text, .typeface = uiTypefaceName, .fontSize = 15.0f, .bold = true,
                             .ellipsis = true, .justification = centred };
// Look of the two device panel captions.
constexpr RowLook deviceLook { .colour = 0xffffffff, .typeface = uiTypefaceName, .fontSize = 15.0f, .bold = true, .ellipsis = true };
constexpr juce::uint32 devicePanel = 0xff808080;

// clang-format off
const ControlRow fixedRows[] = {
    { K::panel,   nullptr, nullptr, { 5, 5, 520, 324 },   {}, { .colour = panel } },
    { K::panel,   nullptr, nullptr, { 534, 5, 132, 324 }, {}, { .colour = panel } },
    { K::caption, nullptr, "AES-50 PERSONAL MONITORING REMOTE CONFIGURATION", { 5, 10, 520, 20 }, {},
      { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "Select SCOPE",     { 540, 86, 126, 20 },  {}, { .fontSize = 15.0f, .bold = true } },
    { K::caption, nullptr, "OUTPUT",           { 180, 104, 94, 20 },  {}, { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "BANKS",            { 180, 120, 94, 20 },  {}, { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "to all connected", { 540, 242, 120, 20 }, {}, { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "Lumera on port:",  { 540, 258, 120, 20 }, {}, { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "Save",     { 540, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } },
    { K::caption, nullptr, "Load",     { 582, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } },
    { K::caption, nullptr, "Init All", { 624, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } },
    { K::maskTick, "scope0", "Group Name",      { 540, 104, 120, 26 }, "/config/lumera/scope", { .number = 0 } },
    { K::maskTick, "scope1", "Group Assign",    { 540, 124, 120, 26 }, "/config/lumera/scope", { .number = 1 } },
    { K::maskTick, "scope2", "- Channel Level", { 540, 144, 120, 26 }, "/config/lumera/scope", { .number = 2 } },
    { K::maskTick, "scope3", "- Channel Pan",   { 540, 164, 120, 26 }, "/config/lumera/scope", { .number = 3 } },
    { K::radio, "port", nullptr, { 570, 280, 60, 40 }, "/config/lumera/aesAB",
      { .colour = Palette::caption, .items = portNames, .spacing = 20, .vertical = true } },
    // The page's group list; where the channel being edited comes from (the route, and the
    // strip's source and name when a strip feeds it); the link of its pair (the page binds
    // the pair's switch).
    { K::component, "groups", nullptr, { 15, 50, 152, 266 } },
    { K::readout,   "route",      nullptr, { 288, 50, 110, 24 } },
    { K::readout,   "stripSource", nullptr, { 288, 74, 110, 24 } },
    { K::readout,   "stripName",  nullptr, { 288, 98, 110, 24 } },
    { K::tickBox,   "link",       "LINK",  { 288, 124, 100, 24 } },
    { K::pictureButton, "save",   nullptr, { 540, 10, 36, 36 }, {}, pictures ("lib_save", "lib_save_down") },
    { K::pictureButton, "load",   nullptr, { 582, 10, 36, 36 }, {}, pictures ("lib_load", "lib_load_down") },
    { K::pictureButton, "init",   nullptr, { 624, 10, 36, 36 }, {}, pictures ("lib_delete", "lib_delete_down") },
    { K::textButton, "broadcast", "Broadcast", { 540, 212, 120, 28 }, {}, { .colour = showLook::accent } },
    // The port's name over its output banks (the page gives both), the corners over them, the
    // ports' device panels with their names; the source's plate and icon and the devices'
    // pictures go at their places.
    { K::caption,   "portName",   nullptr, { 180, 88, 94, 20 },  {}, bankLook },
    { K::caption,   "bank0",      nullptr, { 180, 148, 94, 24 }, {}, bankLook },
    { K::caption,   "bank1",      nullptr, { 180, 176, 94, 24 }, {}, bankLook },
    { K::caption,   "bank2",      nullptr, { 180, 204, 94, 24 }, {}, bankLook },
    { K::caption,   "bank3",      nullptr, { 180, 232, 94, 24 }, {}, bankLook },
    { K::caption,   "bank4",      nullptr, { 180, 260, 94, 24 }, {}, bankLook },
    { K::caption,   "bank5",      nullptr, { 180, 288, 94, 24 }, {}, bankLook },
    { K::panel,     nullptr,      nullptr, { 180, 128, 12, 2 },  {}, { .colour = showLook::text } },
    { K::panel,     nullptr,      nullptr, { 180, 128, 2, 12 },  {}, { .colour = showLook::text } },
    { K::panel,     nullptr,      nullptr, { 262, 128, 12, 2 },  {}, { .colour = showLook::text } },
    { K::panel,     nullptr,      nullptr, { 272, 128, 2, 12 },  {}, { .colour = showLook::text } },
    { K::panel,     nullptr,      nullptr, { 80, 332, 200, 168 }, {}, { .number = 6, .colour = devicePanel } },
    { K::panel,     nullptr,      nullptr, { 416, 332, 200, 168 }, {}, { .number = 6, .colour = devicePanel } },
    { K::caption,   nullptr,      "AES50-A", { 16, 334, 80, 20 },  {}, deviceLook },
    { K::caption,   nullptr,      "AES50-B", { 352, 334, 80, 20 }, {}, deviceLook },
    { K::place,     "sourcePlate", nullptr, { 398, 50, 110, 72 } },
    { K::place,     "sourceIcon", nullptr, { 417, 50, 72, 72 } },
    { K::place,     "devicesA",   nullptr, { 106, 338, 174, 162 } },
    { K::place,     "devicesB",   nullptr, { 442, 338, 174, 162 } },
};
// clang-format on

/** The fixed rows, then the 48 channel keys in rows of eight; each shows its channel's group. */
std::vector<ControlRow> aes50Rows()
{
    // The fixed rows come first, so the channel keys follow them in the returned order.
    std::vector<ControlRow> rows (std::begin (fixedRows), std::end (fixedRows));
    for (int i = 0; i < libraryAes50Channels; ++i)
        rows.push_back ({ K::textButton, libraryAes50ChannelId (i), nullptr, { 288 + 28 * (i % 8), 148 + 28 * (i / 8), 24, 24 }, {},
                          { .colour = 0xff000000, .offColour = 0xff000000 } });
    return rows;
}
} // namespace

const char* libraryAes50ChannelId (int channel)
{
    // The ids are made once and kept for the program's life, so the pointers handed out stay
    // valid.
    static const auto ids = [] {
        std::vector<const char*> made;
        for (int i = 0; i < libraryAes50Channels; ++i)
            made.push_back (numberedRowId ("channel", i));
        return made;
    }();
    // A channel outside the range gets an empty id instead of an index past the end.
    return channel >= 0 && channel < libraryAes50Channels ? ids[(size_t) channel] : "";
}

std::span<const ControlRow> libraryAes50Rows()
{
    // The static vector outlives every caller, so the returned span never dangles.
    static const auto rows = aes50Rows();
    return rows;
}
