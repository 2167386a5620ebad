// A component that is no table page (a strip plate, a pop-up, the connection page, a section of
// strips) builds and binds its own parts and takes where they sit from a table of rows, as a
// table page places a component row (TablePage::placeComponent): its `component` rows give its
// parts their bounds, its `caption` and `frame` rows the texts and places of what it paints
// itself (in its own look). A table that serves several columns is placed once per column,
// moved by the column's offset.
#pragma once

#include "controls/pages/ControlRow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>
#include <span>
#include <string_view>

/** The `nth` row with this id (rows of one id, in table order: a strip's eight DCA buttons).
    A table without it is a mistake: asserted, and an empty row. */
const ControlRow& findRow (std::span<const ControlRow> rows, std::string_view id, int nth = 0);

/** One of the component's own parts and the row that places it. */
struct RowPart
{
    std::string_view id;
    juce::Component* part; // null: a part this component lacks (its strip kind has none)
    int nth = 0;
};

/** Puts each part where its row is, moved by `offset`. */
void placeParts (std::span<const ControlRow> rows, std::initializer_list<RowPart> parts, juce::Point<int> offset = {});
