// The "Sends" tab of the channel section: the selected strip's sends, 16 to the mix buses for
// the inputs (strips 0-47) or 6 to the matrices for the buses and mains, each with its tap
// point, on switch, level and destination name, and a pan per linked pair of destinations.
// One grid class reads one table per layout (SendsLayout); the page shows the grid the strip
// has, and hides itself on a matrix.
#pragma once

#include "controls/pages/ChannelPage.h"
#include "controls/strips/NameField.h"

#include <array>
#include <memory>
#include <span>

/** What the two send grids do not share. */
struct SendsLayout
{
    int sends;            // 16 or 6
    int firstDestination; // the strip of send 0's destination: bus 1 (48) or matrix 1 (64)
    int columnX, columnStep;
    int pairX, pairStep;  // where pair m's "LR PAN" switch sits
    std::span<const ControlRow> rows;
};

extern const SendsLayout busSendsLayout;
extern const SendsLayout matrixSendsLayout;

/** One layout's grid of sends, bound to the page's strip (or to nothing while not shown). */
class SendsGrid : public TablePage
{
public:
    static constexpr int maxSends = 16;

    SendsGrid (const PageContext& context, const SendsLayout& layout);

    const SendsLayout& getLayout() const noexcept { return layout; }
    NameField& getDestinationName (int send) { return *names[(size_t) send]; }
    /** The level fader's meters take the destinations' levels (meter bank 0). */
    void feedLevels();
    /** What a click on tap point `tap` of send `send` writes (the grid's radio groups leave the
        choice here): the shown strip's send, or with the sends link on every input's. */
    void chooseTap (int send, int tap);

    void paintOverChildren (juce::Graphics& g) override;

private:
    Cparam* sendParam (int send, const char* name) const;
    /** The send's tap point, carried by the even send of its pair. */
    Cparam* tapOf (int send) const { return sendParam (send & ~1, "type"); }
    bool destinationLinked (int send) const;
    /** Shows, hides and places what the taps, links and pan following decide. */
    void arrange();
    void showSendsLinkWords();

    const SendsLayout& layout;
    std::array<std::unique_ptr<NameField>, maxSends> names;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SendsGrid)
};

class ChannelSends : public ChannelPage
{
public:
    /** The grids' width: the bus grid's sixteen columns and their tap captions either side. */
    static constexpr int pageWidth = 930;

    explicit ChannelSends (const ChannelPageContext& context);

    /** Strips 0-47 show the bus grid, 48-63 and the mains the matrix grid, matrices nothing. */
    void bind (int strip) override;
    /** The page's own and both grids' (the grid shown gets the records). */
    bool watchedNodes (std::vector<const void*>& nodes) const override;
    void update (const ChangeRecord& record) override;

    SendsGrid& getBusGrid() noexcept { return busGrid; }
    SendsGrid& getMatrixGrid() noexcept { return matrixGrid; }
    /** The grid the bound strip shows, null on a matrix. */
    SendsGrid* shownGrid() noexcept;

private:
    SendsGrid busGrid;
    SendsGrid matrixGrid;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelSends)
};

/** The tables of the two grids and of the page that holds them, for the program's list of tables. */
std::span<const ControlRow> busSendsRows();
std::span<const ControlRow> matrixSendsRows();
std::span<const ControlRow> sendsPageRows();
