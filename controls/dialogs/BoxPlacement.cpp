// See BoxPlacement.h.
#include "controls/dialogs/BoxPlacement.h"

#include "controls/pages/FirstPaint.h"

void putAtItsPlace (juce::TopLevelWindow& box)
{
    if (! box.isOnDesktop())
        return;
    // The bounds are read before removal, so the new window is made where the box stands.
    const auto place = box.getBounds();
    box.removeFromDesktop();
    box.setBounds (place);
    box.addToDesktop();
    paintBeforeShown (box);
}
