// The item texts of the channel strips, one list per enumerated parameter.
#include "model/console/StripItemTexts.h"

const char* const gOffOnItems[2] = { "OFF", "ON" };

// Sixteen entries: the eight colour texts, then the same eight again with an "i" suffix, so entry
// n and entry n + 8 share a colour text.
const char* const gScribbleColourItems[16] = {
    "OFF", "RD", "GN", "YE", "BL", "MG", "CY", "WH",
    "OFFi", "RDi", "GNi", "YEi", "BLi", "MGi", "CYi", "WHi",
};

const char* const gHighPassSlopeItems[3] = { "12", "18", "24" };

const char* const gGateModeItems[5] = { "EXP2", "EXP3", "EXP4", "GATE", "DUCK" };

const char* const gDynModeItems[2] = { "COMP", "EXP" };
const char* const gDynDetectorItems[2] = { "PEAK", "RMS" };
const char* const gDynEnvelopeItems[2] = { "LIN", "LOG" };

// Matched by whole text when a value is parsed: "4.0" selects index 6, while "4" matches no entry.
const char* const gDynRatioItems[12] = {
    "1.1", "1.3", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "7.0", "10", "20", "100",
};

const char* const gPrePostItems[2] = { "PRE", "POST" };

const char* const gKeyFilterTypeItems[9] = {
    "LC6", "LC12", "HC6", "HC12", "1.0", "2.0", "3.0", "5.0", "10.0",
};

// Index 0 is OFF; FX n L sits at 2n - 1 and FX n R at 2n (FX3R is 6); AUX1 to AUX6 follow at 17 to
// 22.
const char* const gInsertSelectItems[23] = {
    "OFF",
    "FX1L", "FX1R", "FX2L", "FX2R", "FX3L", "FX3R", "FX4L", "FX4R",
    "FX5L", "FX5R", "FX6L", "FX6R", "FX7L", "FX7R", "FX8L", "FX8R",
    "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6",
};

const char* const gEqBandTypeItems[14] = {
    "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut",
    "BU6", "BU12", "BS12", "LR12", "BU18", "BU24", "BS24", "LR24",
};

const char* const gSendTapItems[6] = { "IN/LC", "<-EQ", "EQ->", "PRE", "POST", "GRP" };

const char* const gAutomixGroupItems[3] = { "OFF", "X", "Y" };
