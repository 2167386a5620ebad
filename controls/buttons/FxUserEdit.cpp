// The effect editors' user edits (message thread only).
#include "controls/buttons/FxUserEdit.h"

#include "model/fx/Cfxunit.h"

void noteFxUserEdit (Cparam& edited)
{
    fxMirrorUserEdit (edited);
}
