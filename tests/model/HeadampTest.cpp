// Head amplifiers' gain step mapping, the re-notification of the strips they feed, and the
// shape of the output families.
#include "model/Cheadamp.h"
#include "model/Coutputs.h"
#include "model/Cparam.h"
#include "tests/model/ConsolePartsFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Registers itself as the head amplifier feed listener for its whole lifetime and records, in call
// order, the number of each head amplifier whose step change is announced; the destructor clears
// the registration so no listener outlives the recorder.
struct FeedRecorder : HeadampFeedListener
{
    FeedRecorder() { setHeadampFeedListener (this); }
    ~FeedRecorder() override { setHeadampFeedListener (nullptr); }
    void headampStepsChanged (Cheadamp& h) override { notified.push_back (h.getNumber()); }
    std::vector<int> notified;
};

// The kind is stored before the gain is set, and changed() is called last, so the step fields read
// afterwards come from the new kind and the new gain together.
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
    // In every row base + step × size + remainder gives back the gain asked for: for amplifier 5,
    // -2 + 8 × 2.5 = 18 and 20 − 18 leaves 2; for amplifier 33 the step stops at 11, so -14 + 66 =
    // 52 leaves 8 dB over.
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
    // Row 5 asked for kind 0, yet the amplifier reports kind 2 once its gain has been mapped.
    EXPECT_EQ (console.headamps[5]->remoteType, 2);
}

TEST (Cheadamp, OnlyRemoteKindsRenotifyTheirStrips)
{
    ConsolePartsFixture console;
    FeedRecorder recorder;

    // Amplifier 40 still has kind 0 here, so its gain change must announce nothing.
    console.headamps[40]->gain->setFromFloat (10.0f); // AES50 input with no device kind
    EXPECT_TRUE (recorder.notified.empty());

    // Amplifier 3 is one of the local amplifiers and is announced even for a phantom-power change;
    // amplifier 40 is announced only after it is given a kind, and the vector's order is the order
    // of the calls.
    console.headamps[3]->phantom->setValue (1);
    console.headamps[40]->remoteType = 3;
    console.headamps[40]->gain->setFromFloat (12.0f);
    EXPECT_EQ (recorder.notified, (std::vector<int> { 3, 40 }));
}

TEST (Cheadamp, NumberingAndAddresses)
{
    ConsolePartsFixture console;
    // Only amplifiers 0 to 127 are in the tree: 127 keeps its address, while 128 and above have no
    // parent and an empty path, still carry their number as name, and no address reaches them.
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
    // Forty-two outputs in five families: main 0–15, aux 16–21, tessel 22–37, aes 38–39 and rec
    // 40–41; every output has src and pos, all but rec add invert, only main adds delay and only
    // tessel adds a speaker.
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
    // Output 25 is tessel 04, and its speaker reports index 3, its place within the tessel family
    // (25 − 22).
    EXPECT_EQ (console.outputs[25]->speaker->getIndex(), 3);
    EXPECT_STREQ (console.param ("/outputs/tessel/04/sonex/speaker")->itemText (6), "Sonex18B");
    EXPECT_EQ (console.param ("/outputs/tessel/04/sonex/model")->getMaxValue(), 7);
}
