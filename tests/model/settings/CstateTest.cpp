// The console state and preference subtrees: item texts, the screen pages, and which
// values are known from the start.
#include "model/settings/ConsoleScreenPages.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/settings/Cuserpar.h"
#include "tests/support/ConsolePartsFixture.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

// selidx sits at parameter index 100; the item checks pick single entries of its list.
TEST (Cstate, ItemsAndScreenPages)
{
    ConsolePartsFixture console;
    auto* selidx = console.param ("/-stat/selidx");
    EXPECT_EQ (selidx->getIndex(), 100);
    EXPECT_STREQ (selidx->itemText (71), "M/C");
    EXPECT_STREQ (selidx->itemText (57), "Bs10");
    EXPECT_STREQ (selidx->itemText (40), "Fx1L");

    struct Page
    {
        const char* address;
        int items;
        int item;
        const char* text;
    };
    const Page pages[] = {
        { "/-stat/screen/CHAN/page", 7, 6, "MAIN" }, { "/-stat/screen/METER/page", 6, 4, "RTA" },
        { "/-stat/screen/ROUTE/page", 9, 7, "TesselOUT" }, { "/-stat/screen/SETUP/page", 7, 5, "PREAMPS" },
        { "/-stat/screen/LIB/page", 3, 2, "ROUTE" }, { "/-stat/screen/FX/page", 9, 8, "FX8" },
        { "/-stat/screen/MON/page", 4, 3, "OSC" }, { "/-stat/screen/USB/page", 2, 1, "CONFIG" },
        { "/-stat/screen/SCENE/page", 6, 5, "MIDI" }, { "/-stat/screen/ASSIGN/page", 4, 3, "SETC" },
        { "/-stat/screen/LOCK/page", 1, 0, "LOCK" },
    };
    // The pages must appear in pages[] in the listed order. Each page's own index is its screen
    // number, and its parent has kind KindScreenPage. A change reports that kind as category and
    // the screen number as index.
    int screen = 0;
    for (const auto& p : pages)
    {
        auto* page = console.param (p.address);
        ASSERT_NE (page, nullptr) << p.address;
        EXPECT_EQ (page->stepCount(), p.items) << p.address;
        EXPECT_STREQ (page->itemText (p.item), p.text) << p.address;
        EXPECT_EQ (page, console.stat->pages[screen]);
        EXPECT_EQ (page->getIndex(), screen);
        EXPECT_EQ (page->getParent()->getKind(), KindScreenPage);

        // Each page gets a fresh sink, and only the first record of its change is checked.
        RecordingSink sink;
        page->setValue (1);
        ASSERT_FALSE (sink.records.empty());
        EXPECT_EQ (sink.records[0].category, KindScreenPage);
        EXPECT_EQ (sink.records[0].index, screen);
        ++screen;
    }
    // The screen selector's item 10 is LOCK, matching the eleventh and last page of the table.
    EXPECT_STREQ (console.param ("/-stat/screen/screen")->itemText (10), "LOCK");
    EXPECT_EQ (console.param ("/-stat/aes50/A")->getMaxValue(), 16);
    EXPECT_EQ (console.param ("/-stat/aes50/state")->getIndex(), 2);
    // Addresses count from 1 and indexes from 0: solosw/80 sits at index 79, and userpar 36 is
    // userpar[35].
    EXPECT_EQ (console.param ("/-stat/solosw/80")->getIndex(), 79);
    EXPECT_EQ (console.param ("/-stat/userpar/36/value")->getMaxValue(), 127);
    EXPECT_EQ (console.stat->userpar[35]->getIndex(), 35);
}

// Some values are valid as soon as the tree is built. Tape rtime starts valid at 0 while tape
// state does not; every solo switch starts valid at 0; both RTA prefs start at -1; the three
// confirm prefs start valid at 1.
TEST (Cstate, ValuesKnownFromTheStart)
{
    ConsolePartsFixture console;
    EXPECT_TRUE (console.param ("/-stat/tape/rtime")->isValid());
    EXPECT_EQ (console.param ("/-stat/tape/rtime")->getValue(), 0);
    EXPECT_FALSE (console.param ("/-stat/tape/state")->isValid());
    for (auto* sw : console.stat->solosw)
    {
        EXPECT_TRUE (sw->isValid());
        EXPECT_EQ (sw->getValue(), 0);
    }

    EXPECT_EQ (console.param ("/-prefs/rta/source")->getValue(), -1);
    EXPECT_EQ (console.param ("/-prefs/rta/rtaongeq")->getValue(), -1);
    for (const char* address : { "/-prefs/confirm_general", "/-prefs/confirm_overwrite", "/-prefs/confirm_sceneload" })
    {
        EXPECT_TRUE (console.param (address)->isValid()) << address;
        EXPECT_EQ (console.param (address)->getValue(), 1) << address;
    }
    EXPECT_STREQ (console.param ("/-prefs/show_control")->textValue(), "SCENES");
    EXPECT_STREQ (console.param ("/-prefs/invertmutes")->itemText (2), "MIDI");
    EXPECT_EQ (console.param ("/-prefs/ip/gateway/3")->getMaxValue(), 255);
    EXPECT_EQ (console.param ("/-prefs/remote/ioenable")->getMaxValue(), 16383);
    EXPECT_EQ (console.param ("/-prefs/card/USBmode")->stepCount(), 6);
    EXPECT_EQ (console.param ("/-prefs/card/UFmode")->stepCount(), 4);
    EXPECT_EQ (console.param ("/-prefs/rta/decay")->getKind(), KindLog);
}

// Unnamed values the console may report stay numbers that read back as themselves.
TEST (Cstate, UnnamedValuesReadBack)
{
    ConsolePartsFixture console;
    auto* lock = console.param ("/-stat/lock");
    // The text of item 2 must parse back to 2, and for the tracks item 4 back to 4, so item text
    // and value round-trip.
    ASSERT_TRUE (lock->parseText (lock->itemText (2)));
    EXPECT_EQ (lock->getValue(), 2);
    auto* tracks = console.param ("/-prefs/card/URECtracks");
    ASSERT_TRUE (tracks->parseText (tracks->itemText (4)));
    EXPECT_EQ (tracks->getValue(), 4);
}
