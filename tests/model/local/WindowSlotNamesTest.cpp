// The check the build runs on the window-state slot names, on planted lists: a slot left without
// its name, with an empty one or with another slot's name is refused.
#include "model/local/WindowSlotNames.h"

#include <gtest/gtest.h>

TEST (WindowSlotNames, ASlotWithoutANameOrWithAnotherSlotsNameIsRefused)
{
    const char* const whole[] = { "main", "setup", "rout" };
    const char* const missing[3] = { "main", "setup" }; // a slot added, its name forgotten
    const char* const empty[] = { "main", "", "rout" };
    const char* const twice[] = { "main", "setup", "main" };
    const char* const caseApart[] = { "main", "setA", "seta" };

    EXPECT_TRUE (eachSlotNamedOnce (whole));
    EXPECT_FALSE (eachSlotNamedOnce (missing));
    EXPECT_FALSE (eachSlotNamedOnce (empty));
    EXPECT_FALSE (eachSlotNamedOnce (twice));
    EXPECT_TRUE (eachSlotNamedOnce (caseApart));
    EXPECT_TRUE (eachSlotNamedOnce (gWindowSlotNames));
}
