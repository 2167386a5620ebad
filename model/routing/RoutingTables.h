// The vocabulary of routing: output-source and tap names, the items of the routing-block
// parameters, the grid kinds and label tables the routing pages draw, and the numbering
// of the 208 routing sources that user-routing slots carry. Every table is plain data in
// a file of its own; the functions that read the tree live in RoutingSources.h.
#pragma once

#include <cstdint>

/** Names of an output's "src" value 0..76. */
constexpr int outputSourceCount = 77;
extern const char* const OutputSourceNames[outputSourceCount];

/** The nine tap points of an output ("pos" 0..8); odd taps are the with-mute variants. */
constexpr int tapCount = 9;
extern const char* const TapShortNames[tapCount];
extern const char* const TapLongNames[tapCount];
extern const char* const SpeakerTapNames[tapCount];
/** Marker colour of tap t is TapColours[t >> 1]. */
extern const uint32_t TapColours[5];

/** Position of routing-source block b (0..25) inside its group of blocks. */
extern const int RoutingSourceBlocks[26];

/** Items of the routing-block parameters. */
extern const char* const InputBlockItems[24];
extern const char* const AuxInputBlockItems[16];
extern const char* const OutputBlockItems[36];
extern const char* const XlrFirstHalfBlockItems[36];
extern const char* const XlrSecondHalfBlockItems[36];

/** Column and row labels of the routing grids. */
extern const char* const InputGridLabels[24];
extern const char* const BlockGridLabels[36];
extern const char* const OutputGridLabels[78];
extern const char* const UserOverviewLabels[26];
extern const char* const UserSlotLabels[49];
extern const char* const RoutingBlockLabels[6];
extern const char* const RoutingPageTexts[32];

/** The routing grids, each with the parameter behind its rows. Negative kinds ask
    tapParamOf for the "invert" in place of the "pos" of the same rows. */
enum RoutingGridKind : int
{
    GridInputBlocks = 0,
    GridAes50Blocks = 1,
    GridCardBlocks = 2,
    GridXlrBlocks = 3,
    GridMainOutputs = 4,
    GridAuxOutputs = 6,
    GridVeloxaOutputs = 7,
    GridUserInOverview = 9,
    GridUserOutOverview = 10,
    GridUserInSlots = 11,
    GridUserOutSlots = 12,
    GridInputBlocksOtherBank = 99,
};

/** Routing-source numbers (the value of a user slot). */
constexpr int routingSourceCount = 209; // 0 (none) .. 208
