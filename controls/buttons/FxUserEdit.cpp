// The effect editors' user edits (message thread only).
#include "controls/buttons/FxUserEdit.h"

#include "model/fx/Cfxunit.h"

bool gFxUserEdit = false;

void noteFxUserEdit (Cparam& edited)
{
    gFxUserEdit = true;
    fxMirrorUserEdit (edited);
}
