// The short texts the control surface's displays show.
#pragma once

/** The assignment display's label of strip 0-71 ("Ch 1" .. "M/C "). */
extern const char* const ChannelShortLabels[72];
/** The label of input source 37-64 (index source - 37). */
extern const char* const SourceShortLabels[28];
/** The two characters of encoder mode 0-5. */
extern const char* const EncoderModeCodes[6];
/** The two characters of effect unit 1-8 ("--" at 0: none). */
extern const char* const FxUnitCodes[9];
