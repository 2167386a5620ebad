// The assign pop-up: the three assign set windows and the assign editor.
#pragma once

#include "controls/popups/WindowListSelect.h"

class AssignSelect : public WindowListSelect
{
public:
    AssignSelect (PageActions& actions, Croot& console);
};
