// One key of a small choice drawn as round keys (a strip's automix group X or Y): lit while the
// parameter holds the key's number. A click reads the parameter as it is then and writes the
// key's number, or 0 when the key is already lit, so a second click leaves the choice empty.
#pragma once

#include "controls/binding/BoundControl.h"
#include "controls/buttons/gButton.h"

class GroupKey : public gButton,
                 public BoundControl
{
public:
    GroupKey (const juce::String& text, int keyNumber) : number (keyNumber) { setButtonText (text); }

    void attachParam (Cparam* p) override { binding.bind (p); }
    ParamBinding& getBinding() noexcept override { return binding; }
    int getNumber() const noexcept { return number; }
    Cparam* getParam() const noexcept { return binding.getParam(); }

    void clicked() override
    {
        if (auto* p = binding.getParam())
            binding.write (p->getValue() == number ? 0 : number);
    }

private:
    const int number;
    ParamBinding binding { [this] (const Cparam& p) { setToggleState (p.getValue() == number, juce::dontSendNotification); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GroupKey)
};
