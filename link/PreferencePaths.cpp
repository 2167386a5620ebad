// The console preferences of the "hidden/prefs" subscription, in the order of the blob.
#include "link/SubscriptionTables.h"

const char* const gPreferencePaths[preferenceFieldCount] = {
    "/-prefs/clockrate",
    "/-prefs/clocksource",
    "/-prefs/scene_advance",
    "/-prefs/safe_masterlevels",
    "/-prefs/clockmode",
    "/-prefs/show_control",
    "/-prefs/haflags",
    "/-prefs/hardmute",
    "/-prefs/dcamute",
    "/-prefs/invertmutes",
    "/-prefs/remote/ioenable",
    "/-prefs/rta/source",
    "/-prefs/rta/pos",
    "/-prefs/rta/det",
    "/-prefs/rta/options",
};
