// The scene safe filter: which lines of a recalled scene a per-scene safe (the Mixer show
// scene's "safes") or a show-wide safe mask (the Mixer show's "show" entry) protects. The
// filter reads full addresses; SceneText turns every line into that form first.
#pragma once

class Croot;

/** Per-scene safe bits of a scene entry's "safes". */
enum SceneSafeBits : int
{
    SafeTalkback = 1 << 1,
    SafeEffects = 1 << 2,
    SafeBuses = 1 << 3,
    SafeInputs = 1 << 4,
    SafeConfig = 1 << 5,
    SafePreamps = 1 << 6,
    SafeOutputs = 1 << 7,
    SafeRouting = 1 << 8,
};

/** Parameter-group bits of the "inputs" and "mxbuses" masks. */
enum GroupSafeBits : int
{
    GroupPreampDelay = 1 << 0,
    GroupConfig = 1 << 1,
    GroupEq = 1 << 2,
    GroupDynamics = 1 << 3,
    GroupInsert = 1 << 4,
    GroupGroups = 1 << 5,
    GroupMixOn = 1 << 6,     // alone: only the mix on switch is applied
    GroupMixLevels = 1 << 7, // alone: the mix on switch is not applied
};

/** True when the line must be dropped. `line` is a NUL-terminated line whose address is
    the full address without its leading '/' ("ch/05/eq/2 PEQ ..."); the mix-line cases
    rewrite it in place. Scenes above 99 drop every line. */
bool sceneSafeFilter (const Croot& root, int scene, char* line);

/** The parameter-group test of one strip line: `word` points after the strip address
    ("eq/2 ...", "mix ON ..."), strip is the root's strip index, kind 0 tests the "inputs"
    mask with 16 sends, kind 2 the "mxbuses" mask with 6 sends. May rewrite the line. */
bool isSafeGroupLine (const Croot& root, char* word, int strip, int kind);

/** Head amplifier `headamp` feeds strip `strip` under the current input routing. */
bool channelFeedsHeadamp (const Croot& root, int strip, int headamp);
