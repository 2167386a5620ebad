// A tool window's row of output strips: the bus sections ("Bus 1-8", "Bus 9-16"), the matrix
// section ("Matrix/Main") and the DCA section ("DCA 1-8"), one class reading one table each
// (StripSectionTables). Every column is a desk channel strip; on the bus and matrix sections
// the strip's equaliser and dynamics thumbnails stand over it, with a pan bar where the table
// gives one. A click on a thumbnail opens its channel page and selects the strip; with Ctrl or
// the right button it only switches the processor on or off.
//
// The section is made at start-up and builds its strips when its window first opens; it takes
// records only while the window is open and shows the console afresh at every opening.
#pragma once

#include "controls/pages/Page.h"
#include "surface/ChannelStrip.h"
#include "surface/StripSectionTables.h"

#include <array>
#include <memory>

class CeqCurve;
class Cdyngraph;
class gMeter;
class xFader;

class StripSection : public Page,
                     private StripMeterTargets
{
public:
    static constexpr int columnCount = 8;
    static constexpr int columnWidth = 47;

    StripSection (const PageContext& context, const StripSectionTable& table);
    ~StripSection() override;

    /** Builds the strips at the first opening and binds everything to the console's state. */
    void windowOpened() override;
    void update (const ChangeRecord& record) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    const StripSectionTable& getTable() const noexcept { return table; }
    bool isBuilt() const noexcept { return built; }
    /** The column's parts (built only): its channel strip, thumbnails, switches and pan bar
        (null where the table gives none). */
    ChannelStrip& getStrip (int column) { return *columns[(size_t) column].strip; }
    CeqCurve* getEqThumbnail (int column) { return columns[(size_t) column].eq.get(); }
    xButton* getEqButton (int column) { return columns[(size_t) column].eqButton.get(); }
    Cdyngraph* getDynGraph (int column) { return columns[(size_t) column].dyn.get(); }
    xButton* getDynButton (int column) { return columns[(size_t) column].dynButton.get(); }
    gMeter* getDynMeter (int column) { return columns[(size_t) column].dynMeter.get(); }
    xFader* getPanBar (int column) { return columns[(size_t) column].pan.get(); }
    /** The column of desk strip s, -1 when the section has none. */
    int columnOf (int strip) const noexcept;

private:
    struct Column
    {
        std::unique_ptr<ChannelStrip> strip;
        std::unique_ptr<CeqCurve> eq;
        std::unique_ptr<xButton> eqButton;
        std::unique_ptr<Cdyngraph> dyn;
        std::unique_ptr<xButton> dynButton;
        std::unique_ptr<gMeter> dynMeter;
        std::unique_ptr<xFader> pan;
    };

    void build();
    void buildHeads (int column);
    void showEq (int column);
    void showDyn (int column);
    void bindStrips();
    void feedMeters();

    mFader* faderOf (int strip) override;
    gMeter* dynMeterOf (int strip) override;

    const StripSectionTable& table;
    std::array<Column, columnCount> columns;
    bool built = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripSection)
};

/** The pages of the section windows, for the tool-window table. */
std::unique_ptr<Page> makeBusSection1to8 (const PageContext& context);
std::unique_ptr<Page> makeBusSection9to16 (const PageContext& context);
std::unique_ptr<Page> makeMatrixSection (const PageContext& context);
std::unique_ptr<Page> makeDcaSection (const PageContext& context);
