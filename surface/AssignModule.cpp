#include "surface/AssignModule.h"

namespace
{
const char* const tabNames[] = { "Set A", "Set B", "Set C" };
}

AssignModule::AssignModule (const PageContext& c) : TabbedModule (c, pageWidth, pageHeight)
{
    for (int set = 0; set < 3; ++set)
        addTab (tabNames[set], std::make_unique<UserControl> (c, set), {}, {});
    setStepsWithShiftArrows (true);
}

std::unique_ptr<Page> makeAssignModule (const PageContext& context)
{
    return std::make_unique<AssignModule> (context);
}
