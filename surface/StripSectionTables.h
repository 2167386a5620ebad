// The bus, matrix and DCA sections as data: each is a row of eight columns, a column a desk
// channel strip with, over it on the bus and matrix sections, the strip's equaliser and
// dynamics thumbnails and perhaps a pan bar (one table of rows for every column, placed from
// the column's left edge). What a section's meters read is a list of the desk's meter routes.
#pragma once

#include "controls/pages/ControlRow.h"
#include "surface/StripMeterRoutes.h"

#include <array>
#include <span>

struct SectionColumn
{
    int strip;   // desk strip 0..79
    int x0;      // the column's left edge; it is 47 pixels wide
    bool panBar; // a pan bar bound to the strip's mix/pan over the channel strip
};

struct StripSectionTable
{
    const char* name;        // the component's name
    int width, height;
    std::array<SectionColumn, 8> columns;
    bool heads;              // equaliser and dynamics thumbnails over the strips
    int stripTop;            // where the channel strips start
    bool framesSelection;    // a frame marks the column of the selected strip
    bool rebindsOnConfig;    // a strip's config record binds every strip again
    std::span<const StripMeterRoute> meters;
};

/** The parts over a column's channel strip, from the column's left edge (SectionColumn::x0),
    and the frame that marks the selected strip's column. */
std::span<const ControlRow> sectionColumnRows();

/** "Bus 1-8", "Bus 9-16", "Matrix/Main" and "DCA 1-8". */
extern const StripSectionTable busSection1to8, busSection9to16, matrixSection, dcaSection;
