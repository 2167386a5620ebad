/*
 * Builds the Edit Assigns module as three UserControl tabs for sets A to C sharing one icon pair.
 * The first tab is selected, then the tab follows the console's assign-screen page.
 */
#include "surface/AssignModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"

AssignModule::AssignModule (const PageContext& context)
    : TabbedModule (context, pageWidth, pageHeight)
{
    setName ("AssignModule");
    setStepsWithShiftArrows (true);
    const auto icon = getBuiltinImage (ImageNames::assignTab);
    const auto litIcon = getBuiltinImage (ImageNames::assignTabOn);
    // The set index gives the tab's letter, so set 1 is named "Set B".
    for (int set = 0; set < 3; ++set)
        addTab (juce::String ("Set ") + (char) ('A' + set), std::make_unique<UserControl> (context, set), icon, litIcon);
    selectTab (0);
    // The console's assign pages are "HOME", then one page per set; its home page keeps the tab.
    followConsolePage (console().stat != nullptr ? console().stat->pages[ScreenAssign] : nullptr,
                       [] (int page) { return page > 0 ? page - 1 : -1; });
}

std::unique_ptr<Page> makeAssignModule (const PageContext& context)
{
    return std::make_unique<AssignModule> (context);
}
