// One flag of a row that mirrors a single mask parameter (talkback destinations, safes, I/O
// enables): lit while its bit is set. A click reads the mask as it is at that moment and writes
// it with its bit flipped, so two reports from the console that came in between are never
// merged into an older value; a refresh only shows the bit.
#pragma once

#include "controls/binding/ParamBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MaskBitButton : public juce::TextButton
{
public:
    MaskBitButton (const juce::String& text, int bit);

    /** Binds the mask (null unbinds) and shows the bit. */
    void attachParam (Cparam* p);
    void update() { binding.refresh(); }

    int getBit() const noexcept { return bit; }
    Cparam* getParam() const noexcept { return binding.getParam(); }
    ParamBinding& getBinding() noexcept { return binding; }

    void clicked() override;

private:
    ParamBinding binding { [this] (const Cparam& p) { setToggleState (((p.getValue() >> bit) & 1) != 0, juce::dontSendNotification); } };
    const int bit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MaskBitButton)
};
