// Names of the routing sources over their whole range, the tap names of output taps, and
// the parameters behind the rows of each routing grid.
#include "model/routing/RoutingSources.h"
#include "model/routing/RoutingTables.h"
#include "tests/support/ConsolePartsFixture.h"

#include <gtest/gtest.h>

namespace
{
// Every output fed from a different source at a different tap.
void feedOutputs (ConsolePartsFixture& console)
{
    // Source o * 2 % 77 wraps around: output 0 gets 0 (off), output 1 gets 2 and output 39 gets 1.
    // Taps cycle through 0 to 8.
    for (int o = 0; o < Coutputs::count; ++o)
    {
        console.outputs[o]->src->setValue (o * 2 % 77);
        console.outputs[o]->pos->setValue (o % 9);
    }
}

// An independent statement of the naming rule, by source ranges. Worked number: 190 lies in 185 to
// 200, so it names output 190 - 185 + 22 = 27. Sources 201 to 206 are outputs 16 to 21, so output
// numbers do not follow source order.
juce::String expectedName (ConsolePartsFixture& console, int s)
{
    auto outputName = [&] (int o)
    {
        const int src = console.outputs[o]->src->getValue();
        // An output fed by nothing names as empty, not as "OFF".
        return src == 0 ? juce::String() : juce::String (OutputSourceNames[src]);
    };

    if (s == 0)
        return {};
    if (s <= 32)
        return "Local In " + juce::String (s);
    if (s <= 80)
        return "AES50-A " + juce::String (s - 32);
    if (s <= 128)
        return "AES50-B " + juce::String (s - 80);
    if (s <= 160)
        return "Card " + juce::String (s - 128);
    if (s <= 166)
        return "Aux In " + juce::String (s - 160);
    if (s == 167)
        return "Talkback Int";
    if (s == 168)
        return "Talkback Ext";
    if (s <= 184)
        return outputName (s - 169);
    if (s <= 200)
        return outputName (s - 185 + 22);
    if (s <= 206)
        return outputName (s - 201 + 16);
    // Reached only past 206: 207 is Monitor L, and anything else that gets here is Monitor R. The
    // loop's bound keeps larger values out.
    return s == 207 ? "Monitor L" : "Monitor R";
}
} // namespace

TEST (RoutingSources, NamesOverTheWholeRange)
{
    ConsolePartsFixture console;
    feedOutputs (console);

    for (int s = 0; s < routingSourceCount; ++s)
        EXPECT_EQ (routingSourceName (console.parts, s), expectedName (console, s)) << s;

    // Below, just above and far above the range all give an empty name rather than an index into a
    // table.
    EXPECT_EQ (routingSourceName (console.parts, -1), "");
    EXPECT_EQ (routingSourceName (console.parts, 209), "");
    EXPECT_EQ (routingSourceName (console.parts, 100000), "");
}

TEST (RoutingSources, TapNamesOverTheWholeRange)
{
    ConsolePartsFixture console;
    feedOutputs (console);

    // Runs one past each end, -1 and routingSourceCount, to check that those give neither a name
    // nor an output.
    for (int s = -1; s <= routingSourceCount; ++s)
    {
        const int o = outputOfRoutingSource (s);
        juce::String expected;
        if (o >= 0)
        {
            const int src = console.outputs[o]->src->getValue();
            // Only sources 1 to 73 carry a tap name. Off, and the higher output sources such as 74
            // (Monitor L) and 76 (Talkback), have none.
            if (src >= 1 && src <= 73)
                expected = TapShortNames[console.outputs[o]->pos->getValue()];
        }
        EXPECT_EQ (routingSourceTapName (console.parts, s), expected) << s;
        // Sources map onto an output exactly when they lie in 169 to 206.
        EXPECT_EQ (o >= 0, s >= 169 && s <= 206) << s;
    }
}

TEST (RoutingSources, EdgeCases)
{
    ConsolePartsFixture console;
    struct Case
    {
        int source;
        const char* name;
    };
    // None of these fixed sources comes from an output, so every one has an empty tap name.
    const Case fixed[] = {
        { 0, "" }, { 1, "Local In 1" }, { 32, "Local In 32" }, { 33, "AES50-A 1" }, { 80, "AES50-A 48" },
        { 81, "AES50-B 1" }, { 160, "Card 32" }, { 161, "Aux In 1" }, { 166, "Aux In 6" },
        { 167, "Talkback Int" }, { 168, "Talkback Ext" }, { 207, "Monitor L" }, { 208, "Monitor R" },
    };
    for (const auto& c : fixed)
    {
        EXPECT_EQ (routingSourceName (console.parts, c.source), c.name) << c.source;
        EXPECT_EQ (routingSourceTapName (console.parts, c.source), "") << c.source;
    }

    // Source 169 is output 0. Its name follows whatever feeds it, so it changes with each write to
    // the output's src.
    console.outputs[0]->src->setValue (4);
    EXPECT_EQ (routingSourceName (console.parts, 169), "MixBus 01");
    console.outputs[0]->src->setValue (0);
    EXPECT_EQ (routingSourceName (console.parts, 169), "");
    EXPECT_EQ (routingSourceTapName (console.parts, 169), "");

    // Source 170 is output 1. Fed by 26 at tap 7 it is a channel direct out with a named tap; fed
    // by 74 it loses the tap name.
    console.outputs[1]->src->setValue (26);
    console.outputs[1]->pos->setValue (7);
    EXPECT_EQ (routingSourceName (console.parts, 170), "DirOut Ch 01");
    EXPECT_EQ (routingSourceTapName (console.parts, 170), "PreFdr +M");
    console.outputs[1]->src->setValue (74);
    EXPECT_EQ (routingSourceName (console.parts, 170), "Monitor L");
    EXPECT_EQ (routingSourceTapName (console.parts, 170), "");

    // Source 185 is output 22, the first tessel output, and 201 is output 16, the first aux
    // output, as in expectedName.
    console.param ("/outputs/tessel/01/src")->setValue (76);
    EXPECT_EQ (routingSourceName (console.parts, 185), "Talkback");
    console.param ("/outputs/aux/01/src")->setValue (73);
    console.param ("/outputs/aux/01/pos")->setValue (8);
    EXPECT_EQ (routingSourceName (console.parts, 201), "DirOut Fx 4R");
    EXPECT_EQ (routingSourceTapName (console.parts, 201), "Post Fader");
}

TEST (RoutingSources, GridParameters)
{
    ConsolePartsFixture console;
    auto& parts = console.parts;

    EXPECT_EQ (sourceParamOf (parts, GridInputBlocks, 0), console.param ("/config/routing/IN/1-8"));
    // The other bank is whichever set routswitch does not select, so the same row swaps between IN
    // and PLAY once the switch is 1.
    EXPECT_EQ (sourceParamOf (parts, GridInputBlocksOtherBank, 3), console.param ("/config/routing/PLAY/25-32"));
    console.config->routswitch->setValue (1);
    EXPECT_EQ (sourceParamOf (parts, GridInputBlocks, 0), console.param ("/config/routing/PLAY/1-8"));
    EXPECT_EQ (sourceParamOf (parts, GridInputBlocksOtherBank, 3), console.param ("/config/routing/IN/25-32"));

    EXPECT_EQ (sourceParamOf (parts, GridAes50Blocks, 0), console.param ("/config/routing/AES50A/1-8"));
    EXPECT_EQ (sourceParamOf (parts, GridAes50Blocks, 11), console.param ("/config/routing/AES50B/41-48"));
    EXPECT_EQ (sourceParamOf (parts, GridCardBlocks, 3), console.param ("/config/routing/CARD/25-32"));
    EXPECT_EQ (sourceParamOf (parts, GridXlrBlocks, 1), console.param ("/config/routing/OUT/5-8"));
    EXPECT_EQ (sourceParamOf (parts, GridMainOutputs, 15), console.param ("/outputs/main/16/src"));
    EXPECT_EQ (sourceParamOf (parts, GridAuxOutputs, 5), console.param ("/outputs/aux/06/src"));
    // Aux rows 6 and 7 are the two aes outputs, and row 8 is the first recorder output (the tap
    // check below).
    EXPECT_EQ (sourceParamOf (parts, GridAuxOutputs, 7), console.param ("/outputs/aes/02/src"));
    EXPECT_EQ (sourceParamOf (parts, GridVeloxaOutputs, 0), console.param ("/outputs/tessel/01/src"));

    EXPECT_EQ (tapParamOf (parts, GridMainOutputs, 2), console.param ("/outputs/main/03/pos"));
    // A negated grid kind asks for the polarity parameter instead of the tap. Recorder rows have
    // none, so they give null.
    EXPECT_EQ (tapParamOf (parts, -GridAuxOutputs, 6), console.param ("/outputs/aes/01/invert"));
    EXPECT_EQ (tapParamOf (parts, -GridVeloxaOutputs, 15), console.param ("/outputs/tessel/16/invert"));
    EXPECT_EQ (tapParamOf (parts, GridAuxOutputs, 8), console.param ("/outputs/rec/01/pos"));
    EXPECT_EQ (tapParamOf (parts, -GridAuxOutputs, 9), nullptr); // recorder outputs have no polarity

    EXPECT_EQ (userRoutingParamOf (parts, GridUserInSlots, 31), console.param ("/config/userrout/in/32"));
    EXPECT_EQ (userRoutingParamOf (parts, GridUserInOverview, 0), console.param ("/config/userrout/in/01"));
    EXPECT_EQ (userRoutingParamOf (parts, GridUserOutOverview, 47), console.param ("/config/userrout/out/48"));
    EXPECT_EQ (userRoutingParamOf (parts, GridUserOutSlots, 3), console.param ("/config/userrout/out/04"));

    // Kinds without parameters, and rows outside the grids.
    const int kinds[] = { -99, -4, 5, 8, 9, 13, 100, 99999 };
    for (int kind : kinds)
        EXPECT_EQ (sourceParamOf (parts, kind, 0), nullptr) << kind;
    EXPECT_EQ (tapParamOf (parts, 0, 0), nullptr);
    // This is the lowest int, written so because 2147483648 is not an int literal. Its negation
    // would overflow, and the call must still give null.
    EXPECT_EQ (tapParamOf (parts, -2147483647 - 1, 0), nullptr);
    EXPECT_EQ (tapParamOf (parts, 5, 0), nullptr);
    EXPECT_EQ (userRoutingParamOf (parts, GridMainOutputs, 0), nullptr);
    // One past the last row of each grid: 4 input block rows, 16 main outputs, 32 user input slots
    // and 48 user output slots.
    EXPECT_EQ (sourceParamOf (parts, GridInputBlocks, 4), nullptr);
    EXPECT_EQ (sourceParamOf (parts, GridMainOutputs, 16), nullptr);
    EXPECT_EQ (sourceParamOf (parts, GridAuxOutputs, -1), nullptr);
    EXPECT_EQ (userRoutingParamOf (parts, GridUserInSlots, 32), nullptr);
    EXPECT_EQ (userRoutingParamOf (parts, GridUserOutSlots, 48), nullptr);
}

TEST (RoutingTables, Shapes)
{
    EXPECT_STREQ (OutputSourceNames[0], "OFF");
    EXPECT_STREQ (OutputSourceNames[19], "MixBus 16");
    EXPECT_STREQ (OutputSourceNames[57], "DirOut Ch 32");
    EXPECT_STREQ (OutputSourceNames[65], "DirOut Aux 8");
    EXPECT_STREQ (OutputSourceNames[66], "DirOut Fx 1L");
    EXPECT_STREQ (OutputSourceNames[76], "Talkback");
    // The grid labels are offset by one from the source names, so the label for source 76 sits at
    // 1 + 76.
    EXPECT_STREQ (OutputGridLabels[1 + 76], "TB");
    EXPECT_STREQ (OutputGridLabels[1 + 26], "01");
    EXPECT_STREQ (UserOverviewLabels[20], "1-6/T");
    EXPECT_STREQ (UserOverviewLabels[25], "1-6/M");
    EXPECT_STREQ (XlrFirstHalfBlockItems[35], "UIN25-28");
    EXPECT_STREQ (XlrSecondHalfBlockItems[9], "A45-48");
    EXPECT_STREQ (OutputBlockItems[25], "AUX/TB");
    EXPECT_STREQ (RoutingPageTexts[31], "User In 1-6");
    // From index 4, the page texts hold the long tap names in tap order, one per tap.
    for (int t = 0; t < tapCount; ++t)
        EXPECT_STREQ (RoutingPageTexts[4 + t], TapLongNames[t]);
}
