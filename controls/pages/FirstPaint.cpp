// A window painted before it is shown (see FirstPaint.h).
#include "controls/pages/FirstPaint.h"

#include <juce_gui_basics/juce_gui_basics.h>

void paintBeforeShown (juce::Component& window)
{
    auto* peer = window.getPeer();
    if (peer == nullptr || window.getWidth() <= 0 || window.getHeight() <= 0)
        return;
    peer->repaint ({ 0, 0, 1, 1 });
    peer->performAnyPendingRepaintsNow();
}
