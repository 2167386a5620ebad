// Tap tempo on the catalogue's own tempo parameters: the first tap after a pause only starts
// the measurement, the second sets the tempo, later taps average the last four while each stays
// within 10 % of the average; speeds in Hz take the step nearest the tapped period; the LED
// flashes in the tempo for six flashes (or without end) and never faster than 125 ms.
#include "effects/EffectTypeTable.h"
#include "effects/FxTapTempo.h"
#include "model/fx/Cfxunit.h"
#include "tests/support/RecordingContext.h"
#include "tests/effects/EffectTypes.h"

#include <gtest/gtest.h>

namespace
{
constexpr int stereoEnsemble = 10, tripleEcho = 21;

/** A parameter re-typed as the catalogue's tempo parameter of `type`. */
struct TempoParam
{
    explicit TempoParam (int type) : param ("01", 0)
    {
        param.retype (type, effectTypeEntry (type)->tempoParam);
    }
    Cfxpar param;
};

/** Taps at the given times (ms) and returns what the target shows after each. */
std::vector<float> tapAt (FxTapTempo& tempo, std::initializer_list<uint32_t> times)
{
    std::vector<float> shown;
    for (auto t : times)
    {
        tempo.tap (t, false);
        shown.push_back (tempo.getTarget()->toFloat());
    }
    return shown;
}
} // namespace

TEST (FxTapTempo, TwoTapsSetTheTimeAndTapsOffTheRhythmStartAgain)
{
    RecordingContext context;
    TempoParam time (tripleEcho); // "Time", 1..3000 ms
    time.param.setFromFloat (1000.0f);
    FxTapTempo tempo;
    tempo.bind (&time.param);
    ASSERT_TRUE (tempo.isEnabled());

    const auto shown = tapAt (tempo, { 100000, 100400, 100860, 101320 });
    EXPECT_FLOAT_EQ (shown[0], 1000.0f) << "the first tap after a pause only starts the measurement";
    EXPECT_NEAR (shown[1], 400.0f, 10.0f);
    EXPECT_NEAR (shown[2], 400.0f, 10.0f) << "460 ms is more than 10 % over 400: the history starts again";
    EXPECT_NEAR (shown[3], 460.0f, 10.0f);
}

TEST (FxTapTempo, ASpeedTakesTheStepNearestTheTappedPeriodAndTheStereoEchoItsSecondParameter)
{
    RecordingContext context;
    TempoParam speed (stereoEnsemble); // "Speed" in Hz
    FxTapTempo tempo;
    tempo.bind (&speed.param);
    tapAt (tempo, { 50000, 50500 });
    EXPECT_NEAR (speed.param.toFloat(), 2.0f, 0.06f);
    EXPECT_EQ (effectTypeEntry (stereoEcho)->tempoParam, 1);

    // Taps faster than the fastest speed, or slower than 5 s, set nothing.
    const float before = speed.param.toFloat();
    tapAt (tempo, { 50510, 50520, 80000, 105000 });
    EXPECT_FLOAT_EQ (speed.param.toFloat(), before);
}

TEST (FxTapTempo, TheClockWrapsWithoutLosingTheInterval)
{
    RecordingContext context;
    TempoParam time (tripleEcho);
    FxTapTempo tempo;
    tempo.bind (&time.param);
    tapAt (tempo, { 0xffffff00u, 0xffffff00u + 500u });
    EXPECT_NEAR (time.param.toFloat(), 500.0f, 10.0f);
}

TEST (FxTapTempo, TheLedFlashesSixTimesOrWithoutEndAndNeverFasterThan125Ms)
{
    RecordingContext context;
    TempoParam time (tripleEcho);
    FxTapTempo tempo;
    int changes = 0;
    tempo.onLed = [&] (bool) { ++changes; };
    tempo.bind (&time.param);
    tapAt (tempo, { 100000, 100400 });
    tempo.refresh(); // the target's record comes back
    ASSERT_NEAR ((double) tempo.getPeriod(), 400.0, 10.0);
    EXPECT_EQ (tempo.getFlashCount(), FxTapTempo::flashesAfterTap);

    int flashes = 0;
    bool wasLit = false;
    for (uint32_t now = 100400; now < 100400 + 20 * 400; now += 50)
    {
        tempo.tick (now);
        flashes += tempo.isLit() && ! wasLit ? 1 : 0;
        wasLit = tempo.isLit();
    }
    EXPECT_EQ (flashes, 6);
    EXPECT_FALSE (tempo.isLit());

    tempo.setFlashPreference (true);
    flashes = 0;
    for (uint32_t now = 120000; now < 120000 + 20 * 400; now += 50)
    {
        tempo.tick (now);
        flashes += tempo.isLit() && ! wasLit ? 1 : 0;
        wasLit = tempo.isLit();
    }
    EXPECT_GE (flashes, 19) << "the preference on flashes without end";

    time.param.setFromFloat (100.0f);
    tempo.refresh();
    EXPECT_EQ (tempo.getPeriod(), 0u) << "100 ms is not flashed";
    EXPECT_FALSE (tempo.isLit());
}

TEST (FxTapTempo, WithoutATargetATapOnlyCountsAndTheLedStaysDark)
{
    FxTapTempo tempo;
    tempo.bind (nullptr);
    tempo.tap (100000, true);
    tempo.tap (100500, true);
    tempo.tick (100600);
    EXPECT_FALSE (tempo.isLit());
    EXPECT_FALSE (tempo.isEnabled());
}
