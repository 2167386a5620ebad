// The interface-scale pop-up of the main section's scale button: four fixed scales, or the scale
// that makes the design size fit the main window's current width or height. The scale is the
// editor preference "-guiprefs/guiscale"; the main window applies it when it changes.
#pragma once

#include "controls/buttons/xButton.h"
#include "controls/pages/ControlRow.h"
#include "controls/popups/PopupPanel.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class Clocalprefs;

class GuiScaleSelect : public PopupPanel
{
public:
    static constexpr int width = 72, height = 204;
    static constexpr int designWidth = 1172, designHeight = 712;
    /** "Standard", "Medium", "High", "Ultra". */
    static constexpr std::array<float, 4> factors { 1.0f, 1.3510638f, 1.7021277f, 2.0f };

    /** `owner`: the main content, whose size the fit buttons read. `returnToDesignSize`: the main
        window leaves full screen and takes the design size (a fixed scale was chosen). */
    GuiScaleSelect (Clocalprefs& prefs, juce::Component& owner, std::function<void()> returnToDesignSize);
    ~GuiScaleSelect() override;

    /** The scale that fits `pixels` (the owner's width or height times the desktop's scale) to
        the design's width or height; 0.5 for a window of about half the design or less. */
    static float fitScale (float pixels, bool byWidth);

    /** Where its buttons sit: the i-th "scale" row is factors[i]'s. */
    static std::span<const ControlRow> rows();

    juce::Button& getScaleButton (int i) { return *buttons[(size_t) i]; }
    juce::Button& getFitWidthButton() { return *buttons[4]; }
    juce::Button& getFitHeightButton() { return *buttons[5]; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void choose (size_t button);
    void chooseFixed (float factor);

    Clocalprefs& prefs;
    juce::Component::SafePointer<juce::Component> owner;
    std::function<void()> returnToDesignSize;
    std::vector<std::unique_ptr<xButton>> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuiScaleSelect)
};
