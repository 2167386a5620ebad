// The user-routing pages ("User In", "User Out"): an overview grid of every slot against every
// block of eight routing sources, whose click picks the block of eight slots and sources the
// detail grid below shows, the detail grid whose click sets a slot, and beside it the names
// (and, for outputs, the taps) of the sources of the eight slots shown. The block shown lives
// in the editor's own tree, so it survives a rebuild of the page.
#pragma once

#include "controls/pages/TablePage.h"
#include "setup/routing/RoutControl.h"

#include <span>

class RoutUser : public TablePage
{
public:
    /** kind: GridUserInOverview (9) or GridUserOutOverview (10). */
    RoutUser (const PageContext& context, int kind);
    ~RoutUser() override;

    /** A kind's rows: the overview grid and the detail grid below it. */
    static std::span<const ControlRow> rows (int kind);

    RoutControl& getOverview() noexcept { return overview; }
    RoutControl& getDetail() noexcept { return detail; }

    /** The first slot (0-based) of the block the detail grid shows. */
    int firstShownSlot() const;
    /** The source name and tap name painted beside visible slot i (0..7). */
    juce::String shownSourceName (int i) const;
    juce::String shownTapName (int i) const;

    void paint (juce::Graphics&) override;

private:
    bool inputs() const noexcept { return kind == 9; }
    Cparam* slotOf (int i) const;
    void paintLabelFrame (juce::Graphics& g, int left, int top, int height, int bottomOfDiagonal);

    const int kind;
    const int pageCount;
    const int blockCount;
    const int detailLeft;
    const int tableWidth;
    RoutControl overview;
    RoutControl detail;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutUser)
};
