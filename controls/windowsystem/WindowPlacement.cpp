// The repairs of where a window is made (see WindowSystemRepairs.h).
#include "controls/windowsystem/WindowSystemRepairs.h"

#include <juce_gui_basics/juce_gui_basics.h>

void putAtItsPlace (juce::TopLevelWindow& box)
{
    if (! box.isOnDesktop())
        return;
    const auto place = box.getBounds();
    box.removeFromDesktop();
    box.setBounds (place);
    box.addToDesktop();
    paintBeforeShown (box);
}

void paintBeforeShown (juce::Component& window)
{
    auto* peer = window.getPeer();
    if (peer == nullptr || window.getWidth() <= 0 || window.getHeight() <= 0)
        return;
    peer->repaint ({ 0, 0, 1, 1 });
    peer->performAnyPendingRepaintsNow();
}
