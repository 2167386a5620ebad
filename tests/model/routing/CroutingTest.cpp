// Routing blocks and user routing slots: their nodes, what their changes re-run, and
// following an AES50 channel back to the strip that carries it, all in the console tree the
// configuration belongs to (none is installed as the process's unless a test says so).
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Coutputs.h"
#include "model/console/Croot.h"
#include "model/settings/Cconfig.h"
#include "model/routing/Crouting.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
struct RoutingTree
{
    RoutingTree()
    {
        root.buildPaths();
        root.resolveSettings();
    }

    Cparam* block (const char* path) { return static_cast<Cparam*> (root.findPath (path)); }
    int aes50 (bool portB, int input) const { return channelOfAes50Input (root, portB, input); }
    void setSource (int strip, int source) { root.strips[strip]->config->source->setValue (source); }
    void setOutputSource (int output, int source) { root.outputs[output]->src->setValue (source); }

    Croot root;
    Cconfig& config = *root.config;
    Cuserrout& userrout = *static_cast<Cuserrout*> (config.userrout);
};

// The strips whose preamp a change re-ran, as the control surface (remote control on in the
// strips' tree) is told of their gain.
struct PreampWatch
{
    explicit PreampWatch (Croot& root) { root.remoteEnable->setValue (1); }

    std::set<int> rerun()
    {
        std::set<int> strips;
        for (const auto& call : surface.calls)
            if (call.rfind ("showTrim ", 0) == 0 || call.rfind ("showGain ", 0) == 0)
                strips.insert (std::stoi (call.substr (9)));
        surface.calls.clear();
        return strips;
    }

    RecordingSurface surface;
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
    RoutingTree tree;
    for (int strip = 0; strip < 40; ++strip)
        tree.setSource (strip, 0);
    tree.setSource (3, 2);   // channel source 2: block 1-8
    tree.setSource (9, 12);  // block 9-16
    tree.setSource (33, 35); // an aux source
    tree.setSource (38, 33);
    PreampWatch watch (tree.root);
    watch.rerun();

    tree.config.blocks[BlockIn1]->setValue (4);
    EXPECT_EQ (watch.rerun(), (std::set<int> { 3 }));

    tree.config.routswitch->setValue (1); // PLAY
    watch.rerun();
    tree.config.blocks[BlockIn1]->setValue (5);
    tree.config.blocks[BlockInAux]->setValue (3);
    EXPECT_TRUE (watch.rerun().empty());
    tree.config.blocks[BlockPlayAux]->setValue (2);
    EXPECT_EQ (watch.rerun(), (std::set<int> { 33, 38 }));

    tree.config.blocks[BlockAes50A1]->setValue (7); // an output block
    EXPECT_TRUE (watch.rerun().empty());
}

// The strips a block re-runs are those of its own console tree, whichever tree the process
// has installed.
TEST (Crouting, ABlockRerunsTheStripsOfItsOwnTree)
{
    ConsoleFixture process; // the process-wide tree, its channel 5 fed by block 1-8
    for (int strip = 0; strip < 40; ++strip)
        process.root->strips[strip]->config->source->setValue (0);
    process.root->strips[5]->config->source->setValue (1);
    process.root->remoteEnable->setValue (1);

    RoutingTree tree; // channel 7 fed by block 1-8
    for (int strip = 0; strip < 40; ++strip)
        tree.setSource (strip, 0);
    tree.setSource (7, 4);
    PreampWatch watch (tree.root);
    watch.rerun();

    tree.config.blocks[BlockIn1]->setValue (3);
    EXPECT_EQ (watch.rerun(), (std::set<int> { 7 }));
}

TEST (Crouting, UserInputSlotsRerunTheBlocksThatRouteThem)
{
    RoutingTree tree;
    for (int strip = 0; strip < 40; ++strip)
        tree.setSource (strip, 0);
    tree.setSource (0, 1);   // block 1-8
    tree.setSource (20, 17); // block 17-24
    tree.setSource (32, 33); // aux 1
    PreampWatch watch (tree.root);

    tree.config.blocks[BlockIn1]->setValue (20);     // UIN1-8
    tree.config.blocks[BlockIn1 + 2]->setValue (2);  // AN17-24
    tree.config.blocks[BlockInAux]->setValue (13);  // UIN1-2
    watch.rerun();

    tree.userrout.inSlots[2]->setValue (40);
    EXPECT_EQ (watch.rerun(), (std::set<int> { 0, 32 }));

    tree.userrout.inSlots[10]->setValue (40); // beyond the aux block's six
    EXPECT_EQ (watch.rerun(), (std::set<int> { 0 }));

    tree.userrout.outSlots[0]->setValue (3);
    EXPECT_TRUE (watch.rerun().empty());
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
    RoutingTree tree; // no tree is installed as the process's: the one handed is followed
    auto& blocks = tree.config.blocks;
    for (int strip = 0; strip < 40; ++strip)
        tree.setSource (strip, 0);
    for (auto* output : tree.root.outputs)
        if (output != nullptr && output->src != nullptr)
            output->src->setValue (0);

    // A local input on a channel: AES50A 1-8 sends AN1-8, channel 6 has AN3.
    tree.setSource (6, 3);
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
    tree.setOutputSource (0, 6);
    tree.setOutputSource (9, 27); // strip 1
    tree.setOutputSource (10, 2); // main stereo
    tree.setOutputSource (11, 3); // mono
    tree.setOutputSource (12, 74);
    blocks[BlockAes50A1 + 1]->setValue (20); // OUT1-8 on inputs 8-15
    EXPECT_EQ (tree.aes50 (false, 8), 50);
    blocks[BlockAes50A1 + 1]->setValue (21); // OUT9-16
    EXPECT_EQ (tree.aes50 (false, 9), 1);
    EXPECT_EQ (tree.aes50 (false, 10), 70);
    EXPECT_EQ (tree.aes50 (false, 11), 71);
    EXPECT_EQ (tree.aes50 (false, 12), -1);
    EXPECT_EQ (tree.aes50 (false, 13), -1); // src 0

    // AUX/CR: aux outputs 1-6, channels 7 and 8 carry nothing.
    tree.setOutputSource (16 + 5, 30);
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
    tree.setSource (12, 1);
    tree.setSource (6, 0);
    blocks[BlockIn1]->setValue (20); // UIN1-8
    blocks[BlockAes50A1]->setValue (0);
    EXPECT_EQ (tree.aes50 (false, 0), -1);
    tree.userrout.inSlots[0]->setValue (1); // AN1
    EXPECT_EQ (tree.aes50 (false, 0), 12);

    // Aux inputs: "A1-4" takes aux 1-4 from port A; aux 5 then counts as AUX/TB.
    tree.setSource (33, 34); // aux 2
    tree.setSource (36, 37); // aux 5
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
