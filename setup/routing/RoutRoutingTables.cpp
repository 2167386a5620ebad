// The routing pages' table: one row per page, with the page's rows: its grid's view and the
// controls below the grid. The controls sit below the grid's rows: a page of R rows puts them
// at R x 21 + 94.
#include "setup/routing/RoutRoutingTables.h"

#include "model/routing/RoutingTables.h"

namespace
{
using K = ControlKind;

const char* const bankNames[] = { "Record", "Play" };
const char* const auxRemapItems[] = {
    RoutingPageTexts[16], RoutingPageTexts[17], RoutingPageTexts[18], RoutingPageTexts[19],
    RoutingPageTexts[20], RoutingPageTexts[21], RoutingPageTexts[22], RoutingPageTexts[23],
    RoutingPageTexts[24], RoutingPageTexts[25], RoutingPageTexts[26], RoutingPageTexts[27],
    RoutingPageTexts[28], RoutingPageTexts[29], RoutingPageTexts[30], RoutingPageTexts[31],
};
const char* const defaultTapItems[] = {
    "keep active tap", RoutingPageTexts[4], RoutingPageTexts[5],  RoutingPageTexts[6],  RoutingPageTexts[7],
    RoutingPageTexts[8], RoutingPageTexts[9], RoutingPageTexts[10], RoutingPageTexts[11], RoutingPageTexts[12],
};

/** The grid's view at its most rows, on the routing window's page. */
ControlRow gridRow (int rows, int columns, int cellWidth)
{
    return { K::component, "grid", nullptr, routingGridPlace (rows, columns, cellWidth, routingPageWidth) };
}

constexpr RowLook boldCentred { .bold = true, .justification = juce::Justification::centred };
constexpr RowLook boldLeft15 { .fontSize = 15.0f, .bold = true, .justification = juce::Justification::centredLeft };
constexpr RowLook boldLeft { .bold = true, .justification = juce::Justification::centredLeft };
constexpr RowLook devicePanel { .number = 6, .colour = 0xff808080 };

// clang-format off
// Inputs: 4 rows, controls at 4 x 21 + 94 = 178.
const ControlRow inputRows[] = {
    // kind        id           text                  bounds                    parameter
    gridRow (4, 24, 40),
    { K::caption,  nullptr,     "Aux In Remap",       { 10, 178, 90, 21 },      {},                          boldCentred },
    { K::combo,    "auxRemap1", nullptr,              { 101, 178, 120, 21 },    "/config/routing/IN/AUX",    { .items = auxRemapItems } },
    { K::combo,    "auxRemap2", nullptr,              { 391, 178, 120, 21 },    "/config/routing/PLAY/AUX",  { .items = auxRemapItems } },
    { K::radio,    "bank",      nullptr,              { 240, 178, 160, 21 },    "/config/routing/routswitch", { .items = bankNames, .spacing = 80 } },
    // Each port's panel of the devices connected to it, their pictures in slots 70 pixels apart
    // from the place's top: three small, or one large and one small.
    { K::panel,    nullptr,     nullptr,              { 90, 230, 200, 210 },    {},                          devicePanel },
    { K::panel,    nullptr,     nullptr,              { 506, 230, 200, 210 },   {},                          devicePanel },
    { K::caption,  nullptr,     "Connected Devices",  { 94, 208, 160, 20 },     {},                          boldLeft15 },
    { K::caption,  nullptr,     "AES50-A",            { 96, 234, 160, 20 },     {},                          boldLeft15 },
    { K::caption,  nullptr,     "AES50-B",            { 512, 234, 160, 20 },    {},                          boldLeft15 },
    { K::place,    "devicesA",  nullptr,              { 116, 264, 170, 176 } },
    { K::place,    "devicesB",  nullptr,              { 532, 264, 170, 176 } },
};

// AES50 and XLR: the grid alone (the XLR grid at its most rows).
const ControlRow aes50Rows[] = { gridRow (12, 36, 34) };
const ControlRow xlrRows[] = { gridRow (4, 36, 34) };

// Card: 4 rows.
const ControlRow cardRows[] = {
    gridRow (4, 36, 34),
    { K::panel,    nullptr,     nullptr,              { 90, 190, 480, 140 },    {},                          devicePanel },
    { K::caption,  nullptr,     "Installed Card",     { 94, 168, 200, 20 },     {},                          boldLeft15 },
    { K::place,    "cardPicture", nullptr,            { 130, 212, 400, 74 } },
};

// Out 1-16 and Veloxa: 16 rows, controls at 16 x 21 + 94 = 430.
const ControlRow sixteenOutputRows[] = {
    gridRow (16, 78, 21),
    { K::caption,  nullptr,     "Default Signal Tap:", { 600, 411, 180, 21 },   {},                          boldLeft },
    { K::combo,    "defaultTap", nullptr,             { 600, 430, 140, 22 },    "local/routing/routtapsel",  { .items = defaultTapItems } },
};

// Aux Out: 8 rows, controls at 8 x 21 + 94 = 262.
const ControlRow auxOutputRows[] = {
    gridRow (8, 78, 21),
    { K::caption,  nullptr,     "Default Signal Tap:", { 600, 243, 180, 21 },   {},                          boldLeft },
    { K::combo,    "defaultTap", nullptr,             { 600, 262, 140, 22 },    "local/routing/routtapsel",  { .items = defaultTapItems } },
};

const RoutingPageLayout pages[] = {
    // kind                rows columns cell  labels            row caption  rows
    { GridInputBlocks,     4,   24,     40,   InputGridLabels,  "Channel",   inputRows },
    { GridAes50Blocks,     12,  36,     34,   BlockGridLabels,  "Output",    aes50Rows },
    { GridCardBlocks,      4,   36,     34,   BlockGridLabels,  "Output",    cardRows },
    { GridXlrBlocks,       4,   36,     34,   BlockGridLabels,  "Output",    xlrRows },
    { GridMainOutputs,     16,  78,     21,   OutputGridLabels, "Output",    sixteenOutputRows },
    { GridAuxOutputs,      8,   78,     21,   OutputGridLabels, "Aux Out",   auxOutputRows },
    { GridVeloxaOutputs,   16,  78,     21,   OutputGridLabels, "Output",    sixteenOutputRows },
};
// clang-format on
} // namespace

juce::Rectangle<int> routingGridPlace (int rows, int columns, int cellWidth, int pageWidth)
{
    // Two header rows above the grid's rows, and the scroll bar below them.
    const int gridWidth = cellWidth * columns + 1;
    return { routingLabelRight, 10, juce::jmax (0, juce::jmin (gridWidth + 19, pageWidth - 110)), rows * routingGridUnit + 62 };
}

std::span<const RoutingPageLayout> routingPageSpecs()
{
    return pages;
}

const RoutingPageLayout* routingPageLayout (int kind)
{
    for (const auto& page : pages)
        if (page.kind == kind)
            return &page;
    return nullptr;
}
