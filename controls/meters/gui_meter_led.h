// One lamp of an effect editor's lamp meter, lit or dark: a red square (kinds up to 4), a
// coloured band lamp (5-9), or one of the two frames of a lamp picture (10-24; 25 and 26 the
// retro space's round lamps).
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class gui_meter_led : public juce::Component
{
public:
    /** tag: the owner's number for the lamp; it does not change its look. */
    gui_meter_led (int kind, int tag);

    /** Repaints only when the state changes. */
    void setOn (bool on);
    bool isOn() const noexcept { return on; }
    int getTag() const noexcept { return tag; }

    void paint (juce::Graphics& g) override;

private:
    const int kind;
    bool on = false;
    const int tag;
};
