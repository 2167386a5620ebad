// The "Sonex Setup" page: the sixteen personal-monitor outputs in a table with their
// loudspeaker group, type, source and tap, and the selected output's loudspeaker edited with
// a group selector and type, EQ-preset and modelling choices (the models offered follow the
// type). A model the console reports beyond the type's list selects nothing.
#pragma once

#include "controls/buttons/rButton.h"
#include "controls/pages/Page.h"
#include "controls/text/xCombobox.h"

class SONEXspeaker;

class RoutSonexSetup : public Page,
                       private juce::TableListBoxModel
{
public:
    explicit RoutSonexSetup (const PageContext& context);
    ~RoutSonexSetup() override;

    int getSelectedRow() const noexcept { return selectedRow; }
    juce::TableListBox& getTable() noexcept { return table; }
    rButton& getGroupButtons() noexcept { return groupButtons; }
    xCombobox& getTypeCombo() noexcept { return typeCombo; }
    xCombobox& getEqCombo() noexcept { return eqCombo; }
    xCombobox& getModelCombo() noexcept { return modelCombo; }

    /** The text of a cell as painted (column ids 1..5). */
    juce::String cellText (int row, int columnId) const;
    /** Selects output `row` (0..15) as a click on its row does. */
    void selectRow (int row);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;

    SONEXspeaker* speakerOf (int row) const;
    void bindSelected();
    void fillModelCombo();
    void typeChanged();
    void paintPictures (juce::Graphics& g);

    juce::TableListBox table { "Sonex speaker list", this };
    rButton groupButtons;
    xCombobox typeCombo, eqCombo, modelCombo;
    int selectedRow = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutSonexSetup)
};
