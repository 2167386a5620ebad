// A combo box bound to one parameter: item i stands for the parameter's index i (from the
// bottom of its range). The owner adds the items.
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

    ParamBinding& getBinding() noexcept override { return binding; }

private:
    void show (const Cparam& p);
    void comboBoxChanged (juce::ComboBox*) override;

    ParamBinding binding { [this] (const Cparam& p) { show (p); } };
    bool listening = false;
};
