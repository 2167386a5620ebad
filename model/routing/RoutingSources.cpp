/*
 * Turns the routing-source numbers 1..208 that user slots carry into block positions, display
 * names and output indices, and resolves a routing grid's kind and row to the Cparam behind it in
 * the console tree. sourceBlock and numberInGroup underlie both the naming and the output lookup.
 * Sources 169 and up are output taps, so their names come from that output's current "src" and
 * "pos". mainOutputConnections combines the XLR block settings with the user output slots to find
 * which main outputs reach a connector; nothing is stored, and every call reads the ConsoleParts
 * it is given.
 */
#include "model/routing/RoutingSources.h"

#include "model/settings/Cconfig.h"
#include "model/console/Coutputs.h"
#include "model/core/Cparam.h"
#include "model/routing/RoutingTables.h"
#include "model/routing/Crouting.h"

namespace
{
// The block of eight sources that routing source s (1..208) belongs to.
int sourceBlock (int s) noexcept
{
    // Ranges in order: 1-32 local, 33-80 AES50 A, 81-128 AES50 B, 129-160 card, 161-168 block 25,
    // 169-184 outputs, 185-200 personal-monitor outputs, the rest block 24. Example: s = 90 gives
    // (90 - 81) / 8 + 10 = block 11.
    if (s <= 32)
        return (s - 1) / 8;
    if (s <= 80)
        return (s - 33) / 8 + 4;
    if (s <= 128)
        return (s - 81) / 8 + 10;
    if (s <= 160)
        return (s - 129) / 8 + 16;
    if (s <= 168)
        return 25;
    if (s <= 184)
        return (s - 169) / 8 + 20;
    if (s <= 200)
        return (s - 185) / 8 + 22;
    return 24;
}

int numberInGroup (int block, int s) noexcept
{
    // Example: s = 90 lies in block 11, whose position is 1, so n = 1 * 8 + 89 % 8 + 1 = 10, which
    // names it "AES50-B 10".
    return RoutingSourceBlocks[block] * 8 + (s - 1) % 8 + 1;
}

const Coutputs* outputOf (const ConsoleParts& console, int source) noexcept
{
    const int o = outputOfRoutingSource (source);
    return o >= 0 && console.outputs != nullptr ? console.outputs[o] : nullptr;
}

Coutputs* outputOfRow (const ConsoleParts& console, int kind, int row) noexcept
{
    if (console.outputs == nullptr || row < 0)
        return nullptr;
    switch (kind)
    {
        case GridMainOutputs: return row < 16 ? console.outputs[row] : nullptr;
        // Aux rows 0-5 are outputs 16-21 and rows 6-9 are outputs 38-41; main rows are outputs
        // 0-15 and personal-monitor rows are outputs 22-37.
        case GridAuxOutputs: return row < 6 ? console.outputs[row + 16] : row < 10 ? console.outputs[row + 32] : nullptr;
        case GridVeloxaOutputs: return row < 16 ? console.outputs[row + 22] : nullptr;
        default: return nullptr;
    }
}

Cparam* blockOf (const ConsoleParts& console, int position) noexcept
{
    return position >= 0 && position < routingBlockCount ? console.config->blocks[position] : nullptr;
}
} // namespace

int outputOfRoutingSource (int source) noexcept
{
    // Sources 207 and 208 (monitor L/R) and every source below 169 are not output taps.
    if (source < 169 || source > 206)
        return -1;
    const int block = sourceBlock (source);
    const int n = numberInGroup (block, source);
    // Source 169 gives output 0, and personal-monitor source 185 (n = 1) gives output 22. In block
    // 24, source 201 (n = 1) gives output 16, up to source 206, which gives output 21.
    if (block <= 21)
        return n - 1;
    if (block <= 23)
        return n + 21;
    return n <= 6 ? n + 15 : -1;
}

juce::String routingSourceName (const ConsoleParts& console, int source)
{
    if (source < 1 || source >= routingSourceCount)
        return {};

    const int block = sourceBlock (source);
    // k is the channel within the eight-source block; in block 25 it picks talkback at 6 and 7,
    // and in block 24 it picks monitor L/R at 6 and 7.
    const int k = (source - 1) % 8;
    const int n = numberInGroup (block, source);

    if (block < 20)
    {
        static const char* const prefixes[] = { "Local In ", "AES50-A ", "AES50-B ", "Card " };
        // Blocks 0-3 are local, 4-9 are AES50 A, 10-15 are AES50 B and 16-19 are card.
        const int family = block < 4 ? 0 : block < 10 ? 1 : block < 16 ? 2 : 3;
        return juce::String (prefixes[family]) + juce::String (n);
    }
    if (block == 25)
        return k == 6 ? "Talkback Int" : k == 7 ? "Talkback Ext" : "Aux In " + juce::String (n);
    if (block == 24 && k >= 6)
        return k == 6 ? "Monitor L" : "Monitor R";

    const auto* output = outputOf (console, source);
    if (output == nullptr)
        return {};
    const int src = output->src->getValue();
    // An output whose src is 0, or outside the name table, gives an empty name.
    return src > 0 && src < outputSourceCount ? juce::String (OutputSourceNames[src]) : juce::String();
}

juce::String routingSourceTapName (const ConsoleParts& console, int source)
{
    const auto* output = outputOf (console, source);
    if (output == nullptr)
        return {};
    const int src = output->src->getValue();
    const int pos = output->pos->getValue();
    // Only a mixer strip has tap points; monitor and talkback are taken as they are.
    if (src < 1 || src > 73 || pos < 0 || pos >= tapCount)
        return {};
    return TapShortNames[pos];
}

Cparam* sourceParamOf (const ConsoleParts& console, int kind, int row) noexcept
{
    if (console.config == nullptr || row < 0)
        return nullptr;

    // Only routswitch value 1 selects the second bank; any other value counts as bank 0, and the
    // other-bank kind always reads the opposite bank.
    const int bank = console.config->routswitch->getValue() == 1 ? 1 : 0;
    switch (kind)
    {
        case GridInputBlocks: return row < 4 ? blockOf (console, playBankOffset * bank + row) : nullptr;
        case GridInputBlocksOtherBank: return row < 4 ? blockOf (console, playBankOffset * (1 - bank) + row) : nullptr;
        case GridAes50Blocks: return row < 12 ? blockOf (console, BlockAes50A1 + row) : nullptr;
        case GridCardBlocks: return row < 4 ? blockOf (console, BlockCard1 + row) : nullptr;
        case GridXlrBlocks: return row < 4 ? blockOf (console, BlockOut1 + row) : nullptr;
        case GridMainOutputs:
        case GridAuxOutputs:
        case GridVeloxaOutputs:
        {
            auto* output = outputOfRow (console, kind, row);
            return output != nullptr ? output->src : nullptr;
        }
        default: return nullptr;
    }
}

Cparam* tapParamOf (const ConsoleParts& console, int kind, int row) noexcept
{
    // Negative kinds name the same rows; anything far below is no grid at all.
    auto* output = outputOfRow (console, kind < 0 && kind > -100 ? -kind : kind, row);
    if (output == nullptr)
        return nullptr;
    return kind < 0 ? output->invert : output->pos;
}

Cparam* userRoutingParamOf (const ConsoleParts& console, int kind, int slot) noexcept
{
    if (console.config == nullptr || slot < 0)
        return nullptr;
    switch (kind)
    {
        case GridUserInOverview:
        // The overview kinds and the slot kinds share the same 32 input and 48 output slots.
        case GridUserInSlots: return slot < 32 ? console.config->inSlots[slot] : nullptr;
        case GridUserOutOverview:
        case GridUserOutSlots: return slot < 48 ? console.config->outSlots[slot] : nullptr;
        default: return nullptr;
    }
}

int stripOfOutputSource (int source) noexcept
{
    // Example: source 30 is channel strip 30 - 26 = 4; sources 1-2 both map to strip 70, and
    // source 3 maps to strip 71.
    if (source >= 1 && source <= 2)
        return 70;
    if (source == 3)
        return 71;
    if (source >= 4 && source <= 19)
        return 48 + source - 4; // mix buses
    if (source >= 20 && source <= 25)
        return 64 + source - 20; // matrices
    if (source >= 26 && source <= 57)
        return source - 26; // channels
    if (source >= 58 && source <= 65)
        return 32 + source - 58; // aux inputs
    if (source >= 66 && source <= 73)
        return 40 + source - 66; // effect returns
    return -1;
}

int xlrBlockRows (int consoleModel) noexcept
{
    if (consoleModel == 0 || consoleModel == 1)
        return 4;
    if (consoleModel == 5 || consoleModel == 7 || consoleModel == 8)
        return 0;
    return 2;
}

std::array<bool, 16> mainOutputConnections (const ConsoleParts& console, int consoleModel)
{
    std::array<bool, 16> connected {};
    if (console.config == nullptr)
        return connected;
    constexpr int outBlockItem = 20, outUpperBlockItem = 21, firstUserOutItem = 26, lastUserOutItem = 31;
    const int rows = xlrBlockRows (consoleModel);
    for (int k = 0; k < rows; ++k)
    {
        const auto* block = console.config->blocks[BlockOut1 + k];
        const int value = block != nullptr ? block->getValue() : -1;
        // Blocks 1-4 and 9-12 name the first half of an 8-block, 5-8 and 13-16 the second.
        const int half = k % 2;
        if (value == outBlockItem || value == outUpperBlockItem)
        {
            // Example: k = 1 (half 1) routed to outUpperBlockItem gives first = 8 + 4 = 12, which
            // marks main outputs 12-15.
            const int first = (value == outUpperBlockItem ? 8 : 0) + 4 * half;
            for (int o = first; o < first + 4; ++o)
                connected[(size_t) o] = true;
        }
        else if (value >= firstUserOutItem && value <= lastUserOutItem)
        {
            // Each user-output item covers eight slots and half picks four of them. Example: value
            // 27 on k = 0 gives 4 * (2 * 1 + 0) = 8, so slots 8-11.
            const int firstSlot = 4 * (2 * (value - firstUserOutItem) + half);
            for (int s = firstSlot; s < firstSlot + 4; ++s)
            {
                const auto* slot = s < userOutSlotCount ? console.config->outSlots[s] : nullptr;
                const int source = slot != nullptr ? slot->getValue() : 0;
                // Only slots carrying sources 169-184, the main-output taps, count; source 169
                // marks output 0.
                if (source >= 169 && source <= 184)
                    connected[(size_t) (source - 169)] = true;
            }
        }
    }
    return connected;
}
