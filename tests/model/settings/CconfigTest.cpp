// The configuration subtree: addresses, the records its link switches, mute groups and user
// controls arrive as, the talkback sections reporting as "talk", and the personal-monitor
// scope bits keeping their master bit.
#include "model/settings/Cconfig.h"
#include "tests/support/ConsolePartsFixture.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

// Children are walked by nextSibling, and the chain after the last child leads back to the config
// node itself. The loop asserts it never arrives there early, and the final check that it arrives
// right after "lumera" proves these 17 names are all the children, in this order.
TEST (Cconfig, ChildOrder)
{
    ConsolePartsFixture console;
    const char* const expected[] = { "chlink", "auxlink", "fxlink", "buslink", "mtxlink", "mute", "linkcfg", "mono", "solo",
                                     "talk", "osc", "userrout", "routing", "userctrl", "tape", "amixenable", "lumera" };
    auto* c = console.config->firstChild();
    for (const char* name : expected)
    {
        ASSERT_NE (c, console.config);
        EXPECT_STREQ (c->getName(), name);
        c = c->nextSibling();
    }
    EXPECT_EQ (c, console.config);
}

// Each row gives a parameter's own index plus the category and index of the record a change
// produces. The link switches share category 22 and report the 0-based first strip of their pair
// in one numbering: channel pair 3-4 gives 2, aux pair 7-8 gives 38, fx pair 1-2 gives 40, bus
// pair 15-16 gives 62 and matrix pair 5-6 gives 68.
TEST (Cconfig, NotificationHeaders)
{
    ConsolePartsFixture console;
    struct Case
    {
        const char* address;
        int category;
        int index;
        int paramIndex;
    };
    // User-control buttons report a record index 256 above their parameter index (266 for 10, 279
    // for 23), and the colour of set C reports 514. Both talkback sections report index 0, while
    // their parameters sit at 0 and 1 within it.
    const Case cases[] = {
        { "/config/chlink/1-2", 22, 0, 0 },
        { "/config/chlink/3-4", 22, 2, 2 },
        { "/config/chlink/31-32", 22, 30, 30 },
        { "/config/auxlink/7-8", 22, 38, 38 },
        { "/config/fxlink/1-2", 22, 40, 40 },
        { "/config/buslink/15-16", 22, 62, 62 },
        { "/config/mtxlink/5-6", 22, 68, 68 },
        { "/config/mute/2", 25, 1, 1 },
        { "/config/userctrl/A/enc/1", 36, 0, 0 },
        { "/config/userctrl/C/enc/4", 36, 11, 11 },
        { "/config/userctrl/B/btn/7", 36, 266, 10 },
        { "/config/userctrl/C/btn/12", 36, 279, 23 },
        { "/config/userctrl/C/color", 36, 514, 514 },
        { "/config/talk/A/latch", 34, 0, 0 },
        { "/config/talk/B/destmap", 34, 0, 1 },
        { "/config/linkcfg/dyn", 28, 0, 2 },
        { "/config/solo/dimpfl", 32, 0, 16 },
        { "/config/routing/IN/AUX", 31, 0, 4 },
        { "/config/routing/PLAY/25-32", 31, 0, 28 },
        { "/config/userrout/out/48", 31, 1, 47 },
        { "/config/lumera/grpname/12", 49, 0, 11 },
    };
    for (const auto& c : cases)
    {
        auto* p = console.param (c.address);
        ASSERT_NE (p, nullptr) << c.address;
        EXPECT_EQ (p->getIndex(), c.paramIndex) << c.address;
        const bool isString = p->getKind() == KindString;
        // A sink is created for each row just before the change and must hold exactly one record.
        // String parameters are changed through parseText, the others through setValue (1).
        RecordingSink sink;
        if (isString)
            p->parseText ("X");
        else
            p->setValue (1);
        ASSERT_EQ (sink.records.size(), 1u) << c.address;
        const auto& r = sink.records[0];
        EXPECT_EQ (r.kind, ChangeLocal);
        EXPECT_EQ (r.category, c.category) << c.address;
        EXPECT_EQ (r.index, c.index) << c.address;
        EXPECT_EQ (r.pointer, p) << c.address;
    }

    // An incoming change must report the same category and index as a local one, only with kind
    // ChangeIncoming. at (0) throws if no record arrived, and gtest reports that as a failure.
    const auto incoming = [&]
    {
        RecordingSink sink;
        console.param ("/config/chlink/3-4")->setValueIncoming (0);
        return sink.records.at (0);
    }();
    EXPECT_EQ (incoming.kind, ChangeIncoming);
    EXPECT_EQ (incoming.category, 22);
    EXPECT_EQ (incoming.index, 2);
}

// Both strips of a pair map to the same switch. Strips run 0-69 across channels, aux, fx, buses
// and matrices, so 70 and -1 get nullptr.
TEST (Cconfig, LinkSwitchesByStrip)
{
    ConsolePartsFixture console;
    EXPECT_EQ (console.config->linkSwitchOfStrip (2), console.param ("/config/chlink/3-4"));
    EXPECT_EQ (console.config->linkSwitchOfStrip (3), console.param ("/config/chlink/3-4"));
    EXPECT_EQ (console.config->linkSwitchOfStrip (33), console.param ("/config/auxlink/1-2"));
    EXPECT_EQ (console.config->linkSwitchOfStrip (69), console.param ("/config/mtxlink/5-6"));
    EXPECT_EQ (console.config->linkSwitchOfStrip (70), nullptr);
    EXPECT_EQ (console.config->linkSwitchOfStrip (-1), nullptr);
}

// f1 is logarithmic over 121 steps: value 0 reads 20 and value 120 reads 20000 within half a unit.
// The rest checks ranges and item texts, and that lumera/broadcast is valid from construction
// while lumera/scope is not.
TEST (Cconfig, ParameterShapes)
{
    ConsolePartsFixture console;
    auto* f1 = console.param ("/config/osc/f1");
    EXPECT_EQ (f1->getKind(), KindLog);
    EXPECT_EQ (f1->stepCount(), 121);
    f1->setValue (0);
    EXPECT_NEAR (f1->toFloat(), 20.0f, 1e-3);
    f1->setValue (120);
    EXPECT_NEAR (f1->toFloat(), 20000.0f, 0.5f);

    auto* trim = console.param ("/config/solo/sourcetrim");
    trim->setValue (1);
    EXPECT_NEAR (trim->toFloat(), -17.5f, 1e-4);
    EXPECT_EQ (trim->getMaxValue(), 72);

    EXPECT_EQ (console.param ("/config/solo/delaytime")->getMaxValue(), 4997);
    EXPECT_EQ (console.param ("/config/solo/level")->getKind(), KindLevel);
    EXPECT_EQ (console.param ("/config/talk/A/destmap")->getMaxValue(), 262143);
    EXPECT_EQ (console.param ("/config/userctrl/A/btn/5")->getMaxValue(), 12);
    EXPECT_EQ (console.param ("/config/routing/IN/1-8")->getMaxValue(), 23);
    EXPECT_EQ (console.param ("/config/routing/IN/AUX")->getMaxValue(), 15);
    EXPECT_EQ (console.param ("/config/routing/AES50B/33-40")->getMaxValue(), 35);
    EXPECT_STREQ (console.param ("/config/routing/OUT/13-16")->itemText (3), "AN29-32");
    EXPECT_STREQ (console.param ("/config/routing/OUT/9-12")->itemText (3), "AN25-28");
    EXPECT_STREQ (console.param ("/config/routing/OUT/5-8")->itemText (0), "AN5-8");
    EXPECT_EQ (console.param ("/config/userrout/in/32")->getMaxValue(), 168);
    EXPECT_EQ (console.param ("/config/userrout/out/01")->getMaxValue(), 209);
    EXPECT_EQ (console.param ("/config/tape/gainL")->getMaxValue(), 60);
    EXPECT_TRUE (console.param ("/config/lumera/broadcast")->isValid());
    EXPECT_FALSE (console.param ("/config/lumera/scope")->isValid());
}

// Bit 1 (value 0b0010) acts as master of bits 2 and 3: switching it off clears them, switching
// either of them on sets it, and bit 0 stays independent. For example, 0b1111 to 0b1101 drops the
// master, so bits 2 and 3 go too and 0b0001 remains.
TEST (Clumeracfg, ScopeBitOneIsMaster)
{
    struct Case
    {
        int from;
        int to;
        int result;
    };
    const Case cases[] = {
        { 0b0110, 0b0100, 0b0000 }, // master off clears bits 2 and 3
        { 0b0001, 0b1001, 0b1011 }, // bit 3 on switches the master on
        { 0b0011, 0b1011, 0b1011 },
        { 0b0000, 0b0100, 0b0110 },
        { 0b1111, 0b1101, 0b0001 },
        { 0b0010, 0b0000, 0b0000 },
        { 0b0000, 0b0001, 0b0001 },
    };
    for (const auto& c : cases)
    {
        // Each row gets a fresh Clumeracfg; its from value must read back unchanged, and lastScope
        // must follow the resulting value.
        Clumeracfg lumera;
        lumera.scope->setValue (c.from);
        ASSERT_EQ (lumera.scope->getValue(), c.from);
        lumera.scope->setValue (c.to);
        EXPECT_EQ (lumera.scope->getValue(), c.result) << c.from << " -> " << c.to;
        EXPECT_EQ (lumera.lastScope, c.result);
    }
}
