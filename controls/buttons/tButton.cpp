// A tick box with a caption, bound to one on/off parameter.
#include "controls/buttons/tButton.h"

#include "controls/look/Palette.h"

using namespace juce;

tButton::tButton (const char* label) : ToggleButton (String (label == nullptr ? "" : label))
{
    setColour (textColourId, Colour (Palette::caption));
    addListener (this);
}

tButton::~tButton() { removeListener (this); }

void tButton::attachParam (Cparam* p)
{
    binding.bind (p);
    // Unbound it works as a plain tick box for its owner.
    setClickingTogglesState (p == nullptr);
    if (p != nullptr)
        setVisible (true);
}

void tButton::update() { binding.refresh(); }

void tButton::buttonClicked (Button*) { binding.toggleSwitch(); }
