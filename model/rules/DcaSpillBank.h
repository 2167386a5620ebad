// The strips the DCA-spill bank shows: the active DCA group's own strip, then every strip
// assigned to that group. The fader section writes the list into the editor's bank 9.
#pragma once

/** Writes into `entries` (room for 73) the fader-section strip 72 + activeDca followed by
    every strip 0..71 whose DCA mask has bit activeDca, and returns the count; 0 when
    activeDca is outside 0..7. */
int buildDcaSpillEntries (int activeDca, const int stripDcaMasks[72], int entries[73]) noexcept;

class Croot;
class Clocalprefs;

/** Fills the DCA-spill bank (bank 9) of `prefs` from the active DCA group ("activedca")
    and the strips' DCA masks in `root`, each entry and the count set with notification. */
void buildDcaSpillBank (const Croot& root, Clocalprefs& prefs);
