/*
 * Builds the console configuration subtree and keeps direct pointers to its parameters in fields,
 * so other code reaches them without walking the tree. The constructor adds the link groups first,
 * handing each link switch to its strip pair when strips are given. It then adds the mute groups,
 * link options, mono bus, solo, talkback, oscillator, routing, user controls, tape, automix
 * enables and personal-monitor setup. Routing blocks are numbered by one counter across all banks,
 * so the block array follows the RoutingBlock order. Parameters passed through withHeader report
 * their changes under a category and index of their own.
 */
#include "model/settings/Cconfig.h"
#include "model/core/SwitchItems.h"

#include "model/console/Cchannel.h"
#include "model/core/Cparam.h"
#include "model/routing/Crouting.h"
#include "model/core/NumberedNames.h"
#include "model/routing/RoutingTables.h"
#include "model/console/StripItemTexts.h"

namespace
{
using SwitchItems::offOn;
const char* const monoModes[] = { "LR+M", "LCR" };
const char* const routingBanks[] = { "REC", "PLAY" };
const char* const pairNames[] = { "1-2", "3-4", "5-6", "7-8", "9-10", "11-12", "13-14", "15-16",
                                  "17-18", "19-20", "21-22", "23-24", "25-26", "27-28", "29-30", "31-32" };
const char* const groupNumbers[] = { "1", "2", "3", "4", "5", "6" };
const char* const userControlSets[] = { "A", "B", "C" };
const char* const controlNumbers[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" };
const char* const inputBlockNames[] = { "1-8", "9-16", "17-24", "25-32", "AUX" };
const char* const outputBlockNames[] = { "1-8", "9-16", "17-24", "25-32", "33-40", "41-48" };
const char* const xlrBlockNames[] = { "1-4", "5-8", "9-12", "13-16" };

// The stereo-link groups: name, first strip and number of pairs.
struct LinkGroup
{
    const char* name;
    int firstStrip;
    int pairs;
};

// Strips run contiguously: channels 0-31, aux 32-39, effects 40-47, buses 48-63, matrices 64-69.
// That makes 35 pairs in all, which fills linkSwitches[35] with no gaps when indexed by strip / 2.
const LinkGroup linkGroups[] = {
    { "chlink", 0, 16 }, { "auxlink", 32, 4 }, { "fxlink", 40, 4 }, { "buslink", 48, 8 }, { "mtxlink", 64, 3 },
};

// Encoders use header indices 0-11, buttons 256 + 8k + b and colours 512 + k. The three kinds
// share the user-control category without their indices clashing.
constexpr int categoryUserCtrl = KindUserCtrl;
constexpr int userButtonHeader = 256;
constexpr int userColourHeader = 512;

using SwitchItems::onOff;

// A parameter whose changes arrive as records of their own category and index.
Cparam* withHeader (Cparam* p, int category, int headerIndex)
{
    p->setNotifyHeader (category, headerIndex, p);
    return p;
}
} // namespace

Cconfig::Cconfig (Cchannel* const* strips)
    : Cnode ("config", KindGroup, 0)
{
    addLinkGroups (strips);

    auto* muteGroup = addChild (new Cnode ("mute", KindMuteGroups, 0));
    // Mute group i reports under the mute-group category with index i.
    for (int i = 0; i < 6; ++i)
        mute[i] = withHeader (onOff (*muteGroup, groupNumbers[i], i), KindMuteGroups, i);

    auto* linkcfg = addChild (new Cnode ("linkcfg", KindLinkConfig, 0));
    linkHadly = onOff (*linkcfg, "hadly", 0);
    linkEq = onOff (*linkcfg, "eq", 1);
    linkDyn = onOff (*linkcfg, "dyn", 2);
    linkFdrmute = onOff (*linkcfg, "fdrmute", 3);

    auto* mono = addChild (new Cnode ("mono", KindMono, 0));
    monoMode = mono->add (new Cparam ("mode", 0, 2, monoModes));
    monoLink = onOff (*mono, "link", 0);

    solo = add (new Csolo());
    talk = add (new Ctalkback());
    osc = add (new Cosc());

    addRouting();
    addUserControls();

    tape = add (new Ctapecfg());

    auto* amix = addChild (new Cnode ("amixenable", KindAutomixEnable, 0));
    amixX = onOff (*amix, "X", 0);
    amixY = onOff (*amix, "Y", 0);

    lumera = add (new Clumeracfg());
}

void Cconfig::addLinkGroups (Cchannel* const* strips)
{
    // Gives the five link containers the indices 0 to 4 in table order.
    int groupIndex = 0;
    for (const auto& group : linkGroups)
    {
        auto* container = addChild (new Cnode (group.name, KindLink, groupIndex++));
        for (int k = 0; k < group.pairs; ++k)
        {
            // For example, buslink pair k = 3 gives strip 48 + 6 = 54. Its switch is stored at
            // linkSwitches[27], shared by strips 54 and 55, and reports under header index 54.
            const int strip = group.firstStrip + 2 * k;
            auto* link = withHeader (onOff (*container, pairNames[k], strip), KindLink, strip);
            linkSwitches[strip / 2] = link;
            // Without strips the switches are still built and stored; only the strips' link
            // pointers are left unset.
            if (strips != nullptr)
                strips[strip]->link = strips[strip + 1]->link = link;
        }
    }
}

void Cconfig::addRouting()
{
    // The user-routing slots are copied into this node's own arrays so callers need not go through
    // userrout.
    auto* user = add (new Cuserrout());
    userrout = user;
    for (int s = 0; s < 48; ++s)
        outSlots[s] = user->outSlots[s];
    for (int s = 0; s < 32; ++s)
        inSlots[s] = user->inSlots[s];

    auto* routing = addChild (new Cnode ("routing", KindRouting, 0));
    routswitch = routing->add (new Cparam ("routswitch", 0, 2, routingBanks));

    // One counter runs across every bank: IN 0-4, AES50A 5-10, AES50B 11-16, CARD 17-20, OUT
    // 21-24, PLAY 25-29. Reordering the calls below would break the RoutingBlock values.
    int block = 0;
    auto addInputBank = [&] (const char* bankName)
    {
        auto* bank = routing->addChild (new Cnode (bankName, KindRouting, 0));
        for (int j = 0; j < 4; ++j, ++block)
            blocks[block] = bank->add (new Crouting (block, inputBlockNames[j], 24, InputBlockItems));
        // The fifth input block of a bank is the aux block, with its own 16-item list instead of
        // 24.
        blocks[block] = bank->add (new Crouting (block, inputBlockNames[4], 16, AuxInputBlockItems));
        ++block;
    };
    auto addOutputBank = [&] (const char* bankName, int count)
    {
        auto* bank = routing->addChild (new Cnode (bankName, KindRouting, 0));
        for (int j = 0; j < count; ++j, ++block)
            blocks[block] = bank->add (new Crouting (block, outputBlockNames[j], 36, OutputBlockItems));
    };

    addInputBank ("IN");
    addOutputBank ("AES50A", 6);
    addOutputBank ("AES50B", 6);
    addOutputBank ("CARD", 4);

    auto* xlr = routing->addChild (new Cnode ("OUT", KindRouting, 0));
    // Even blocks ("1-4", "9-12") take the first-half item list, odd ones ("5-8", "13-16") the
    // second-half list.
    for (int j = 0; j < 4; ++j, ++block)
        blocks[block] = xlr->add (new Crouting (block, xlrBlockNames[j], 36,
                                                j % 2 == 0 ? XlrFirstHalfBlockItems : XlrSecondHalfBlockItems));

    addInputBank ("PLAY");
}

void Cconfig::addUserControls()
{
    auto* userctrl = addChild (new Cnode ("userctrl", KindUserCtrl, 0));
    for (int k = 0; k < 3; ++k)
    {
        auto* set = userctrl->addChild (new Cnode (userControlSets[k], KindUserCtrl, k));
        colours[k] = withHeader (set->add (new Cparam ("color", userColourHeader + k, 16, gScribbleColourItems)),
                                 categoryUserCtrl, userColourHeader + k);

        auto* encoders = set->addChild (new Cnode ("enc", KindUserCtrl, k));
        // Encoder e of set k sits at 4k + e; for example, set C encoder 3 is enc[11].
        for (int e = 0; e < 4; ++e)
            enc[4 * k + e] = withHeader (encoders->add (new Cparam (controlNumbers[e], 4 * k + e, 12)),
                                         categoryUserCtrl, 4 * k + e);

        auto* buttons = set->addChild (new Cnode ("btn", KindUserCtrl, k));
        // Buttons take the names "5" to "12" after the four encoders. For example, set B button 0
        // is btn[8], named "5", with header index 256 + 8 = 264.
        for (int b = 0; b < 8; ++b)
            btn[8 * k + b] = withHeader (buttons->add (new Cparam (controlNumbers[4 + b], 8 * k + b, 12)),
                                         categoryUserCtrl, userButtonHeader + 8 * k + b);
    }
}

Cparam* Cconfig::linkSwitchOfStrip (int strip) const noexcept
{
    // Strips 70 and 71, and any negative strip, give null; strip 69 maps to pair 34, the last
    // switch.
    return strip >= 0 && strip < 70 ? linkSwitches[strip / 2] : nullptr;
}

Cparam* Cconfig::activeInputBlock (int j) const noexcept
{
    if (j < 0 || j > 4)
        return nullptr;
    // With routswitch 1 (PLAY), j = 4 gives blocks[29], the PLAY aux block; with 0 it gives
    // blocks[4], the IN aux block.
    return blocks[(routswitch->getValue() == 1 ? playBankOffset : 0) + j];
}
