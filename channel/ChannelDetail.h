// The "Channel" tab: the selected strip's whole signal path on one page, as panels in the order
// the strip processes (input, noise gate, equaliser and dynamics in the strip's own order, the
// insert where it sits, main out with the groups, sends), each with the few controls that
// matter most for its stage.
#pragma once

#include "controls/buttons/GroupKey.h"
#include "controls/buttons/iButton.h"
#include "controls/curves/Cdyngraph.h"
#include "controls/curves/CeqCurve.h"
#include "controls/pages/ChannelPage.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xCombobox.h"

#include <array>
#include <memory>

class Cchannel;
class Cparam;

class ChannelDetail : public ChannelPage
{
public:
    static constexpr int sends = 16, sendPans = 8;
    static constexpr int pageWidth = 822;

    explicit ChannelDetail (const ChannelPageContext& context);
    ~ChannelDetail() override;

    void bind (int strip) override;

    /** -1 without an insert, else 0 PRE / 1 POST, as last laid out. */
    int insertPosition() const noexcept { return insertPos; }
    /** 0 PRE / 1 POST (after the equaliser), as last laid out. */
    int dynamicsPosition() const noexcept { return dynPos; }
    /** The left edge of the equaliser and dynamics columns and of the insert column. */
    int equaliserX() const noexcept;
    int dynamicsX() const noexcept;
    int insertX() const noexcept;
    /** The panel titles as painted, left to right (an untitled panel is ""). */
    juce::StringArray panelTitles() const;

    /** The stereo link switch of the strip shown (its picture points to the partner strip). */
    iButton& linkSwitch();
    iButton& phantomSwitch();
    xFader& gainSlider();
    iButton& insertSwitch();
    xCombobox& insertSelector();
    GroupKey& automixSwitch (int k) { return *get<GroupKey> (k == 0 ? "automixX" : "automixY"); }
    xFader& sendLevel (int i);
    iButton& sendSwitch (int i);
    xFader& sendPan (int k);
    Cdyngraph& gateGraph() { return gateCurve; }
    Cdyngraph& dynamicsGraph() { return dynCurve; }
    CeqCurve& equaliserCurve() { return eqCurve; }

    void paint (juce::Graphics& g) override;

private:
    struct Panel
    {
        int x;
        const char* title;
    };

    Cchannel* strip() const;
    int stripIndex() const noexcept { return getTarget().index; }
    bool insertSideIsIns() const;
    std::vector<Panel> panels() const;

    void layOut();
    void placeColumns();
    void refreshLink();
    void refreshGateCurve();
    void refreshDynamics();
    void refreshEqCurve();
    void refreshSends();
    void refreshDcaColours();
    void refreshInsertChoices();
    void linkClicked();
    /** What send row `i` shows: its level, or (groupSwitch) the switch of a send to a group bus. */
    Cparam* sendChoice (const PageTarget& t, int i, bool groupSwitch) const;
    /** The pan of linked send pair `k` (the strip's own pan while the pair follows it). */
    Cparam* sendPanChoice (const PageTarget& t, int k) const;
    void insertChosen();

    Cdyngraph gateCurve, dynCurve;
    CeqCurve eqCurve;
    int insertPos = -1;
    int dynPos = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelDetail)
};
