// The "Sonex Setup" page: the sixteen personal-monitor outputs in a table with their
// loudspeaker group, type, source and tap, and the selected output's loudspeaker edited with
// a group selector and type, EQ-preset and modelling choices (the models offered follow the
// type). A model the console reports beyond the type's list selects nothing.
#pragma once

#include "controls/buttons/rButton.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xCombobox.h"

#include <span>

class SONEXspeaker;

class RoutSonexSetup : public TablePage,
                       private juce::TableListBoxModel
{
public:
    explicit RoutSonexSetup (const PageContext& context);
    ~RoutSonexSetup() override;

    /** The page's rows: the outputs' table, and the selected output's group, type, EQ preset
        and model. */
    static std::span<const ControlRow> rows();

    int getSelectedRow() const noexcept { return selectedRow; }
    juce::TableListBox& getTable() noexcept { return table; }
    rButton& getGroupButtons() const { return *get<rButton> ("group"); }
    xCombobox& getTypeCombo() const { return *get<xCombobox> ("type"); }
    xCombobox& getEqCombo() const { return *get<xCombobox> ("eq"); }
    xCombobox& getModelCombo() const { return *get<xCombobox> ("model"); }

    /** The text of a cell as painted (column ids 1..5). */
    juce::String cellText (int row, int columnId) const;
    /** Selects output `row` (0..15) as a click on its row does. */
    void selectRow (int row);

    void paint (juce::Graphics&) override;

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
    int selectedRow = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutSonexSetup)
};
