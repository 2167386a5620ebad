// A text key for momentary functions that reports its press and its release.
#include "controls/buttons/talkButton.h"

#include "controls/buttons/SwitchColours.h"

using namespace juce;

talkButton::talkButton (const String& text, Colour on)
{
    setButtonText (text);
    setName (text);
    setSwitchColours (*this, on);
}

void talkButton::attachParam (Cparam* p)
{
    binding.bind (p);
    // Only a bound parameter makes the clicks write, and unbinding turns writing off.
    writes = p != nullptr;
}

void talkButton::showParam (Cparam* p)
{
    binding.bind (p);
    writes = false;
}

void talkButton::clicked()
{
    // The press click runs while the key is down and writes 1; the release click runs after the
    // key is shown up, so it writes 0.
    if (writes)
        binding.write (isDown() ? 1 : 0);
}

void talkButton::mouseDown (const MouseEvent& e)
{
    pressed = true;
    PressClick::mouseDown (e);
}

void talkButton::mouseUp (const MouseEvent& e)
{
    // Only a release that follows this key's own press posts anything; the cleared flag stops a
    // second mouseUp from posting again.
    if (! std::exchange (pressed, false))
        return;
    // Posting instead of handling it here queues the release behind the press click that
    // triggerClick posted.
    postCommandMessage (getLocalBounds().contains (e.getPosition()) ? releaseMessage : releasedAwayMessage);
}

void talkButton::handleCommandMessage (int commandId)
{
    if (commandId == releasedAwayMessage)
    {
        // The key is shown up without a click, so the owner hears of it only through
        // onReleasedAway.
        setState (buttonNormal);
        if (writes)
            binding.write (0);
        if (onReleasedAway)
            onReleasedAway();
        return;
    }
    // Any other message, such as the press click, goes to the base button.
    if (commandId != releaseMessage)
        return PressClick::handleCommandMessage (commandId);
    if (! isEnabled())
        return;
    setState (buttonNormal);
    internalClickCallback (ModifierKeys::currentModifiers);
}
