// Head amplifiers' gain step mapping, the re-notification of the strips they feed, and the
// shape of the output families.
#include "model/console/Cchannel.h"
#include "model/console/Cchdelay.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cheadamp.h"
#include "model/console/Coutputs.h"
#include "model/core/Cparam.h"
#include "model/seams/SurfaceFeedback.h"
#include "tests/support/ConsolePartsFixture.h"
#include "tests/support/RecordingSink.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Stores the remote kind, then the gain, then calls changed(), so the mapping read back reflects
// both new values.
void setGain (Cheadamp& h, int remoteType, float db)
{
    h.remoteType = remoteType;
    h.gain->setFromFloat (db);
    h.changed();
}
} // namespace

TEST (Cheadamp, GainStepMapping)
{
    struct Case
    {
        int number;
        int remoteType;
        float db;
        int step;
        float remainder;
        float base;
        float size;
    };
    // Each row keeps stepBase + gainStep × stepSize + gainRemainder equal to the gain asked for:
    // amplifier 81 at 60 dB takes step 15, -3 + 45 = 42, leaving 18; amplifier 40 with kind 0
    // takes (20 + 12) / 0.5 = 64 half-dB steps.
    const Case cases[] = {
        { 5, 0, 20.0f, 8, 2.0f, -2.0f, 2.5f },     // local inputs are always kind 2
        { 32, 1, -12.0f, 2, -10.0f, -14.0f, 6.0f }, // below the lowest step
        { 33, 1, 60.0f, 11, 8.0f, -14.0f, 6.0f },   // above the highest step
        { 34, 2, -12.0f, 0, -10.0f, -2.0f, 2.5f },
        { 80, 3, 0.0f, 1, 0.0f, -2.5f, 2.5f },
        { 81, 4, 60.0f, 15, 18.0f, -3.0f, 3.0f },
        { 82, 4, 9.0f, 4, 0.0f, -3.0f, 3.0f },
        { 40, 0, 20.0f, 64, 0.0f, -12.0f, 0.5f },   // no remote kind: the gain's own half-dB steps
        { 130, 7, -12.0f, 0, 0.0f, -12.0f, 0.5f },
    };

    ConsolePartsFixture console;
    for (const auto& c : cases)
    {
        auto& h = *console.headamps[c.number];
        setGain (h, c.remoteType, c.db);
        EXPECT_EQ (h.gainStep, c.step) << c.number;
        EXPECT_NEAR (h.gainRemainder, c.remainder, 1e-4) << c.number;
        EXPECT_FLOAT_EQ (h.stepBase, c.base) << c.number;
        EXPECT_FLOAT_EQ (h.stepSize, c.size) << c.number;
    }
    // The kind 0 asked for in row 5 is not kept: the amplifier reports 2 after its gain was
    // mapped.
    EXPECT_EQ (console.headamps[5]->remoteType, 2);
}

namespace
{
// Only local records count, so an incoming record for the same parameter does not make this true.
bool posted (const RecordingSink& sink, const Cparam* p)
{
    for (const auto& r : sink.records)
        if (r.pointer == p && r.kind == ChangeLocal)
            return true;
    return false;
}

// Installs itself in the surface feedback seam for its lifetime, claims a local tree, and records
// each strip and gain the surface is told to show.
struct GainRecorder : SurfaceFeedback
{
    GainRecorder() { surfaceFeedbackSeam.install (this); }
    ~GainRecorder() override { surfaceFeedbackSeam.release (this); }
    bool hasLocalTree() override { return true; }
    void showGain (int strip, const Cparam* gain) override { shown.push_back ({ strip, gain }); }
    std::vector<std::pair<int, const Cparam*>> shown;
};
} // namespace

// A head amplifier with a remote kind makes the strips it feeds show their gain again;
// without one the strips show their trim and hear nothing.
TEST (Cheadamp, RenotifiesTheStripsItFeeds)
{
    ConsolePartsFixture console;
    auto trimOf = [&] (int strip) { return console.root->strips[strip]->preamp->trim; };
    // Channels 1 and 2 take source 1 and channel 5 source 6; aux input 2 takes source 34 with the
    // aux routing set to AN1-4.
    console.param ("/ch/01/config/source")->setValue (1);
    console.param ("/ch/02/config/source")->setValue (1);
    console.param ("/ch/05/config/source")->setValue (6);
    console.param ("/auxin/02/config/source")->setValue (34); // aux input 2
    console.param ("/config/routing/IN/AUX")->setValue (2);   // "AN1-4"

    {
        RecordingSink sink;
        // Amplifier 1 feeds aux input 2, which is strip 33, and not channel 1, whose source comes
        // from amplifier 0.
        console.headamps[1]->gain->setFromFloat (30.0f);
        EXPECT_TRUE (posted (sink, trimOf (33)));
        EXPECT_FALSE (posted (sink, trimOf (0)));
    }
    {
        RecordingSink sink;
        // Amplifier 0 re-posts the trims of both channels on source 1 but not that of channel 5,
        // which takes another source.
        console.headamps[0]->gain->setFromFloat (30.0f);
        EXPECT_TRUE (posted (sink, trimOf (0)));
        EXPECT_TRUE (posted (sink, trimOf (1)));
        EXPECT_FALSE (posted (sink, trimOf (4)));
    }

    console.param ("/config/routing/IN/1-8")->setValue (5); // A9-16: head amplifiers 40-47
    {
        RecordingSink sink;
        // With no remote kind the gain change reaches no strip, even though amplifier 40 now feeds
        // channel 1.
        console.headamps[40]->gain->setFromFloat (10.0f);
        EXPECT_FALSE (posted (sink, trimOf (0)));
    }
    {
        RecordingSink sink;
        // Setting the kind and calling changed(), with no new gain, is enough to re-post channel
        // 1's trim.
        console.headamps[40]->remoteType = 3;
        console.headamps[40]->changed();
        EXPECT_TRUE (posted (sink, trimOf (0)));
        EXPECT_FALSE (posted (sink, trimOf (4)));
    }
}

// What the console reported re-posts the trims as incoming (shown, never sent back); a
// change in the editor, or a stage-box kind reported with no console change around it,
// re-posts them as local ones.
TEST (Cheadamp, TrimsFollowWhereTheGainCameFrom)
{
    ConsolePartsFixture console;
    auto* trim = console.root->strips[0]->preamp->trim;
    console.param ("/ch/01/config/source")->setValue (1);
    // A setValue made while an IncomingChangeScope lives counts as incoming, just like the
    // incoming setters, while a plain setValue counts as local.
    const struct
    {
        const char* how;
        std::function<void()> change;
        char kind;
    } cases[] = {
        { "from the console", [&] { console.headamps[0]->gain->setValueIncoming (10); }, ChangeIncoming },
        { "console text", [&] { console.headamps[0]->gain->parseTextIncoming ("+20.0", 5); }, ChangeIncoming },
        { "console float", [&] { console.headamps[0]->gain->setNormalizedIncoming (0.25f); }, ChangeIncoming },
        { "in the editor", [&] { console.headamps[0]->gain->setValue (90); }, ChangeLocal },
        { "under a scope", [&] { const IncomingChangeScope scope; console.headamps[0]->gain->setValue (95); }, ChangeIncoming },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.how);
        RecordingSink sink;
        c.change();
        int trims = 0;
        for (const auto& r : sink.records)
            if (r.pointer == trim)
            {
                ++trims;
                EXPECT_EQ (r.kind, c.kind);
            }
        // Exactly one trim record per change: the re-post is neither skipped nor doubled.
        EXPECT_EQ (trims, 1);
    }
    // The scope in the last case ends with its lambda, so none is left active for later tests.
    EXPECT_FALSE (IncomingChangeScope::isActive());
}

TEST (Cheadamp, PreampShowsTheFeedingGainOfItsOwnTree)
{
    // The process's tree is another one, whose routing feeds channel 3 from nothing.
    ConsolePartsFixture console, other;
    // The process-wide root points at the other tree, whose channel 3 is not routed from amplifier
    // 7, so a shown gain can only come from the tree the amplifier belongs to.
    gConsoleRoot = other.root.get();
    GainRecorder surface;
    console.prefs->enable->setValue (1);
    // Channel 3 on source 8 is fed by amplifier 7, as source 1 is fed by amplifier 0.
    console.param ("/ch/03/config/source")->setValue (8);

    console.headamps[7]->gain->setFromFloat (6.0f);
    ASSERT_FALSE (surface.shown.empty());
    // Strip 2 is channel 3, and the gain shown is amplifier 7's own parameter.
    EXPECT_EQ (surface.shown.back().first, 2);
    EXPECT_EQ (surface.shown.back().second, console.headamps[7]->gain);

    // Split off from the editor: the preamp shows its trim instead.
    surface.shown.clear();
    console.prefs->haflags->setValue (HeadampGainSplit);
    console.headamps[7]->gain->setFromFloat (8.0f);
    EXPECT_TRUE (surface.shown.empty());
    // The global root is reset so no later test sees a pointer into this test's fixtures.
    gConsoleRoot = nullptr;
}

TEST (Cheadamp, NumberingAndAddresses)
{
    ConsolePartsFixture console;
    // Amplifiers 128 to 159 exist as nodes named by their number, but have no parent, no path and
    // no address.
    EXPECT_STREQ (console.headamps[127]->getPath(), "/headamp/127");
    EXPECT_EQ (console.headamps[128]->getParent(), nullptr);
    EXPECT_STREQ (console.headamps[159]->getName(), "159");
    EXPECT_EQ (console.headamps[159]->getPathLength(), 0);
    EXPECT_EQ (console.param ("/headamp/007/gain")->getIndex(), 7);
    EXPECT_EQ (console.param ("/headamp/007/gain")->getMaxValue(), 144);
    EXPECT_EQ (console.param ("/headamp/128/gain"), nullptr);
}

TEST (Coutputs, FamiliesAndTheirChildren)
{
    ConsolePartsFixture console;
    struct Case
    {
        int output;
        const char* path;
        bool invert;
        bool delay;
        bool speaker;
    };
    // Output numbers run across the families in order, so main/16 is 15 and aux/01 is 16; the
    // child count is src and pos plus one for each of invert, delay and speaker present.
    const Case cases[] = {
        { 0, "/outputs/main/01", true, true, false },   { 15, "/outputs/main/16", true, true, false },
        { 16, "/outputs/aux/01", true, false, false },  { 21, "/outputs/aux/06", true, false, false },
        { 22, "/outputs/tessel/01", true, false, true }, { 37, "/outputs/tessel/16", true, false, true },
        { 38, "/outputs/aes/01", true, false, false },  { 39, "/outputs/aes/02", true, false, false },
        { 40, "/outputs/rec/01", false, false, false }, { 41, "/outputs/rec/02", false, false, false },
    };
    for (const auto& c : cases)
    {
        const auto* o = console.outputs[c.output];
        EXPECT_STREQ (o->getPath(), c.path);
        EXPECT_EQ (o->getIndex(), c.output);
        EXPECT_EQ (o->src->getIndex(), c.output);
        EXPECT_EQ (o->src->getMaxValue(), 76);
        EXPECT_EQ (o->pos->getMaxValue(), 8);
        EXPECT_EQ (o->invert != nullptr, c.invert) << c.path;
        EXPECT_EQ (o->delay != nullptr, c.delay) << c.path;
        EXPECT_EQ (o->speaker != nullptr, c.speaker) << c.path;
        EXPECT_EQ (o->childCount(), 2 + (c.invert ? 1 : 0) + (c.delay ? 1 : 0) + (c.speaker ? 1 : 0));
    }

    EXPECT_EQ (console.outputs[3]->delay->getIndex(), 83);
    EXPECT_EQ (console.param ("/outputs/main/04/delay/time")->getMaxValue(), 4997);
    // Output 25 is the fourth tessel output, and its speaker's index 3 counts within that family.
    EXPECT_EQ (console.outputs[25]->speaker->getIndex(), 3);
    EXPECT_STREQ (console.param ("/outputs/tessel/04/sonex/speaker")->itemText (6), "Sonex18B");
    EXPECT_EQ (console.param ("/outputs/tessel/04/sonex/model")->getMaxValue(), 7);
}
