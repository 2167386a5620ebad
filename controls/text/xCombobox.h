// A combo box bound to one parameter: item i stands for the parameter's index i (from the
// bottom of its range), or the item of id v + 1 for value v (selectByValue). The owner adds
// the items.
#pragma once

#include "controls/binding/BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

class xCombobox : public juce::ComboBox, public BoundControl, private juce::ComboBox::Listener
{
public:
    xCombobox();
    ~xCombobox() override;

    /** Binds p, shows it and writes the user's choices to it. */
    void attachParam (Cparam* p) override;
    /** Binds p and shows it; the choices reach only the owner. */
    void showParam (Cparam* p) override;
    void update();
    /** The item whose id is the parameter's value + 1 stands for that value (a box whose items
        skip the values that name nothing), not the item at the value's index. */
    void selectByValue (bool byValue) noexcept { byItemId = byValue; }

    ParamBinding& getBinding() noexcept override { return binding; }

private:
    void show (const Cparam& p);
    void comboBoxChanged (juce::ComboBox*) override;
    void colourChanged() override;

    ParamBinding binding { [this] (const Cparam& p) { show (p); } };
    bool listening = false;
    bool colouring = false; // the constructor's colours, taken in at once
    bool byItemId = false;
};
