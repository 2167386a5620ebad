/*
 * Item texts of the recorder's battery, card and transport parameters, in item order.
 */
#include "model/console/RecorderItemTexts.h"

const char* const gBatteryStateItems[3] = { "NONE", "GOOD", "LOW" };
const char* const gCardStateItems[5] = { "NONE", "READY", "PROTECT", "ERASE", "ERROR" };
const char* const gRecorderTransportItems[4] = { "STOP", "PPAUSE", "PLAY", "REC" };
