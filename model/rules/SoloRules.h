// The console's solo logic: pressing a solo button follows the solo options of config/solo
// (exclusive, follow selection, follow solo, PFL or AFL), keeps a linked pair together and
// keeps the solo indicator -stat/solo and the tree's list of soloed sources
// (Croot::soloSources) up to date. Each rule acts on the console tree it is handed; what sends
// the switches marks the local tree's "sendsolo".
#pragma once

#include "model/console/SoloSources.h"

class Clocal;
class Cparam;
class Croot;

constexpr int soloSwitchCount = 80;  // strips 0-71, then DCA groups 72-79

/** Toggles switch s; a linked partner follows; then the switches are sent. */
void setSoloSwitch (const Croot& console, Clocal* local, int s);

/** Switch s becomes the only one on (with a linked partner). Unless `keep`, pressing a switch
    that is already on clears them all. Then the switches are sent. */
void setSoloExclusive (const Croot& console, Clocal* local, int s, bool keep);

/** A strip button's solo press. */
void pressSoloSwitch (const Croot& console, Clocal* local, int s);

/** The control surface's solo press (selects with follow-solo whether on or off). */
void soloSwitchAndSelect (const Croot& console, Clocal* local, int s);

/** Rebuilds the tree's soloSources and sets its -stat/solo. */
void refreshSoloSources (Croot& console);

/** refreshSoloSources, then config/solo hears of it. */
void refreshSoloTable (Croot& console);

/** The solo reactions to a change (record category, index and changed parameter). */
void onStateChange (Croot& console, Clocal* local, int category, int index, Cparam* p);
