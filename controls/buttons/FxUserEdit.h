// What an effect editor's control does after the user changed an effect parameter: while the
// unit's halves are A/B-linked, the edited parameter's partner in the other half takes the
// same value. Keyed on the parameter the user edited, so a change the console makes meanwhile
// is never mirrored and the user's own is never missed. FxButton, FxRotary and FxFader call it;
// a control of an editor's own that writes an effect parameter calls it after the write.
#pragma once

class Cparam;

/** The user edited `edited` (any parameter: only an effect parameter of a linked unit is
    mirrored). */
void noteFxUserEdit (Cparam& edited);
