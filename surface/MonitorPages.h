// The pages of the monitor module: the solo bus ("Monitor"), the two talkback paths and the
// test-tone oscillator. Each is a table of bound controls (MonitorTables) plus what no row
// describes: the two-bar monitor meter, the talk keys and the oscillator's switch, which is
// console state and goes to the console when the user clicks it.
#pragma once

#include "controls/buttons/talkButton.h"
#include "controls/buttons/xButton.h"
#include "controls/look/Palette.h"
#include "controls/pages/TablePage.h"

class MonitorControl : public TablePage
{
public:
    explicit MonitorControl (const PageContext& context);

private:
    void feedMeter();
};

class TalkbackControl : public TablePage
{
public:
    /** which: 0 talkback A, 1 talkback B. */
    TalkbackControl (const PageContext& context, int which);

    int getWhich() const noexcept { return which; }
    /** The talk key of path 0 (A) or 1 (B). */
    talkButton& getTalkKey (int path) const;

    void paint (juce::Graphics& g) override;

private:
    void showModelCaptions();

    const int which;
};

class OscControl : public TablePage
{
public:
    explicit OscControl (const PageContext& context);

    xButton& getTone() const;
};
