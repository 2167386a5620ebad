// The main section's channel-preset pop-ups. PasteSelect recalls the channel preset in memory
// onto the selected strip after the user chose its sections ("Paste" after a copy of a strip,
// "Load" after a preset file was read). PresetSelect saves the console as a scene file or the
// selected strip as a channel preset file (mode 0), or loads either (mode 1).
//
// The section toggles are flags of the channel scope mask itself (the mask the preset save
// and recall read): a click writes the mask as it is at that moment, a refresh only shows it.
#pragma once

#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/xButton.h"
#include "controls/pages/ControlRow.h"
#include "controls/popups/PopupPanel.h"

#include <array>
#include <memory>
#include <span>
#include <string>

class Croot;
class Clocal;
class Cparam;
class PageActions;

/** The seven section toggles and "Select All", which sets or clears every enabled one. */
class ChannelScopeToggles
{
public:
    static constexpr int count = 7;

    ChannelScopeToggles (juce::Component& owner, Cparam& scopeMask);

    /** Puts "Select All" at the "selectAll" row and toggle i at the i-th "scope" row. */
    void place (std::span<const ControlRow> rows);
    /** Only the sections in `present` (scope bits) can be chosen; the others are shown off. */
    void enableOnly (int present);

    MaskBitTick& toggle (int i) { return *toggles[(size_t) i]; }
    xButton& selectAll() { return selectAllButton; }

private:
    void selectAllClicked();
    void showMask();

    Cparam& mask;
    std::array<std::unique_ptr<MaskBitTick>, count> toggles;
    xButton selectAllButton;
};

class PasteSelect : public PopupPanel
{
public:
    /** `preset`: the channel preset in memory as it is at the opening (its placeholder header,
        then the strip's text), what the action button recalls; `sourceStrip`: the strip
        copied (0..71), or -1 when the preset came from a file. */
    PasteSelect (Croot& console, Clocal& local, int sourceStrip, std::string preset);
    ~PasteSelect() override;

    static constexpr int width = 120, height = 246;
    /** Where its parts sit: the scope toggles, the action button and the painted "FROM" and
        "TO" lines. */
    static std::span<const ControlRow> rows();

    xButton& getActionButton() noexcept { return actionButton; }
    ChannelScopeToggles& getScopes() noexcept { return scopes; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    Croot& console;
    Clocal& local;
    const int sourceStrip;
    const std::string preset;
    xButton actionButton;
    ChannelScopeToggles scopes;
};

class PresetSelect : public PopupPanel
{
public:
    /** Mode 0 saves, 1 loads; the scene and the preset are saved through the program's
        actions (the show manager's store). */
    PresetSelect (Croot& console, Clocal& local, int mode, PageActions& actions);
    ~PresetSelect() override;

    /** Saving: as tall as the paste pop-up; loading: the two buttons only. */
    static constexpr int width = PasteSelect::width, height = PasteSelect::height, loadHeight = 68;
    /** Where its parts sit when it saves; loading, the preset button is as far from the
        bottom. */
    static std::span<const ControlRow> rows();

    xButton& getSceneButton() noexcept { return sceneButton; }
    xButton& getPresetButton() noexcept { return presetButton; }
    ChannelScopeToggles* getScopes() noexcept { return scopes.get(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void sceneClicked();
    void presetClicked();

    Croot& console;
    Clocal& local;
    const int mode;
    PageActions& actions;
    xButton sceneButton, presetButton;
    std::unique_ptr<ChannelScopeToggles> scopes;
};
