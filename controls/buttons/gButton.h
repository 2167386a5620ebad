// A round button with a short bold caption, not bound to a parameter: its owner sets its text
// and lit state and listens to it (fires on mouse-down). The disc takes the text button's
// colours: buttonOnColourId / buttonColourId for the fill, textColourOnId / textColourOffId
// for the ring and the caption.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class gButton : public juce::Button,
                public juce::Button::Listener
{
public:
    gButton();

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void colourChanged() override { repaint(); }
    void buttonClicked (juce::Button*) override {}

private:
    void circle (juce::Graphics&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (gButton)
};
