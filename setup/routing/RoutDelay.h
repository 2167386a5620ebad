// The "Out Delay" page: the delay of each of the sixteen main outputs, with its on switch, a
// fader, and the time in milliseconds, metres and feet. The distances are the delay's own
// time shown in other units: a typed distance sets the nearest delay step, and the console's
// delay is only shown, never written back.
#pragma once

#include "controls/pages/TablePage.h"

class RoutDelay : public TablePage
{
public:
    explicit RoutDelay (const PageContext& context);
    ~RoutDelay() override;

    /** The page's rows: for each output its switch, three boxes, fader, scale and caption. */
    static std::span<const ControlRow> rows();

    static juce::String idOf (const char* what, int output);

    void paint (juce::Graphics& g) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutDelay)
};
