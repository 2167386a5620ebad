/*
 * Builds the safes page from its table rows and wires each tick and each group's "All" button so
 * that a user change writes that group's mask and sends it to the console at once.
 */
#include "show/SceneSafes.h"

#include "model/core/Cparam.h"
#include "show/SceneSafesTable.h"
#include "show/ShowListLook.h"

SceneSafes::SceneSafes (const PageContext& context) : TablePage (context, sceneSafesRows())
{
    const auto groups = sceneSafeGroups();
    for (int group = 0; group < (int) groups.size(); ++group)
    {
        // Bits whose tick is not found are left without a handler.
        for (int bit = 0; bit < (int) groups[(size_t) group].labels.size(); ++bit)
            if (auto* toggle = getToggle (group, bit))
                // The tick has written its mask by now.
                toggle->onClick = [this, toggle] { send (toggle->getParam()); };

        // Its own state follows its own clicks only, never the mask.
        getAllButton (group)->setClickingTogglesState (true);
        onAction (sceneSafeAllId (group), [this, group] { allClicked (group); });
    }
}

MaskBitTick* SceneSafes::getToggle (int group, int bit) const
{
    const int row = sceneSafeRowOf (group, bit);
    return getAt<MaskBitTick> (row);
}

xButton* SceneSafes::getAllButton (int group) const
{
    // Groups outside 0..9 give null.
    return group >= 0 && group < (int) sceneSafeGroups().size() ? get<xButton> (sceneSafeAllId (group)) : nullptr;
}

void SceneSafes::allClicked (int group)
{
    // The group's mask is reached through its bit 0 tick.
    auto* toggle = getToggle (group, 0);
    auto* mask = toggle != nullptr ? toggle->getParam() : nullptr;
    if (mask == nullptr)
        return;
    // The button's toggle state, already flipped by this click, sets every bit of the group
    // (allOnes) or clears the mask.
    mask->setValue (getAllButton (group)->getToggleState() ? sceneSafeGroups()[(size_t) group].allOnes : 0);
    send (mask);
}

void SceneSafes::send (Cparam* mask)
{
    if (mask != nullptr)
        actions().sendNodeNow (*mask);
}
