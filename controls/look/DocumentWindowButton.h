// A title-bar button (close, minimise, maximise) of a window whose title bar the framework
// draws: a disc in the window's background with the button's symbol in a contrasting colour.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class myLookAndFeel_DocumentWindowButton : public juce::Button
{
public:
    myLookAndFeel_DocumentWindowButton (const juce::String& name, juce::Colour colour, const juce::Path& normal,
                                        const juce::Path& toggled);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The button of a framework title-bar button type, or null for any other type. */
    static myLookAndFeel_DocumentWindowButton* create (int buttonType);

private:
    juce::Colour colour;
    juce::Path normalShape, toggledShape;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (myLookAndFeel_DocumentWindowButton)
};
