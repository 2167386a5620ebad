// Which addresses received from the console may reach the console tree. The console only
// ever names its own parameters; an address that climbs ("."), has an empty step or names
// one of the editor's own subtrees would make the tree lookup land somewhere else.
#pragma once

/** True for "/a/b/c" forms whose every step is non-empty, does not begin with "." and
    whose first step is not one of the editor's own subtrees ("-guiprefs", "-insert").
    The address ends at `length` characters, a NUL or white space. */
bool isConsoleTreeAddress (const char* address, int length);
