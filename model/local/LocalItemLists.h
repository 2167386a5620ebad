// Item texts of the enumerations in the editor's own trees (the local state tree and
// "-guiprefs"). The tables live for the whole program, as the parameters keep pointers.
#pragma once

namespace LocalItems
{
extern const char* const offOn[2];
/** The band picker of the tiered-mix effect editors. */
extern const char* const tierMixBands[5];
/** The MIDI event of a cue or scene being edited. */
extern const char* const midiEventTypes[4];
} // namespace LocalItems
