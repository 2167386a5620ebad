// The item texts of the channel strips' enumerated parameters, read by the section
// classes and by the pages that list the same choices.
#pragma once

extern const char* const gOffOnItems[2];
extern const char* const gScribbleColourItems[16];
extern const char* const gHighPassSlopeItems[3];
extern const char* const gGateModeItems[5];
extern const char* const gDynModeItems[2];
extern const char* const gDynDetectorItems[2];
extern const char* const gDynEnvelopeItems[2];
extern const char* const gDynRatioItems[12];
extern const char* const gPrePostItems[2];
extern const char* const gKeyFilterTypeItems[9];
extern const char* const gInsertSelectItems[23];
/** The first 6 are the band types of every equaliser; all 14 of a crossover band. */
extern const char* const gEqBandTypeItems[14];
/** The first 5 are the send taps of buses and main; all 6 of the strips below the buses. */
extern const char* const gSendTapItems[6];
/** Channels 1-8 offer all three groups, the others only the first. */
extern const char* const gAutomixGroupItems[3];
