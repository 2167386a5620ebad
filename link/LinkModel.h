// Where the link finds the model nodes it reads and writes: the console tree's parameters
// by address, the Local tree's connection state and the editor preferences. Every lookup
// answers null when the node does not exist (yet), and the callers then leave it alone.
#pragma once

class Clocalprefs;
class Cparam;
class Csetnetwork;

/** A parameter by address: "/..." in the console tree, "local/..." in the Local tree. */
Cparam* findModelParam (const char* path);

/** The Local tree's "setup/network" group, or null. */
Csetnetwork* localNetwork();

/** The editor preferences ("-guiprefs" of the console tree), or null. */
Clocalprefs* editorPreferences();

/** Sets a number (clamped, notified when it changed); nothing for a missing parameter. */
void setParamValue (Cparam* param, int value);
/** Sets a text through the parameter's text parser; at most `maxLength` bytes, up to the first zero. */
void setParamText (Cparam* param, const char* text, int maxLength);
