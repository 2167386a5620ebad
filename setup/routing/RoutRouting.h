// A routing page of one patch grid (inputs, AES50, card, XLR, outputs, aux outputs,
// personal-monitor outputs): the grid in a horizontally scrolling viewport (the table's row
// "grid", as tall as the grid's rows), row labels to its left, and what the page's table puts
// below it. One class for all seven; the page's row of
// RoutRoutingTables tells them apart. The grid paints from the tree, so the page's reactions
// only repaint: nothing a record brings is ever written back.
#pragma once

#include "controls/pages/TablePage.h"
#include "setup/routing/RoutControl.h"
#include "setup/routing/RoutRoutingTables.h"

#include <array>

class RoutRouting : public TablePage
{
public:
    RoutRouting (const PageContext& context, const RoutingPageLayout& layout);
    ~RoutRouting() override;

    int getKind() const noexcept { return layout.kind; }
    RoutControl& getGrid() noexcept { return grid; }
    juce::Viewport& getViewport() noexcept { return viewport; }

    /** The text of row r's label as painted now. */
    juce::String rowLabel (int row) const;
    /** Outputs 1-16 of the main-output page that reach no connector (labelled "*"). */
    bool isUnconnected (int output) const;
    /** What the page would draw in the connected devices of port 0 (A) or 1 (B): picture
        names, top to bottom. */
    juce::StringArray devicePictures (int port) const;
    /** The card picture the page would draw (empty: none). */
    juce::String cardPicture() const;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    int rowCount() const noexcept { return grid.getRowCount(); }
    void followConsoleModel();
    void colourAuxRemaps();
    juce::String outputName (int row) const;
    int consoleModel() const;

    void paintLabelColumn (juce::Graphics& g);
    void paintDevices (juce::Graphics& g);
    void paintTapLegend (juce::Graphics& g);
    void paintCard (juce::Graphics& g);
    void paintFootnote (juce::Graphics& g);

    const RoutingPageLayout& layout;
    RoutControl grid;
    juce::Viewport viewport;
    std::array<bool, 16> connected {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutRouting)
};
