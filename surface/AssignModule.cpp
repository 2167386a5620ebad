#include "surface/AssignModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"

AssignModule::AssignModule (const PageContext& context)
    : TabbedModule (context, pageWidth, pageHeight)
{
    setName ("AssignModule");
    setStepsWithShiftArrows (true);
    const auto icon = getBuiltinImage (ImageNames::assignTab);
    const auto litIcon = getBuiltinImage (ImageNames::assignTabOn);
    for (int set = 0; set < 3; ++set)
        addTab (juce::String ("Set ") + (char) ('A' + set), std::make_unique<UserControl> (context, set), icon, litIcon);
    selectTab (0);
}

std::unique_ptr<Page> makeAssignModule (const PageContext& context)
{
    return std::make_unique<AssignModule> (context);
}
