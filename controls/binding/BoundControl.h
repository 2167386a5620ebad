// What every control bound to a parameter offers its owner: its one ParamBinding, and the two
// ways to bind it. A page binds any bound control with one call, whatever its kind:
//
//   bindControl (muteButton, channel->mix->on);          // shown, and a click writes it
//   bindControl (linkButton, channel->link, true);       // shown only: the page's onClick writes
//
// Buttons, faders, rotaries, text boxes, combo boxes, digit displays and the effect editors'
// pictures all implement it; a control that hands no click to its owner (a slider, a text box,
// a tick box, a radio group, whose owner takes clicks through setChoiceHandler) binds to show
// only as it binds to write.
#pragma once

#include "controls/binding/ParamBinding.h"

class BoundControl
{
public:
    /** The binding that keeps the control in step with its parameter. */
    virtual ParamBinding& getBinding() noexcept = 0;

    /** Binds p (null unbinds) and shows its value; the user's edits write it from then on. */
    virtual void attachParam (Cparam* p) = 0;

    /** Binds p and only shows it: a click reaches the owner's own handler, which decides what
        to write (it may ask first, or write several strips). */
    virtual void showParam (Cparam* p) { attachParam (p); }

protected:
    BoundControl() = default;
    ~BoundControl() = default;
    BoundControl (const BoundControl&) = default;
    BoundControl& operator= (const BoundControl&) = default;
};
