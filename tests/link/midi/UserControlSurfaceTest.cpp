// The surface's user buttons and encoders reach the user-control engine through recorded MIDI
// bytes, the engine shows the current set's encoders on the surface, and the recorder buttons
// reach the recording card's commands through the program's services.
#include "link/midi/UserControlSurfacePages.h"
#include "link/midi/MidiSurface.h"
#include "link/usercontrol/UserControlEngine.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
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

TEST_F (UserControlSurfaceTest, PrevAndNextMarkerButtonsStepTheRecordingCardsMarkers)
{
    // The program's services are these pages: the card's marker steps are theirs.
    auto& root = *rig.console.root;
    code (root.config->btn[0], "U07", 0); // "Prev Marker"
    code (root.config->btn[1], "U08", 0); // "Next Marker"
    rig.param ("/-stat/userbank")->setValue (0);
    root.urec->markermax->setValue (3);
    const int times[] = { 1000, 5000, 9000 };
    for (int k = 0; k < 3; ++k)
        root.urec->markers[k]->time->setValue (times[k]);
    root.stat->urec->state->setValue (0);
    root.stat->urec->etime->setValue (6000);

    rig.feed ({ 0x90, 85, 0x7f }); // next: the marker at 9 s
    EXPECT_EQ (root.action->selmarker->getValue(), 3);
    EXPECT_EQ (root.urec->markerpos->getValue(), 3);
    rig.feed ({ 0x90, 84, 0x7f }); // previous: the marker at 5 s
    EXPECT_EQ (root.action->selmarker->getValue(), 2);
    EXPECT_EQ (root.urec->markerpos->getValue(), 2);
}

} // namespace
