// The linear fader of every page, bound to one parameter: vertical, horizontal (mode 1) or
// the invisible drag area of an effect-editor fader (mode 2, which marks effect edits).
#pragma once

#include "controls/sliders/ParamSlider.h"

class xFader : public ParamSlider
{
public:
    explicit xFader (int mode = 0);

    int getMode() const noexcept { return mode; }

private:
    const int mode;
};
