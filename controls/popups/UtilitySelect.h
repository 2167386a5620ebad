// The utility pop-up: the meter, analyser, bus, matrix, DCA, user and DCA-spill windows. The
// two user buttons carry the names of the two user banks.
#pragma once

#include "controls/popups/WindowListSelect.h"

class UtilitySelect : public WindowListSelect
{
public:
    UtilitySelect (PageActions& actions, Croot& console);

    static constexpr int firstUserRow = 6;
};
