// The surface's user buttons and encoders reach the user-control engine through recorded MIDI
// bytes, and the engine shows the current set's encoders on the surface.
#include "link/midi/UserControlSurfacePages.h"
#include "link/midi/MidiSurface.h"
#include "link/usercontrol/UserControlEngine.h"
#include "model/settings/Cconfig.h"
#include "tests/link/midi/SurfaceFixture.h"

#include <gtest/gtest.h>

namespace
{
struct UserControlSurfaceTest : ::testing::Test
{
    UserControlSurfacePages pages;
    SurfaceRig rig { &pages };
    UserControlEngine engine { *rig.console.root, *rig.local, pages };

    UserControlSurfaceTest()
    {
        pages.setSurface (&rig.surface->surface());
        pages.setEngine (&engine);
    }

    void code (Cparam* node, const char* text, int set)
    {
        node->parseText (text);
        engine.decodeUserControlSet (set);
    }
};
} // namespace

TEST_F (UserControlSurfaceTest, AUserButtonPressReachesTheEngineOfTheCurrentSet)
{
    auto* config = rig.console.root->config;
    code (config->btn[0], "O80", 0);  // set A button 1: mute group 1
    code (config->btn[8], "O81", 1);  // set B button 1: mute group 2
    rig.param ("/-stat/userbank")->setValue (1);

    rig.feed ({ 0x90, 84, 0x7f });
    EXPECT_EQ (config->mute[1]->getValue(), 1);
    EXPECT_EQ (config->mute[0]->getValue(), 0);

    // Button 8 has no key on the surface.
    code (config->btn[15], "O82", 1);
    for (int note = 84; note <= 91; ++note)
        rig.feed ({ 0x90, (uint8_t) note, 0x7f });
    EXPECT_EQ (config->mute[2]->getValue(), 0);
}

TEST_F (UserControlSurfaceTest, UserEncodersTurnAndShowTheirTarget)
{
    auto* config = rig.console.root->config;
    code (config->enc[0], "F05", 0);
    rig.param ("/ch/06/mix/fader")->setValue (500);
    rig.midi().encoder->setValue (1); // the V-pots are the user encoders
    rig.settle();
    rig.sent();

    rig.feed ({ 0xb0, 0x10, 0x02 }); // V-pot 1 by +2
    EXPECT_EQ (rig.param ("/ch/06/mix/fader")->getValue(), 512);

    engine.setEncoderTexts (0, 0, "Ch06: Fdr", "");
    pages.refreshUserEncoders (0);
    const auto sent = rig.sent();
    EXPECT_EQ (SurfaceRig::segmentText (sent, 0, 0).substr (0, 4), "Ch06");
}
