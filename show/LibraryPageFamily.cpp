/*
 * Defines the three library families as data: list columns, control-row tables laid out around the
 * list, and the functions each family uses to turn console state into a slot's text and flags, and
 * to apply a slot's text on recall. Each save passes through fitting, which refuses text larger
 * than the family's read limit, so nothing is stored that its recall would not read back. Effects
 * and routing recalls put the prepared text in the console tree's text job queue as a copy handed
 * to the job, while a channel recall applies the text to the selected strip directly. Effects
 * functions act on the unit that local/lib/actfx names, clamped into range.
 */
#include "show/LibraryPageFamily.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/show/Clibpreset.h"
#include "show/ShowListLook.h"
#include "store/ChannelPreset.h"
#include "store/LibraryPresets.h"
#include "store/PresetWarning.h"

#include <cstring>

namespace
{
using K = ControlKind;

constexpr juce::uint32 panel = Palette::panel;
constexpr int centred = juce::Justification::centred;

// Column ids 1, 2 and 3 are the ones LibraryPage tests as Pos, Name and third column.
const ListColumn channelColumns[] = { { 1, "Pos", 40 }, { 2, "Name", 200 }, { 3, "Flags", 240 } };
const ListColumn effectsColumns[] = { { 1, "Pos", 40 }, { 2, "Name", 200 }, { 3, "Type", 200 } };
const ListColumn routingColumns[] = { { 1, "Pos", 40 }, { 2, "Name", 250 } };

// Radio item i selects unit i through local/lib/actfx.
const char* const fxSlotNames[] = { "FX 1", "FX 2", "FX 3", "FX 4", "FX 5", "FX 6", "FX 7", "FX 8" };

// Every library page's picture buttons: a click runs the page's action of the row's id.
#define LIBRARY_BUTTONS                                                                                  \
    { K::pictureButton, "save", nullptr, { 540, 10, 36, 36 }, {}, { .picture = "lib_save", .picture2 = "lib_save_down" } },         \
    { K::pictureButton, "load", nullptr, { 582, 10, 36, 36 }, {}, { .picture = "lib_load", .picture2 = "lib_load_down" } },         \
    { K::pictureButton, "delete", nullptr, { 624, 10, 36, 36 }, {}, { .picture = "lib_delete", .picture2 = "lib_delete_down" } },   \
    { K::pictureButton, "import", nullptr, { 540, 62, 36, 36 }, {}, { .picture = "lib_import", .picture2 = "lib_import_down" } },   \
    { K::pictureButton, "export", nullptr, { 582, 62, 36, 36 }, {}, { .picture = "lib_export", .picture2 = "lib_export_down" } },   \
    { K::caption, nullptr, "Save", { 540, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } },   \
    { K::caption, nullptr, "Load", { 582, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } },   \
    { K::caption, nullptr, "Delete", { 624, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } }, \
    { K::caption, nullptr, "Import", { 540, 97, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } }, \
    { K::caption, nullptr, "Export", { 582, 97, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } }, \
    { K::caption, nullptr, "Select", { 624, 97, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } }, \
    { K::pictureSwitch, "select", nullptr, { 624, 62, 36, 36 }, "local/lib/select",                                \
      { .picture = "lib_select", .picture2 = "lib_select_down" } }

// clang-format off
const ControlRow channelRows[] = {
    { K::component, "list", nullptr, { 10, 10, 500, 482 } },
    { K::panel,   nullptr, nullptr,        { 5, 5, 510, 492 },   {}, { .colour = panel } },
    { K::panel,   nullptr, nullptr,        { 534, 5, 132, 258 }, {}, { .colour = panel } },
    { K::caption, nullptr, "Recall Scope", { 540, 116, 126, 20 }, {}, { .fontSize = 15.0f, .bold = true } },
    LIBRARY_BUTTONS,
    { K::maskTick, "scope0", "HA Config",      { 540, 134, 120, 26 }, "local/lib/chanscope", { .number = 0 } },
    { K::maskTick, "scope1", "Scribble Strip", { 540, 154, 120, 26 }, "local/lib/chanscope", { .number = 1 } },
    { K::maskTick, "scope2", "Gate",           { 540, 174, 120, 26 }, "local/lib/chanscope", { .number = 2 } },
    { K::maskTick, "scope3", "Compressor",     { 540, 194, 120, 26 }, "local/lib/chanscope", { .number = 3 } },
    { K::maskTick, "scope4", "EQ",             { 540, 214, 120, 26 }, "local/lib/chanscope", { .number = 4 } },
    { K::maskTick, "scope5", "Sends",          { 540, 234, 120, 26 }, "local/lib/chanscope", { .number = 5 } },
};

// The effects page has a unit choice instead of scope ticks; LibraryPage fills the activeEffect
// caption and paints the rack tile into the activeEffectTile place.
const ControlRow effectsRows[] = {
    { K::component, "list", nullptr, { 10, 10, 460, 482 } },
    { K::panel,   nullptr, nullptr,          { 5, 5, 470, 492 },   {}, { .colour = panel } },
    { K::panel,   nullptr, nullptr,          { 534, 5, 132, 364 }, {}, { .colour = panel } },
    { K::caption, nullptr, "Select FX Slot", { 540, 116, 126, 20 }, {}, { .fontSize = 15.0f, .bold = true } },
    LIBRARY_BUTTONS,
    { K::radio, "fxslot", nullptr, { 540, 134, 120, 208 }, "local/lib/actfx",
      { .colour = Palette::caption, .items = fxSlotNames, .spacing = 20, .vertical = true } },
    // The chosen slot's effect: its name (the page gives it) and its rack tile's place.
    { K::caption, "activeEffect", nullptr,   { 540, 304, 120, 20 }, {},
      { .colour = showLook::text, .typeface = uiTypefaceName, .fontSize = 15.0f, .italic = true, .ellipsis = true,
        .justification = juce::Justification::centred } },
    { K::place,   "activeEffectTile", nullptr, { 540, 326, 120, 34 } },
};

// Eight routscope ticks at 20-pixel steps; each tick's number picks its flag in the mask that the
// routing recall reads.
const ControlRow routingRows[] = {
    { K::component, "list", nullptr, { 10, 10, 310, 482 } },
    { K::panel,   nullptr, nullptr,           { 5, 5, 320, 492 },   {}, { .colour = panel } },
    { K::panel,   nullptr, nullptr,           { 534, 5, 132, 316 }, {}, { .colour = panel } },
    { K::caption, nullptr, "Recall Patching", { 540, 116, 126, 20 }, {}, { .fontSize = 15.0f, .bold = true } },
    { K::caption, nullptr, "Scope",           { 540, 136, 60, 20 },  {}, { .fontSize = 15.0f, .bold = true } },
    LIBRARY_BUTTONS,
    { K::maskTick, "scope0", "Channel In",   { 540, 154, 120, 26 }, "local/lib/routscope", { .number = 0 } },
    { K::maskTick, "scope1", "AES50 Out",    { 540, 174, 120, 26 }, "local/lib/routscope", { .number = 1 } },
    { K::maskTick, "scope2", "Card Out",     { 540, 194, 120, 26 }, "local/lib/routscope", { .number = 2 } },
    { K::maskTick, "scope3", "XLR Out",      { 540, 214, 120, 26 }, "local/lib/routscope", { .number = 3 } },
    { K::maskTick, "scope4", "Out Patch",    { 540, 234, 120, 26 }, "local/lib/routscope", { .number = 4 } },
    { K::maskTick, "scope5", "Aux Patch",    { 540, 254, 120, 26 }, "local/lib/routscope", { .number = 5 } },
    { K::maskTick, "scope6", "Tessel Patch", { 540, 274, 120, 26 }, "local/lib/routscope", { .number = 6 } },
    { K::maskTick, "scope7", "User Slots",   { 540, 294, 120, 26 }, "local/lib/routscope", { .number = 7 } },
};
// clang-format on
#undef LIBRARY_BUTTONS

// The same clamping as LibraryPage::activeEffectType; the result is null when that unit is
// missing.
Cfxunit* activeUnit (const PageContext& c)
{
    const int unit = juce::jlimit (0, Croot::fxUnitCount - 1, c.local.lib->actfx->getValue());
    return c.console.fxUnits[unit];
}

/** A preset the recall could not read back whole is refused when it is stored. */
std::string fitting (std::string text, int limit)
{
    // Text one byte over the limit raises the warning and returns empty, so store writes nothing.
    if ((int) text.size() <= limit)
        return text;
    presetWarning ("Preset does not fit!");
    return {};
}

// Empty text queues nothing. The copy is exactly the text's size with no terminator, and the true
// argument goes with the copy to the job.
void queueOwnedText (Cnode& base, const std::string& text)
{
    if (text.empty())
        return;
    auto* copy = new char[text.size()];
    std::memcpy (copy, text.data(), text.size());
    base.queueTextJob (copy, (int) text.size(), true);
}

std::string channelContent (const PageContext& c, int& flags)
{
    // Taken from the selected strip; the section flags are computed from the fitted text, which is
    // empty when the preset is too large.
    auto text = fitting (channelPresetBufferText (c.console, c.console.selectedStrip()), ChannelPresetBufferSize);
    flags = computeChannelPresetFlags (text.data(), (int) text.size());
    return text;
}

bool channelRecall (const PageContext& c, const std::string& text)
{
    // The slot is recalled from its own text: the preset copied for pasting stays as it was.
    recallChannelPreset (c.console, c.local, c.console.selectedStrip(), text.data(), (int) text.size());
    // A channel recall never reports failure.
    return true;
}

std::string effectsContent (const PageContext& c, int& flags)
{
    // A unit whose type names no effect it offers has nothing a slot could recall.
    auto* unit = activeUnit (c);
    // No unit, or a negative type, gives empty text, so nothing is stored and the flags stay 0.
    if (unit == nullptr || unit->currentType() < 0)
        return {};
    // The type saved here is what isUnavailable and the Type column read back.
    flags = unit->currentType();
    return fitting (effectPresetText (*unit), EffectPresetReadLimit);
}

bool effectsRecall (const PageContext& c, const std::string& text)
{
    auto* unit = activeUnit (c);
    if (unit == nullptr)
        return false;
    const auto kept = effectRecallText (text.data(), (int) text.size(), *unit->type);
    // An empty result means the text does not suit the unit's type, and LibraryPage then shows its
    // wrong-type box.
    if (! kept)
        return false;
    queueOwnedText (*unit, *kept);
    return true;
}

std::string routingContent (const PageContext& c, int& flags)
{
    // Routing slots carry no flags; the scope is applied at recall time instead.
    flags = 0;
    return fitting (routingPresetText (c.console), RoutingPresetReadLimit);
}

bool routingRecall (const PageContext& c, const std::string& text)
{
    // The scope mask is read when the recall runs; if the prepared text is empty, nothing is
    // queued.
    queueOwnedText (c.console, routingRecallText (text.data(), (int) text.size(), c.local.lib->routscope->getValue()));
    return true;
}
} // namespace

// The channel family's read limit equals the limit channelContent fits to, so anything it saves
// can be read back.
const LibraryFamily channelLibrary {
    .kind = LibraryChannelKind, .columns = channelColumns, .rows = channelRows,
    .loadTitle = "Load preset: ", .readLimit = ChannelPresetBufferSize,
    .nameParam = [] (const PageContext& c) { return c.local.lib->channame; },
    .content = channelContent, .recall = channelRecall,
};

const LibraryFamily effectsLibrary {
    .kind = LibraryEffectsKind, .columns = effectsColumns, .rows = effectsRows,
    .loadTitle = "Load preset: ", .readLimit = EffectPresetReadLimit,
    .nameParam = [] (const PageContext& c) { return c.local.lib->fxname; },
    .content = effectsContent, .recall = effectsRecall,
};

// The routing family's load title is a whole question, so its own text carries the prompt.
const LibraryFamily routingLibrary {
    .kind = LibraryRoutingKind, .columns = routingColumns, .rows = routingRows,
    .loadTitle = "Load Preset to current routing?", .readLimit = RoutingPresetReadLimit,
    .nameParam = [] (const PageContext& c) { return c.local.lib->routname; },
    .content = routingContent, .recall = routingRecall,
};
