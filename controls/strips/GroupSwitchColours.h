// The colours of the group switches the channel pages share: a DCA group's switch takes its
// group's scribble colour (plain colours light the text, inverted ones fill the switch), a
// mute group's lights its text red, and the automix and DCA switches sit on a dark grey.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace GroupSwitchColours
{
/** The on colours of the switch of a DCA group whose colour value is `colour` (0..15). */
void colourDcaSwitch (juce::Button& button, int colour);
void colourMuteSwitch (juce::Button& button);
/** The automix "X" and "Y" switches. */
void colourAutomixSwitch (juce::Button& button);
} // namespace GroupSwitchColours
