// The group membership pop-up (see GroupSelect.h).
#include "controls/popups/GroupSelect.h"

#include "controls/look/Palette.h"
#include "controls/pages/RowPlacement.h"
#include "model/console/Cchannel.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/console/StripLabels.h"
#include "model/settings/Cconfig.h"

namespace
{
constexpr int dcaGroupCount = 8;
constexpr int muteGroupCount = 6;

// Strip s sits at x (s % 16) * 45 + 2 and y (s / 16) * 35 + 3, so strip 17 is at (47, 38). The 72
// strips fill five lines, the last holding eight, and the group buttons share y 184 below them.
std::vector<ControlRow> makeRows()
{
    using K = ControlKind;
    std::vector<ControlRow> rows;
    // The strips in lines of sixteen.
    for (int s = 0; s < GroupSelect::stripButtons; ++s)
        rows.push_back ({ K::component, "strip", nullptr, { (s % 16) * 45 + 2, (s / 16) * 35 + 3, 43, 32 } });
    // Under them the groups, the DCA groups' narrower buttons further apart.
    for (int g = 0; g < dcaGroupCount; ++g)
        rows.push_back ({ K::component, "dcaGroup", nullptr, { 23 + 90 * g, 184, 43, 32 } });
    for (int g = 0; g < muteGroupCount; ++g)
        rows.push_back ({ K::component, "muteGroup", nullptr, { 100 + 90 * g, 184, 72, 32 } });
    return rows;
}

juce::String groupLabel (GroupSelect::Kind kind, int group)
{
    // Group numbers are shown from 1, so group 0 reads "DCA 1" or "MuteGrp 1".
    return (kind == GroupSelect::dcaGroups ? "DCA " : "MuteGrp ") + juce::String (group + 1);
}
} // namespace

std::span<const ControlRow> GroupSelect::rows()
{
    // The table is built on first use and shared by every panel.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

GroupSelect::GroupSelect (Croot& consoleRoot, int kindCode)
    : console (consoleRoot), kind (kindCode == 0 ? dcaGroups : muteGroups)
{
    for (int s = 0; s < stripButtons; ++s)
        addButton (stripButtonList, std::make_unique<xButton> (stripLabel (s), juce::Colour (Palette::accent)), [this, s] {
            // resized also refreshes every lit state, so the flipped strip and any linked partner
            // show their new state.
            flipMembership (s);
            resized();
        });
    const int groups = kind == dcaGroups ? dcaGroupCount : muteGroupCount;
    for (int g = 0; g < groups; ++g)
        addButton (groupButtons, std::make_unique<xButton> (groupLabel (kind, g), juce::Colour (Palette::accent)), [this, g] {
            // Choosing a group writes nothing; resized relights the strips for that group.
            shownGroup = g;
            resized();
        });
    setSize (width, height);
    resized();
}

Cparam* GroupSelect::maskOf (int strip) const
{
    // A null result makes the strip's button unlit and its click do nothing.
    if (strip < 0 || strip >= Croot::stripCount || console.strips[strip] == nullptr)
        return nullptr;
    const auto* groups = console.strips[strip]->grp;
    if (groups == nullptr)
        return nullptr;
    return kind == dcaGroups ? groups->dca : groups->mute;
}

void GroupSelect::resized()
{
    for (int s = 0; s < stripButtons; ++s)
    {
        auto& button = *stripButtonList[(size_t) s];
        placeParts (rows(), { { "strip", &button, s } });
        const auto* mask = maskOf (s);
        // The button is lit when bit shownGroup of its mask is set.
        button.setToggleState (mask != nullptr && ((mask->getValue() >> shownGroup) & 1) != 0, juce::dontSendNotification);
    }
    for (int g = 0; g < groupCount(); ++g)
    {
        auto& button = *groupButtons[(size_t) g];
        placeParts (rows(), { { kind == dcaGroups ? "dcaGroup" : "muteGroup", &button, g } });
        button.setToggleState (g == shownGroup, juce::dontSendNotification);
    }
}

void GroupSelect::flipMembership (int strip)
{
    auto* mask = maskOf (strip);
    if (mask == nullptr)
        return;
    // Only the shown group's bit changes: with shownGroup 1, a value of 0b0101 becomes 0b0111.
    const int value = mask->getValue() ^ (1 << shownGroup);
    mask->setValue (value);

    // The console keeps a linked pair's groups together only while the link covers faders
    // and mutes; the partner takes the whole mask, not just the flipped bit.
    const auto* link = console.strips[strip]->link;
    const auto* fdrmute = console.config != nullptr ? console.config->linkFdrmute : nullptr;
    if (isSwitchOn (link) && isSwitchOn (fdrmute))
        if (auto* partner = maskOf (strip % 2 == 0 ? strip + 1 : strip - 1))
            partner->setValue (value);
}
