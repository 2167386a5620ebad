// The subscription slots by number, as the console names their replies, and the meter banks.
#include "link/SubscriptionTables.h"

// Indexed by SubscriptionSlot. The 17 meter aliases fill slots 0-16, and the two fader and seven
// page aliases take 17-25, so "hidden/states" lands on 26 (SlotStatus) and the USB chunks on
// 29-34. Inserting or removing an entry shifts every later slot.
const char* const gSubscriptionAliases[subscriptionSlotCount] = {
    "meters/0",  "meters/1",  "meters/2",  "meters/3",  "meters/4",  "meters/5",
    "meters/6",  "meters/7",  "meters/8",  "meters/9",  "meters/10", "meters/11",
    "meters/12", "meters/13", "meters/14", "meters/15", "meters/16",
    "chnfaderL", "chnfaderR",
    "chnpage/0", "chnpage/1", "chnpage/2", "chnpage/3", "chnpage/4", "chnpage/5", "chnpage/6",
    "hidden/states",
    "hidden/prefs",
    "hidden/solo",
    "usb/dirnames1", "usb/dirnames2", "usb/dirnames3", "usb/dirnames4", "usb/dirnames5", "usb/dirnames6",
};

// Bank n's path is its alias with a leading slash, in the same order.
const char* const gMeterBankPaths[meterBankCount] = {
    "/meters/0",  "/meters/1",  "/meters/2",  "/meters/3",  "/meters/4",  "/meters/5",
    "/meters/6",  "/meters/7",  "/meters/8",  "/meters/9",  "/meters/10", "/meters/11",
    "/meters/12", "/meters/13", "/meters/14", "/meters/15", "/meters/16",
};

// Words per bank, banks 0 to 16.
const int gMeterBankSizes[meterBankCount] = {
    70, 96, 49, 22, 82, 27, 4, 16, 6, 32, 32, 5, 4, 48, 80, 50, 48,
};
