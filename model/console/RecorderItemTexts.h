// The item texts of the SD-card recorder's enumerated state parameters.
#pragma once

extern const char* const gBatteryStateItems[3];
extern const char* const gCardStateItems[5];
extern const char* const gRecorderTransportItems[4];
