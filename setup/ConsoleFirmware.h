// Which console firmware the editor speaks to: the first character must be "4" or above,
// then the third above "0" or the fourth "5" or above (a missing character counts as 0).
// So "4.06" and "4.10" pass; "4.00", "4.04", "3.99", "5.00", "10.0" and a lone "4" do not.
#pragma once

#include <juce_core/juce_core.h>

bool isCompatibleFirmware (const juce::String& version);
