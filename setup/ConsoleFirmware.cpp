/*
 * Reads version characters by position, with any position past the end read as 0.
 */
#include "setup/ConsoleFirmware.h"

bool isCompatibleFirmware (const juce::String& version)
{
    auto at = [&version] (int i) { return i < version.length() ? version[i] : (juce::juce_wchar) 0; };
    return at (0) >= '4' && (at (2) > '0' || at (3) >= '5');
}
