// The effect and routing nodes inside the real console and local trees: through the program's
// own console context node requests go to the Local tree built for the unit's tree; AES50 channels are followed
// through the configuration, the strips' sources and the outputs of the tree handed in.
#include "model/seams/ConsoleConnection.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/settings/Cconfig.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/console/Coutputs.h"
#include "model/routing/Crouting.h"
#include "model/local/LocalSetupNodes.h"
#include "model/seams/ConsoleContext.h"
#include "tests/support/ConsoleFixture.h"

#include <gtest/gtest.h>

namespace
{
// A Local tree for the console tree; the program's console context answers for the two.
struct LocalFixture
{
    explicit LocalFixture (Croot& console) : local (&console) { local.buildPaths(); }

    Clocal local;
};
} // namespace

TEST (FxRoutingInTree, RetypingConnectedSetsTheLocalNodeRequest)
{
    ConsoleFixture f;
    LocalFixture l (*f.root);
    auto* fx3 = f.root->fxUnits[2];

    fx3->type->setValue (5); // offline: defaults, no request
    EXPECT_STREQ (l.local.nodereqeuest->textValue(), "");
    EXPECT_TRUE (fx3->pars[0]->isValid());

    std::atomic<uint8_t> connected { 1 };
    consoleConnectedSeam.install (&connected);
    fx3->type->setValue (6);
    consoleConnectedSeam.release (&connected);
    EXPECT_STREQ (l.local.nodereqeuest->textValue(), "fx/3/par");
    EXPECT_FALSE (fx3->pars[0]->isValid());
}

// The tree handed in is followed, with no process-wide tree and beside one that says otherwise.
TEST (FxRoutingInTree, ChannelOfAes50InputFollowsTheTreeHandedIn)
{
    ASSERT_EQ (gConsoleRoot, nullptr);
    Croot console;
    console.buildPaths();
    auto& config = *console.config;
    console.strips[6]->config->source->setValue (0);
    EXPECT_EQ (channelOfAes50Input (console, false, 2), -1);

    console.strips[6]->config->source->setValue (3);
    config.blocks[BlockAes50A1]->setValue (0); // AN1-8
    EXPECT_EQ (channelOfAes50Input (console, false, 2), 6);

    console.outputs[0]->src->setValue (6); // main output 1 fed by bus 3
    config.blocks[BlockAes50A1 + 1]->setValue (20);
    EXPECT_EQ (channelOfAes50Input (console, false, 8), 50);

    console.outputs[22 + 9]->src->setValue (27); // personal-monitoring output 10: strip 1
    config.blocks[BlockAes50B1 + 5]->setValue (23); // Tessel9-16
    EXPECT_EQ (channelOfAes50Input (console, true, 40 + 1), 1);

    ConsoleFixture process;
    process.root->strips[6]->config->source->setValue (0);
    process.root->outputs[0]->src->setValue (30);
    process.root->outputs[22 + 9]->src->setValue (0);
    process.root->config->blocks[BlockAes50A1]->setValue (0);
    EXPECT_EQ (channelOfAes50Input (console, false, 2), 6);
    EXPECT_EQ (channelOfAes50Input (console, false, 8), 50);
    EXPECT_EQ (channelOfAes50Input (console, true, 40 + 1), 1);
}
