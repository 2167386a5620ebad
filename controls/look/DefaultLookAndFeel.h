// The one look and feel every window, dialog and pop-up draws with: dark panels, blue accents,
// light text, and a small drawing protocol the custom controls rely on:
// - a text button picks its background style by its text colours (Palette::Marker): plain,
//   red/yellow/green corner markers, a thin outline for buttons under 10 pixels, or a body;
// - a linear slider picks its track and thumb by its style, its thumb colour and its name:
//   "main" (the channel fader cap), "knob" (the small knob), "lcr" (a bar thumb); a slider
//   whose thumb colour is fully transparent is not drawn (bar styles excepted);
// - LinearBarVertical is a level bar (thumb colour 0xffff0000 or 0xff2070ff hang from the top),
//   LinearBar a centre-detent pan bar when its background colour is transparent.
// Create one before the first page, then juce::LookAndFeel::setDefaultLookAndFeel with it.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class DefaultLookAndFeel : public juce::LookAndFeel_V3
{
public:
    /** Starts with the colour table of DefaultColours. */
    DefaultLookAndFeel();

    // Scroll bar
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                        bool isMouseOver, bool isMouseDown) override;

    // Text and toggle buttons
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                           bool shouldDrawButtonAsDown) override;

    // Combo boxes
    /** The empty box's prompt ("select...") in the box's own text colour, dimmed: the
        framework takes the look and feel's colour, dark on these dark boxes. */
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override;

    // Alert windows
    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    int getAlertBoxWindowFlags() override;
    int getAlertWindowButtonHeight() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    // Sliders
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                           juce::Slider&) override;
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                                float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                                juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    // Windows, tabs, tables
    /** The title in the room the title-bar buttons leave it: a title too long for the room is
        drawn narrower, then smaller (down to a legible size) before it is ever cut short. */
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                     int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
    void drawTabButtonText (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
    /** The tabs always stop short of the bar's end: roomy while the bar has space for that,
        else as long as their pictures and names in the drawn font (a bar too short for even
        that shares its room among the names, and each name narrows into its share). */
    int getTabButtonBestWidth (juce::TabBarButton&, int tabDepth) override;
    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;

private:
    // How far a title or a tab's name may narrow, then shrink, to fit its room.
    static constexpr float narrowestText = 0.8f, smallestText = 10.0f;
    /** The font a window's title is drawn in, in `room` pixels of a title bar `barHeight` high. */
    static juce::Font titleFont (const juce::String& title, int room, int barHeight);
    /** The font a tab's name is drawn in, on a tab of `depth` pixels across the bar. */
    static juce::Font tabFont (float depth);

    void drawLevelBar (juce::Graphics&, int x, int y, int width, int height, float sliderPos, juce::Slider&);
    void drawPanBar (juce::Graphics&, int x, int y, int width, int height, float sliderPos, juce::Slider&);
    void drawVerticalThumb (juce::Graphics&, int x, int width, float sliderPos, float maxSliderPos,
                            int height, juce::Colour knob, bool active, juce::Slider&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DefaultLookAndFeel)
};
