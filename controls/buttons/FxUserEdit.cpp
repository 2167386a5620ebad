// The effect editors' user-edit flag (message thread only).
#include "controls/buttons/FxUserEdit.h"

bool gFxUserEdit = false;
