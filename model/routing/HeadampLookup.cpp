/*
 * Follows a strip input back through the active routing blocks and user input slots to the index
 * of the head amplifier behind it. It then decides whether the editor may drive that amplifier.
 * The amplifier must be remote-controllable, head-amplifier control must not be split off, and no
 * port with its control flag set may send it to a device that takes over head-amplifier control.
 * headampOfChannel and headampControlsOfConsole use this for a channel's gain, and
 * renotifyStripsFedBy goes the other way, refreshing the strips one amplifier feeds.
 */
#include "model/routing/HeadampLookup.h"

#include "model/routing/Aes50DeviceTable.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchpreamp.h"
#include "model/settings/Cconfig.h"
#include "model/console/Cheadamp.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"

#include <cstring>

namespace
{
constexpr int userInputFamily = 20; // input-block values 20-23 read the user input slots
constexpr int auxUserInputChoice = 13;
constexpr int firstUserOutputBlock = 26;
constexpr int firstUserInputBlock = 32;

// A user slot holds a routing source 1..: source n is head amplifier n - 1, 0 none.
int headampOfSlot (const Cparam* slot) noexcept
{
    // A null slot and the value 0 both yield -1, which feedingHeadampIndex rejects.
    return slot != nullptr ? slot->getValue() - 1 : -1;
}

int channelInputHeadamp (const Cconfig& config, int input) noexcept
{
    // Block values 0-19 map directly, eight amplifiers per block: value 4 and input 3 give 4*8+3 =
    // 35.
    const int v = config.activeInputBlock (input / 8)->getValue();
    if (v < userInputFamily)
        return v * 8 + input % 8;
    const int slot = (v - userInputFamily) * 8 + input % 8;
    // Block values past the four user-input groups would index beyond slot 31, so they yield none.
    return slot < 32 ? headampOfSlot (config.inSlots[slot]) : -1;
}

int auxInputHeadamp (const Cconfig& config, int input) noexcept
{
    const int a = input - 32;
    const int v = config.activeInputBlock (4)->getValue();
    // Aux item v feeds the first 2, 4 or 6 aux inputs, and item 0 feeds none. With v=8,
    // 2*(7%3+1)=4, so aux input a=2 is fed and lands at 80+2=82, while a=4 is not fed.
    if (v <= 0 || a >= 2 * ((v - 1) % 3 + 1))
        return -1;
    if (v >= auxUserInputChoice)
        return headampOfSlot (config.inSlots[a]);

    // These are the head-amplifier offsets of the AN, A, B and card groups, indexed by (v-1)/3 for
    // items 1-12.
    static constexpr int familyBase[] = { 0, 32, 80, 128 };
    return familyBase[(v - 1) / 3] + a;
}

bool slotsHold (Cparam* const* slots, int first, int value) noexcept
{
    for (int i = first; i < first + 8; ++i)
        if (slots[i]->getValue() == value)
            return true;
    return false;
}

// Whether port k sends head amplifier h anywhere, directly or through a user slot.
bool portSendsHeadamp (const Cconfig& config, int port, int h) noexcept
{
    for (int j = 0; j < 6; ++j)
    {
        const int e = config.blocks[(port == 0 ? BlockAes50A1 : BlockAes50B1) + j]->getValue();
        if (e < firstUserOutputBlock)
        {
            // A plain block value names a group of eight head amplifiers, so h is sent when h/8
            // equals that value.
            if (h / 8 == e)
                return true;
        }
        else if (e < firstUserInputBlock)
        {
            // Slot values are the head amplifier number plus one, hence h + 1.
            if (slotsHold (config.outSlots, (e - firstUserOutputBlock) * 8, h + 1))
                return true;
        }
        else if (slotsHold (config.inSlots, (e - firstUserInputBlock) * 8, h + 1))
        {
            return true;
        }
    }
    return false;
}

bool deviceTakesOverHeadamps (char firstCode) noexcept
{
    const auto* device = aes50DeviceOf (firstCode);
    return device != nullptr && (device->flags & Aes50TakesHeadampControl) != 0;
}

bool editorMayControl (const ConsoleParts& console, const Cheadamp& headamp, int h) noexcept
{
    if (headamp.remoteType == 0)
        return false;

    // With no prefs the flags stay 0: control is not split and no port's control bit is set, so
    // the port checks are skipped and control is allowed.
    const int flags = console.prefs != nullptr ? console.prefs->haflags->getValue() : 0;
    if ((flags & HeadampGainSplit) != 0)
        return false;

    for (int port = 0; port < 2; ++port)
    {
        // Port 1's control bit sits one above port 0's.
        if ((flags & (HeadampPortAControl << port)) == 0 || console.stat == nullptr)
            continue;
        // Only the first device on the port is checked for the takeover flag.
        if (deviceTakesOverHeadamps (console.stat->aes50->firstDeviceCode (port)) && portSendsHeadamp (*console.config, port, h))
            return false;
    }
    return true;
}
} // namespace

int feedingHeadampIndex (const Cconfig& config, int input) noexcept
{
    int h = -1;
    if (input >= 0 && input < 32)
        h = channelInputHeadamp (config, input);
    else if (input >= 32 && input < 38)
        h = auxInputHeadamp (config, input);
    // Rejects negative results and indexes at or past Cheadamp::count, so callers can index the
    // headamps array directly.
    return h >= 0 && h < Cheadamp::count ? h : -1;
}

Cheadamp* headampOfChannel (const ConsoleParts& console, int input, bool checkAvailable) noexcept
{
    if (console.config == nullptr || console.headamps == nullptr)
        return nullptr;

    const int h = feedingHeadampIndex (*console.config, input);
    if (h < 0)
        return nullptr;

    Cheadamp* headamp = console.headamps[h];
    // Without checkAvailable, any amplifier present is returned, whether controllable or not.
    if (headamp == nullptr || (checkAvailable && ! editorMayControl (console, *headamp, h)))
        return nullptr;
    return headamp;
}

bool headampControlsOfConsole (const Croot& console, int input, HeadampControls& controls)
{
    auto* headamp = headampOfChannel (consolePartsOf (console), input, true);
    if (headamp == nullptr)
        return false;
    // controls is written only when a controllable amplifier is found.
    controls = { headamp->gain, headamp->phantom };
    return true;
}

void renotifyStripsFedBy (Cheadamp& headamp)
{
    // The card inputs' head amplifiers belong to no tree: they speak for the console's.
    auto* root = Croot::rootOf (&headamp);
    if (root == nullptr)
        root = gConsoleRoot;
    if (root == nullptr || root->config == nullptr)
        return;

    for (int i = 0; i < 40; ++i)
    {
        auto* strip = root->strips[i];
        if (strip == nullptr || strip->config == nullptr || strip->config->source == nullptr || strip->preamp == nullptr)
            continue;
        // A source of 0 gives -1, and a source of 39 or more gives 38 or more; feedingHeadampIndex
        // maps both to -1.
        const int input = strip->config->source->getValue() - 1;
        // A strip matches only when its routing leads to this number and this root's amplifier at
        // that number is this very object, not just one with the same number.
        if (feedingHeadampIndex (*root->config, input) != headamp.getNumber() || root->headamps[headamp.getNumber()] != &headamp)
            continue;

        strip->preamp->changed();
        // A gain the console reported re-posts the trim as incoming: sent back, it could
        // overwrite a trim moved on the desk meanwhile.
        if (strip->preamp->trim != nullptr)
            strip->preamp->trim->repostDerived();
    }
}
