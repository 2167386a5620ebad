// The names the loudspeaker page shows for the personal-monitor outputs' loudspeakers: per
// loudspeaker type its own name and the models it can emulate, and the EQ presets.
#pragma once

/** Row t (the "speaker" value 0..6): entry 0 the type's name, entries 1 .. count - 1 (see
    SpeakerModelCounts) the models it emulates, by model value. */
extern const char* const SpeakerModels[7][8];

/** The EQ presets by "eq" value ("None" where the console's item reads "Linear"). */
extern const char* const SpeakerEqPresetNames[5];
