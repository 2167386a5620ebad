// The value bubble of a slider: the text of the value under the mouse, shown in a small
// window beside the slider while the mouse is over it. The fader's bubble also comes to the
// front on every update (FaderPopupDisplayComponent).
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PopupDisplayComponent : public juce::BubbleComponent
{
public:
    explicit PopupDisplayComponent (juce::Slider& owner, bool comesToFrontOnUpdate = false);

    /** Shows `text` pointing at the slider. */
    void updatePosition (const juce::String& text);

    const juce::String& getText() const noexcept { return text; }

    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics& g, int width, int height) override;

private:
    juce::Slider& owner;
    juce::Font font;
    juce::String text;
    const bool comesToFront;
};

class FaderPopupDisplayComponent : public PopupDisplayComponent
{
public:
    explicit FaderPopupDisplayComponent (juce::Slider& owner) : PopupDisplayComponent (owner, true) {}
};
