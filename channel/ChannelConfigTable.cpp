// The configuration page as a table: each control with its place and the parameter of the bound
// strip it shows (a row the strip lacks is hidden), then the painted panel and captions. The
// delay's two distance boxes show the delay's own time in other units.
#include "channel/ChannelConfig.h"

#include "channel/ChannelPageLook.h"
#include "controls/images/ImageNames.h"

namespace
{
using K = ControlKind;
using namespace ChannelPageLook;

constexpr RowLook boldCentred { .bold = true, .justification = juce::Justification::centred };
constexpr RowLook boldLeft { .bold = true };

// clang-format off
const ControlRow configRows[] = {
    // kind            id              text               bounds                   parameter          look
    { K::panel,        nullptr,        nullptr,           { 82, 3, 712, 300 },     {},                { .colour = panel } },
    { K::caption,      nullptr,        "Source",          { 232, 16, 64, 18 },     "config/source",   boldCentred },
    { K::caption,      nullptr,        "Insert Position", { 590, 16, 136, 18 },    "insert",          boldCentred },
    { K::caption,      nullptr,        "Low Cut",         { 352, 16, 80, 18 },     "delay",           boldLeft },
    { K::caption,      nullptr,        "Delay",           { 456, 16, 80, 18 },     "delay",           boldLeft },
    { K::caption,      "linkCaption",  "Stereo Link",     { 128, 36, 100, 18 } },
    { K::caption,      "phantomCaption", "Phantom",       { 128, 73, 100, 18 } },
    { K::caption,      nullptr,        "Polarity",        { 128, 110, 100, 18 },   "preamp/invert" },
    { K::caption,      "gainCaption",  "Gain",            { 246, 274, 56, 18 } },
    { K::caption,      "trimCaption",  "Trim",            { 246, 274, 56, 18 },    "preamp/trim" },
    { K::caption,      nullptr,        "Frequency",       { 350, 274, 80, 18 },    "preamp/hpf" },
    { K::caption,      nullptr,        "Delay",           { 460, 274, 80, 18 },    "delay/time" },

    { K::pictureSwitch, "invert",      nullptr,           { 96, 106, 24, 24 },     "preamp/invert",   { .picture = ImageNames::detailPolarity, .picture2 = ImageNames::detailPolarityDown } },
    { K::fader,        "trim",         nullptr,           { 244, 160, 32, 114 },   "preamp/trim",     { .colour = lit } },
    { K::valueText,    "trimText",     nullptr,           { 230, 142, 62, 17 },    "preamp/trim" },
    { K::scale,        "trimScale",    nullptr,           { 246, 164, 42, 106 },   "preamp/trim",     { .number = 2 } },
    { K::pictureSwitch, "hpon",        nullptr,           { 364, 69, 24, 24 },     "preamp/hpon",     { .picture = ImageNames::lowCutSwitch, .picture2 = ImageNames::lowCutSwitchDown } },
    { K::fader,        "hpf",          nullptr,           { 360, 160, 32, 114 },   "preamp/hpf",      { .colour = lit } },
    { K::valueText,    "hpfText",      nullptr,           { 350, 142, 52, 17 },    "preamp/hpf" },
    { K::scale,        nullptr,        nullptr,           { 360, 164, 60, 106 },   "preamp/hpf",      { .number = 3 } },
    { K::pictureSwitch, "delayOn",     nullptr,           { 460, 69, 24, 24 },     "delay/on",        { .picture = ImageNames::detailDelay, .picture2 = ImageNames::detailDelayDown } },
    { K::fader,        "delay",        nullptr,           { 460, 160, 32, 114 },   "delay/time",      { .colour = lit } },
    { K::valueText,    "delayText",    nullptr,           { 450, 142, 62, 17 },    "delay/time" },
    { K::scale,        nullptr,        nullptr,           { 460, 164, 32, 106 },   "delay/time",      { .number = 11 } },
    { K::valueText,    "delayFeet",    nullptr,           { 450, 102, 62, 17 },    "delay/time" },
    { K::valueText,    "delayMetres",  nullptr,           { 450, 122, 62, 17 },    "delay/time" },
    { K::pictureSwitch, "insertOn",    nullptr,           { 562, 106, 24, 24 },    "insert/on",       { .picture = ImageNames::detailInsert, .picture2 = ImageNames::detailInsertDown } },
    { K::pictureSwitch, "insertPos",   nullptr,           { 730, 106, 24, 24 },    "insert/pos",      { .picture = ImageNames::positionPre, .picture2 = ImageNames::positionPost } },
    // The arrows: the first points at the insert's place while it comes before, the second while after.
    { K::pictureSwitch, "preArrow",    nullptr,           { 650, 69, 24, 24 },     "insert/pos",      { .picture = ImageNames::insertArrow, .picture2 = ImageNames::insertArrowOff } },
    { K::pictureSwitch, "postArrow",   nullptr,           { 750, 69, 24, 24 },     "insert/pos",      { .picture = ImageNames::insertArrowOff, .picture2 = ImageNames::insertArrow } },
    // The page chooses these parameters: the strip's link (a click asks first), and the gain
    // and phantom power of the head amplifier feeding the source.
    { K::pictureSwitch, "link",        nullptr,           { 96, 32, 24, 24 },      {},                { .ownerClicks = true } },
    { K::pictureSwitch, "phantom",     nullptr,           { 96, 69, 24, 24 },      {},                { .picture = ImageNames::detailPhantom, .picture2 = ImageNames::detailPhantomDown } },
    { K::fader,        "gain",         nullptr,           { 244, 160, 32, 114 },   {},                { .colour = lit } },
    { K::valueText,    "gainText",     nullptr,           { 230, 142, 62, 17 },    {} },
    { K::scale,        "gainScale",    nullptr,           { 232, 164, 42, 106 } },
    // The console names the sources and the insert's choices; the insert's skip what it lacks,
    // and choosing one may ask first.
    { K::combo,        "source",       nullptr,           { 224, 106, 88, 24 },    "config/source",   { .pageItems = true } },
    { K::combo,        "insertSel",    nullptr,           { 590, 106, 136, 24 },   "insert/sel",      { .ownerClicks = true, .pageItems = true, .selectsByValue = true } },
    // The inserted effect's name (the page gives it) and its rack tile's place.
    { K::caption,      "effectName",   nullptr,           { 538, 150, 240, 22 },   {},                { .fontSize = 20.0f, .italic = true, .ellipsis = true, .justification = juce::Justification::centred } },
    { K::place,        "effectTile",   nullptr,           { 538, 180, ImageNames::effectRackTileWidth, ImageNames::effectRackTileHeight } },
};
// clang-format on
} // namespace

std::span<const ControlRow> channelConfigRows() { return configRows; }
