// The seven routing pages that are one patch grid each, as data: the grid's kind, rows,
// columns, cell width and labels, the caption over the row labels, and the page's own
// controls below the grid (bank switch and aux remaps, or the default signal tap).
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
    std::span<const ControlRow> extras;
};

/** Every routing page of one grid, in the routing window's tab order. */
std::span<const RoutingPageLayout> routingPageSpecs();

/** The page of a grid kind; null for the user-routing kinds. */
const RoutingPageLayout* routingPageLayout (int kind);

/** The size every routing page has inside the routing window. */
inline constexpr int routingPageWidth = 998;
inline constexpr int routingPageHeight = 530; // the routing module's page area
