// The console's subscription data as tables: the 35 subscription slots with the aliases the
// console answers under, the 17 meter banks with their paths and sizes, and the status and
// preference paths subscribed as formatted blobs, with the model nodes their values go to.
#pragma once

#include <cstdint>

inline constexpr int subscriptionSlotCount = 35;
inline constexpr int meterBankCount = 17;
/** Words reserved per bank; every bank of gMeterBankSizes fits. */
inline constexpr int meterBankCapacity = 100;
/** The last values received per meter bank, in host order. */
using MeterBankTable = int32_t[meterBankCount][meterBankCapacity];

enum SubscriptionSlot : int
{
    SlotFirstMeterBank = 0,  // 0-16: "meters/0" .. "meters/16"
    SlotStatus = 26,         // "hidden/states"
    SlotPreferences = 27,    // "hidden/prefs"
    SlotSolo = 28,           // "hidden/solo"
    SlotFirstUsbDirectory = 29, // 29-34: "usb/dirnames1" .. "usb/dirnames6"
};

/** The meter banks the link subscribes after every connection and keeps, in this order. */
inline constexpr int mainMeterBanks[] = { 0, 16, 5, 2, 6 };
constexpr bool isMainMeterBank (int bank) noexcept
{
    for (int main : mainMeterBanks)
        if (main == bank)
            return true;
    return false;
}

extern const char* const gSubscriptionAliases[subscriptionSlotCount];
extern const char* const gMeterBankPaths[meterBankCount];
extern const int gMeterBankSizes[meterBankCount];

/** One value of the "hidden/states" blob: the path subscribed, the node that takes the
    value and its size in the blob (4 for a number, 32 for a text). */
struct StatusField
{
    const char* subscribedPath;
    const char* nodePath;
    int bytes;
};

inline constexpr int statusFieldCount = 22;
/** The console streams a formatted subscription every 50 ms times its factor; the status
    (the recorders' states and positions, the analyser's source) comes with factor 4, so the
    console reports its state every 200 ms. */
inline constexpr int subscriptionStepMs = 50;
inline constexpr int statusRateFactor = 4;
inline constexpr int statusReportMs = subscriptionStepMs * statusRateFactor;
/** Bytes of status data after the count word: 50 words. */
inline constexpr int statusBlobDataBytes = 200;
extern const StatusField gStatusFields[statusFieldCount];

/** Each a 4-byte value for the node of the same path. */
inline constexpr int preferenceFieldCount = 15;
extern const char* const gPreferencePaths[preferenceFieldCount];

/** The one path of the "hidden/solo" subscription, and its switches. */
inline constexpr const char* soloSwitchesPath = "/-stat/solosw/**";
inline constexpr int soloSwitchCount = 80;

/** The USB directory listing: one slot per chunk of entries, each name a 32-byte field. */
inline constexpr int usbDirectoryChunkEntries = 42;
inline constexpr int usbDirectoryChunkCount = 6;
inline constexpr const char* usbDirectoryNamesPath = "/-usb/dir/***/name";
