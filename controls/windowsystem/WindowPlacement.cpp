// The repairs of where a window is made (see WindowSystemRepairs.h).
#include "controls/windowsystem/WindowSystemRepairs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

namespace
{
// The box whose window is being made anew; null outside that call.
juce::TopLevelWindow* placing = nullptr;
} // namespace

void putAtItsPlace (juce::TopLevelWindow& box)
{
    if (! box.isOnDesktop())
        return;
    const auto place = box.getBounds();
    box.removeFromDesktop();
    box.setBounds (place);
    // Kept and put back afterwards, so a box made anew within another's call leaves the outer box
    // current again.
    const auto before = std::exchange (placing, &box);
    box.addToDesktop();
    placing = before;
    paintBeforeShown (box);
}

juce::TopLevelWindow* boxBeingPlaced() { return placing; }

void paintBeforeShown (juce::Component& window)
{
    auto* peer = window.getPeer();
    // Without a peer or with an empty size there is nothing to paint.
    if (peer == nullptr || window.getWidth() <= 0 || window.getHeight() <= 0)
        return;
    // One pixel suffices to make the first paint happen now.
    peer->repaint ({ 0, 0, 1, 1 });
    peer->performAnyPendingRepaintsNow();
}
