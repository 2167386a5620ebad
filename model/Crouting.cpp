/*
 * Builds the routing tree of blocks and user slots and traces signals through it. A block's value
 * picks a signal family, and a signal's code is family × 8 + channel; user slot values map to
 * families through signalFamilyOfUserSlot. A changed input block re-runs the preamp of the strips
 * it feeds. A changed user slot asks the "routing" node beside it to re-run the blocks that may
 * route it.
 */
#include "model/Crouting.h"

#include "model/ConsoleContext.h"

#include <cstring>

namespace
{
const char* const recPlay[] = { "REC", "PLAY" };
const char* const slotNames[userOutSlotCount] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32",
    "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "47", "48",
};

constexpr int inputStripCount = 40; // channels, aux inputs and effect returns carry a source
constexpr int firstUserInFamily = 20; // input-list values 20-23 are "UIN" blocks
constexpr int firstUinAuxItem = 13;   // aux-list values 13-15: "UIN1-2" .. "UIN1-6"

struct BlockSpec
{
    const char* group;
    const char* name;
    int count;
    const char* const* items;
};

// In block-index order: a block's position here is its node index.
const BlockSpec blockSpecs[routingBlockCount] = {
    { "IN", "1-8", routingInputItemCount, gRoutingInputItems },
    { "IN", "9-16", routingInputItemCount, gRoutingInputItems },
    { "IN", "17-24", routingInputItemCount, gRoutingInputItems },
    { "IN", "25-32", routingInputItemCount, gRoutingInputItems },
    { "IN", "AUX", routingAuxItemCount, gRoutingAuxItems },
    { "AES50A", "1-8", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50A", "9-16", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50A", "17-24", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50A", "25-32", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50A", "33-40", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50A", "41-48", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50B", "1-8", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50B", "9-16", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50B", "17-24", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50B", "25-32", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50B", "33-40", routingOutputItemCount, gRoutingOutput8Items },
    { "AES50B", "41-48", routingOutputItemCount, gRoutingOutput8Items },
    { "CARD", "1-8", routingOutputItemCount, gRoutingOutput8Items },
    { "CARD", "9-16", routingOutputItemCount, gRoutingOutput8Items },
    { "CARD", "17-24", routingOutputItemCount, gRoutingOutput8Items },
    { "CARD", "25-32", routingOutputItemCount, gRoutingOutput8Items },
    { "OUT", "1-4", routingOutputItemCount, gRoutingOutput4FirstItems },
    { "OUT", "5-8", routingOutputItemCount, gRoutingOutput4SecondItems },
    { "OUT", "9-12", routingOutputItemCount, gRoutingOutput4FirstItems },
    { "OUT", "13-16", routingOutputItemCount, gRoutingOutput4SecondItems },
    { "PLAY", "1-8", routingInputItemCount, gRoutingInputItems },
    { "PLAY", "9-16", routingInputItemCount, gRoutingInputItems },
    { "PLAY", "17-24", routingInputItemCount, gRoutingInputItems },
    { "PLAY", "25-32", routingInputItemCount, gRoutingInputItems },
    { "PLAY", "AUX", routingAuxItemCount, gRoutingAuxItems },
};

bool isOutputBlock (int k) noexcept { return k >= RoutingAes50A && k < RoutingPlay; }

// The number of aux inputs a "xx1-2", "xx1-4" or "xx1-6" aux-list value takes: 2, 4 or 6.
int auxSourcesTaken (int auxValue) noexcept { return 2 * ((auxValue - 1) % 3) + 2; }

// The code (family x 8 + channel) a user slot value stands for, or -1.
int userSlotCode (int value) noexcept
{
    const int family = signalFamilyOfUserSlot (value);
    // The channel is the value's place in its run of eight: value 35 falls in family 4 at channel
    // 2, which is code 34.
    return family < 0 ? -1 : family * 8 + (value - 1) % 8;
}

// The signal code an input strip receives, or -1 when it has no source or an empty user slot.
int stripSignalCode (const RoutingBlocks& routing, const Cuserrout& userrout, int strip)
{
    // Sources 1-32 are the four input blocks' channels and 33-38 the aux block's; any other source
    // has no routed signal.
    const int e = consoleContext().stripSource (strip);
    if (e <= 0 || e > 38)
        return -1;

    const int f = e - 1;
    const bool aux = f >= 32;
    // The block comes from the set the REC/PLAY switch makes active: source 10 reads block 1, and
    // sources 33-38 read the aux block.
    const int g = routing.activeInputBlock (aux ? 4 : f / 8)->getValue();

    if (! aux)
    {
        // Values below 20 are families themselves: block value 3 with source 10 gives code 3 × 8 +
        // 1 = 25.
        if (g < firstUserInFamily)
            return g * 8 + f % 8;
        // A UIN value picks a run of eight input slots: value 21 with source 10 reads input slot
        // 9, whose own value is then mapped.
        return userSlotCode (userrout.inSlots[(g - firstUserInFamily) * 8 + f % 8]->getValue());
    }

    const int auxIndex = f - 32;
    // Aux inputs that a value leaves free, or all of them at value 0, carry the AUX/TB family,
    // code 200 + aux index: value 2 takes four, so aux input f 37 gives 205.
    if (g == 0 || auxIndex >= auxSourcesTaken (g))
        return f + 168; // the "AUX/TB" family
    if (g >= firstUinAuxItem)
        return userSlotCode (userrout.inSlots[auxIndex]->getValue());

    // Values 1-12 come in threes per family, and the base is that family's first code: value 5
    // maps aux index 2 to 34.
    static const int familyBase[] = { 0, 32, 80, 128 }; // AN, A, B, CARD
    return auxIndex + familyBase[(g - 1) / 3];
}

// The strip an output's "src" names: 1-2 main stereo, 3 mono, 4-25 buses and matrices,
// 26-73 strips 0-47.
int stripOfOutputSource (int s) noexcept
{
    if (s <= 0 || s >= 74)
        return -1;
    // Both main stereo sides map to strip 70 and mono to 71; sources 4-25 map to strips 48-69 and
    // sources 26-73 to strips 0-47.
    if (s <= 2)
        return 70;
    if (s == 3)
        return 71;
    if (s <= 25)
        return s + 44;
    return s - 26;
}
} // namespace

int signalFamilyOfUserSlot (int value) noexcept
{
    // Each run of eight values is one family: 1-32 give families 0-3, 33-80 give 4-9, 81-128 give
    // 10-15 and 129-160 give 16-19; value 90 is family 11.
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
    // A block's parent is its group node, whose parent must be the routing node; a block built
    // anywhere else does nothing.
    auto* routing = parent != nullptr ? dynamic_cast<RoutingBlocks*> (parent->getParent()) : nullptr;
    if (routing == nullptr)
        return;

    const bool play = routing->playActive();
    // Only input blocks of the active set matter. j is 0-3 for the eight-channel blocks and 4 for
    // aux, while output blocks and the idle set leave it at -1.
    int j = -1;
    if (index <= RoutingInAux && ! play)
        j = index;
    else if (index >= RoutingPlay && index <= RoutingPlayAux && play)
        j = index - RoutingPlay;
    if (j < 0)
        return;

    auto& context = consoleContext();
    for (int strip = 0; strip < inputStripCount; ++strip)
    {
        const int e = context.stripSource (strip);
        // Block j feeds sources 8j+1 to 8j+8, so j 2 re-runs the strips on sources 17-24; the aux
        // block feeds sources 33-38.
        const bool fed = j < 4 ? (e >= 8 * j + 1 && e <= 8 * j + 8) : (e >= 33 && e <= 38);
        if (fed)
            context.rerunStripPreamp (strip);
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
    Cnode* userrout = parent != nullptr ? parent->getParent() : nullptr;
    Cnode* container = userrout != nullptr ? userrout->getParent() : nullptr;
    if (container == nullptr)
        return;
    if (auto* routing = dynamic_cast<RoutingBlocks*> (container->findPath ("routing")))
        routing->userSlotChanged (*this);
}

//==============================================================================
Cuserrout::Cuserrout()
    : Cnode ("userrout", KindRouting, 0)
{
    // "out" is added first, so it is the first child; slot nodes are indexed 0-47 and 0-31.
    auto* out = add (new Cnode ("out", KindRouting, 1));
    for (int i = 0; i < userOutSlotCount; ++i)
        outSlots[i] = out->add (new Cuserslot (i + 1, slotNames[i], true));

    auto* in = add (new Cnode ("in", KindRouting, 0));
    for (int i = 0; i < userInSlotCount; ++i)
        inSlots[i] = in->add (new Cuserslot (i + 1, slotNames[i], false));
}

//==============================================================================
RoutingBlocks::RoutingBlocks()
    : Cnode ("routing", KindRouting, 0)
{
    routswitch = add (new Cparam ("routswitch", 0, 2, recPlay));

    Cnode* group = nullptr;
    for (int k = 0; k < routingBlockCount; ++k)
    {
        const auto& spec = blockSpecs[k];
        // Consecutive blocks with the same group name share one group node; "PLAY" gets its own
        // node because "OUT" comes between it and "IN".
        if (group == nullptr || std::strcmp (group->getName(), spec.group) != 0)
            group = add (new Cnode (spec.group, KindRouting, 0));
        // Blocks are built in blockSpecs order, so blocks[k] has node index k, matching
        // RoutingBlock.
        blocks[k] = group->add (new Crouting (k, spec.name, spec.count, spec.items));
    }
}

Crouting* RoutingBlocks::activeInputBlock (int j) const noexcept
{
    return blocks[(playActive() ? RoutingPlay : RoutingIn) + j];
}

void RoutingBlocks::userSlotChanged (const Cuserslot& slot)
{
    if (slot.isOutputSlot())
    {
        // A changed output slot re-runs only the output blocks whose value 26-31 names output
        // slots.
        for (int k = RoutingAes50A; k < RoutingPlay; ++k)
            if (const int v = blocks[k]->getValue(); v >= FamilyUserOut && v < FamilyUserIn)
                blocks[k]->changed();
        return;
    }

    for (int j = 0; j < 4; ++j)
        if (auto* b = activeInputBlock (j); b->getValue() >= firstUserInFamily)
            b->changed();

    // The aux block's UIN values read input slots 0-5, so a later slot leaves it alone.
    if (auto* a = activeInputBlock (4); a->getValue() >= firstUinAuxItem && slot.getIndex() < 6)
        a->changed();

    for (int k = RoutingAes50A; k < RoutingPlay; ++k)
        if (blocks[k]->getValue() >= FamilyUserIn)
            blocks[k]->changed();
}

//==============================================================================
int channelOfAes50Input (const RoutingBlocks& routing, const Cuserrout& userrout, bool portB, int input)
{
    if (input < 0 || input >= 48)
        return -1;

    // Each port has six blocks of eight channels: input 13 reads the port's second block at
    // channel 5.
    int v = routing.blocks[(portB ? RoutingAes50B : RoutingAes50A) + input / 8]->getValue();
    int channel = input % 8;

    if (v >= FamilyUserOut)
    {
        const Cuserslot* slot = nullptr;
        if (v < FamilyUserIn)
            slot = userrout.outSlots[(v - FamilyUserOut) * 8 + channel];
        else if (v < FamilyUserIn + 4)
            slot = userrout.inSlots[(v - FamilyUserIn) * 8 + channel];
        // A missing slot or an unset value becomes 0, whose family is -1, so no strip is found.
        const int c = slot != nullptr ? slot->getValue() : 0;
        v = signalFamilyOfUserSlot (c);
        if (v < 0)
            return -1;
        // The slot's own value replaces both family and channel: value 90 gives family 11, channel
        // 1.
        channel = (c - 1) % 8;
    }

    // Output families are traced through the context's output source to the strip that feeds it;
    // aux outputs past the sixth give -1.
    if (v >= FamilyMainOut && v <= FamilyAuxCr)
    {
        auto& context = consoleContext();
        int s = -1;
        if (v < FamilyMonitorOut)
            s = context.outputSource (ConsoleContext::MainOutputs, (v - FamilyMainOut) * 8 + channel);
        else if (v < FamilyAuxCr)
            s = context.outputSource (ConsoleContext::MonitorOutputs, (v - FamilyMonitorOut) * 8 + channel);
        else if (channel < 6)
            s = context.outputSource (ConsoleContext::AuxOutputs, channel);
        return stripOfOutputSource (s);
    }

    // Any other code is matched against each input strip's signal, and the lowest matching strip
    // is returned.
    const int target = v * 8 + channel;
    for (int strip = 0; strip < inputStripCount; ++strip)
        if (stripSignalCode (routing, userrout, strip) == target)
            return strip;
    return -1;
}
