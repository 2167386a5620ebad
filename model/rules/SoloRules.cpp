/*
 * Carries out solo-switch presses: toggling, exclusive solo, linked pairs following each other,
 * and one DCA solo at a time. After each change it hands the switch state to
 * sendSoloSwitchesToConsole, and it moves the selection when follow-solo is on. refreshSoloSources
 * rebuilds console.soloSources from the switches in a fixed priority. onStateChange, called from
 * the change rules, decides which changes need that rebuild, clears key solo outside its pages and
 * applies follow-selection.
 */
#include "model/rules/SoloRules.h"

#include "model/console/Cchannel.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConfigSections.h"
#include "model/seams/ConsoleConnection.h"
#include "model/console/Cgrpmap.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "model/rules/StereoLink.h"

#include <algorithm>

namespace
{
// Solo switches from 72 up to soloSwitchCount belong to the DCA groups; the switches below 72
// belong to strips.
constexpr int firstDcaSwitch = 72;
// Matches no switch, so setSoloExclusive given this value sets every switch to 0.
constexpr int noSwitch = 999;
constexpr int afl = 1; // the "AFL" item of the solo modes

Csolo* soloOptions (const Croot& root) noexcept { return root.config != nullptr ? root.config->solo : nullptr; }

Cparam* soloSwitch (const Croot& root, int s) noexcept
{
    auto* stat = root.stat;
    return stat != nullptr && s >= 0 && s < soloSwitchCount ? stat->solosw[s] : nullptr;
}

void notifySoloOptions (const Croot& root)
{
    if (auto* solo = soloOptions (root))
        solo->changed();
}

// Strips pair as s and s ^ 1 (for example 4 and 5). The partner copies the value rather than
// toggling, so both end equal.
void followPartner (const Croot& root, int s)
{
    if (isStripLinked (&root, s))
        if (auto* partner = soloSwitch (root, s ^ 1))
            partner->setValue (soloSwitch (root, s)->getValue());
}

void clearOtherDcaSwitches (const Croot& root, int s)
{
    for (int d = firstDcaSwitch; d < soloSwitchCount; ++d)
        if (d != s)
            soloSwitch (root, d)->setValue (0);
}

void select (const Croot& root, int s)
{
    // The selection names strips only; a DCA group is never selected.
    if (root.selidx != nullptr && s >= 0 && s < Croot::stripCount)
        root.selidx->setValue (s);
}

bool followSolo (const Croot& root)
{
    auto* solo = soloOptions (root);
    return solo != nullptr && isSwitchOn (solo->followsolo);
}

bool exclusiveSolo (const Croot& root)
{
    auto* solo = soloOptions (root);
    return solo != nullptr && isSwitchOn (solo->exclusive);
}

// A press in the console's solo mode: exclusive solo keeps only this switch; otherwise the
// switch toggles, and a DCA switch still clears the other DCA switches.
void toggleInSoloMode (const Croot& root, Clocal* local, int s)
{
    if (exclusiveSolo (root))
    {
        setSoloExclusive (root, local, s, false);
        return;
    }
    // setSoloSwitch has already sent the switches; they are sent again after the other DCA
    // switches are cleared.
    setSoloSwitch (root, local, s);
    if (s >= firstDcaSwitch)
    {
        clearOtherDcaSwitches (root, s);
        sendSoloSwitchesToConsole (root, local);
    }
}

// The list under construction; it stops growing at soloSourceCount entries.
struct SoloList
{
    int entries[soloSourceCount];
    int count = 0;

    void add (int entry)
    {
        if (count < soloSourceCount)
            entries[count++] = entry;
    }
    // Needs two free entries, so the list never holds only one half.
    void addMainStereo (int afterFader)
    {
        // The main stereo strip is listened to as its two halves, or not at all.
        if (count < soloSourceCount - 1)
        {
            add (StripIndex::mainSt + afterFader);
            add (StripIndex::mainSt + afterFader);
        }
    }
};

void addDcaMembers (const Croot& root, int dca, SoloList& list)
{
    const int bit = 1 << dca;
    for (int s = 0; s < Croot::stripCount; ++s)
    {
        auto* strip = root.strips[s];
        if (strip == nullptr || strip->grp == nullptr || (strip->grp->dca->getValue() & bit) == 0)
            continue;
        // The main stereo member enters as two before-fader halves; other members enter as plain
        // strip indices, with no after-fader offset.
        if (s == StripIndex::mainSt)
            list.addMainStereo (0);
        else
            list.add (s);
    }
}

SoloList collectSoloSources (const Croot& root, const Cstate& stat, const Csolo& solo)
{
    SoloList list;
    // In AFL mode an entry is the strip index plus soloAfterFader, so channel 3 in AFL becomes 3 +
    // soloAfterFader.
    const int channelAfl = solo.chmode->getValue() == afl ? soloAfterFader : 0;
    const int busAfl = solo.busmode->getValue() == afl ? soloAfterFader : 0;

    for (int s = 0; s < StripIndex::firstBus; ++s)
        if (isSwitchOn (stat.solosw[s]))
            list.add (s + channelAfl);

    // Each later group is checked only while the list is still empty, so soloed channels hide
    // soloed DCA groups, which hide buses, then matrices, then the mains. All soloed DCA groups
    // add their members together.
    if (list.count == 0)
        for (int d = 0; d < Croot::dcaCount; ++d)
        {
            if (! isSwitchOn (stat.solosw[firstDcaSwitch + d]))
                continue;
            addDcaMembers (root, d, list);
            // A DCA group without members still lights the indicator.
            if (list.count == 0)
                list.add (-1);
        }

    if (list.count == 0)
        for (int s = StripIndex::firstBus; s < StripIndex::firstMatrix; ++s)
            if (isSwitchOn (stat.solosw[s]))
                list.add (s + busAfl);

    if (list.count == 0)
        for (int s = StripIndex::firstMatrix; s < StripIndex::mainSt; ++s)
            if (isSwitchOn (stat.solosw[s]))
                list.add (s + busAfl);

    if (list.count == 0)
    {
        // The mono and stereo mains can both be listed.
        if (isSwitchOn (stat.solosw[StripIndex::mainM]))
            list.add (StripIndex::mainM + busAfl);
        if (isSwitchOn (stat.solosw[StripIndex::mainSt]))
            list.addMainStereo (busAfl);
    }
    return list;
}
} // namespace

void setSoloSwitch (const Croot& console, Clocal* local, int s)
{
    auto* sw = soloSwitch (console, s);
    if (sw == nullptr)
        return;
    sw->toggle();
    followPartner (console, s);
    sendSoloSwitchesToConsole (console, local);
}

void setSoloExclusive (const Croot& console, Clocal* local, int s, bool keep)
{
    if (console.stat == nullptr)
        return;
    // Without keep, pressing a switch that is already on clears every switch.
    if (! keep && isSwitchOn (soloSwitch (console, s)))
        s = noSwitch;

    for (int i = 0; i < soloSwitchCount; ++i)
        soloSwitch (console, i)->setValue (i == s ? 1 : 0);
    // A linked strip's partner is soloed as well.
    if (isStripLinked (&console, s))
        soloSwitch (console, s ^ 1)->setValue (1);
    sendSoloSwitchesToConsole (console, local);
}

void pressSoloSwitch (const Croot& console, Clocal* local, int s)
{
    if (soloSwitch (console, s) == nullptr)
        return;
    // Because the selection follows only when the switch ends up on, a press that turns a solo off
    // leaves the selection alone.
    toggleInSoloMode (console, local, s);
    // select() names strips only, so a pressed DCA switch never moves the selection.
    if (followSolo (console) && isSwitchOn (soloSwitch (console, s)))
        select (console, s);
}

void soloSwitchAndSelect (const Croot& console, Clocal* local, int s)
{
    if (soloSwitch (console, s) == nullptr)
        return;
    toggleInSoloMode (console, local, s);
    // Unlike pressSoloSwitch, this selects the strip even when the press turned its switch off.
    if (s < firstDcaSwitch && followSolo (console))
        select (console, s);
}

void refreshSoloSources (Croot& console)
{
    auto* stat = console.stat;
    auto* solo = soloOptions (console);
    if (stat == nullptr || solo == nullptr)
        return;

    const int count = console.soloSources.rebuild ([&] (int (&entries)[soloSourceCount]) {
        const auto list = collectSoloSources (console, *stat, *solo);
        std::copy (list.entries, list.entries + list.count, entries);
        return list.count;
    });
    // Any entry turns the solo indicator on, including the -1 of a DCA group with no members.
    stat->solo->setValue (count > 0 ? 1 : 0);
}

void refreshSoloTable (Croot& console)
{
    refreshSoloSources (console);
    notifySoloOptions (console);
}

void onStateChange (Croot& console, Clocal* local, int category, int index, Cparam* p)
{
    auto* stat = console.stat;
    auto* solo = soloOptions (console);
    if (stat == nullptr || solo == nullptr)
        return;

    if (p != nullptr && (p == stat->solo || p == stat->keysolo))
        refreshSoloTable (console);

    if (category == KindScreenPage || category == KindScreen)
    {
        // Key solo belongs to the console's gate and dynamics pages of the channel screen.
        const int page = stat->pages[ScreenChan]->getValue();
        if (! (stat->screen->getValue() == ScreenChan && (page == 2 || page == 3)))
            stat->keysolo->setValue (0);
        notifySoloOptions (console);
    }

    if (p != nullptr && p == stat->selidx)
    {
        // With follow-selection, selecting a strip makes it the only soloed one. keep = true stops
        // a reselected strip that is already soloed from clearing every switch.
        if (isSwitchOn (stat->solo) && isSwitchOn (solo->followsel))
            setSoloExclusive (console, local, stat->selidx->getValue(), true);
        if (isSwitchOn (stat->keysolo))
            refreshSoloTable (console);
    }

    if (category == KindSoloSwitch || category == KindSolo)
        refreshSoloTable (console);

    if (category == KindChMix && isSwitchOn (stat->solo))
    {
        // A mix change rebuilds the list only when that strip is already in it.
        if (console.soloSources.names (index))
            refreshSoloSources (console);
    }
    else if (category == KindDca && isSwitchOn (stat->solo))
    {
        // DCA membership may have changed, so any DCA change rebuilds the list.
        refreshSoloSources (console);
    }

    if (p != nullptr && (p == stat->talkA || p == stat->talkB) && console.config->talk != nullptr)
        console.config->talk->changed();

    // The dim attenuation matters only while dimpfl is on.
    if (p != nullptr && ((p == solo->dimatt && isSwitchOn (solo->dimpfl)) || p == solo->dimpfl))
        refreshSoloSources (console);
}
