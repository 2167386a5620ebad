// The few preferences the controls obey themselves: the switched-off mouse wheel and the fine
// fader drag of "-guiprefs", and the console's select-on-fader-move of "-prefs". They are read
// from the console tree the control's parameter speaks for (Croot::consoleOf: for a Local
// parameter, the console tree that names its Local tree as its own), so the parameter a
// control is bound to hands it its preferences; a control bound to none obeys none (the wheel
// turns, the drag is coarse).
#pragma once

class Cnode;
class Cparam;

namespace EditorPreferences
{
bool mouseWheelOff (const Cnode* near);
bool fineFaderDrag (const Cnode* near);
bool selectStripOnFaderMove (const Cnode* near);

/** The strip (0-71) whose mix fader is `fader`, or -1. */
int stripOfMixFader (const Cparam* fader);
} // namespace EditorPreferences
