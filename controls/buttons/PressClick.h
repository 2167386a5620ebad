// Momentary keys (transport, talkback) answer the press, not the release: each press posts
// exactly one click, delivered on the message thread with the button shown down, and the
// release adds none (talkButton adds its own release click).
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

template <typename ButtonType>
class PressClick : public ButtonType
{
public:
    using ButtonType::ButtonType;

    void mouseDown (const juce::MouseEvent&) override { this->triggerClick(); }
    void mouseUp (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
};
