// The seven value laws, clamping, text in and out, and when a change is reported.
#include "model/core/Cparam.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/NodeProbes.h"
#include "tests/support/ItemTexts.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{

// parseText takes an explicit length, taken here with strlen.
bool parse (Cparam& p, const char* text) { return p.parseText (text, (int) std::strlen (text)); }
} // namespace

// A step count of 1024 gives values 0..1023. Index 0 is -144 dB, shown as "-oo". Index 767 is
// about 0 dB, and 1023 is +10 dB.
TEST (Cparam, FaderLaw)
{
    Cparam f ("fader", 0, 0.0f, 0.0f, 1024, "#f");
    EXPECT_EQ (f.getKind(), KindFader);
    EXPECT_EQ (f.getMaxValue(), 1023);
    EXPECT_EQ (f.getUnit(), UnitDb);

    struct Index { int index; float db; const char* text; };
    const Index indexes[] = {
        { 0, -144.0f, "  -oo" }, { 1023, 10.0f, "+10.0" }, { 767, -0.0098f, "  0.0" }, { 1, -89.53f, "-89.5" },
        { 512, -9.98f, "-10.0" }, { 256, -29.98f, "-30.0" },
    };
    for (const auto& c : indexes)
    {
        f.setValue (c.index);
        EXPECT_NEAR (f.toFloat(), c.db, 0.01f) << c.index;
        EXPECT_EQ (shown (f), c.text) << c.index;
    }

    struct Level { float db; int index; };
    // Conversion picks the nearest index. Both -89.9 dB and -90 dB map to 0, and +20 dB clamps to
    // 1023.
    const Level levels[] = { { 0.0f, 767 }, { -10.0f, 512 }, { -30.0f, 256 }, { -60.0f, 64 }, { -89.9f, 0 }, { -90.0f, 0 }, { 20.0f, 1023 } };
    for (const auto& c : levels)
    {
        f.setFromFloat (c.db);
        EXPECT_EQ (f.getValue(), c.index) << c.db;
    }
}

// With 161 steps, 0 dB sits at index 120. Index 80 gives -10 dB, 40 gives -30 dB and 10 gives -60
// dB.
TEST (Cparam, LevelLaw)
{
    Cparam l ("level", 0, 0.0f, 0.0f, 161, "#l");
    EXPECT_EQ (l.getKind(), KindLevel);
    l.setFromFloat (0.0f);
    EXPECT_EQ (l.getValue(), 120);
    EXPECT_FLOAT_EQ (l.toFloat(), 0.0f);
    l.setValue (80);
    EXPECT_FLOAT_EQ (l.toFloat(), -10.0f);
    l.setValue (40);
    EXPECT_FLOAT_EQ (l.toFloat(), -30.0f);
    l.setValue (10);
    EXPECT_FLOAT_EQ (l.toFloat(), -60.0f);
}

TEST (Cparam, LogAndLinearLaws)
{
    // A negative step count, -201, selects the log law with values 0..200. Index 100 is the
    // geometric middle of 20..20000 Hz: sqrt(20 × 20000) ≈ 632.5. An input of 1000 Hz rounds to
    // index 113, which reads back as 990.9 Hz.
    Cparam freq ("f", 0, 20.0f, 20000.0f, -201, "%k1f", UnitHz);
    EXPECT_EQ (freq.getKind(), KindLog);
    EXPECT_EQ (freq.getMaxValue(), 200);
    freq.setValue (100);
    EXPECT_NEAR (freq.toFloat(), 632.5f, 0.1f);
    freq.setFromFloat (1000.0f);
    EXPECT_EQ (freq.getValue(), 113);
    EXPECT_NEAR (freq.toFloat(), 990.9f, 0.1f);
    // "1k5" reads as 1500 Hz. The tolerance allows for the log steps.
    EXPECT_TRUE (parse (freq, "1k5"));
    EXPECT_NEAR (freq.toFloat(), 1500.0f, 40.0f);
    float low, high;
    freq.getFloatRange (&low, &high);
    EXPECT_FLOAT_EQ (low, 20.0f);
    EXPECT_NEAR (high, 20000.0f, 1.0f);

    // 121 steps over -15..+15 dB are 0.25 dB apart. So 0 dB is index 60 and +3 dB is 60 + 3/0.25 =
    // 72.
    Cparam gain ("g", 0, -15.0f, 15.0f, 121, "%+5.2f", UnitDb);
    EXPECT_EQ (gain.getKind(), KindLinear);
    gain.setFromFloat (0.0f);
    EXPECT_EQ (gain.getValue(), 60);
    EXPECT_EQ (shown (gain), "+0.00");
    gain.setFromFloat (3.0f);
    EXPECT_EQ (gain.getValue(), 72);
    EXPECT_EQ (shown (gain), "+3.00");
    EXPECT_EQ (gain.stepCount(), 121);
}

TEST (Cparam, IntegerEnumAndStringTexts)
{
    // The integer range -12..12 starts at its minimum and has 25 steps. Text out of range clamps,
    // so "99" gives 12. Unparsable text returns false and keeps the value.
    Cparam trim ("trim", 0, -12, 12);
    EXPECT_EQ (trim.getValue(), -12);
    EXPECT_EQ (trim.stepCount(), 25);
    EXPECT_TRUE (parse (trim, "-3"));
    EXPECT_EQ (trim.getValue(), -3);
    EXPECT_FALSE (parse (trim, "x"));
    EXPECT_EQ (trim.getValue(), -3);
    EXPECT_TRUE (parse (trim, "99"));
    EXPECT_EQ (trim.getValue(), 12);

    // The format shows a percent sign then eight binary digits, and "%101" is read as binary 5.
    Cparam mask ("mask", 0, 0, 255, "%%%08b");
    EXPECT_TRUE (parse (mask, "%101"));
    EXPECT_EQ (shown (mask), "%00000101");

    Cparam on ("on", 0, 2, offOn);
    EXPECT_EQ (on.stepCount(), 2);
    struct Case { const char* text; bool ok; int value; };
    // Item names match case-sensitively. "#n" selects by index and clamps, so "#7" gives 1. "#%0"
    // gives index 0 in binary. After a failed parse the previous value remains, which is why "on"
    // still reads 0 after "OFF".
    const Case cases[] = { { "ON", true, 1 }, { "OFF", true, 0 }, { "on", false, 0 }, { "#1", true, 1 },
                           { "#7", true, 1 }, { "#%0", true, 0 }, { "ONE", false, 0 }, { "#", false, 0 } };
    for (const auto& c : cases)
    {
        EXPECT_EQ (parse (on, c.text), c.ok) << c.text;
        EXPECT_EQ (on.getValue(), c.value) << c.text;
    }
    EXPECT_STREQ (on.textValue(), "OFF");
    // An item index out of range gives an empty text.
    EXPECT_STREQ (on.itemText (5), "");

    // A string parameter of length 12 truncates longer text. Text starting with a backslash is
    // accepted but leaves the stored text unchanged.
    Cparam name ("name", 0, 12);
    EXPECT_EQ (name.stepCount(), 12);
    EXPECT_TRUE (parse (name, "ABCDEFGHIJKLMNOPQRST"));
    EXPECT_STREQ (name.textValue(), "ABCDEFGHIJKL");
    EXPECT_TRUE (parse (name, "\\anything"));
    EXPECT_STREQ (name.textValue(), "ABCDEFGHIJKL");
}

TEST (Cparam, StringsNeverKeepQuotesOrControlBytes)
{
    Cparam name ("name", 0, 12);
    // The quote, the tab and byte 0x01 each become a space, and the high byte is kept.
    EXPECT_TRUE (parse (name, "a\"b\tc\x01" "d\xe9"));
    EXPECT_STREQ (name.textValue(), "a b c d\xe9");
}

// Parameters without a parent record nothing. Under the root, the first write reports even when
// equal, and a repeat does not: 0, 0, 3 gives 2 records. "Kick", "Kick", "Kic" adds 2 more, for 4.
TEST (Cparam, ChangesAreReportedOnceAndOnlyWhenTheValueMoves)
{
    RecordingSink sink;
    Cparam p ("p", 0, 0, 10);
    p.setValue (0); // fresh: reported though equal to the initial value
    p.setValue (0);
    p.setValue (4);
    p.stepBy (100);
    EXPECT_EQ (p.getValue(), 10);
    EXPECT_EQ (p.toggle(), 0);
    EXPECT_EQ (p.toggle(), 1);
    EXPECT_EQ (sink.records.size(), 0u); // no parent: a lone parameter reports nowhere

    Cnode root ("/", KindRoot, 0);
    auto* q = root.add (new Cparam ("q", 0, 0, 10));
    q->setValue (0);
    q->setValue (0);
    q->setValue (3);
    EXPECT_EQ (sink.records.size(), 2u);

    auto* s = root.add (new Cparam ("s", 0, 12));
    parse (*s, "Kick");
    parse (*s, "Kick");
    parse (*s, "Kic");
    EXPECT_STREQ (s->textValue(), "Kic");
    EXPECT_EQ (sink.records.size(), 4u);
}

TEST (Cparam, NonFiniteAndHugeFloatsAreSafe)
{
    Cparam f ("fader", 0, 0.0f, 0.0f, 1024, "#f");
    f.setValue (300);
    f.setFromFloat (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (f.getValue(), 300);
    f.setFromFloat (std::numeric_limits<float>::infinity());
    EXPECT_EQ (f.getValue(), 1023);
    f.setFromFloat (-std::numeric_limits<float>::infinity());
    EXPECT_EQ (f.getValue(), 0);

    Cparam i ("i", 0, -5, 5);
    i.setFromFloat (1e30f);
    EXPECT_EQ (i.getValue(), 5);
    i.setFromFloat (-1e30f);
    EXPECT_EQ (i.getValue(), -5);

    Cparam wide ("w", 0, INT_MIN, INT_MAX);
    EXPECT_EQ (wide.stepCount(), INT_MAX);

    Cparam lin ("l", 0, 0.0f, 100.0f, 101, "%3.0f");
    EXPECT_TRUE (parse (lin, "99999999999999999999999999999999999999999999999"));
    EXPECT_EQ (lin.getValue(), 100);

    Cparam unused ("u", 0, 0.0f, 1.0f, 1, "%f");
    EXPECT_EQ (unused.getMaxValue(), 0);
    EXPECT_FLOAT_EQ (unused.toFloat(), 0.0f);
    unused.setFromFloat (0.5f);
    EXPECT_EQ (unused.getValue(), 0);
}

// Re-initializing with another law resets the value to 0 and clears the lock and validity. Then
// initFloat with "#i" and 24 gives an integer kind with maximum 24 in dB.
TEST (Cparam, RetypingResetsTheValue)
{
    Cparam p ("p", 0, 0.0f, 10.0f, 11, "%2.0f");
    p.setValue (7);
    p.lock();
    p.initEnum (2, offOn);
    EXPECT_EQ (p.getKind(), KindEnum);
    EXPECT_EQ (p.getValue(), 0);
    EXPECT_FALSE (p.isLocked());
    EXPECT_FALSE (p.isValid());
    p.initFloat (0.0f, 0.0f, 24, "#i", 0);
    EXPECT_EQ (p.getKind(), KindInt);
    EXPECT_EQ (p.getMaxValue(), 24);
    EXPECT_EQ (p.getUnit(), UnitDb);
}
