// Set by every edit the user makes in an effect editor (an FxButton click, an effect fader or
// knob move); the effect-slot page reads and clears it to mirror the edit to the other half
// of a dual effect.
#pragma once

extern bool gFxUserEdit;
