// The parts of the console tree that routing questions read: configuration, preferences,
// state, head amplifiers and outputs. The lookups take them explicitly, so they can be asked
// of any tree of the console's shape (the console's own, or a test's).
#pragma once

class Cconfig;
class Croot;
class Cprefs;
class Cstate;
class Cheadamp;
class Coutputs;

struct ConsoleParts
{
    const Cconfig* config = nullptr;
    const Cprefs* prefs = nullptr;
    const Cstate* stat = nullptr;
    Cheadamp* const* headamps = nullptr; // 160, by head-amplifier number
    Coutputs* const* outputs = nullptr;  // 42, by output index
};

/** The parts of a console root. */
ConsoleParts consolePartsOf (const Croot& root) noexcept;
