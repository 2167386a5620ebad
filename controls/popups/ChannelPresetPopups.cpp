#include "controls/popups/ChannelPresetPopups.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/PageActions.h"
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
constexpr int popupWidth = 120, popupHeight = 246, loadPopupHeight = 68;

/** The scope bits of the sections a channel preset holds. */
int sectionsIn (std::string_view text)
{
    int present = 0;
    while (! text.empty())
    {
        const auto end = text.find_first_of ("\r\n");
        auto line = text.substr (0, end);
        text.remove_prefix (end == std::string_view::npos ? text.size() : end + 1);
        const auto first = line.find_first_not_of (" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        line.remove_prefix (first);
        if (line[0] == '/')
            line.remove_prefix (1);
        present |= channelScopeOf (line);
    }
    return present;
}

int selectedStrip (Croot& console) { return console.selectedStrip(); }
} // namespace

// ---------------------------------------------------------------------------------------------

ChannelScopeToggles::ChannelScopeToggles (juce::Component& owner, Cparam& scopeMask)
    : mask (scopeMask), selectAllButton ("Select All", juce::Colour (accent))
{
    selectAllButton.setClickingTogglesState (true);
    selectAllButton.onClick = [this] { selectAllClicked(); };
    owner.addAndMakeVisible (selectAllButton);
    for (int i = 0; i < count; ++i)
    {
        auto toggle = std::make_unique<MaskBitTick> (channelScopeRows[i].label, i);
        toggle->attachParam (&mask);
        // A pop-up hears no records: its toggles show the mask again after each click.
        toggle->onClick = [this] { showMask(); };
        owner.addAndMakeVisible (*toggle);
        toggles[(size_t) i] = std::move (toggle);
    }
}

void ChannelScopeToggles::place (int selectAllY, int firstToggleY, int width)
{
    selectAllButton.setBounds (6, selectAllY, width - 12, 22);
    for (int i = 0; i < count; ++i)
        toggles[(size_t) i]->setBounds (6, firstToggleY + 22 * i, width - 4, 26);
}

void ChannelScopeToggles::enableOnly (int present)
{
    for (int i = 0; i < count; ++i)
    {
        auto& t = *toggles[(size_t) i];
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
    for (auto& t : toggles)
        if (t->getParam() != nullptr)
            t->update();
}

// ---------------------------------------------------------------------------------------------

PasteSelect::PasteSelect (Croot& consoleRoot, Clocal& localRoot, int source, std::string presetText)
    : console (consoleRoot), local (localRoot), sourceStrip (source), preset (std::move (presetText)),
      actionButton (source < 0 ? "Load" : "Paste", juce::Colour (accent)), scopes (*this, *local.lib->chanscope)
{
    addAndMakeVisible (actionButton);
    actionButton.onClick = [this] {
        recallChannelPreset (console, local, selectedStrip (console), preset.data(), (int) preset.size());
        dismiss();
    };
    if (sourceStrip < 0)
        scopes.enableOnly (sectionsIn (preset));
    setAlwaysOnTop (true);
    setSize (popupWidth, popupHeight);
}

PasteSelect::~PasteSelect() = default;

void PasteSelect::resized()
{
    scopes.place (2, 26, getWidth());
    actionButton.setBounds (2, getHeight() - 28, getWidth() - 4, 26);
}

void PasteSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff212121));
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (uiFont (14.0f));
    const auto from = sourceStrip < 0 ? juce::String ("File") : juce::String (stripLongName (sourceStrip));
    g.drawText ("FROM: " + from, 2, getHeight() - 64, getWidth() - 4, 18, juce::Justification::centred, true);
    g.drawText ("TO: " + juce::String (stripLongName (selectedStrip (console))), 2, getHeight() - 46, getWidth() - 4, 18,
                juce::Justification::centred, true);
}

// ---------------------------------------------------------------------------------------------

PresetSelect::PresetSelect (Croot& consoleRoot, Clocal& localRoot, int presetMode, PageActions& programActions)
    : console (consoleRoot), local (localRoot), mode (presetMode == 0 ? 0 : 1), actions (programActions),
      sceneButton (mode == 0 ? "Save as scene" : "Load scene", juce::Colour (accent)),
      presetButton (mode == 0 ? "Save as preset" : "Load preset", juce::Colour (accent))
{
    for (auto* b : { &sceneButton, &presetButton })
        addAndMakeVisible (*b);
    sceneButton.onClick = [this] { sceneClicked(); };
    presetButton.onClick = [this] { presetClicked(); };
    if (mode == 0)
        scopes = std::make_unique<ChannelScopeToggles> (*this, *local.lib->chanscope);
    setAlwaysOnTop (true);
    setSize (popupWidth, mode == 0 ? popupHeight : loadPopupHeight);
}

PresetSelect::~PresetSelect() = default;

void PresetSelect::resized()
{
    sceneButton.setBounds (2, 2, getWidth() - 4, 26);
    presetButton.setBounds (2, getHeight() - 28, getWidth() - 4, 26);
    if (scopes != nullptr)
        scopes->place (40, 62, getWidth());
}

void PresetSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::tab));
    g.fillRect (0, 34, getWidth(), 1);
}

// Closed first: each of these may ask for a file.
void PresetSelect::sceneClicked()
{
    dismiss();
    if (mode == 0)
        actions.saveConsoleAsScene();
    else if (auto* store = actions.showFileStore())
        loadSceneFileDialog (*store, console, &local);
}

void PresetSelect::presetClicked()
{
    const int strip = selectedStrip (console);
    dismiss();
    auto* showManager = actions.getShowManager();
    if (mode == 0 && showManager != nullptr)
        showManager->saveChannelPreset (console, local, strip);
    else if (auto* store = actions.showFileStore(); mode == 1 && store != nullptr)
        if (auto* buffer = actions.channelPresetBuffer())
            importChannelPreset (*store, console, *buffer);
}
