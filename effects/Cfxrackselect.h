// The effect picker of one slot: a list of the types the slot offers, each row showing the
// type's rack picture and long name. A click sets the slot's type at once, a double click sets
// it and closes the call-out box it sits in. It reads the slot's type when it is made and
// writes only on a click.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Cfxunit;

class Cfxrackselect : public juce::Component,
                      private juce::TableListBoxModel
{
public:
    static constexpr int selectorWidth = 450, selectorHeight = 750, rowHeight = 68;

    explicit Cfxrackselect (Cfxunit& unit);
    ~Cfxrackselect() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::TableListBox& getList() noexcept { return list; }
    int getNumRows() override;

private:
    void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent& event) override;
    void cellDoubleClicked (int row, int columnId, const juce::MouseEvent& event) override;

    Cfxunit& unit;
    juce::TableListBox list { "Effects rack", this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cfxrackselect)
};
