// The channel strips: which sections and parameters each strip kind has, and what their
// change hooks tell the control surface and the insert-slot book.
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/RecordingSurface.h"
#include "tests/support/NodeProbes.h"

#include <gtest/gtest.h>

namespace
{
struct ShapeCase
{
    const char* path;
    int top;        // maxValue; -1: the node must not exist
    bool locked;
};
} // namespace

TEST (StripNodes, ShapesByStripKind)
{
    ConsoleFixture f;
    const ShapeCase cases[] = {
        { "/ch/05/automix/group", 2, false },      // channels 1-8: OFF X Y
        { "/ch/09/automix/group", 0, false },      // the others: OFF only
        { "/mtx/03/eq/1/type", 13, false },        // crossover bands
        { "/main/st/eq/6/type", 13, false },
        { "/mtx/03/eq/2/type", 5, false },
        { "/bus/01/eq/1/type", 5, false },
        { "/bus/01/mix/01/type", 4, false },       // no "GRP" from buses
        { "/ch/01/mix/01/type", 5, false },
        { "/ch/01/mix/02/pan", -1, false },        // odd sends: on and level only
        { "/auxin/01/preamp/trim", 144, false },
        { "/auxin/01/preamp/hpf", -1, false },
        { "/mtx/01/preamp/trim", -1, false },
        { "/mtx/01/preamp/invert", 1, false },
        { "/mtx/01/dyn/keysrc", -1, false },
        { "/bus/01/dyn/keysrc", 64, true },
        { "/bus/01/config/source", -1, false },
        { "/auxin/08/config/source", 64, true },
        { "/fxrtn/01/config/source", -1, false },
        { "/main/st/mix/pan", 100, false },        // not locked on the main bus
        { "/ch/01/mix/pan", 100, true },
        { "/main/m/mix/pan", -1, false },
        { "/mtx/01/mix/st", -1, false },
        { "/ch/32/insert/sel", 22, true },
        { "/auxin/01/insert", -1, false },
        { "/fxrtn/01/dyn", -1, false },
        { "/ch/01/config/icon", 74, true },
        { "/ch/01/eq/1/q", 71, false },
        { "/ch/01/mix/fader", 1023, false },
        { "/ch/01/mix/16/level", 160, false },
        { "/bus/16/mix/06/on", 1, false },
        { "/bus/16/mix/07", -1, false },
        { "/mtx/06/mix/01", -1, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        auto* node = f.node (c.path);
        if (c.top < 0)
        {
            EXPECT_EQ (node, nullptr);
            continue;
        }
        auto* p = f.param (c.path);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->getMaxValue(), c.top);
        EXPECT_EQ (p->isLocked(), c.locked);
    }

    using Names = std::vector<std::string>;
    EXPECT_EQ (childNames (f.node ("/main/m/mix")), (Names { "on", "fader", "01", "02", "03", "04", "05", "06" }));
    EXPECT_EQ (childNames (f.node ("/main/st/mix")), (Names { "on", "fader", "pan", "01", "02", "03", "04", "05", "06" }));
    EXPECT_EQ (childNames (f.node ("/mtx/01/mix")), (Names { "on", "fader" }));
    EXPECT_EQ (childNames (f.node ("/ch/01/mix/02")), (Names { "on", "level" }));
    EXPECT_EQ (childNames (f.node ("/auxin/01/preamp")), (Names { "trim", "invert" }));
    EXPECT_EQ (childNames (f.node ("/ch/01")),
               (Names { "config", "delay", "preamp", "gate", "dyn", "insert", "eq", "mix", "grp", "automix" }));
    EXPECT_EQ (childNames (f.node ("/bus/01")), (Names { "config", "dyn", "insert", "eq", "mix", "grp" }));
}

TEST (StripNodes, SendPairsShareOnePanAndTap)
{
    ConsoleFixture f;
    auto* mix = f.root->strips[0]->mix;
    ASSERT_EQ (mix->sendCount, 16);
    EXPECT_EQ (mix->sends[1]->pan, f.param ("/ch/01/mix/01/pan"));
    EXPECT_EQ (mix->sends[1]->type, f.param ("/ch/01/mix/01/type"));
    EXPECT_EQ (mix->sends[15]->pan, mix->sends[14]->pan);
    EXPECT_EQ (f.root->strips[64]->mix->sends, nullptr);
}

TEST (StripNodes, StripArrayAndIndexes)
{
    ConsoleFixture f;
    auto& r = *f.root;
    const struct
    {
        int strip;
        const char* path;
        int kind;
    } cases[] = {
        { 0, "/ch/01", KindChannel },   { 31, "/ch/32", KindChannel }, { 32, "/auxin/01", KindAuxin },
        { 47, "/fxrtn/08", KindFxReturn }, { 48, "/bus/01", KindBus }, { 63, "/bus/16", KindBus },
        { 64, "/mtx/01", KindMatrix },  { 69, "/mtx/06", KindMatrix }, { 70, "/main/st", KindMain },
        { 71, "/main/m", KindMain },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        EXPECT_STREQ (r.strips[c.strip]->getPath(), c.path);
        EXPECT_EQ (r.strips[c.strip]->getKind(), c.kind);
        EXPECT_EQ (r.strips[c.strip]->getIndex(), c.strip);
        EXPECT_EQ (r.strips[c.strip]->mix->fader->getIndex(), c.strip);
    }
    EXPECT_EQ (r.auxinStrips[0], r.strips[32]);
    EXPECT_EQ (r.fxrtnStrips[0], r.strips[40]);
    EXPECT_EQ (r.busStrips[0], r.strips[48]);
    EXPECT_EQ (r.mtxStrips[0], r.strips[64]);
    EXPECT_EQ (r.mainSt, r.strips[70]);
    EXPECT_EQ (r.mainM, r.strips[71]);
}

// A gate key filter reports as its gate, and a fader change as its mix.
TEST (StripNodes, ChangeRecordsNameTheSection)
{
    ConsoleFixture f;
    RecordingSink sink;
    f.param ("/ch/05/gate/filter/f")->setValue (10);
    f.param ("/ch/05/mix/fader")->setValue (700);
    ASSERT_EQ (sink.records.size(), 2u);
    EXPECT_EQ (sink.records[0], (ChangeRecord { 'N', KindChGate, 4, f.param ("/ch/05/gate/filter/f") }));
    EXPECT_EQ (sink.records[1], (ChangeRecord { 'N', KindChMix, 4, f.param ("/ch/05/mix/fader") }));
    EXPECT_EQ (f.node ("/ch/05/dyn/filter")->getIndex(), 256 + 4);
}

TEST (StripHooks, SendLevelDrivesTheBusFaderWhileSendsAreOnFaders)
{
    ConsoleFixture f;
    RecordingSurface surface;
    f.root->remoteEnable->setValue (1);
    f.root->sendsonfader->setValue (1);
    f.root->selidx->setValue (2);

    f.param ("/ch/03/mix/02/level")->setValue (160);
    EXPECT_EQ (surface.calls, (std::vector<std::string> { "showMute 49 0", "moveFader 49 160 161" }));

    // Another channel's sends are not on the faders.
    surface.calls.clear();
    f.param ("/ch/04/mix/02/level")->setValue (100);
    EXPECT_TRUE (surface.calls.empty());

    // With bus 3 selected the channel faders show their sends to it.
    surface.calls.clear();
    f.root->selidx->setValue (50);
    f.param ("/ch/04/mix/03/on")->setValue (1);
    EXPECT_EQ (surface.calls, (std::vector<std::string> { "showMute 3 1", "moveFader 3 0 161" }));
}

TEST (StripHooks, MixChangeWithSendsOnFadersLeavesTheSurfaceAlone)
{
    ConsoleFixture f;
    RecordingSurface surface;
    f.root->remoteEnable->setValue (1);
    f.root->sendsonfader->setValue (1);

    // A channel selected: the bus faders show its sends, so a bus's own mix stays off them
    // even where the bus is on the surface, and its matrix sends are not visited.
    f.root->selidx->setValue (2);
    surface.bank[2] = 50;
    f.param ("/bus/03/mix/fader")->setValue (500);
    EXPECT_TRUE (surface.calls.empty());

    // A bus selected: the surface shows the channels, so a bus's mix change reaches nothing.
    f.root->selidx->setValue (49);
    surface.bank[2] = 2;
    f.param ("/bus/03/mix/fader")->setValue (600);
    EXPECT_TRUE (surface.calls.empty());

    // ... while a channel's own mix is what its fader no longer shows.
    f.param ("/ch/03/mix/fader")->setValue (600);
    EXPECT_TRUE (surface.calls.empty());
}

TEST (StripHooks, MixChangeOnTheSurface)
{
    ConsoleFixture f;
    RecordingSurface surface;
    f.root->remoteEnable->setValue (1);

    // A fader that moved: mute LED and fader only.
    f.param ("/ch/02/mix/fader")->setValue (100);
    EXPECT_EQ (surface.calls, (std::vector<std::string> { "showMute 1 0", "moveFader 1 100 1024" }));

    // A fader already in place: the pan follows, unless the switch LED changed.
    surface.calls.clear();
    surface.faderSendsNothing = true;
    f.param ("/ch/02/mix/pan")->setValue (50);
    EXPECT_EQ (surface.calls,
               (std::vector<std::string> { "showMute 1 0", "moveFader 1 100 1024", "showMainAssignment 1 0", "showPan 1 50" }));

    // The main stereo fader also drives the master fader, on the surface or not.
    surface.calls.clear();
    f.param ("/main/st/mix/fader")->setValue (10);
    EXPECT_EQ (surface.calls, (std::vector<std::string> { "moveMasterFader 10 1024" }));

    // Remote off: nothing.
    surface.calls.clear();
    f.root->remoteEnable->setValue (0);
    f.param ("/ch/02/mix/fader")->setValue (200);
    EXPECT_TRUE (surface.calls.empty());
}

TEST (StripHooks, ConfigChangeShowsTheNameAndRefreshesMixAndPreamp)
{
    ConsoleFixture f;
    RecordingSurface surface;
    f.root->remoteEnable->setValue (1);
    surface.mode = 0;

    f.param ("/ch/03/config/name")->parseText ("Snare");
    EXPECT_EQ (surface.calls,
               (std::vector<std::string> { "showChannelName 2", "showMute 2 0", "moveFader 2 0 1024", "showTrim 2 0", "showSwitch 2 0" }));

    // Buses: the name only.
    surface.calls.clear();
    f.param ("/bus/03/config/name")->parseText ("Wedge");
    EXPECT_EQ (surface.calls, (std::vector<std::string> { "showChannelName 50" }));

    // Without the local tree the surface is not asked for the name.
    surface.calls.clear();
    surface.localTree = false;
    f.param ("/bus/03/config/color")->setValue (3);
    EXPECT_TRUE (surface.calls.empty());
}

TEST (StripHooks, EqBandsShowOnTheirSurfaceStripsInEqMode)
{
    ConsoleFixture f;
    RecordingSurface surface;
    surface.mode = 4;
    f.root->selidx->setValue (5);

    f.param ("/ch/06/eq/3/g")->setValue (70);
    EXPECT_EQ (surface.calls, (std::vector<std::string> { "showEqBand 4", "showEqBand 5" }));

    // A strip that is not selected shows nothing.
    surface.calls.clear();
    f.param ("/ch/07/eq/3/g")->setValue (70);
    EXPECT_TRUE (surface.calls.empty());

    // Six-band strips show bands 1, 3, 4 and 6; bands 2 and 5 nothing.
    const struct
    {
        const char* path;
        std::vector<std::string> calls;
    } busCases[] = {
        { "/bus/01/eq/1/g", { "showEqBand 0", "showEqBand 1" } },
        { "/bus/01/eq/2/g", {} },
        { "/bus/01/eq/3/g", { "showEqBand 2", "showEqBand 3" } },
        { "/bus/01/eq/4/g", { "showEqBand 4", "showEqBand 5" } },
        { "/bus/01/eq/5/g", {} },
        { "/bus/01/eq/6/g", { "showEqBand 6", "showEqBand 7" } },
    };
    f.root->selidx->setValue (48);
    for (const auto& c : busCases)
    {
        SCOPED_TRACE (c.path);
        surface.calls.clear();
        f.param (c.path)->setValue (10);
        EXPECT_EQ (surface.calls, c.calls);
    }

    // Effect returns show nothing.
    surface.calls.clear();
    f.root->selidx->setValue (40);
    f.param ("/fxrtn/01/eq/1/g")->setValue (10);
    EXPECT_TRUE (surface.calls.empty());

    // The eq switch lights the switch row in eq mode.
    surface.calls.clear();
    f.param ("/fxrtn/01/eq/on")->setValue (1);
    EXPECT_EQ (surface.calls, (std::vector<std::string> { "showEqOn 40 1" }));
}

TEST (StripHooks, GroupChangeRepostsHardMuteWhenGroupMutingIsOn)
{
    ConsoleFixture f;
    RecordingSink sink;
    auto* hardmute = f.root->hardmute;

    f.param ("/ch/01/grp/mute")->setValue (1);
    for (const auto& r : sink.records)
        EXPECT_NE (r.pointer, hardmute);

    f.root->dcamute->setValue (1);
    sink.records.clear();
    f.param ("/ch/01/grp/dca")->setValue (3);
    ASSERT_EQ (sink.records.size(), 2u);
    EXPECT_EQ (sink.records[0].pointer, hardmute); // posted from the hook, before the dca change itself
    EXPECT_EQ (sink.records[0].kind, 'N');
}
