// One flag of a row that mirrors a single mask parameter (talkback destinations, safes, I/O
// enables): lit while its bit is set. A click reads the mask as it is at that moment and writes
// it with its bit flipped, so two reports from the console that came in between are never
// merged into an older value; a refresh only shows the bit. MaskBitButton looks like a text
// button (and takes its click on mouse-down), MaskBitTick like a tick box with its caption.
#pragma once

#include "controls/binding/BoundControl.h"
#include "controls/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

template <typename ButtonBase>
class MaskBitControl : public ButtonBase,
                       public BoundControl
{
public:
    MaskBitControl (const juce::String& text, int maskBit, bool onMouseDown)
        : ButtonBase (text), bit (juce::jlimit (0, 30, maskBit))
    {
        this->setClickingTogglesState (false);
        this->setTriggeredOnMouseDown (onMouseDown);
    }

    /** Binds the mask (null unbinds) and shows the bit. */
    void attachParam (Cparam* p) override
    {
        ownerWrites = false;
        binding.bind (p);
        if (p != nullptr)
            this->setVisible (true);
    }
    /** Binds the mask and only shows the bit: a click reaches the owner alone, which writes
        the mask itself (after a question, say). */
    void showParam (Cparam* p) override
    {
        attachParam (p);
        ownerWrites = true;
    }
    void update() { binding.refresh(); }

    int getBit() const noexcept { return bit; }
    Cparam* getParam() const noexcept { return binding.getParam(); }
    ParamBinding& getBinding() noexcept override { return binding; }

    void clicked() override
    {
        if (auto* mask = binding.getParam(); mask != nullptr && ! ownerWrites)
            binding.write (mask->getValue() ^ (1 << bit));
    }

private:
    ParamBinding binding { [this] (const Cparam& p) { this->setToggleState (((p.getValue() >> bit) & 1) != 0, juce::dontSendNotification); } };
    const int bit;
    bool ownerWrites = false;
};

class MaskBitButton : public MaskBitControl<juce::TextButton>
{
public:
    MaskBitButton (const juce::String& text, int bit) : MaskBitControl (text, bit, true) {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MaskBitButton)
};

class MaskBitTick : public MaskBitControl<juce::ToggleButton>
{
public:
    /** Captioned as tButton is. */
    MaskBitTick (const juce::String& text, int bit) : MaskBitControl (text, bit, false)
    {
        setColour (textColourId, juce::Colour (Palette::caption));
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MaskBitTick)
};
