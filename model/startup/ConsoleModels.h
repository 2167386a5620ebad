// The console models the editor knows, by model number, and the model of the console in
// use, which chooses the built-in initial console state.
#pragma once

#include <atomic>

constexpr int consoleModelCount = 9;

/** Model names by model number 0..8, as consoles report them. */
extern const char* const ConsoleModelNames[consoleModelCount];

/** The model of the console in use, 0..8; 0 until a console reports its model. */
extern std::atomic<int> gConsoleModel;

/** The model number of an exact, case-sensitive model name, or -1. */
int findConsoleModel (const char* name);
