// A strip's scribble-strip name plate: its name (or the default name) in its colour, a click
// selects the strip in the editor (a DCA plate picks the DCA group, and may jump to the spill
// bank), and a press held 750 ms, a Ctrl-click or a right-click opens the name and colour
// selector; a plate showing the strip's icon opens the icon pop-up on a click.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class Croot;
class Cchconfig;
class PageActions;

class NameField : public juce::Component, private juce::Timer
{
public:
    static constexpr int holdMs = 750;

    NameField (Croot& console, int strip, bool iconMode, bool buttonMode);
    ~NameField() override;

    /** Takes the strip's name and colour from the model (an index above 79 changes nothing). */
    void setChannel (int strip);
    /** Shows a given text (a page shows what is being typed). */
    void setText (const juce::String& text);
    void setColourIndex (int colour);
    void setHasSource (bool hasSource);
    void setActions (PageActions* actions) noexcept { deskActions = actions; }

    int getStrip() const noexcept { return strip; }
    const juce::String& getText() const noexcept { return text; }
    int getColourIndex() const noexcept { return colourIndex; }
    bool hasSource() const noexcept { return source; }
    bool isHolding() const noexcept { return isTimerRunning(); }
    /** The click area over the plate in button mode (null otherwise); owners listen to it. */
    juce::Button* getButton() const noexcept { return hotSpot.get(); }

    bool clickable;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** The strip's config node (a DCA's for 72..79), null outside the tree. */
    static Cchconfig* configOf (Croot& console, int strip);

private:
    void timerCallback() override;
    void select();
    void paintIcon (juce::Graphics&, juce::Colour colour);

    Croot& console;
    int strip;
    const bool iconMode;
    const bool buttonMode;
    int colourIndex = 0;
    bool source = true;
    juce::String text;
    std::unique_ptr<juce::Button> hotSpot;
    PageActions* deskActions = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameField)
};
