// Routing blocks and user routing slots: their nodes, what their changes re-run, and
// following an AES50 channel back to the strip that carries it.
#include "model/settings/Cconfig.h"
#include "model/routing/Crouting.h"
#include "tests/support/RecordingContext.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
struct RoutingTree
{
    RoutingTree() { root.buildPaths(); }

    Cparam* block (const char* path) { return static_cast<Cparam*> (root.findPath (path)); }
    int aes50 (bool portB, int input) const { return channelOfAes50Input (config, portB, input); }

    Cnode root { "/", KindRoot, 0 };
    Cconfig& config = *root.add (new Cconfig (nullptr));
    Cuserrout& userrout = *static_cast<Cuserrout*> (config.userrout);
};
} // namespace

TEST (Crouting, Nodes)
{
    RoutingTree tree;
    EXPECT_EQ (tree.block ("config/routing/routswitch"), tree.config.routswitch);
    const char* paths[] = { "IN/1-8", "IN/AUX", "AES50A/1-8", "AES50A/41-48", "AES50B/1-8", "CARD/25-32",
                            "OUT/1-4", "OUT/13-16", "PLAY/1-8", "PLAY/AUX" };
    const int blocks[] = { 0, 4, 5, 10, 11, 20, 21, 24, 25, 29 };
    for (int i = 0; i < 10; ++i)
    {
        auto* b = tree.block ((std::string ("config/routing/") + paths[i]).c_str());
        ASSERT_NE (b, nullptr) << paths[i];
        EXPECT_EQ (b, tree.config.blocks[blocks[i]]) << paths[i];
        EXPECT_EQ (b->getIndex(), blocks[i]);
        EXPECT_EQ (b->getKind(), KindEnum);
    }
    EXPECT_EQ (tree.config.blocks[0]->stepCount(), 24);
    EXPECT_EQ (tree.config.blocks[4]->stepCount(), 16);
    EXPECT_EQ (tree.config.blocks[5]->stepCount(), 36);
    EXPECT_STREQ (tree.config.blocks[21]->itemText (0), "AN1-4");
    EXPECT_STREQ (tree.config.blocks[22]->itemText (0), "AN5-8");
    EXPECT_STREQ (tree.config.blocks[23]->itemText (35), "UIN25-28");
    EXPECT_STREQ (tree.config.blocks[24]->itemText (25), "AUX/TB");

    EXPECT_EQ (tree.block ("config/userrout/out/48"), tree.userrout.outSlots[47]);
    EXPECT_EQ (tree.userrout.outSlots[47]->getMaxValue(), 209);
    EXPECT_EQ (tree.userrout.outSlots[47]->getIndex(), 47);
    EXPECT_EQ (tree.block ("config/userrout/in/32"), tree.userrout.inSlots[31]);
    EXPECT_EQ (tree.userrout.inSlots[31]->getMaxValue(), 168);
    EXPECT_EQ (tree.userrout.firstChild()->getName(), std::string ("out"));
    EXPECT_EQ (tree.userrout.firstChild()->getIndex(), 1);
    EXPECT_EQ (tree.config.inSlots[4], tree.userrout.inSlots[4]);
    EXPECT_NE (dynamic_cast<Crouting*> (tree.config.blocks[29]), nullptr);
}

TEST (Crouting, InputBlocksRerunThePreampsTheyFeedInTheActiveSetOnly)
{
    RecordingContext context;
    RoutingTree tree;
    context.sources[3] = 2;   // channel source 2: block 1-8
    context.sources[9] = 12;  // block 9-16
    context.sources[33] = 35; // an aux source
    context.sources[38] = 33;

    tree.config.blocks[BlockIn1]->setValue (4);
    EXPECT_EQ (context.preampsRerun, (std::vector<int> { 3 }));

    context.preampsRerun.clear();
    tree.config.routswitch->setValue (1); // PLAY
    tree.config.blocks[BlockIn1]->setValue (5);
    tree.config.blocks[BlockInAux]->setValue (3);
    EXPECT_TRUE (context.preampsRerun.empty());
    tree.config.blocks[BlockPlayAux]->setValue (2);
    EXPECT_EQ (context.preampsRerun, (std::vector<int> { 33, 38 }));

    context.preampsRerun.clear();
    tree.config.blocks[BlockAes50A1]->setValue (7); // an output block
    EXPECT_TRUE (context.preampsRerun.empty());
}

TEST (Crouting, UserInputSlotsRerunTheBlocksThatRouteThem)
{
    RecordingContext context;
    RoutingTree tree;
    context.sources[0] = 1;   // block 1-8
    context.sources[20] = 17; // block 17-24
    context.sources[32] = 33; // aux 1

    tree.config.blocks[BlockIn1]->setValue (20);     // UIN1-8
    tree.config.blocks[BlockIn1 + 2]->setValue (2);  // AN17-24
    tree.config.blocks[BlockInAux]->setValue (13);  // UIN1-2
    context.preampsRerun.clear();

    tree.userrout.inSlots[2]->setValue (40);
    std::sort (context.preampsRerun.begin(), context.preampsRerun.end());
    EXPECT_EQ (context.preampsRerun, (std::vector<int> { 0, 32 }));

    context.preampsRerun.clear();
    tree.userrout.inSlots[10]->setValue (40); // beyond the aux block's six
    EXPECT_EQ (context.preampsRerun, (std::vector<int> { 0 }));

    context.preampsRerun.clear();
    tree.userrout.outSlots[0]->setValue (3);
    EXPECT_TRUE (context.preampsRerun.empty());
}

TEST (Crouting, UserSlotFamilies)
{
    const int cases[][2] = { { 0, -1 }, { 1, 0 }, { 32, 3 }, { 33, 4 }, { 80, 9 }, { 81, 10 }, { 128, 15 }, { 129, 16 },
                             { 160, 19 }, { 161, 25 }, { 168, 25 }, { 169, 20 }, { 184, 21 }, { 185, 22 }, { 200, 23 },
                             { 201, 24 }, { 206, 24 }, { 207, -1 }, { 209, -1 }, { -3, -1 } };
    for (const auto& c : cases)
        EXPECT_EQ (signalFamilyOfUserSlot (c[0]), c[1]) << c[0];
}

TEST (Crouting, ChannelOfAes50Input)
{
    RecordingContext context;
    RoutingTree tree;
    auto& blocks = tree.config.blocks;

    // A local input on a channel: AES50A 1-8 sends AN1-8, channel 6 has AN3.
    context.sources[6] = 3;
    blocks[BlockAes50A1]->setValue (0);
    EXPECT_EQ (tree.aes50 (false, 2), 6);
    EXPECT_EQ (tree.aes50 (false, 3), -1);
    EXPECT_EQ (tree.aes50 (true, 2), 6); // port B's blocks also start at AN1-8

    // The PLAY set decides once it is active.
    tree.config.routswitch->setValue (1);
    blocks[BlockPlay1]->setValue (1); // AN9-16
    EXPECT_EQ (tree.aes50 (false, 2), -1);
    blocks[BlockAes50A1]->setValue (1);
    EXPECT_EQ (tree.aes50 (false, 2), 6);
    tree.config.routswitch->setValue (0);

    // Main outputs follow their source: a main output fed by bus 3 gives strip 50.
    context.mainSources[0] = 6;
    context.mainSources[9] = 27; // strip 1
    context.mainSources[10] = 2; // main stereo
    context.mainSources[11] = 3; // mono
    context.mainSources[12] = 74;
    blocks[BlockAes50A1 + 1]->setValue (20); // OUT1-8 on inputs 8-15
    EXPECT_EQ (tree.aes50 (false, 8), 50);
    blocks[BlockAes50A1 + 1]->setValue (21); // OUT9-16
    EXPECT_EQ (tree.aes50 (false, 9), 1);
    EXPECT_EQ (tree.aes50 (false, 10), 70);
    EXPECT_EQ (tree.aes50 (false, 11), 71);
    EXPECT_EQ (tree.aes50 (false, 12), -1);
    EXPECT_EQ (tree.aes50 (false, 13), -1); // src 0

    // AUX/CR: aux outputs 1-6, channels 7 and 8 carry nothing.
    context.auxSources[5] = 30;
    blocks[BlockAes50B1 + 2]->setValue (24);
    EXPECT_EQ (tree.aes50 (true, 16 + 5), 4);
    EXPECT_EQ (tree.aes50 (true, 16 + 6), -1);
    EXPECT_EQ (tree.aes50 (true, 16 + 7), -1);

    // A user output slot: UOUT1-8, slot 1 picks AN3.
    blocks[BlockAes50A1 + 2]->setValue (26);
    tree.userrout.outSlots[0]->setValue (3);
    EXPECT_EQ (tree.aes50 (false, 16), 6);
    tree.userrout.outSlots[0]->setValue (0);
    EXPECT_EQ (tree.aes50 (false, 16), -1);
    tree.userrout.outSlots[0]->setValue (208);
    EXPECT_EQ (tree.aes50 (false, 16), -1);
    tree.userrout.outSlots[0]->setValue (169); // OUT1
    EXPECT_EQ (tree.aes50 (false, 16), 50);

    // A strip fed through an empty user input slot is never the answer.
    context.sources[12] = 1;
    context.sources[6] = 0;
    blocks[BlockIn1]->setValue (20); // UIN1-8
    blocks[BlockAes50A1]->setValue (0);
    EXPECT_EQ (tree.aes50 (false, 0), -1);
    tree.userrout.inSlots[0]->setValue (1); // AN1
    EXPECT_EQ (tree.aes50 (false, 0), 12);

    // Aux inputs: "A1-4" takes aux 1-4 from port A; aux 5 then counts as AUX/TB.
    context.sources[33] = 34; // aux 2
    context.sources[36] = 37; // aux 5
    blocks[BlockInAux]->setValue (5);
    blocks[BlockAes50B1]->setValue (4); // A1-8
    EXPECT_EQ (tree.aes50 (true, 1), 33);
    blocks[BlockAes50B1]->setValue (25); // AUX/TB
    EXPECT_EQ (tree.aes50 (true, 4), 36);
    EXPECT_EQ (tree.aes50 (true, 1), -1);
    blocks[BlockInAux]->setValue (0); // AUX1-4: every aux source is AUX/TB
    EXPECT_EQ (tree.aes50 (true, 1), 33);

    // Inputs outside the 48 channels.
    EXPECT_EQ (tree.aes50 (false, -1), -1);
    EXPECT_EQ (tree.aes50 (false, 48), -1);
}
