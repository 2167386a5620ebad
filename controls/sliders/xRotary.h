// The knob inside an effect-editor FxRotary, bound to one parameter; every move marks an
// effect edit.
#pragma once

#include "controls/sliders/ParamSlider.h"

class xRotary : public ParamSlider
{
public:
    xRotary();

    /** Binds p and hides the knob's own drawing (the filmstrip shows instead). */
    void attachParam (Cparam* p) override;
};
