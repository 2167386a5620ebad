// Stereo links as the editor applies them without a console: linking and unlinking a pair,
// a change reaching the partner within the link options, head amplifiers of linked inputs,
// stereo sends to linked buses, and nothing of it while a console is connected.
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpreamp.h"
#include "model/rules/StereoLink.h"
#include "tests/model/rules/MixerRulesFixture.h"

#include <gtest/gtest.h>

namespace
{
struct StereoLinkTest : MixerRulesFixture, ::testing::Test
{
    // firstStrip is 0-based, and both strips of a pair share the switch at firstStrip / 2. So link
    // (0, …) switches channels 1-2, link (50, …) buses 3-4, link (52, …) buses 5-6 and link (64,
    // …) matrices 1-2. A failed ASSERT here returns only from this helper, but gtest still marks
    // the test failed.
    void link (int firstStrip, int on)
    {
        config().linkSwitches[firstStrip / 2]->setValue (on);
        // settle() must not report a negative result, which a later test reads as the rules
        // feeding each other without end.
        ASSERT_GE (settle(), 0);
    }

    void setOption (Cparam* option, int on)
    {
        option->setValue (on);
        ASSERT_GE (settle(), 0);
    }
};

// Dynamics and fader/mute are on while eq is off, so linking channel 1 to channel 2 shows which
// scopes travel. Values go from the first strip to its partner: gate threshold 30 and fader 500.
// The partner keeps its own eq gain 20 and its empty name. The pans, including the sends to buses
// 1 and 15, split to -100 and +100.
TEST_F (StereoLinkTest, LinkingCopiesTheStripOutsideTheEqualiserAndPansThePairApart)
{
    setOption (config().linkDyn, 1);
    setOption (config().linkFdrmute, 1);
    set ("/ch/01/eq/2/g", 100);
    set ("/ch/01/gate/thr", 30);
    set ("/ch/01/mix/fader", 500);
    set ("/ch/02/eq/2/g", 20);
    strip (0)->config->name->parseText ("Left", 4);
    // Only the second strip is soloed before the link, yet both must end soloed, so solo is joined
    // across the pair rather than copied from strip 1.
    solo (1)->setValue (1);
    ASSERT_GE (settle(), 0);

    link (0, 1);

    EXPECT_EQ (value ("/ch/02/eq/2/g"), 20) << "eq is off in the link options";
    EXPECT_EQ (value ("/ch/02/gate/thr"), 30);
    EXPECT_EQ (value ("/ch/02/mix/fader"), 500);
    EXPECT_STREQ (strip (1)->config->name->textValue(), "") << "a name is locked";
    EXPECT_FLOAT_EQ (param ("/ch/01/mix/pan")->toFloat(), -100.0f);
    EXPECT_FLOAT_EQ (param ("/ch/02/mix/pan")->toFloat(), 100.0f);
    EXPECT_FLOAT_EQ (param ("/ch/01/mix/01/pan")->toFloat(), -100.0f);
    EXPECT_FLOAT_EQ (param ("/ch/02/mix/15/pan")->toFloat(), 100.0f);
    EXPECT_EQ (solo (0)->getValue(), 1) << "one soloed strip solos the pair";
    EXPECT_EQ (solo (1)->getValue(), 1);
}

// Pair 1-2 is unlinked still at -100/+100, so all its pans, send pans included, return to centre.
// In pair 3-4, strip 3 is first moved to -60, and pan is not copied between partners. Both strips
// then keep their pans: strip 4 stays at +100 even though it is still hard right, because its
// partner no longer is.
TEST_F (StereoLinkTest, UnlinkingCentresOnlyPansThatAreStillHardLeftAndRight)
{
    link (0, 1);
    link (2, 1);
    param ("/ch/03/mix/pan")->setFromFloat (-60.0f);
    ASSERT_GE (settle(), 0);

    link (0, 0);
    link (2, 0);

    EXPECT_FLOAT_EQ (param ("/ch/01/mix/pan")->toFloat(), 0.0f);
    EXPECT_FLOAT_EQ (param ("/ch/02/mix/pan")->toFloat(), 0.0f);
    EXPECT_FLOAT_EQ (param ("/ch/01/mix/03/pan")->toFloat(), 0.0f);
    EXPECT_FLOAT_EQ (param ("/ch/03/mix/pan")->toFloat(), -60.0f);
    EXPECT_FLOAT_EQ (param ("/ch/04/mix/pan")->toFloat(), 100.0f);
}

// One row of the option table: only the option at optionIndex is switched on, and only if
// optionOn; the partner must then take the changed value exactly when copied is true.
struct LinkedChange
{
    const char* changed;
    const char* partner;
    int optionIndex; // -1: copied whatever the options
    bool optionOn;
    bool copied;
};

TEST_F (StereoLinkTest, AChangeReachesThePartnerWithinTheLinkOptions)
{
    const LinkedChange cases[] = {
        { "/ch/03/eq/2/g", "/ch/04/eq/2/g", 1, true, true },
        { "/ch/03/eq/2/g", "/ch/04/eq/2/g", 1, false, false },
        { "/ch/04/eq/on", "/ch/03/eq/on", 1, true, true },
        { "/ch/03/gate/thr", "/ch/04/gate/thr", 2, true, true },
        { "/ch/03/dyn/ratio", "/ch/04/dyn/ratio", 2, false, false },
        { "/ch/03/dyn/filter/type", "/ch/04/dyn/filter/type", 2, true, true },
        { "/ch/03/preamp/hpf", "/ch/04/preamp/hpf", 0, true, true },
        { "/ch/03/delay/time", "/ch/04/delay/time", 0, false, false },
        { "/ch/03/mix/fader", "/ch/04/mix/fader", 3, true, true },
        { "/ch/03/mix/fader", "/ch/04/mix/fader", 3, false, false },
        { "/ch/03/grp/dca", "/ch/04/grp/dca", 3, true, true },
        { "/ch/03/mix/05/level", "/ch/04/mix/05/level", -1, false, true },
        { "/ch/03/config/color", "/ch/04/config/color", -1, false, true },
        { "/ch/03/automix/weight", "/ch/04/automix/weight", -1, false, true },
        { "/ch/03/mix/pan", "/ch/04/mix/pan", 3, true, false },  // locked
        { "/bus/05/eq/6/f", "/bus/06/eq/6/f", 1, true, true },
        { "/mtx/01/mix/fader", "/mtx/02/mix/fader", 3, true, true },
        { "/ch/05/eq/2/g", "/ch/06/eq/2/g", 1, true, false }, // pair 5-6 is not linked
    };
    // Ordered as the optionIndex column counts: 0 head amplifiers, 1 eq, 2 dynamics, 3 fader and
    // mute. The rows put the preamp filter and delay under 0 and the DCA groups under 3.
    Cparam* options[] = { config().linkHadly, config().linkEq, config().linkDyn, config().linkFdrmute };

    // Channels 3-4, buses 5-6 and matrices 1-2 are linked; channels 5-6 stay unlinked for the last
    // row.
    link (2, 1);
    link (52, 1);
    link (64, 1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.changed);
        // Every row resets all four options so that only its own one, if any, is on; rows with -1
        // therefore run with every option off.
        for (int o = 0; o < 4; ++o)
            setOption (options[o], o == c.optionIndex && c.optionOn ? 1 : 0);

        auto* changed = param (c.changed);
        auto* partner = param (c.partner);
        ASSERT_NE (changed, nullptr);
        ASSERT_NE (partner, nullptr);
        const int before = partner->getValue();
        // The target always differs from the current value (1 becomes 2, anything else becomes 1),
        // so a copy shows as a change of the partner.
        const int target = changed->getValue() == 1 ? 2 : 1;
        changed->setValue (target);
        ASSERT_GE (settle(), 0);
        // A copied row expects the partner to match the changed side; any other row expects the
        // partner to keep the value it had before.
        EXPECT_EQ (partner->getValue(), c.copied ? changed->getValue() : before);
    }
}

// With the fixture's connected flag set, linking leaves the partner's pan alone and an eq change
// is not copied despite the eq option. Once the flag drops, the next change is copied without
// linking again.
TEST_F (StereoLinkTest, NothingIsCopiedWhileAConsoleIsConnected)
{
    connected = 1;
    setOption (config().linkEq, 1);
    const int panBefore = value ("/ch/04/mix/pan");
    link (2, 1);
    EXPECT_EQ (value ("/ch/04/mix/pan"), panBefore) << "the console pans a pair it links";

    set ("/ch/03/eq/2/g", 7);
    ASSERT_GE (settle(), 0);
    EXPECT_NE (value ("/ch/04/eq/2/g"), 7);

    connected = 0;
    set ("/ch/03/eq/2/g", 8);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (value ("/ch/04/eq/2/g"), 8);
}

// Both sides are changed before a single settle, in opposite orders for eq and fader. The test
// requires fewer than 50 handled changes and equal sides; which value wins is not fixed here.
TEST_F (StereoLinkTest, APairChangedOnBothSidesAtOnceSettlesOnOneValue)
{
    setOption (config().linkEq, 1);
    setOption (config().linkFdrmute, 1);
    link (2, 1);

    set ("/ch/03/eq/1/f", 40);
    set ("/ch/04/eq/1/f", 90);
    set ("/ch/04/mix/fader", 300);
    set ("/ch/03/mix/fader", 700);
    const int handled = settle();

    ASSERT_GE (handled, 0) << "the rules kept feeding each other";
    EXPECT_LT (handled, 50);
    EXPECT_EQ (value ("/ch/03/eq/1/f"), value ("/ch/04/eq/1/f"));
    EXPECT_EQ (value ("/ch/03/mix/fader"), value ("/ch/04/mix/fader"));
}

// Channels 3-4 are linked while eq is off, so their eq gains differ. Switching the eq option on
// afterwards copies the first strip's 11 onto strip 4 with no further change to either strip.
TEST_F (StereoLinkTest, LinkOptionSwitchedOnCopiesThatScopeAcrossLinkedPairs)
{
    link (2, 1);
    set ("/ch/03/eq/3/g", 11);
    set ("/ch/04/eq/3/g", 99);
    set ("/ch/05/eq/3/g", 11);
    set ("/ch/06/eq/3/g", 99);
    ASSERT_GE (settle(), 0);

    setOption (config().linkEq, 1);

    EXPECT_EQ (value ("/ch/04/eq/3/g"), 11);
    EXPECT_EQ (value ("/ch/06/eq/3/g"), 99) << "pair 5-6 is not linked";
}

// Sources 1-3 put head amplifiers 0-2 behind channels 1-3, and source 0 puts none behind channel
// 4. So with the head-amplifier option on, a gain on amplifier 0 reaches amplifier 1, while gain
// and phantom power set on amplifier 2 must not reach amplifier 3.
TEST_F (StereoLinkTest, LinkedInputsShareHeadAmplifiersOnlyWhereThePartnerHasOne)
{
    setOption (config().linkHadly, 1);
    set ("/ch/01/config/source", 1); // head amplifier 0
    set ("/ch/02/config/source", 2); // head amplifier 1
    set ("/ch/03/config/source", 3);
    set ("/ch/04/config/source", 0); // OFF: no head amplifier behind it
    ASSERT_GE (settle(), 0);
    link (0, 1);
    link (2, 1);

    root->headamps[0]->gain->setValue (100);
    root->headamps[2]->gain->setValue (50);
    root->headamps[2]->phantom->setValue (1);
    ASSERT_GE (settle(), 0);

    EXPECT_EQ (root->headamps[1]->gain->getValue(), 100);
    EXPECT_NE (root->headamps[3]->gain->getValue(), 50) << "strip 4 takes no head amplifier";
    EXPECT_EQ (root->headamps[3]->phantom->getValue(), 0);

    // A partner routed from an empty user input slot has no head amplifier either.
    config().blocks[BlockIn1]->setValue (20); // inputs 1-8 from the user slots 1-8
    config().inSlots[4]->setValue (5);        // input 5: head amplifier 4
    config().inSlots[5]->setValue (0);        // input 6: nothing
    set ("/ch/05/config/source", 5);
    set ("/ch/06/config/source", 6);
    ASSERT_GE (settle(), 0);
    // Input 6 comes from an empty slot, so channel 6 has no amplifier; the link must still settle
    // and leave amplifier 4 at its 77.
    link (4, 1);
    root->headamps[4]->gain->setValue (77);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (root->headamps[4]->gain->getValue(), 77);
    config().blocks[BlockIn1]->setValue (0);
    ASSERT_GE (settle(), 0);

    // Re-linking with hadly on copies head amplifiers too, skipping a partner without one.
    link (2, 0);
    link (2, 1);
    link (0, 0);
    // Phantom power is set on amplifier 0 while pair 1-2 is unlinked, so amplifier 1 can only get
    // it from the relinking that follows.
    root->headamps[0]->phantom->setValue (1);
    ASSERT_GE (settle(), 0);
    link (0, 1);
    EXPECT_EQ (root->headamps[1]->phantom->getValue(), 1);
}

// No option is switched on, yet linking buses 3-4 turns the sends to bus 4 into copies of those to
// bus 3, for both the channel 7 send (on, level 120) and the aux input 2 send. Afterwards, a send
// change to bus 3 keeps reaching bus 4.
TEST_F (StereoLinkTest, SendsToALinkedBusPairBecomeStereoSends)
{
    set ("/ch/07/mix/03/on", 1);
    set ("/ch/07/mix/03/level", 120);
    set ("/auxin/02/mix/03/level", 80);
    ASSERT_GE (settle(), 0);

    link (50, 1); // buses 3-4

    EXPECT_EQ (value ("/ch/07/mix/04/on"), 1);
    EXPECT_EQ (value ("/ch/07/mix/04/level"), 120);
    EXPECT_EQ (value ("/auxin/02/mix/04/level"), value ("/auxin/02/mix/03/level"));

    // Afterwards a change of the send to bus 3 reaches the send to bus 4.
    set ("/ch/10/mix/03/level", 33);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (value ("/ch/10/mix/04/level"), 33);
    set ("/ch/10/mix/05/level", 44);
    ASSERT_GE (settle(), 0);
    EXPECT_NE (value ("/ch/10/mix/06/level"), 44) << "buses 5-6 are not linked";
}

// Solo travels both ways within channels 5-6, and also when it is switched off.
TEST_F (StereoLinkTest, SoloSwitchOfALinkedStripSwitchesItsPartner)
{
    link (4, 1);
    solo (5)->setValue (1);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (solo (4)->getValue(), 1);
    solo (4)->setValue (0);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (solo (5)->getValue(), 0);
}
} // namespace
