// The desk's pop-ups (see DeskPopups.h).
#include "app/DeskPopups.h"

#include "controls/popups/PopupPanel.h"
#include "controls/popups/ScribblesSelect.h"
#include "model/console/Croot.h"

void DeskPopups::openIconSelector (juce::Component& plate, int)
{
    // The icon goes to the selected strip, which the plate's click selects right after this.
    if (gConsoleRoot != nullptr)
        launchPopup (std::make_unique<ScribblesSelect> (*gConsoleRoot), plate);
}
