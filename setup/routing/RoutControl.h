// The patch grid of the routing pages: rows are routing parameters (a block, an output, a
// user-routing slot), columns the values they can take. A marker shows each row's value as
// the tree has it at the paint (the grid keeps no copy, so a repaint is its whole refresh);
// a click writes the row's parameter. On the output grids column 0 shows and toggles the
// polarity, and a held press (750 ms), a right press or a press with Ctrl opens the tap
// selector. The user-routing pages pair an overview, whose click picks a block of eight
// slots and sources, with a detail grid of that block.
#pragma once

#include "model/console/ConsoleParts.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Cparam;
class Croutnode;

class RoutControl : public juce::Component,
                    private juce::Timer
{
public:
    using ParamOf = Cparam* (*) (const ConsoleParts&, int kind, int row) noexcept;

    /** `view` holds the default signal tap and the user-routing view offsets. */
    RoutControl (int gridKind, int rows, int columns, const ConsoleParts& console, Croutnode& view);
    ~RoutControl() override;

    // Set by the owner.
    const char* const* labels = nullptr; // one per column (see the grid label tables)
    int headerUnit = 21;                 // height of each of the two header rows
    ParamOf sourceParamFn = nullptr;
    ParamOf tapParamFn = nullptr;        // output grids: "pos" (kind), "invert" (-kind)

    int getKind() const noexcept { return gridKind; }
    int getRowCount() const noexcept { return rowCount; }
    int getColumnCount() const noexcept { return columnCount; }
    /** Rows follow the console model on the XLR grid (none on models without outputs). */
    void setRowCount (int rows);

    /** Width of one column for this kind. */
    int columnWidth() const noexcept;
    /** The size the owner gives the grid. */
    juce::Rectangle<int> naturalBounds() const;
    /** The cell under a point: column and row, row < 0 in the header, both -1 outside. */
    juce::Point<int> cellAt (juce::Point<float> position) const;
    /** The middle of a cell (tests and the owning pages' scrolling). */
    juce::Point<int> cellCentre (int column, int row) const;

    /** The body row the last press hit (-1: none). */
    int getPressedRow() const noexcept { return pressedRow; }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    static constexpr int holdMs = 750;
    static constexpr int holdSlack = 5;

private:
    bool isOutputGrid() const noexcept;
    bool isDetailGrid() const noexcept;
    bool isOverviewGrid() const noexcept;
    Cparam* sourceOf (int kind, int row) const;
    Cparam* tapOf (int kind, int row) const;
    /** The view offsets of the user grids: column then row. */
    Cparam* columnOffset() const;
    Cparam* rowOffset() const;
    int offsetValue (Cparam* p) const;

    void pressOutputGrid (const juce::MouseEvent& e, int column, int row, bool hold);
    void pressDetailGrid (int column, int row, bool hold);
    void openTapSelector (int row, juce::Rectangle<int> screenArea);
    void timerCallback() override;

    void paintHeader (juce::Graphics& g, int c, int u);
    void paintGroupCaptions (juce::Graphics& g, int c, int u);
    void paintColumnLabels (juce::Graphics& g, int c);
    void paintLines (juce::Graphics& g, int c, int u);
    void paintMarkers (juce::Graphics& g, int c, int u);
    void paintOverviewMarkers (juce::Graphics& g, int c, int u);
    void paintDetailMarkers (juce::Graphics& g, int c, int u);
    void paintColumnZeroCaption (juce::Graphics& g, int u);

    const int gridKind;
    int rowCount;
    const int columnCount;
    const ConsoleParts console;
    Croutnode& view;
    int pressedRow = -1;
    int hoverColumn = -1, hoverRow = -1;
    juce::Rectangle<int> callOutArea;
    juce::Point<int> pressPosition;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RoutControl)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutControl)
};
