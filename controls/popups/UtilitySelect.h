// The utility pop-up: the meter, analyser, bus, matrix, DCA, user and DCA-spill windows. The
// two user buttons carry the names of the user windows' banks, as the windows' titles do.
#pragma once

#include "controls/popups/WindowListSelect.h"

class UtilitySelect : public WindowListSelect
{
public:
    UtilitySelect (PageActions& actions, Croot& console);
};
