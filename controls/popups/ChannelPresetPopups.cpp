/*
 * Builds the channel-preset pop-ups from fixed row tables and connects their buttons to preset
 * recall, save and load. ChannelScopeToggles owns the section ticks and "Select All" over one
 * shared channel scope mask parameter. PasteSelect always embeds it, and PresetSelect embeds it
 * only when saving; each places it from its own table. PasteSelect recalls its stored preset text
 * onto whichever strip is selected when the action button is clicked. For a preset read from a
 * file, only the sections found in that text can be ticked. PresetSelect dismisses itself before a
 * save or load runs.
 */
#include "controls/popups/ChannelPresetPopups.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/PageActions.h"
#include "controls/pages/RowPlacement.h"
#include "model/console/Croot.h"
#include "model/console/StripLongNames.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "store/ChannelPreset.h"
#include "store/ChannelPresetScope.h"
#include "store/EntryFiles.h"
#include "store/Preset.h"

#include <string_view>
#include <utility>

namespace
{
constexpr juce::uint32 accent = Palette::accent;
using K = ControlKind;

// clang-format off
const ControlRow pasteRows[] = {
    // kind          id           text     bounds
    { K::component, "selectAll", nullptr, { 6, 2, 108, 22 } },
    { K::component, "scope",     nullptr, { 6, 26, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 48, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 70, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 92, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 114, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 136, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 158, 114, 26 } },
    // Painted: the strip copied (or "File") and the selected strip it goes to.
    { K::caption,   "from",      "FROM: ", { 2, 182, 116, 18 } },
    { K::caption,   "to",        "TO: ",   { 2, 200, 116, 18 } },
    { K::component, "action",    nullptr, { 2, 218, 116, 26 } },
};

// The "preset" row sits at y 218, as in the saving layout; resized moves it by getHeight() -
// height, so with loadHeight 68 it lands at 218 + (68 - 246) = 40, just under the line.
const ControlRow presetRows[] = {
    // kind          id           text     bounds
    { K::component, "scene",     nullptr, { 2, 2, 116, 26 } },
    // Painted under the scene button.
    { K::panel,     "line",      nullptr, { 0, 34, 120, 1 } },
    // Saving only: the sections a channel preset keeps.
    { K::component, "selectAll", nullptr, { 6, 40, 108, 22 } },
    { K::component, "scope",     nullptr, { 6, 62, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 84, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 106, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 128, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 150, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 172, 114, 26 } },
    { K::component, "scope",     nullptr, { 6, 194, 114, 26 } },
    // At the bottom edge.
    { K::component, "preset",    nullptr, { 2, 218, 116, 26 } },
};
// clang-format on

/** The scope bits of the sections a channel preset holds. */
int sectionsIn (std::string_view text)
{
    // The text is read line by line, and each line's scope bits from channelScopeOf are OR'd in.
    // Blank lines and lines whose first non-blank character is '#' add nothing.
    int present = 0;
    while (! text.empty())
    {
        const auto end = text.find_first_of ("\r\n");
        auto line = text.substr (0, end);
        // When no line break is left, the rest of the text is consumed and the loop ends. With
        // "\r\n", the '\n' becomes an empty line on the next pass, which the check below skips.
        text.remove_prefix (end == std::string_view::npos ? text.size() : end + 1);
        const auto first = line.find_first_not_of (" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        line.remove_prefix (first);
        // The line is not empty here, since first was found. A leading '/' is dropped, so "/x" and
        // "x" give the same bits.
        if (line[0] == '/')
            line.remove_prefix (1);
        present |= channelScopeOf (line);
    }
    return present;
}

// The selection is read when this is called, so a click uses the strip selected at that moment,
// not the one selected when the pop-up opened.
int selectedStrip (Croot& console) { return console.selectedStrip(); }
} // namespace

// ---------------------------------------------------------------------------------------------

ChannelScopeToggles::ChannelScopeToggles (juce::Component& owner, Cparam& scopeMask)
    : mask (scopeMask), selectAllButton ("Select All", juce::Colour (accent))
{
    // The button's toggle state decides in selectAllClicked whether the enabled bits are set or
    // cleared.
    selectAllButton.setClickingTogglesState (true);
    selectAllButton.onClick = [this] { selectAllClicked(); };
    owner.addAndMakeVisible (selectAllButton);
    for (int i = 0; i < count; ++i)
    {
        // Tick i shows and writes bit i of the shared mask.
        auto toggle = std::make_unique<MaskBitTick> (channelScopeRows[i].label, i);
        toggle->attachParam (&mask);
        // A pop-up hears no records: its toggles show the mask again after each click.
        toggle->onClick = [this] { showMask(); };
        owner.addAndMakeVisible (*toggle);
        toggles[(size_t) i] = std::move (toggle);
    }
}

void ChannelScopeToggles::place (std::span<const ControlRow> rows)
{
    placeParts (rows, { { "selectAll", &selectAllButton } });
    // Tick i goes to the i-th "scope" row of the given table.
    for (int i = 0; i < count; ++i)
        placeParts (rows, { { "scope", toggles[(size_t) i].get(), i } });
}

void ChannelScopeToggles::enableOnly (int present)
{
    for (int i = 0; i < count; ++i)
    {
        auto& t = *toggles[(size_t) i];
        // Bit i of present decides whether tick i can be chosen.
        const bool enabled = ((present >> i) & 1) != 0;
        t.setEnabled (enabled);
        if (enabled)
            continue;
        // Shown off for what the file lacks; the mask itself is left as it is.
        t.attachParam (nullptr);
        t.setToggleState (false, juce::dontSendNotification);
    }
}

void ChannelScopeToggles::selectAllClicked()
{
    // Only enabled ticks contribute bits. For example, with present 0b0000101 and mask 0b1000000,
    // turning Select All on gives 0b1000101, and turning it off gives 0b1000000.
    int bits = 0;
    for (int i = 0; i < count; ++i)
        if (toggles[(size_t) i]->isEnabled())
            bits |= 1 << i;
    const int now = mask.getValue();
    mask.setValue (selectAllButton.getToggleState() ? (now | bits) : (now & ~bits));
    showMask();
}

void ChannelScopeToggles::showMask()
{
    // Detached ticks have no parameter and keep the off state enableOnly gave them.
    for (auto& t : toggles)
        if (t->getParam() != nullptr)
            t->update();
}

// ---------------------------------------------------------------------------------------------

std::span<const ControlRow> PasteSelect::rows() { return pasteRows; }

// scopes is built after actionButton because of the declaration order; it needs
// local.lib->chanscope to exist.
PasteSelect::PasteSelect (Croot& consoleRoot, Clocal& localRoot, int source, std::string presetText)
    : console (consoleRoot), local (localRoot), sourceStrip (source), preset (std::move (presetText)),
      actionButton (source < 0 ? "Load" : "Paste", juce::Colour (accent)), scopes (*this, *local.lib->chanscope)
{
    addAndMakeVisible (actionButton);
    actionButton.onClick = [this] {
        // The recall goes to the strip selected at click time, then the pop-up closes.
        recallChannelPreset (console, local, selectedStrip (console), preset.data(), (int) preset.size());
        dismiss();
    };
    // A copy from a strip leaves all seven ticks enabled.
    if (sourceStrip < 0)
        scopes.enableOnly (sectionsIn (preset));
    setAlwaysOnTop (true);
    setSize (width, height);
}

PasteSelect::~PasteSelect() = default;

void PasteSelect::resized()
{
    scopes.place (pasteRows);
    placeParts (pasteRows, { { "action", &actionButton } });
}

void PasteSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff212121));
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (uiFont (14.0f));
    // A source of -1 shows "File" instead of a strip name.
    const auto from = sourceStrip < 0 ? juce::String ("File") : juce::String (stripLongName (sourceStrip));
    const auto& fromRow = findRow (pasteRows, "from");
    const auto& toRow = findRow (pasteRows, "to");
    g.drawText (fromRow.text + from, fromRow.bounds, juce::Justification::centred, true);
    g.drawText (toRow.text + juce::String (stripLongName (selectedStrip (console))), toRow.bounds, juce::Justification::centred, true);
}

// ---------------------------------------------------------------------------------------------

std::span<const ControlRow> PresetSelect::rows() { return presetRows; }

// Any nonzero mode counts as loading (1).
PresetSelect::PresetSelect (Croot& consoleRoot, Clocal& localRoot, int presetMode, PageActions& programActions)
    : console (consoleRoot), local (localRoot), mode (presetMode == 0 ? 0 : 1), actions (programActions),
      sceneButton (mode == 0 ? "Save as scene" : "Load scene", juce::Colour (accent)),
      presetButton (mode == 0 ? "Save as preset" : "Load preset", juce::Colour (accent))
{
    for (auto* b : { &sceneButton, &presetButton })
        addAndMakeVisible (*b);
    sceneButton.onClick = [this] { sceneClicked(); };
    presetButton.onClick = [this] { presetClicked(); };
    // Loading has no section ticks; resized checks for the null pointer.
    if (mode == 0)
        scopes = std::make_unique<ChannelScopeToggles> (*this, *local.lib->chanscope);
    setAlwaysOnTop (true);
    setSize (width, mode == 0 ? height : loadHeight);
}

PresetSelect::~PresetSelect() = default;

void PresetSelect::resized()
{
    placeParts (presetRows, { { "scene", &sceneButton } });
    // The offset is zero when saving and negative when loading, which keeps the preset button the
    // same distance from the bottom.
    placeParts (presetRows, { { "preset", &presetButton } }, { 0, getHeight() - height });
    if (scopes != nullptr)
        scopes->place (presetRows);
}

void PresetSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::tab));
    g.fillRect (findRow (presetRows, "line").bounds);
}

// Each of these asks for a file once the pop-up is gone.
void PresetSelect::sceneClicked()
{
    // The lambda runs after the pop-up is gone, so it captures the mode and the program objects
    // rather than this.
    dismissThen ([saving = mode == 0, &actions = actions, &console = console, &local = local] {
        if (saving)
            actions.saveConsoleAsScene();
        else if (auto* store = actions.showFileStore())
            loadSceneFileDialog (*store, console, &local);
    });
}

void PresetSelect::presetClicked()
{
    // The strip is read now, before the pop-up closes, so the strip saved is the one selected at
    // the click.
    dismissThen ([saving = mode == 0, strip = selectedStrip (console), &actions = actions, &console = console, &local = local] {
        auto* showManager = actions.getShowManager();
        // Saving without a show manager does nothing. Loading needs both a file store and a
        // channel preset buffer.
        if (saving && showManager != nullptr)
            showManager->saveChannelPreset (console, local, strip);
        else if (auto* store = actions.showFileStore(); ! saving && store != nullptr)
            if (auto* buffer = actions.channelPresetBuffer())
                importChannelPreset (*store, console, *buffer);
    });
}
