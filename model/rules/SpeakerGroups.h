// Personal-monitor loudspeakers in a group ("A" or "B") share their equaliser, and those of
// the same type share their model: a change of one reaches the others, as on the console.
#pragma once

class Cparam;

/** A change of parameter p of the loudspeaker of personal-monitor output `speaker` 0..15. */
void followSpeakerGroup (int speaker, Cparam* p);
