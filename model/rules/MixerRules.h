// The rules that run after every change, on the change queue's thread: stereo links, mute
// groups and loudspeaker groups as the console applies them (only while no console is
// connected: then the console applies them and reports the results), the AES50 device
// decoding, the solo rules, and the control-surface feedback that follows the console's state.
#pragma once

#include "model/core/ChangeRecord.h"

class Clocal;
class Croot;

/** Runs the rules of `console` and the Local tree built for it (`local`, null: none) for one
    record; only changes ('N') of a parameter of those two trees take part. Always returns
    false. A call made while the rules already run on this thread (a rule's own change fed
    straight back) is ignored: the rules' changes come back as records of their own. */
bool changeHook (Croot& console, Clocal* local, const ChangeRecord& record);

/** The change queue's: the rules of the trees the record's parameter belongs to, its console
    tree and that tree's Local tree (Croot::localTree), or, for a Local tree's parameter, that
    Local tree and the console tree naming it (Croot::consoleOf); none for a parameter in no
    tree. */
bool changeHook (const ChangeRecord& record);
