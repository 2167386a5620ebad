// The few preferences the controls obey themselves: the switched-off mouse wheel and the fine
// fader drag of "-guiprefs", and the console's select-on-fader-move of "-prefs". They are read
// from the console tree the control's parameter belongs to (the process-wide tree for an
// unbound control), so a control never needs a global handed down to it.
#pragma once

class Cnode;
class Cparam;
class Croot;

namespace EditorPreferences
{
/** The tree above `near`, or gConsoleRoot when `near` is null or outside a console tree. */
Croot* rootNear (const Cnode* near);

bool mouseWheelOff (const Cnode* near);
bool fineFaderDrag (const Cnode* near);
bool selectStripOnFaderMove (const Cnode* near);

/** The strip (0-71) whose mix fader is `fader`, or -1. */
int stripOfMixFader (const Cparam* fader);
} // namespace EditorPreferences
