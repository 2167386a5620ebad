/*
 * Traces one personal-monitor channel back to where its signal comes from. monitorSourceOf reads
 * the output block that the console config assigns to the AES50 port's group of eight channels. A
 * user in or out block is followed through its slot to the signal family behind it, and the result
 * is then named as an input, or as an output together with that output's source and tap.
 * stripOfOutputSource and outputIndexOf do the index arithmetic for the output path, and
 * monitorStripLabel turns the strip that was found into the page's label.
 */
#include "show/MonitorSource.h"

#include "model/console/Coutputs.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/routing/Crouting.h"
#include "model/routing/RoutingTables.h"
#include "model/settings/Cconfig.h"

// clang-format off
const char* const MonitorBlockLabels[36] = {
    "Local 1-8", "Local 9-16", "Local 17-24", "Local 25-32",
    "AES50 A1-8", "AES50 A9-16", "AES50 A17-24", "AES50 A25-32", "AES50 A33-40", "AES50 A41-48",
    "AES50 B1-8", "AES50 B9-16", "AES50 B17-24", "AES50 B25-32", "AES50 B33-40", "AES50 B41-48",
    "Card 1-8", "Card 9-16", "Card 17-24", "Card 25-32", "Out 1-8", "Out 9-16", "Tessel 1-8", "Tessel 9-16",
    "Aux 1-6/Mon", "AuxIn 1-6/TB", "Uout 1-8", "Uout 9-16", "Uout 17-24", "Uout 25-32", "Uout 33-40", "Uout 41-48",
    "Uin 1-8", "Uin 9-16", "Uin 17-24", "Uin 25-32",
};
// clang-format on

namespace
{
// Items of the 36 block items: 26..31 are user out blocks, 32..35 user in blocks.
constexpr int firstUserOutItem = 26, firstUserInItem = 32, lastUserItem = 35;


/** The strip that feeds output source v (a mixer strip for 0 < v < 74), else -1. */
int stripOfOutputSource (int v)
{
    // Sources 1 and 2 both give strip 70, which monitorStripLabel calls "LR"; source 3 gives 71,
    // "M/C".
    if (v == 1 || v == 2)
        return 70;
    if (v == 3)
        return 71;
    // 4..25 give strips 48..69: v 4 gives 48 ("Bus 1"), v 25 gives 69 ("Matrix 6").
    if (v >= 4 && v <= 25)
        return v + 44;
    // 26..73 give strips 0..47: v 26 gives 0 ("Channel 1"), v 73 gives 47.
    if (v >= 26 && v <= 73)
        return v - 26;
    return -1;
}

// Index into root.outputs of channel k of block item c: c 21, k 3 gives 11; c 23, k 7 gives 22 + 8
// + 7 = 37; c 24 gives 16..21 for k below 6, and every other case gives -1.
int outputIndexOf (int c, int k)
{
    if (c == 20 || c == 21)
        return (c - 20) * 8 + k;
    if (c == 22 || c == 23)
        return 22 + (c - 22) * 8 + k;
    return c == 24 && k < 6 ? 16 + k : -1;
}
} // namespace

juce::String monitorStripLabel (int strip)
{
    if (strip < 0 || strip >= 80)
        return {};
    if (strip < 32)
        return "Channel " + juce::String (strip + 1);
    if (strip < 40)
        return "Aux " + juce::String (strip - 31);
    // Effects strips come in L/R pairs: strip 43 gives (43 - 40) / 2 + 1 = 2 and, being odd, "Fx
    // 2R".
    if (strip < 48)
        return "Fx " + juce::String ((strip - 40) / 2 + 1) + ((strip % 2) == 0 ? "L" : "R");
    if (strip < 64)
        return "Bus " + juce::String (strip - 47);
    if (strip < 70)
        return "Matrix " + juce::String (strip - 63);
    if (strip < 72)
        return strip == 70 ? "LR" : "M/C";
    // Strips 72..79 give "DCA 1" .. "DCA 8".
    return "DCA " + juce::String (strip - 71);
}

MonitorSource monitorSourceOf (const Croot& root, int port, int channel)
{
    MonitorSource source;
    auto* config = root.config;
    // Bad input returns the default: empty route, empty second, strip -1.
    if (config == nullptr || channel < 0 || channel >= 48 || port < 0 || port > 1)
        return source;
    // Each block item covers eight channels: channel 13 of port B reads item BlockAes50B1 + 1 with
    // k 5. An unset item gives c -1, which matches no case below, so the channel is treated as an
    // input.
    int k = channel % 8;
    int c = valueOr (config->blocks[(port == 0 ? BlockAes50A1 : BlockAes50B1) + channel / 8], -1);

    bool input = true;
    if (c >= firstUserOutItem && c <= lastUserItem)
    {
        // Eight slots per user block: item 27 with k 2 reads outSlots[10], item 33 with k 2 reads
        // inSlots[10].
        const int s = c < firstUserInItem ? valueOr (config->outSlots[(c - firstUserOutItem) * 8 + k], 0)
                                          : valueOr (config->inSlots[(c - firstUserInItem) * 8 + k], 0);
        const int family = s > 0 ? signalFamilyOfUserSlot (s) : -1;
        if (family < 0)
        {
            source.route = "OFF";
            // With c -1 no branch below overwrites "OFF".
            c = -1;
        }
        else
        {
            c = family;
            // The slot's own signal replaces the block: c becomes its family, and k its channel
            // within that family's block of eight, so slot 10 gives k 1.
            k = (s - 1) % 8;
        }
    }

    // Turns a block and k into a one-based number through RoutingSourceBlocks.
    const auto n = [k] (int block) { return juce::String (RoutingSourceBlocks[block] * 8 + k + 1); };
    if (c >= 0 && c <= 3)
        source.route = "Local In " + n (c);
    else if (c >= 4 && c <= 9)
        source.route = "AES-50 A " + n (c);
    else if (c >= 10 && c <= 15)
        source.route = "AES-50 B " + n (c);
    else if (c >= 16 && c <= 19)
        source.route = "Card " + n (c);
    else if (c == 25)
        source.route = k == 6 ? "Talkback Int" : k == 7 ? "Talkback Ext" : "Aux In " + n (c);
    else if (c == 24 && k >= 6)
        source.route = k == 6 ? "Monitor L" : "Monitor R";
    else if (const int output = c >= 20 ? outputIndexOf (c, k) : -1; output >= 0 && root.outputs[output] != nullptr)
    {
        // An output takes its strip from its own source, not from the AES50 input.
        input = false;
        const auto* out = root.outputs[output];
        const int v = valueOr (out->src, 0);
        source.route = v >= 0 && v < outputSourceCount ? OutputSourceNames[v] : "";
        // Source 0, or one of 74 and above, gives no strip and so, by the next test, no tap.
        source.strip = v > 0 && v < 74 ? stripOfOutputSource (v) : -1;
        const int tap = valueOr (out->pos, 0);
        if (source.strip >= 0 && tap >= 0 && tap < tapCount)
            source.second = TapShortNames[tap];
    }

    if (input)
    {
        // Inputs take the strip the console routes that AES50 channel to.
        source.strip = channelOfAes50Input (root, port == 1, channel);
        source.second = monitorStripLabel (source.strip);
    }
    return source;
}

bool monitorPairIsStereo (int first, int second, const std::function<bool (int)>& stripLinked)
{
    constexpr int mainStrip = 70;
    // Two main L/R strips are stereo without asking stripLinked.
    if (first == mainStrip && second == mainStrip)
        return true;
    // Otherwise only an even strip below 70 followed by the next one, and only when stripLinked
    // exists and says so: 10 and 11 ask stripLinked (10), while 11 and 12 are never stereo.
    return first >= 0 && first < mainStrip && first % 2 == 0 && second == first + 1 && stripLinked && stripLinked (first);
}
