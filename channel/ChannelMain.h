// The "Main" tab of the channel section: how the selected strip feeds the main buses (main
// stereo and mono/centre assignment, pan or balance, mono/centre level) with the left, mono and
// right levels that result for the console's panning mode, and its groups: automix group and
// weight, DCA and mute groups with the pop-ups that edit a group's members.
#pragma once

#include "channel/MainSendLevels.h"
#include "controls/buttons/GroupKey.h"
#include "controls/buttons/iButton.h"
#include "controls/pages/ChannelPage.h"
#include "controls/sliders/mFader.h"

#include <array>
#include <memory>

class ChannelMain : public ChannelPage
{
public:
    explicit ChannelMain (const ChannelPageContext& context);
    ~ChannelMain() override;

    /** Strips 0..71; the DCA groups hide the page. */
    void bind (int strip) override;

    /** The left, mono/centre and right gains last computed. */
    const MainSendGains& getGains() const noexcept { return gains; }
    /** The level displays: 0 left, 1 mono/centre, 2 right. */
    mFader& levelDisplay (int i) { return *displays[(size_t) i]; }
    GroupKey& automixSwitch (int k) { return *get<GroupKey> (k == 0 ? "automixX" : "automixY"); }
    /** The "Edit" buttons: 0 DCA groups, 1 mute groups. */
    iButton& editButton (int kind) { return *get<iButton> (kind == 0 ? "dcaEdit" : "muteEdit"); }
    /** True while the strip is an effect return whose effect takes this side as an insert. */
    bool feedsNoMain() const noexcept { return noMain; }

private:
    void arrange();
    void updatePanDisplay();
    void refreshDcaColours();
    void feedMeters();
    bool effectSideIsInsert() const;

    std::array<std::unique_ptr<mFader>, 3> displays;
    MainSendGains gains;
    bool noMain = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelMain)
};

std::span<const ControlRow> channelMainRows();
