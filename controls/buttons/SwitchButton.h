// What xButton and iButton share: a button bound to one on/off parameter, lit while the value
// is 1. attachParam binds it, takes its own clicks (on mouse-down) and shows it; showParam binds
// and shows the state only, leaving clicks to the owner; update re-reads; a click toggles the
// parameter, and the new state shows when its change record comes back.
#pragma once

#include "controls/binding/BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

template <typename ButtonBase>
class SwitchButton : public ButtonBase,
                     public BoundControl,
                     public juce::Button::Listener
{
public:
    using ButtonBase::ButtonBase;

    /** Binds, shows the state, takes its own clicks and becomes visible; null unbinds. */
    void attachParam (Cparam* p) override
    {
        binding.bind (p);
        if (p == nullptr)
            return;
        this->addListener (this);
        this->setTriggeredOnMouseDown (true);
        this->setVisible (true);
    }

    /** Binds and shows the state only; clicks reach the owner alone. */
    void showParam (Cparam* p) override { binding.bind (p); }

    /** Shows the bound parameter's value again. */
    void update() { binding.refresh(); }

    /** Toggles the bound switch and shows the result at once (for owners that listen). */
    void toggleParam()
    {
        if (binding.toggleSwitch())
            binding.refresh();
    }

    void buttonClicked (juce::Button*) override { binding.toggleSwitch(); }

    Cparam* getParam() const noexcept { return binding.getParam(); }
    ParamBinding& getBinding() noexcept override { return binding; }

private:
    ParamBinding binding { [this] (const Cparam& p) { this->setToggleState (p.getValue() == 1, juce::dontSendNotification); } };
};
