// The next-channel and previous-channel keys: the selection walks the active fader bank's
// columns. A channel column selects its strip on the console (the active column then follows
// the selection); a DCA column only moves the active column, as a DCA cannot be selected.
#pragma once

class Croot;

/** step is +1 or -1; past the first or last column, or onto an empty column, nothing
    happens. Reads and writes the tree's "-guiprefs" and -stat/selidx. */
void stepSelectedChannel (Croot& console, int step);

/** After a selection change: the active column becomes the first column of the active bank
    that shows the selected strip (unchanged when none does). */
void followSelectionInActiveBank (Croot& console);
