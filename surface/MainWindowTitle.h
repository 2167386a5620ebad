// The main window's title: the program's name and, while a console is connected, its name and
// address. Both texts come from the network and are shown only as far as they are sound: the
// name as printable characters, the address only as a dotted IPv4 address.
#pragma once

#include <juce_core/juce_core.h>

namespace MainWindowTitle
{
inline constexpr const char* base = "ZENTA VODA "; // the trailing blank is part of it
inline constexpr const char* notConnected = "[Device: (Not Connected)]";
/** Shown in place of an address that is not a dotted IPv4 address. */
inline constexpr const char* unknownAddress = "-";
/** The console's name parameter holds at most this many characters. */
inline constexpr int maxNameLength = 16;

/** "ZENTA VODA [name, IP: address]" while connected, else "ZENTA VODA [Device: (Not Connected)]". */
juce::String build (bool connected, const char* consoleName, const char* address);

/** The printable ASCII characters of `bytes` (others dropped), trimmed, at most maxNameLength. */
juce::String cleanName (const char* bytes);

/** The address when it is four decimal numbers 0..255 joined by dots, else unknownAddress. */
juce::String cleanAddress (const char* bytes);
} // namespace MainWindowTitle
