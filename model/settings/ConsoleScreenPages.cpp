// The console's screens and the pages each one can show, in the console's numbering
// (-stat/screen/screen and -stat/screen/<screen>/page).
#include "model/settings/ConsoleScreenPages.h"

// Indexed by screen number; entry i names the screen whose pages are ConsoleScreenPageItems[i].
const char* const ConsoleScreenNames[screenCount] = {
    "CHAN", "METER", "ROUTE", "SETUP", "LIB", "FX", "MON", "USB", "SCENE", "ASSIGN", "LOCK",
};

namespace
{
const char* const chanPages[] = { "HOME", "CONFIG", "GATE", "DYN", "EQ", "MIX", "MAIN" };
const char* const meterPages[] = { "CHANNEL", "MIXBUS", "AUX/FX", "IN/OUT", "RTA", "AMIX" };
const char* const routePages[] = { "HOME", "AES50A", "AES50B", "CARDOUT", "XLROUT", "ANAOUT", "AUXOUT", "TesselOUT", "USER" };
const char* const setupPages[] = { "GLOB", "CONF", "REMOTE", "NETW", "NAMES", "PREAMPS", "CARD" };
const char* const libPages[] = { "CHAN", "EFFECT", "ROUTE" };
// After HOME, page n is effect unit n.
const char* const fxPages[] = { "HOME", "FX1", "FX2", "FX3", "FX4", "FX5", "FX6", "FX7", "FX8" };
const char* const monPages[] = { "MONITOR", "TALKA", "TALKB", "OSC" };
const char* const usbPages[] = { "HOME", "CONFIG" };
const char* const scenePages[] = { "HOME", "SCENES", "BITS", "PARSAFE", "CHNSAFE", "MIDI" };
const char* const assignPages[] = { "HOME", "SETA", "SETB", "SETC" };
const char* const lockPages[] = { "LOCK" };

// Takes the count from the array's type, so a page list can grow without a count kept by hand.
template <int N>
constexpr ScreenPages pagesOf (const char* const (&items)[N])
{
    return { N, items };
}
} // namespace

// Must follow the same screen order as ConsoleScreenNames. For example, entry 6 (MON) gives 4
// pages: MONITOR, TALKA, TALKB and OSC.
const ScreenPages ConsoleScreenPageItems[screenCount] = {
    pagesOf (chanPages), pagesOf (meterPages), pagesOf (routePages), pagesOf (setupPages),
    pagesOf (libPages), pagesOf (fxPages), pagesOf (monPages), pagesOf (usbPages),
    pagesOf (scenePages), pagesOf (assignPages), pagesOf (lockPages),
};
