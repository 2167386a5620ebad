// Personal-monitor loudspeakers in a group ("A" or "B") share their equaliser, and those of
// the same type share their model: a change of one reaches the others, as on the console.
#pragma once

class Cparam;
class Croot;

/** A change of parameter p of the loudspeaker of personal-monitor output `speaker` 0..15 of
    `console`, followed by the others of its group in `console`. */
void followSpeakerGroup (const Croot& console, int speaker, Cparam* p);
