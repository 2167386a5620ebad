// A tick box with a caption, bound to one on/off parameter: ticked while the value is 1; a
// click (on release) toggles the parameter. While bound the tick follows only the parameter,
// so it changes when the change record comes back and the page calls update().
#pragma once

#include "controls/binding/BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

class tButton : public juce::ToggleButton,
                public BoundControl,
                public juce::Button::Listener
{
public:
    explicit tButton (const char* label);
    ~tButton() override;

    void attachParam (Cparam* p) override;
    void update();

    void buttonClicked (juce::Button*) override;

    Cparam* getParam() const noexcept { return binding.getParam(); }
    ParamBinding& getBinding() noexcept override { return binding; }

private:
    ParamBinding binding { [this] (const Cparam& p) { setToggleState (p.getValue() == 1, juce::dontSendNotification); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (tButton)
};
