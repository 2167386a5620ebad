// Cost of the value formatter and of setting parameters from text, the two calls behind
// every value shown and every node-text line read.
#include "model/core/Cparam.h"
#include "model/core/FormatText.h"

#include <benchmark/benchmark.h>
#include <cstring>

static void BM_FormatTextFaderValue (benchmark::State& state)
{
    // Every formatter call gets this 64-byte buffer and its size as the limit, so the text written
    // stays within it.
    char out[64];
    double x = -12.34;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (formatTextN (out, sizeof (out), "%+5.1f", x));
        // Stepping by 0.01 gives each iteration a new value to format, starting at -12.34 and
        // crossing zero after about 1234 iterations.
        x += 0.01;
    }
}
BENCHMARK (BM_FormatTextFaderValue);

static void BM_FormatTextKiloFrequency (benchmark::State& state)
{
    char out[64];
    for (auto _ : state)
        benchmark::DoNotOptimize (formatTextN (out, sizeof (out), "%k1f", 1500.0));
}
BENCHMARK (BM_FormatTextKiloFrequency);

static void BM_FormatTextInteger (benchmark::State& state)
{
    char out[64];
    int i = 0;
    // Masking with 63 cycles the integer through 0..63, so both one- and two-digit numbers go
    // through "%02d".
    for (auto _ : state)
        benchmark::DoNotOptimize (formatTextN (out, sizeof (out), "%02d", i++ & 63));
}
BENCHMARK (BM_FormatTextInteger);

static void BM_ParseTextFader (benchmark::State& state)
{
    Cparam fader ("fader", 0, 0.0f, 0.0f, 1024, "#f");
    const char* texts[] = { "-12.5", "0.0", "-oo", "+7.3" };
    int i = 0;
    for (auto _ : state)
    {
        // Masking with 3 walks the four texts in order (0, 1, 2, 3, then 0 again), so each parse
        // gets a different input.
        const char* t = texts[i++ & 3];
        benchmark::DoNotOptimize (fader.parseText (t, (int) std::strlen (t)));
    }
}
BENCHMARK (BM_ParseTextFader);

static void BM_ParseTextFrequency (benchmark::State& state)
{
    Cparam freq ("f", 0, 20.0f, 20000.0f, -201, "%k1f", UnitHz);
    const char* texts[] = { "1k5", "250.0", "20k00", "80.5" };
    int i = 0;
    for (auto _ : state)
    {
        const char* t = texts[i++ & 3];
        benchmark::DoNotOptimize (freq.parseText (t, (int) std::strlen (t)));
    }
}
BENCHMARK (BM_ParseTextFrequency);

static void BM_ParseTextEnum (benchmark::State& state)
{
    static const char* const items[] = { "OFF", "ON" };
    Cparam on ("on", 0, 2, items);
    for (auto _ : state)
        benchmark::DoNotOptimize (on.parseText ("ON", 2));
}
BENCHMARK (BM_ParseTextEnum);
