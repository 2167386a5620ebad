// The items of the routing-block parameters under /config/routing, value = position:
// what feeds a block of eight channel inputs, the aux-input remap choices, what a block of
// eight AES50 or card outputs sends, and the same for the XLR outputs in blocks of four
// (blocks 1-4 and 9-12 take the first half of each group of eight, 5-8 and 13-16 the second).
#include "model/routing/RoutingTables.h"

const char* const InputBlockItems[24] = {
    "AN1-8", "AN9-16", "AN17-24", "AN25-32", "A1-8", "A9-16",
    "A17-24", "A25-32", "A33-40", "A41-48", "B1-8", "B9-16",
    "B17-24", "B25-32", "B33-40", "B41-48", "CARD1-8", "CARD9-16",
    "CARD17-24", "CARD25-32", "UIN1-8", "UIN9-16", "UIN17-24", "UIN25-32",
};

const char* const AuxInputBlockItems[16] = {
    "AUX1-4",
    "AN1-2", "AN1-4", "AN1-6",
    "A1-2", "A1-4", "A1-6",
    "B1-2", "B1-4", "B1-6",
    "CARD1-2", "CARD1-4", "CARD1-6",
    "UIN1-2", "UIN1-4", "UIN1-6",
};

const char* const OutputBlockItems[36] = {
    "AN1-8", "AN9-16", "AN17-24", "AN25-32", "A1-8", "A9-16",
    "A17-24", "A25-32", "A33-40", "A41-48", "B1-8", "B9-16",
    "B17-24", "B25-32", "B33-40", "B41-48", "CARD1-8", "CARD9-16",
    "CARD17-24", "CARD25-32", "OUT1-8", "OUT9-16", "Tessel1-8", "Tessel9-16",
    "AUX/CR", "AUX/TB", "UOUT1-8", "UOUT9-16", "UOUT17-24", "UOUT25-32",
    "UOUT33-40", "UOUT41-48", "UIN1-8", "UIN9-16", "UIN17-24", "UIN25-32",
};

const char* const XlrFirstHalfBlockItems[36] = {
    "AN1-4", "AN9-12", "AN17-20", "AN25-28", "A1-4", "A9-12",
    "A17-20", "A25-28", "A33-36", "A41-44", "B1-4", "B9-12",
    "B17-20", "B25-28", "B33-36", "B41-44", "CARD1-4", "CARD9-12",
    "CARD17-20", "CARD25-28", "OUT1-4", "OUT9-12", "Tessel1-4", "Tessel9-12",
    "AUX/CR", "AUX/TB", "UOUT1-4", "UOUT9-12", "UOUT17-20", "UOUT25-28",
    "UOUT33-36", "UOUT41-44", "UIN1-4", "UIN9-12", "UIN17-20", "UIN25-28",
};

const char* const XlrSecondHalfBlockItems[36] = {
    "AN5-8", "AN13-16", "AN21-24", "AN29-32", "A5-8", "A13-16",
    "A21-24", "A29-32", "A37-40", "A45-48", "B5-8", "B13-16",
    "B21-24", "B29-32", "B37-40", "B45-48", "CARD5-8", "CARD13-16",
    "CARD21-24", "CARD29-32", "OUT5-8", "OUT13-16", "Tessel5-8", "Tessel13-16",
    "AUX/CR", "AUX/TB", "UOUT5-8", "UOUT13-16", "UOUT21-24", "UOUT29-32",
    "UOUT37-40", "UOUT45-48", "UIN5-8", "UIN13-16", "UIN21-24", "UIN29-32",
};
