// A text key for momentary functions (talkback): a press posts one click at once, handled with
// the key down; a release over the key posts a second click, handled with the key up, so the
// owner tells press from release by isDown(). A release away from the key reports nothing.
// Both clicks go through the message queue, so the release never overtakes its press.
#pragma once

#include "controls/buttons/PressClick.h"

class talkButton : public PressClick<juce::TextButton>
{
public:
    /** `on` is the lit background and text colour. */
    talkButton (const juce::String& text, juce::Colour on);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void handleCommandMessage (int commandId) override;

private:
    static constexpr int releaseMessage = 0x7a1b0001;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (talkButton)
};
