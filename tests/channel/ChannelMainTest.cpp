// The main output page: the send levels for pan, link and panning mode (the cases of the
// levels' own law), what each strip kind shows, the group switches writing the strip's masks
// and the DCA colours, and the panning mode that only shows.
#include "channel/ChannelMain.h"
#include "channel/MainSendLevels.h"
#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/rButton.h"
#include "model/console/Cchannel.h"
#include "model/console/Cdca.h"
#include "model/console/Cchconfig.h"
#include "model/fx/Cfxunit.h"
#include "model/settings/Cconfig.h"
#include "tests/channel/ChannelPageFixture.h"
#include "tests/support/DispatchUntil.h"

#include <cmath>

namespace
{
using namespace ChannelTab;

// exp(0.15 × ln 10) is 10^(3/20), about 1.413: the 3 dB boost a hard pan gives the side it goes
// to, compared with the 1.0 at centre.
const float k = std::exp (0.3453877568244934f);

struct LevelCase
{
    const char* what;
    MainSendSettings settings;
    float left, centre, right;
};

// Each case lists the expected left, centre and right gains; with the mono level index at 160 the
// share of the sides is 1/161 and the centre's is 160/161, so at +50 the left keeps half of that
// 1/161.
const LevelCase levelCases[] = {
    { "centre, LR+M", { .toStereo = true }, 1.0f, 0.0f, 1.0f },
    { "hard left", { .toStereo = true, .pan = -100.0f }, k, 0.0f, 0.0f },
    { "hard right", { .toStereo = true, .pan = 100.0f }, 0.0f, 0.0f, k },
    { "linked: 3 dB lower", { .toStereo = true, .linked = true }, 1.0f / k, 0.0f, 1.0f / k },
    { "not on the mains", { .toStereo = false, .pan = -40.0f }, 0.0f, 0.0f, 0.0f },
    { "LR+M mono at 0 dB", { .toStereo = true, .toMono = true, .monoLevelDb = 0.0f }, 1.0f, 1.0f, 1.0f },
    { "LCR, mono at the top, centre", { .toStereo = true, .toMono = true, .lcr = true, .monoLevelIndex = 160 },
      1.0f / 161.0f, 160.0f / 161.0f * k, 1.0f / 161.0f },
    { "LCR at +50", { .toStereo = true, .toMono = true, .lcr = true, .pan = 50.0f, .monoLevelIndex = 160 },
      0.5f / 161.0f, 160.0f / 161.0f, (1.0f + 0.5f * (k - 1.0f)) / 161.0f + 160.0f / 161.0f },
    { "LCR without mono", { .toStereo = true, .lcr = true, .monoLevelIndex = 160 }, 1.0f, 0.0f, 1.0f },
};

class ChannelMainTest : public ChannelPageFixture
{
protected:
    ChannelMain& mainPage() { return pageOf<ChannelMain> (ChannelTab::main); }
};

TEST (MainSendLevels, TheLawsCases)
{
    for (const auto& c : levelCases)
    {
        const auto gains = computeMainSendGains (c.settings);
        EXPECT_NEAR (gains.left, c.left, 1e-4f) << c.what;
        EXPECT_NEAR (gains.centre, c.centre, 1e-4f) << c.what;
        EXPECT_NEAR (gains.right, c.right, 1e-4f) << c.what;
    }
    // These anchor the display scale: +10 dB is index 161, 0 dB is 121, −30 dB is 40, and anything
    // at or below −90 dB clamps to 0.
    EXPECT_EQ (levelToDisplayIndex (10.0f), 161);
    EXPECT_EQ (levelToDisplayIndex (0.0f), 121);
    EXPECT_EQ (levelToDisplayIndex (-90.0f), 0);
    EXPECT_EQ (levelToDisplayIndex (-127.0f), 0);
    EXPECT_EQ (levelToDisplayIndex (-30.0f), 40);
}

TEST_F (ChannelMainTest, EachStripKindShowsItsPanels)
{
    struct Case { int strip; bool stereo, pan, levels, automix, groups, balance; };
    for (auto c : { Case { 3, true, true, true, true, true, false }, Case { 12, true, true, true, false, true, false },
                    Case { 50, true, true, true, false, true, false }, Case { 66, false, false, false, false, true, false },
                    Case { 70, false, true, false, false, true, true }, Case { 71, false, false, true, false, true, false } })
    {
        showStrip (ChannelTab::main, c.strip);
        auto& page = mainPage();
        ASSERT_TRUE (page.isVisible()) << c.strip;
        EXPECT_EQ (page.isRowShown ("st"), c.stereo) << c.strip;
        EXPECT_EQ (page.isRowShown ("pan"), c.pan) << c.strip;
        EXPECT_EQ (page.levelDisplay (0).isVisible(), c.levels) << c.strip;
        EXPECT_EQ (page.isRowShown ("mode"), c.levels) << c.strip;
        EXPECT_EQ (page.isRowShown ("weight"), c.automix) << c.strip;
        EXPECT_EQ (page.automixSwitch (0).isVisible(), c.automix) << c.strip;
        EXPECT_EQ (page.isRowShown ("dca1"), c.groups) << c.strip;
        EXPECT_EQ (page.isRowShown ("balanceCaption"), c.balance) << c.strip;
        // The main title is hidden only on strips 64 to 69.
        EXPECT_EQ (page.isRowShown ("mainTitle"), c.strip < 64 || c.strip > 69) << c.strip;
    }
    // An effect return whose effect takes that side as an insert feeds no main.
    console.fxUnits[1]->sourceR->setValueIncoming (0);
    showStrip (ChannelTab::main, 43);
    EXPECT_TRUE (mainPage().feedsNoMain());
    EXPECT_FALSE (mainPage().isRowShown ("st"));
    EXPECT_FALSE (mainPage().isRowShown ("pan"));
    EXPECT_TRUE (mainPage().isRowShown ("dca1"));
}

TEST_F (ChannelMainTest, TheLevelsFollowPanAndTheConsolesPanningModeWhichOnlyShows)
{
    stripParam (2, "mix/st").setValueIncoming (1);
    stripParam (2, "mix/mono").setValueIncoming (0);
    stripParam (2, "mix/pan").setFromFloat (0.0f);
    stripParam (2, "mix/fader").setFromFloat (-20.0f);
    showStrip (ChannelTab::main, 2);
    auto& page = mainPage();
    EXPECT_NEAR (page.getGains().left, page.getGains().right, 1e-4f);
    const int centreShown = (int) page.levelDisplay (0).getMainSlider().getValue();

    // A raw value of 0 is hard left, so the right gain falls to zero, the left display rises above
    // its centre reading and the right display reads 0.
    stripParam (2, "mix/pan").setValueIncoming (0); // hard left
    settleNoting();
    EXPECT_NEAR (page.getGains().right, 0.0f, 1e-6f);
    EXPECT_GT ((int) page.levelDisplay (0).getMainSlider().getValue(), centreShown);
    EXPECT_EQ ((int) page.levelDisplay (2).getMainSlider().getValue(), 0);

    auto& mode = *console.config->monoMode;
    mode.setValueIncoming (1);
    stripParam (2, "mix/mono").setValueIncoming (1);
    settleNoting();
    EXPECT_TRUE (page.get<rButton> ("mode")->getButton (1)->getToggleState());
    // The mode switch shows the console's setting but is disabled, and the check below confirms
    // nothing was written to it.
    EXPECT_FALSE (page.find ("mode")->isEnabled()) << "the panning mode is set on the console";
    EXPECT_FALSE (wrote (mode));
}

TEST_F (ChannelMainTest, GroupSwitchesWriteTheMasksAndDcasTakeTheirGroupsColours)
{
    showStrip (ChannelTab::main, 5);
    auto& page = mainPage();
    auto& dca = stripParam (5, "grp/dca");
    dca.setValueIncoming (0b1);
    settleNoting();
    page.get<MaskBitButton> ("dca3")->triggerClick();
    // The DCA 3 switch sets bit 2, turning 0b1 into 0b101 while keeping the bit that was already
    // on.
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return dca.getValue() == 0b101; }, patientWaitMs));
    page.automixSwitch (1).triggerClick();
    // Automix switch index 1 writes the group value 2.
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return stripParam (5, "automix/group").getValue() == 2; }, patientWaitMs));
    settleNoting();
    EXPECT_TRUE (page.automixSwitch (1).getToggleState());

    console.dcas[2]->config->color->setValueIncoming (10); // "GNi": a filled switch, black text
    settleNoting();
    auto& button = *page.get<MaskBitButton> ("dca3");
    EXPECT_EQ (button.findColour (juce::TextButton::textColourOnId).getARGB(), 0xff000000u);
    console.dcas[2]->config->color->setValueIncoming (0); // "OFF"
    settleNoting();
    // With colour 0, the on state of the switch falls back to a fixed grey.
    EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId).getARGB(), 0xff606060u);
}

} // namespace
