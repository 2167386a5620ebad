// The desk's actions that open pop-ups: the scribble-icon choice of the selected strip, in a
// call-out box pointing at the plate that was clicked. The rest keeps the desk's defaults.
#pragma once

#include "surface/DeskActions.h"

class DeskPopups : public DeskActions
{
public:
    void openIconSelector (juce::Component& plate, int strip) override;
};
