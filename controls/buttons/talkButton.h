// A text key for momentary functions (talkback): a press posts one click at once, handled with
// the key down; a release over the key posts a second click, handled with the key up, so the
// owner tells press from release by isDown(). A release away from the key reports no click;
// it calls onReleasedAway instead, so that a key held for talking never leaves a microphone
// open because the mouse slid off it.
// Both clicks go through the message queue, so the release never overtakes its press.
#pragma once

#include "controls/buttons/PressClick.h"

#include <functional>

class talkButton : public PressClick<juce::TextButton>
{
public:
    /** `on` is the lit background and text colour. */
    talkButton (const juce::String& text, juce::Colour on);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void handleCommandMessage (int commandId) override;

    /** A press ended away from the key (after its press click, never instead of one). */
    std::function<void()> onReleasedAway;

private:
    static constexpr int releaseMessage = 0x7a1b0001;
    static constexpr int releasedAwayMessage = 0x7a1b0002;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (talkButton)
};
