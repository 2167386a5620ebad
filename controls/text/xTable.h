// A table list whose row count and highlighted row come from two parameters and whose cell
// texts come from a function of its owner (the recorder pages' session and marker lists). A
// click writes the clicked row to the selection parameter; the highlight follows the
// parameter when its change comes back.
#pragma once

#include "controls/binding/BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class xTable : public juce::Component, public BoundControl, public juce::TableListBoxModel
{
public:
    using CellText = std::function<juce::String (int row, int column)>;

    xTable();
    ~xTable() override;

    void setCellTextFunction (CellText function) { cellText = std::move (function); }
    /** The highlighted row comes from the owner (a row the console's state names, not one the
        table writes); without it the selection parameter's value is highlighted. */
    void setHighlightFunction (std::function<int()> function) { highlight = std::move (function); }
    /** A click hands the row to the owner, who decides what it does, instead of writing the
        selection parameter. */
    void setRowClickHandler (std::function<void (int row)> handler) { rowClicked = std::move (handler); }
    void setSelectionParam (Cparam* p) { selectionBinding.bindQuietly (p); }
    ParamBinding& getSelectionBinding() noexcept { return selectionBinding; }

    /** The table is bound to its row count: attached quietly (the next refresh reads it), and a
        record of it refreshes the table once a page files it (bindControl). */
    void attachParam (Cparam* p) override { rowCountBinding.bindQuietly (p); }
    ParamBinding& getBinding() noexcept override { return rowCountBinding; }

    /** Selects the row in the list and scrolls it into view (the parameter is not written). */
    void selectRow (int row);
    /** Re-reads the row count and repaints (a page calls this for the two parameters' records). */
    void refresh();

    juce::TableListBox& getList() noexcept { return list; }
    int getCurrentRow() const noexcept { return currentRow; }

    int getNumRows() override;
    void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent& e) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent& e) override;

    void resized() override;

private:
    bool isHighlighted (int row) const;

    int currentRow = -1;
    juce::TableListBox list { "xTableList", this };
    ParamBinding rowCountBinding { [this] (const Cparam&) { refresh(); } };
    ParamBinding selectionBinding { [this] (const Cparam&) { refresh(); } };
    CellText cellText;
    std::function<int()> highlight;
    std::function<void (int)> rowClicked;
};
