#include "model/routing/Crouting.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Coutputs.h"
#include "model/console/Croot.h"
#include "model/settings/Cconfig.h"

namespace
{
const char* const slotNames[userOutSlotCount] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32",
    "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "47", "48",
};

constexpr int inputStripCount = 40; // channels, aux inputs and effect returns carry a source
constexpr int firstUserInFamily = 20; // input-list values 20-23 are "UIN" blocks
constexpr int firstUinAuxItem = 13;   // aux-list values 13-15: "UIN1-2" .. "UIN1-6"

// The number of aux inputs a "xx1-2", "xx1-4" or "xx1-6" aux-list value takes: 2, 4 or 6.
int auxSourcesTaken (int auxValue) noexcept { return 2 * ((auxValue - 1) % 3) + 2; }

// The code (family x 8 + channel) a user slot value stands for, or -1.
int userSlotCode (int value) noexcept
{
    const int family = signalFamilyOfUserSlot (value);
    return family < 0 ? -1 : family * 8 + (value - 1) % 8;
}

// The config "source" of an input strip 0-39 of `console` (0: none).
int stripSource (const Croot& console, int strip)
{
    const auto* s = stripOf (&console, strip);
    return s != nullptr && s->config != nullptr && s->config->source != nullptr ? s->config->source->getValue() : 0;
}

enum OutputGroup { MainOutputs, MonitorOutputs, AuxOutputs };

// The "src" of output `number` (0-based) of a group of `console`, or -1 when there is no such output.
int outputSource (const Croot& console, OutputGroup group, int number)
{
    // Output indexes: main 0-15, aux 16-21, the personal-monitoring ("tessel") outputs 22-37.
    const int first[] = { 0, 22, 16 };
    const int count[] = { 16, 16, 6 };
    if (number < 0 || number >= count[group])
        return -1;
    const auto* output = console.outputs[first[group] + number];
    return output != nullptr && output->src != nullptr ? output->src->getValue() : -1;
}

// The signal code an input strip of `console` receives, or -1 when it has no source or an
// empty user slot.
int stripSignalCode (const Croot& console, const Cconfig& config, int strip)
{
    const int e = stripSource (console, strip);
    if (e <= 0 || e > 38)
        return -1;

    const int f = e - 1;
    const bool aux = f >= 32;
    const int g = config.activeInputBlock (aux ? 4 : f / 8)->getValue();

    if (! aux)
    {
        if (g < firstUserInFamily)
            return g * 8 + f % 8;
        return userSlotCode (config.inSlots[(g - firstUserInFamily) * 8 + f % 8]->getValue());
    }

    const int auxIndex = f - 32;
    if (g == 0 || auxIndex >= auxSourcesTaken (g))
        return f + 168; // the "AUX/TB" family
    if (g >= firstUinAuxItem)
        return userSlotCode (config.inSlots[auxIndex]->getValue());

    static const int familyBase[] = { 0, 32, 80, 128 }; // AN, A, B, CARD
    return auxIndex + familyBase[(g - 1) / 3];
}

// The strip an output's "src" names: 1-2 main stereo, 3 mono, 4-25 buses and matrices,
// 26-73 strips 0-47.
int stripOfOutputSource (int s) noexcept
{
    if (s <= 0 || s >= 74)
        return -1;
    if (s <= 2)
        return 70;
    if (s == 3)
        return 71;
    if (s <= 25)
        return s + 44;
    return s - 26;
}
// The configuration two levels above a block or a user slot, or null for a lone node.
Cconfig* configAbove (const Cnode* node)
{
    const Cnode* group = node->getParent();
    const Cnode* container = group != nullptr ? group->getParent() : nullptr;
    return container != nullptr ? dynamic_cast<Cconfig*> (container->getParent()) : nullptr;
}

// Re-runs the blocks a changed user slot can affect: those of its kind, whether or not
// their group holds this slot.
void userSlotChanged (Cconfig& config, const Cuserslot& slot)
{
    auto rerun = [] (Cparam* block) { block->changed(); };

    if (slot.isOutputSlot())
    {
        for (int k = BlockAes50A1; k < BlockPlay1; ++k)
            if (const int v = config.blocks[k]->getValue(); v >= FamilyUserOut && v < FamilyUserIn)
                rerun (config.blocks[k]);
        return;
    }

    for (int j = 0; j < 4; ++j)
        if (auto* b = config.activeInputBlock (j); b->getValue() >= firstUserInFamily)
            rerun (b);

    if (auto* a = config.activeInputBlock (4); a->getValue() >= firstUinAuxItem && slot.getIndex() < 6)
        rerun (a);

    for (int k = BlockAes50A1; k < BlockPlay1; ++k)
        if (config.blocks[k]->getValue() >= FamilyUserIn)
            rerun (config.blocks[k]);
}
} // namespace

int signalFamilyOfUserSlot (int value) noexcept
{
    if (value >= 1 && value <= 32)
        return (value - 1) / 8;
    if (value >= 33 && value <= 80)
        return 4 + (value - 33) / 8;
    if (value >= 81 && value <= 128)
        return 10 + (value - 81) / 8;
    if (value >= 129 && value <= 160)
        return 16 + (value - 129) / 8;
    if (value >= 161 && value <= 168)
        return FamilyAuxTb;
    if (value >= 169 && value <= 184)
        return FamilyMainOut + (value - 169) / 8;
    if (value >= 185 && value <= 200)
        return FamilyMonitorOut + (value - 185) / 8;
    if (value >= 201 && value <= 206)
        return FamilyAuxCr;
    return -1;
}

//==============================================================================
Crouting::Crouting (int blockIndex, const char* blockName, int count, const char* const* items)
    : Cparam (blockName, blockIndex, count, items)
{
}

void Crouting::changed()
{
    const auto* config = configAbove (this);
    if (config == nullptr || config->routswitch == nullptr)
        return;

    const bool play = config->routswitch->getValue() == 1;
    int j = -1;
    if (index <= BlockInAux && ! play)
        j = index;
    else if (index >= BlockPlay1 && index <= BlockPlayAux && play)
        j = index - BlockPlay1;
    if (j < 0)
        return;

    // The strips this block feeds are those of the console the configuration belongs to.
    const auto* console = Croot::rootOf (config);
    if (console == nullptr)
        return;
    for (int strip = 0; strip < inputStripCount; ++strip)
    {
        const int e = stripSource (*console, strip);
        const bool fed = j < 4 ? (e >= 8 * j + 1 && e <= 8 * j + 8) : (e >= 33 && e <= 38);
        if (auto* fedStrip = fed ? stripOf (console, strip) : nullptr; fedStrip != nullptr && fedStrip->preamp != nullptr)
            fedStrip->preamp->changed();
    }
}

//==============================================================================
Cuserslot::Cuserslot (int slot, const char* slotName, bool isOutput)
    : Cparam (slotName, slot - 1, 0, isOutput ? 209 : 168), output (isOutput)
{
}

void Cuserslot::changed()
{
    // The slot does not tell its parent; it re-runs the blocks that may route it.
    if (auto* config = configAbove (this))
        userSlotChanged (*config, *this);
}

//==============================================================================
Cuserrout::Cuserrout()
    : Cnode ("userrout", KindRouting, 0)
{
    auto* out = add (new Cnode ("out", KindRouting, 1));
    for (int i = 0; i < userOutSlotCount; ++i)
        outSlots[i] = out->add (new Cuserslot (i + 1, slotNames[i], true));

    auto* in = add (new Cnode ("in", KindRouting, 0));
    for (int i = 0; i < userInSlotCount; ++i)
        inSlots[i] = in->add (new Cuserslot (i + 1, slotNames[i], false));
}

//==============================================================================
int channelOfAes50Input (const Croot& console, bool portB, int input)
{
    if (console.config == nullptr || input < 0 || input >= 48)
        return -1;
    const auto& config = *console.config;

    int v = config.blocks[(portB ? BlockAes50B1 : BlockAes50A1) + input / 8]->getValue();
    int channel = input % 8;

    if (v >= FamilyUserOut)
    {
        const Cparam* slot = nullptr;
        if (v < FamilyUserIn)
            slot = config.outSlots[(v - FamilyUserOut) * 8 + channel];
        else if (v < FamilyUserIn + 4)
            slot = config.inSlots[(v - FamilyUserIn) * 8 + channel];
        const int c = slot != nullptr ? slot->getValue() : 0;
        v = signalFamilyOfUserSlot (c);
        if (v < 0)
            return -1;
        channel = (c - 1) % 8;
    }

    if (v >= FamilyMainOut && v <= FamilyAuxCr)
    {
        int s = -1;
        if (v < FamilyMonitorOut)
            s = outputSource (console, MainOutputs, (v - FamilyMainOut) * 8 + channel);
        else if (v < FamilyAuxCr)
            s = outputSource (console, MonitorOutputs, (v - FamilyMonitorOut) * 8 + channel);
        else if (channel < 6)
            s = outputSource (console, AuxOutputs, channel);
        return stripOfOutputSource (s);
    }

    const int target = v * 8 + channel;
    for (int strip = 0; strip < inputStripCount; ++strip)
        if (stripSignalCode (console, config, strip) == target)
            return strip;
    return -1;
}
