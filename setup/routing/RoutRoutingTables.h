// The seven routing pages that are one patch grid each, as data: the grid's kind, rows,
// columns, cell width and labels, the caption over the row labels, and the page's rows: the
// grid's scrolling view and the controls below it (bank switch and aux remaps, or the default
// signal tap).
#pragma once

#include "controls/pages/ControlRow.h"

#include <span>

struct RoutingPageLayout
{
    int kind;
    int rows;           // the XLR page: the most any console model has
    int columns;
    int cellWidth;
    const char* const* labels;
    const char* rowCaption;
    std::span<const ControlRow> extras; // the grid's view, then the controls below it
};

/** Every routing page of one grid, in the routing window's tab order. */
std::span<const RoutingPageLayout> routingPageSpecs();

/** The page of a grid kind; null for the user-routing kinds. */
const RoutingPageLayout* routingPageLayout (int kind);

/** The size every routing page has inside the routing window. */
inline constexpr int routingPageWidth = 998;
inline constexpr int routingPageHeight = 530; // the routing module's page area

/** The grid's rows and the row labels left of it, which end where the grid begins. */
inline constexpr int routingGridUnit = 21;
inline constexpr int routingLabelRight = 100;

/** Where the scrolling view of a page's grid (the row "grid") sits on a page `pageWidth`
    wide while the grid has `rows` rows: beside the labels, as wide as the grid and its scroll
    bar but keeping a margin on the right as wide as the one on the left. */
juce::Rectangle<int> routingGridPlace (int rows, int columns, int cellWidth, int pageWidth);
