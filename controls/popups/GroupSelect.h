// The members of one DCA group or mute group: a button per strip, lit when the strip belongs
// to the shown group, and a button per group to choose which one is shown. A strip click
// flips its membership (a stereo-linked pair follows together while the link covers faders
// and mutes); the box stays open.
#pragma once

#include "controls/buttons/xButton.h"
#include "controls/pages/ControlRow.h"
#include "controls/popups/PopupPanel.h"

#include <span>

class Cparam;
class Croot;

class GroupSelect : public PopupPanel
{
public:
    enum Kind
    {
        dcaGroups = 0,
        muteGroups = 1,
    };

    static constexpr int stripButtons = 72;
    static constexpr int width = 722, height = 224;

    /** kind 0: DCA groups; any other value: mute groups. */
    GroupSelect (Croot& console, int kind);

    void resized() override;

    /** Where its buttons sit: the k-th "strip" row is strip k's, the k-th "dcaGroup" or
        "muteGroup" row group k's. */
    static std::span<const ControlRow> rows();

    int getShownGroup() const noexcept { return shownGroup; }
    int groupCount() const noexcept { return (int) groupButtons.size(); }

private:
    /** Strip s's mask of this panel's kind, null where the strip has none. */
    Cparam* maskOf (int strip) const;
    void flipMembership (int strip);

    Croot& console;
    const Kind kind;
    int shownGroup = 0;
    std::vector<std::unique_ptr<xButton>> stripButtonList;
    std::vector<std::unique_ptr<xButton>> groupButtons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GroupSelect)
};
