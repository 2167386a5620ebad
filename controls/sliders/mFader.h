// The strip fader of channel strips and channel pages: a main slider bound to a level or pan
// parameter, an optional automix weight slider, two level bars and a gain-reduction bar, and a
// printed scale. Mode 0 is the channel fader, modes 1-3 smaller faders, mode 4 a pan control.
#pragma once

#include "controls/sliders/StripFaderModes.h"
#include "controls/sliders/WheelPreferenceSlider.h"
#include "controls/binding/BoundControl.h"
#include "controls/meters/xMeter.h"

#include <cstdint>

class mFader : public juce::Component, public BoundControl, private juce::Slider::Listener
{
public:
    explicit mFader (int mode);
    ~mFader() override;

    /** Binds the main slider (BoundControl: a page binds a strip fader as any control). */
    void attachParam (Cparam* p) override;
    void attachAutoParam (Cparam* p);
    void updateFader();
    void updateAuto();
    void setFaderValue (int v);
    void setAutoValue (int v);
    void setThumbColour (juce::Colour colour);
    /** Shows or hides the automix weight slider; lays out again only on a change. */
    void setAutoVisible (bool show);

    /** v: a linear level, 1.0 full scale (anything else, NaN included, is read safely). */
    void setLevel (float v, int bar);
    /** A reduction word in 1/256 dB (its low 16 bits, signed). */
    void setGainReduction (int32_t word);
    void resetLevels();

    void resized() override;
    void paint (juce::Graphics& g) override;

    int getMode() const noexcept { return mode; }
    float getLevel (int bar) const noexcept { return levels[bar & 1]; }
    juce::Slider& getMainSlider() noexcept { return main; }
    juce::Slider& getAutoSlider() noexcept { return autoSlider; }
    xMeter& getLevelBar (int bar) noexcept { return bar == 1 ? level1 : level0; }
    xMeter& getReductionBar() noexcept { return reductionBar; }
    ParamBinding& getBinding() noexcept override { return faderBinding; }
    ParamBinding& getAutoBinding() noexcept { return autoBinding; }

    // The owner sets these and lays the fader out again.
    int barCount = 1;
    bool light;
    bool showAutomix = false;
    bool showLabels = true;

private:
    void sliderValueChanged (juce::Slider* slider) override;
    void sliderDragStarted (juce::Slider* slider) override;
    void sliderDragEnded (juce::Slider* slider) override;
    void autoMoved();
    void mainMoved();
    void applyDragPreference();
    void layoutChannelFader (int w, int h);
    void paintChannelScale (juce::Graphics& g, int w, int h);
    void paintDivisionScale (juce::Graphics& g, int w, int h);
    void paintSendScale (juce::Graphics& g, int w, int h);
    void paintPanScale (juce::Graphics& g, int w, int h);
    void drawLabel (juce::Graphics& g, const char* text, int x, int y, int width);

    const int mode;
    const StripFaderMode& faderMode;
    float levels[2];
    float reduction = 1.0f; // nothing shown yet: no word gives +1
    // Each slider's wheel obeys its own parameter's tree, as the preference is at the turn.
    WheelPreferenceSlider autoSlider { "auto" };
    WheelPreferenceSlider main;
    xMeter level0 { 0 }, level1 { 0 }, reductionBar { 1 };
    ParamBinding faderBinding;
    ParamBinding autoBinding;
};
