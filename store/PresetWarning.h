// The one report of a failed show or library file operation: a line on standard output,
// never a dialog, so a file error can never block a live show.
#pragma once

/** Writes "Preset warning: " + text and an end of line to standard output. */
void presetWarning (const char* text);

/** presetWarning ("FILE I/O ERROR!"). */
void warnFileError();
