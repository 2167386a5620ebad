// The mixer rules run by changeHook: mute groups, the AES50 device decoding, grouped
// loudspeakers, the routing switch, the recorder positions and the control-surface feedback;
// which of them still run while a console is connected; the guard against a rule feeding
// itself; and that the rules act on the trees of the change, handed or found from the record.
#include "model/console/Cchmix.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Coutputs.h"
#include "model/settings/Cprefs.h"
#include "model/console/Cchpeq.h"
#include "model/console/Curechelper.h"
#include "tests/model/rules/MixerRulesFixture.h"
#include "tests/support/TreesBeside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
struct MixerRulesTest : MixerRulesFixture, ::testing::Test
{
    Cparam* muteGroup (int g) const { return config().mute[g]; }
    Cparam* stripOn (int s) const { return strip (s)->mix->on; }

    void setMuteMask (int s, int mask) const { strip (s)->grp->mute->setValue (mask); }

    bool queued (const Cparam* p) const
    {
        return std::any_of (sink.records.begin(), sink.records.end(),
                            [p] (const ChangeRecord& r) { return r.kind == ChangeLocal && r.pointer == p; });
    }
};

TEST_F (MixerRulesTest, MuteGroupsMuteTheirMembersAndUnmuteOnlyThoseNoActiveGroupHolds)
{
    // Strip: mute-group mask (bit g = group g + 1).
    setMuteMask (0, 1 << 1);
    setMuteMask (1, (1 << 1) | (1 << 3));
    setMuteMask (2, 1 << 3);
    setMuteMask (3, 0);
    for (int s = 0; s < 4; ++s)
        stripOn (s)->setValue (1);
    ASSERT_GE (settle(), 0);

    struct Step
    {
        int group;
        int on;
        int expected[4]; // mix/on of strips 0..3 afterwards
    };
    const Step steps[] = {
        { 3, 1, { 1, 0, 0, 1 } },
        { 1, 1, { 0, 0, 0, 1 } },
        { 1, 0, { 1, 0, 0, 1 } }, // strip 1 is still held by group 4
        { 3, 0, { 1, 1, 1, 1 } },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.group);
        muteGroup (step.group)->setValue (step.on);
        ASSERT_GE (settle(), 0);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ (stripOn (s)->getValue(), step.expected[s]) << "strip " << s;
    }
}

TEST_F (MixerRulesTest, MuteGroupsLeaveMixOnAloneWithHardMuteOrWhileConnected)
{
    setMuteMask (5, 1);
    stripOn (5)->setValue (1);
    root->hardmute->setValue (1);
    ASSERT_GE (settle(), 0);

    muteGroup (0)->setValue (1);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (stripOn (5)->getValue(), 1);

    root->hardmute->setValue (0);
    muteGroup (0)->setValue (0);
    ASSERT_GE (settle(), 0);
    connected = 1;
    muteGroup (0)->setValue (1);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (stripOn (5)->getValue(), 1);
}

TEST_F (MixerRulesTest, Aes50DeviceStringsSetTheRemoteKindOfThePortsHeadAmplifiers)
{
    struct Case
    {
        int port;
        const char* devices;
        int blockTypes[6]; // kind of the head amplifiers of each block of eight inputs
    };
    const Case cases[] = {
        { 0, "AE", { 2, 2, 3, 3, 3, 3 } },
        { 0, "XA", { 0, 0, 0, 0, 0, 0 } }, // decoding stops after a first letter other than "A"
        { 0, "", { 0, 0, 0, 0, 0, 0 } },
        { 1, "d", { 3, 0, 0, 0, 0, 0 } },
        { 1, "AAAA", { 2, 2, 2, 2, 2, 2 } },
        { 1, "AbcD123400", { 1, 2, 3, 4, 0, 0 } }, // ten characters carry the digits themselves
        { 1, "A\x7f", { 2, 2, 0, 0, 0, 0 } },
    };
    connected = 1; // the console does not report head-amplifier kinds: the editor decodes them
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.devices);
        stat().aes50Devices (c.port)->parseText (c.devices, (int) std::strlen (c.devices));
        stat().aes50Devices (c.port)->repostValue();
        ASSERT_GE (settle(), 0);
        for (int n = 0; n < 48; ++n)
            ASSERT_EQ (root->headamps[32 + 48 * c.port + n]->remoteType, c.blockTypes[n / 8]) << "input " << n;
    }
}

TEST_F (MixerRulesTest, StageBoxKindsFromTheConsoleNeverSendTheTrimsBack)
{
    set ("/config/routing/IN/1-8", 4); // AES50 A inputs 1-8 feed channels 1-8
    set ("/ch/01/config/source", 1);
    ASSERT_GE (settle(), 0);

    stat().aes50Devices (0)->parseText ("AE", 2);
    std::vector<ChangeRecord> reports;
    {
        std::lock_guard<std::mutex> lock (sink.mutex);
        reports.swap (sink.records);
    }
    for (auto record : reports)
        changeHook ({ ChangeLocal, record.category, record.index, record.pointer });

    auto* trim = strip (0)->preamp->trim;
    int trims = 0;
    for (const auto& r : sink.records)
        if (r.pointer == trim)
        {
            ++trims;
            EXPECT_EQ (r.kind, ChangeIncoming);
        }
    EXPECT_GE (trims, 1);
}

TEST_F (MixerRulesTest, GroupedLoudspeakersFollowEachOther)
{
    auto speaker = [this] (int k) { return root->outputs[22 + k]->speaker; };
    constexpr int groupA = 1, sonex12 = 3, sonex15 = 4, sonex15B = 5;
    for (int k : { 0, 1, 2 })
    {
        speaker (k)->speaker->setValue (sonex12);
        speaker (k)->group->setValue (groupA);
    }
    speaker (2)->speaker->setValue (sonex15);
    speaker (5)->speaker->setValue (sonex12); // not in the group
    ASSERT_GE (settle(), 0);

    speaker (0)->eq->setValue (3);
    speaker (0)->model->setValue (7);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (speaker (1)->eq->getValue(), 3);
    EXPECT_EQ (speaker (2)->eq->getValue(), 3);
    EXPECT_EQ (speaker (1)->model->getValue(), 7);
    EXPECT_NE (speaker (2)->model->getValue(), 7) << "another loudspeaker type keeps its model";
    EXPECT_NE (speaker (5)->eq->getValue(), 3);

    // A type with fewer models than the current model starts at model 0.
    speaker (1)->speaker->setValue (sonex15B);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (speaker (1)->model->getValue(), 0);

    // Joining the group takes the group's equaliser.
    speaker (5)->group->setValue (groupA);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (speaker (5)->eq->getValue(), 3);
    EXPECT_EQ (speaker (5)->model->getValue(), 7);

    // Outside a group a new type only resets the model.
    speaker (9)->speaker->setValue (sonex12);
    speaker (9)->model->setValue (6);
    speaker (9)->speaker->setValue (sonex15B);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (speaker (9)->model->getValue(), 0);
}

TEST_F (MixerRulesTest, RoutingSwitchRequeuesTheInputBlocksOfTheActiveBank)
{
    config().routswitch->setValue (1);
    ASSERT_EQ (sink.records.size(), 1u);
    const auto record = sink.records.front();
    sink.records.clear();
    changeHook (record);
    for (int j = 0; j < 5; ++j)
    {
        EXPECT_TRUE (queued (config().blocks[playBankOffset + j])) << j;
        EXPECT_FALSE (queued (config().blocks[j])) << j;
    }
}

TEST_F (MixerRulesTest, RecorderPositionsReachTheRecorderPage)
{
    root->urec->sessionpos->setValue (12);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (local->urec->session->getValue(), 12);
    root->urec->markerpos->setValue (4);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (local->urec->marker->getValue(), 4);
}

TEST_F (MixerRulesTest, SurfaceFollowsSoloSwitchesAndSelectionAlsoWhileConnected)
{
    root->remoteEnable->setValue (1);
    connected = 1;
    ASSERT_GE (settle(), 0);
    surface.calls.clear();

    solo (3)->setValue (1);
    ASSERT_GE (settle(), 0);
    EXPECT_TRUE (surfaceCalled ("showSolo 3 1"));
    EXPECT_TRUE (surfaceCalled ("showAnySolo 1"));

    surface.calls.clear();
    solo (3)->setValue (0);
    ASSERT_GE (settle(), 0);
    EXPECT_TRUE (surfaceCalled ("showAnySolo 0"));

    surface.calls.clear();
    root->selidx->setValue (5);
    ASSERT_GE (settle(), 0);
    EXPECT_TRUE (surfaceCalled ("setSelectedChannel 5"));
    EXPECT_FALSE (surfaceCalled ("refreshBank"));

    root->sendsonfader->setValue (1);
    ASSERT_GE (settle(), 0);
    EXPECT_TRUE (surfaceCalled ("refreshBank"));

    // Remote control off: the surface hears nothing of it.
    root->remoteEnable->setValue (0);
    surface.calls.clear();
    solo (4)->setValue (1);
    root->selidx->setValue (6);
    ASSERT_GE (settle(), 0);
    EXPECT_FALSE (surfaceCalled ("showSolo 4 1"));
    EXPECT_FALSE (surfaceCalled ("setSelectedChannel 6"));
}

TEST_F (MixerRulesTest, SurfaceModeChangesRefreshTheSurface)
{
    auto* midi = local->midi;
    midi->encoder->setValue (4);
    midi->effect->setValue (3);
    midi->par2fdr->setValue (1);
    ASSERT_GE (settle(), 0);
    surface.calls.clear();

    midi->channel->setValue (8);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (midi->effect->getValue(), 0);
    EXPECT_EQ (midi->encoder->getValue(), 2);
    EXPECT_TRUE (surfaceCalled ("refreshStrips"));

    surface.calls.clear();
    midi->par2fdr->setValue (0);
    ASSERT_GE (settle(), 0);
    EXPECT_TRUE (surfaceCalled ("showFlip 0"));
    EXPECT_TRUE (surfaceCalled ("forgetFaderPositions"));
    EXPECT_TRUE (surfaceCalled ("refreshFxParams"));

    surface.enabled = false;
    surface.calls.clear();
    midi->channel->setValue (16);
    midi->encoder->setValue (4);
    ASSERT_GE (settle(), 0);
    EXPECT_TRUE (surface.calls.empty());
    EXPECT_EQ (midi->encoder->getValue(), 4);
}

// A sink that runs the rules at once, inside the change that caused them: the rules' own
// changes must not run the rules again from inside themselves.
struct ImmediateRules : ChangeRecordSink
{
    ImmediateRules() { setChangeRecordSink (this); }
    ~ImmediateRules() override { setChangeRecordSink (nullptr); }
    void push (const ChangeRecord& record, bool) override
    {
        ++pushed;
        changeHook (record);
    }
    int pushed = 0;
};

TEST_F (MixerRulesTest, RulesDoNotRunAgainFromInsideTheirOwnChanges)
{
    root->remoteEnable->setValue (1);
    config().linkSwitches[2]->setValue (1);
    ASSERT_GE (settle(), 0);
    surface.calls.clear();

    ImmediateRules immediate;
    solo (4)->setValue (1);
    EXPECT_EQ (solo (5)->getValue(), 1) << "the first change runs the rules";
    EXPECT_EQ (immediate.pushed, 3) << "switch 4, its partner 5 and the solo indicator";
    EXPECT_TRUE (surfaceCalled ("showSolo 4 1"));
    EXPECT_FALSE (surfaceCalled ("showSolo 5 1")) << "the partner's change was not followed from inside the rules";
}

TEST_F (MixerRulesTest, OnlyChangesRunTheRules)
{
    config().linkEq->setValue (1);
    config().linkSwitches[1]->setValue (1);
    ASSERT_GE (settle(), 0);

    param ("/ch/03/eq/2/g")->setValue (9);
    auto record = sink.records.back();
    sink.records.clear();
    for (char kind : { ChangeTick, ChangeTextJob, ChangeIncoming })
    {
        record.kind = kind;
        EXPECT_FALSE (changeHook (record));
    }
    EXPECT_NE (value ("/ch/04/eq/2/g"), 9);
    EXPECT_FALSE (changeHook ({ ChangeLocal, KindChEq, 2, nullptr }));
    EXPECT_FALSE (changeHook ({ ChangeLocal, KindChEq, 2, root->strips[2]->eq }));
}
} // namespace

// The rules of a tree beside the process's act on that tree, whether they are handed it or the
// change queue's entry point finds it from the record: the stereo link, a linked change, a link
// option, grouped loudspeakers, the recorder positions in that tree's Local tree and the surface
// mode of that Local tree; the process's trees stay as they were, and their own rules never act
// on another tree's change.
namespace mixer_rules_test
{
struct RulesOfTreesHanded : MixerRulesFixture, ::testing::Test
{
    /** Feeds the waiting records to the rules of `other` handed its trees, or through the
        queue's entry point, which finds the trees from each record. */
    int settleOf (TreesBeside& other, bool throughQueue)
    {
        return throughQueue ? settle() : settle (&other.console, other.local.get());
    }
};
} // namespace mixer_rules_test

using mixer_rules_test::RulesOfTreesHanded;

TEST_F (RulesOfTreesHanded, TheRulesOfATreeBesideTheProcessesActOnThatTree)
{
    for (const bool throughQueue : { false, true })
    {
        SCOPED_TRACE (throughQueue ? "through the queue's entry point" : "handed the tree");
        TreesBeside other;
        auto& o = other.console;
        auto settleOther = [&] { return settleOf (other, throughQueue); };
        auto fader = [] (const Croot& r, int s) { return r.strips[s]->mix->fader->getValue(); };
        auto eqGain = [] (const Croot& r, int s) { return r.strips[s]->eq->bands[1]->g->getValue(); };
        root->strips[0]->mix->fader->setValue (300);
        root->strips[1]->mix->fader->setValue (100);
        root->strips[1]->eq->bands[1]->g->setValue (20);
        ASSERT_GE (settle(), 0);

        o.config->linkFdrmute->setValue (1);
        o.strips[0]->mix->fader->setValue (500);
        o.strips[0]->eq->bands[1]->g->setValue (100);
        o.strips[1]->eq->bands[1]->g->setValue (20);
        ASSERT_GE (settleOther(), 0);
        o.config->linkSwitches[0]->setValue (1);
        ASSERT_GE (settleOther(), 0);
        EXPECT_EQ (fader (o, 1), 500) << "linking did not copy the strip of the tree";
        EXPECT_EQ (fader (*root, 1), 100) << "linking copied a strip of the process's tree";

        o.strips[1]->mix->fader->setValue (700);
        ASSERT_GE (settleOther(), 0);
        EXPECT_EQ (fader (o, 0), 700) << "a linked change did not reach the partner";
        EXPECT_EQ (fader (*root, 0), 300);

        o.config->linkEq->setValue (1);
        ASSERT_GE (settleOther(), 0);
        EXPECT_EQ (eqGain (o, 1), 100) << "the link option did not copy across the pairs of the tree";
        EXPECT_EQ (eqGain (*root, 1), 20);

        auto speaker = [] (Croot& r, int k) { return r.outputs[22 + k]->speaker; };
        constexpr int groupA = 1, sonex12 = 3;
        for (int k : { 0, 1 })
        {
            speaker (o, k)->speaker->setValue (sonex12);
            speaker (o, k)->group->setValue (groupA);
        }
        ASSERT_GE (settleOther(), 0);
        speaker (o, 0)->eq->setValue (3);
        ASSERT_GE (settleOther(), 0);
        EXPECT_EQ (speaker (o, 1)->eq->getValue(), 3) << "a loudspeaker of the group did not follow";

        o.urec->sessionpos->setValue (12);
        ASSERT_GE (settleOther(), 0);
        EXPECT_EQ (other.local->urec->session->getValue(), 12) << "the recorder position did not reach the tree's Local tree";
        EXPECT_NE (local->urec->session->getValue(), 12) << "the recorder position reached the process's Local tree";

        surface.calls.clear();
        other.local->midi->effect->setValue (3);
        other.local->midi->channel->setValue (8);
        ASSERT_GE (settleOther(), 0);
        EXPECT_EQ (other.local->midi->effect->getValue(), 0) << "the surface mode of the tree's Local tree was not followed";
        EXPECT_TRUE (surfaceCalled ("refreshStrips"));
    }
}

// Rules that go by a record's category and index (a mute group by its number, the console's
// screen ending key solo) act on the tree of the switch that changed: a record of another
// tree mutes that tree's members and ends that tree's key solo, the process's rules handed
// such a record leave the process's tree alone, and the process's own records still act on
// the process's tree.
TEST_F (RulesOfTreesHanded, AMuteGroupOrScreenOfATreeBesideTheProcessesActsOnlyOnThatTree)
{
    TreesBeside other;
    auto& o = other.console;
    constexpr int member = 3, group = 1;
    auto memberOn = [] (const Croot& r) { return r.strips[member]->mix->on->getValue(); };
    auto setMuteGroup = [] (Croot& r, int on) { r.config->mute[group]->setValue (on); };
    for (Croot* r : { root.get(), &o })
    {
        r->strips[member]->grp->mute->setValue (1 << group);
        r->strips[member]->mix->on->setValue (1);
    }
    ASSERT_GE (settle(), 0);

    setMuteGroup (o, 1);
    ASSERT_GE (settle (root.get(), local.get()), 0);
    EXPECT_EQ (memberOn (*root), 1) << "the process's rules, handed another tree's mute group, muted the process's channel";
    setMuteGroup (o, 0);
    ASSERT_GE (settle (&o, other.local.get()), 0);

    setMuteGroup (o, 1);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (memberOn (o), 0) << "the queue's rules did not mute the member of the tree whose group it is";
    EXPECT_EQ (memberOn (*root), 1) << "the queue's rules muted the process's channel for another tree's group";

    setMuteGroup (*root, 1);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (memberOn (*root), 0) << "the process's own mute group did not mute its member";
    setMuteGroup (*root, 0);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (memberOn (*root), 1) << "the process's own mute group did not unmute its member";
    EXPECT_EQ (memberOn (o), 0) << "the process's mute group unmuted another tree's channel";

    // Key solo is on in both trees while neither shows the channel screen's gate page.
    for (Croot* r : { root.get(), &o })
        r->stat->screen->setValue (ScreenMeter);
    ASSERT_GE (settle(), 0);
    for (Croot* r : { root.get(), &o })
        r->stat->keysolo->setValue (1);
    ASSERT_GE (settle(), 0);

    o.stat->pages[ScreenMeter]->setValue (1);
    ASSERT_GE (settle (root.get(), local.get()), 0);
    EXPECT_EQ (root->stat->keysolo->getValue(), 1) << "the process's rules, handed another tree's screen page, ended the process's key solo";

    o.stat->pages[ScreenMeter]->setValue (2);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (o.stat->keysolo->getValue(), 0) << "another page of the tree's screen did not end its key solo";
    EXPECT_EQ (root->stat->keysolo->getValue(), 1) << "another tree's screen ended the process's key solo";
}
