// A text key for momentary functions (talkback): a press posts one click at once, handled with
// the key down; a release over the key posts a second click, handled with the key up, so the
// owner tells press from release by isDown(). A release away from the key reports no click;
// it calls onReleasedAway instead, so that a key held for talking never leaves a microphone
// open because the mouse slid off it.
// Both clicks go through the message queue, so the release never overtakes its press.
// Bound to a parameter it is lit while the value is not 0; attachParam makes the press write 1
// and the release (over the key or away) write 0, showParam leaves both to the owner.
#pragma once

#include "controls/binding/BoundControl.h"
#include "controls/buttons/PressClick.h"

#include <functional>

class talkButton : public PressClick<juce::TextButton>,
                   public BoundControl
{
public:
    /** `on` is the lit background and text colour. */
    talkButton (const juce::String& text, juce::Colour on);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void handleCommandMessage (int commandId) override;

    /** A press ended away from the key (after its press click, never instead of one). */
    std::function<void()> onReleasedAway;

    ParamBinding& getBinding() noexcept override { return binding; }
    /** Shows p; the press writes 1 and the release 0. */
    void attachParam (Cparam* p) override;
    /** Shows p only; the owner's onClick and onReleasedAway decide. */
    void showParam (Cparam* p) override;

protected:
    void clicked() override;

private:
    ParamBinding binding { [this] (const Cparam& p) { setToggleState (p.getValue() != 0, juce::dontSendNotification); } };
    bool writes = false;

    static constexpr int releaseMessage = 0x7a1b0001;
    static constexpr int releasedAwayMessage = 0x7a1b0002;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (talkButton)
};
