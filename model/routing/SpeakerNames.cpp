#include "model/routing/SpeakerNames.h"

// clang-format off
const char* const SpeakerModels[7][8] = {
    { "-" },
    { "Sonex8",   "E8",     "F8+",    "UPJunior", "PS8",     "Ondrel8-DP" },
    { "Sonex10",  "F10+",   "UPJ-1P", "PS10-R2",  "Ondrel10-DP" },
    { "Sonex12",  "E12",    "JF29NT", "ELX112P",  "PRX612M", "F12+",   "UPA-1P",  "Ondrel12-DP" },
    { "Sonex15",  "JF59NT", "ELX115P", "PRX615M", "F15+",    "UPQ-1P", "PS15-R2", "Ondrel15-DP" },
    { "Sonex15B", "E15X",   "S15+",   "Ondrel15B-DP" },
    { "Sonex18B", "ELX18P", "PRX618S", "S18+",    "Ondrel18B-DP" },
};
// clang-format on

const char* const SpeakerEqPresetNames[5] = { "None", "Live", "Speech", "Playback", "User" };
