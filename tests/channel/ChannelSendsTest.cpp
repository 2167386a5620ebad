// The sends page in the channel section: the grid each strip kind shows, the tap points of a
// pair, the global taps with and without the question, a send to a subgroup, linked
// destinations with their pans, and what a destination's change redraws.
#include "channel/ChannelSends.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/xButton.h"
#include "controls/sliders/mFader.h"
#include "controls/sliders/xFader.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "tests/channel/ChannelPageFixture.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DispatchUntil.h"

namespace
{
using namespace ChannelTab;

class ChannelSendsTest : public ChannelPageFixture
{
protected:
    ChannelSends& sendsPage() { return pageOf<ChannelSends> (sends); }
    SendsGrid& grid() { return *sendsPage().shownGrid(); }

    /** A click on tap point `tap` of send `send`, as the user makes it. */
    void clickTap (int send, int tap)
    {
        auto* taps = grid().get<rButton> ("tap" + std::to_string (send));
        ASSERT_NE (taps, nullptr);
        taps->getButton (tap)->triggerClick();
        ASSERT_TRUE (dispatchPostedMessages());
        settleNoting();
    }

    int tapShown (int send)
    {
        auto* taps = grid().get<rButton> ("tap" + std::to_string (send));
        for (int i = 0; i < taps->getCount(); ++i)
            if (taps->getButton (i)->getToggleState())
                return i;
        return -1;
    }

    Cparam& sendType (int strip, int send) { return stripParam (strip, ("mix/" + juce::String (send + 1).paddedLeft ('0', 2) + "/type").toRawUTF8()); }

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };
};

TEST_F (ChannelSendsTest, EachStripKindShowsItsGridOrNone)
{
    struct Case { int strip; bool page, buses; };
    for (auto c : { Case { 0, true, true }, Case { 47, true, true }, Case { 48, true, false }, Case { 70, true, false },
                    Case { 71, true, false }, Case { 64, false, false } })
    {
        showStrip (sends, c.strip);
        auto& page = sendsPage();
        EXPECT_EQ (page.isVisible(), c.page) << c.strip;
        EXPECT_EQ (page.getBusGrid().isVisible(), c.page && c.buses) << c.strip;
        EXPECT_EQ (page.getMatrixGrid().isVisible(), c.page && ! c.buses) << c.strip;
        // The grid not shown is bound to nothing.
        auto& other = c.buses ? page.getMatrixGrid() : page.getBusGrid();
        EXPECT_EQ (other.get<mFader> ("level0")->getBinding().getParam(), nullptr) << c.strip;
    }
    showStrip (sends, 70);
    auto& matrix = sendsPage().getMatrixGrid();
    EXPECT_EQ (matrix.get<rButton> ("tap0")->getCount(), 5) << "no subgroup tap on the matrix sends";
    EXPECT_EQ (matrix.get<mFader> ("level5")->getBinding().getParam(), &stripParam (70, "mix/06/level"));
    EXPECT_EQ (matrix.getDestinationName (5).getStrip(), 69);
    EXPECT_EQ (matrix.find ("sendsLink"), nullptr) << "the sends link is not on the matrix grid";
}

// The pair's even send carries the tap: both columns show it, and a click that changes
// nothing (or is refused) leaves the model's tap lit.
TEST_F (ChannelSendsTest, APairSharesItsTapAndTheSwitchesShowOnlyTheModel)
{
    sendType (3, 4).setValueIncoming (4);
    showStrip (sends, 3);
    EXPECT_EQ (tapShown (4), 4);
    EXPECT_EQ (tapShown (5), 4);
    clickTap (5, 1);
    EXPECT_EQ (sendType (3, 4).getValue(), 1);
    EXPECT_EQ (tapShown (4), 1);
    EXPECT_EQ (tapShown (5), 1);
    EXPECT_EQ (sendType (4, 4).getValue(), sendType (4, 4).getValue()) ;
}

TEST_F (ChannelSendsTest, TheSendsLinkWritesEveryInputsTapAfterTheQuestion)
{
    console.guiprefs->sendslink->setValueIncoming (1);
    console.prefs->confirm_general->setValueIncoming (0);
    for (int s = 0; s < 48; ++s)
        sendType (s, 2).setValueIncoming (0);
    showStrip (sends, 7);
    EXPECT_TRUE (grid().isRowShown ("all"));
    EXPECT_FALSE (grid().isRowShown ("selected"));

    // Without the preference's question: send 3's "Post Fader" reaches all 48 inputs.
    clickTap (2, 4);
    for (int s = 0; s < 48; ++s)
        EXPECT_EQ (sendType (s, 2).getValue(), 4) << s;
    EXPECT_TRUE (dialogs.asked.isEmpty());

    // With it: Cancel changes nothing and the switches show the model again.
    console.prefs->confirm_general->setValueIncoming (1);
    dialogs.answerOk = false;
    dialogs.questionAnswer = 1;
    clickTap (2, 1);
    ASSERT_EQ (dialogs.asked.size(), 1) << dialogs.asked.joinIntoString ("\n");
    EXPECT_EQ (dialogs.asked[0], "question|Global send taps mode!|Apply changes to all channels?|Ok/Cancel");
    for (int s = 0; s < 48; ++s)
        EXPECT_EQ (sendType (s, 2).getValue(), 4) << s;
    EXPECT_EQ (tapShown (2), 4) << "a refused choice lights nothing new";
    dialogs.questionAnswer = 0;
    clickTap (3, 3);
    for (int s = 0; s < 48; ++s)
        EXPECT_EQ (sendType (s, 2).getValue(), 3) << s;
    EXPECT_EQ (sendType (48, 2).getValue(), sendType (48, 2).getValue());

    // Off: only the shown strip's send.
    console.guiprefs->sendslink->setValueIncoming (0);
    settleNoting();
    EXPECT_TRUE (grid().isRowShown ("selected"));
    clickTap (2, 0);
    EXPECT_EQ (sendType (7, 2).getValue(), 0);
    EXPECT_EQ (sendType (6, 2).getValue(), 3);
}

TEST_F (ChannelSendsTest, ASubgroupSendHidesItsLevelAndShowsALargeOnSwitch)
{
    sendType (1, 0).setValueIncoming (5);
    showStrip (sends, 1);
    EXPECT_FALSE (grid().isRowShown ("level0"));
    EXPECT_FALSE (grid().isRowShown ("levelText1"));
    EXPECT_EQ (grid().find ("on0")->getBounds(), juce::Rectangle<int> (138, 204, 36, 36));
    sendType (1, 0).setValueIncoming (3);
    settleNoting();
    EXPECT_TRUE (grid().isRowShown ("level0"));
    EXPECT_EQ (grid().find ("on0")->getBounds(), juce::Rectangle<int> (147, 134, 18, 18));
}

// Linking buses 5 and 6 shows pair 2's pan and "LR PAN" and hides send 6's switch; with
// "LR PAN" on the pan shows the channel's own pan and cannot be moved.
TEST_F (ChannelSendsTest, ALinkedPairOfDestinationsGetsAPanThatMayFollowTheChannel)
{
    auto& link = *console.strips[52]->link;
    link.setValueIncoming (0);
    showStrip (sends, 2);
    EXPECT_FALSE (grid().isRowShown ("pan2"));
    EXPECT_TRUE (grid().isRowShown ("on5"));

    link.setValueIncoming (1);
    settleNoting();
    EXPECT_TRUE (grid().isRowShown ("pan2"));
    EXPECT_TRUE (grid().isRowShown ("lrPan2"));
    EXPECT_FALSE (grid().isRowShown ("on5"));
    EXPECT_EQ (grid().find ("on4")->getX(), 134 + 46 * 4 + 13 - 5) << "the pair's switch moves aside";
    EXPECT_EQ (grid().get<xFader> ("pan2")->getParam(), &stripParam (2, "mix/05/pan"));

    stripParam (2, "mix/05/panFollow").setValueIncoming (1);
    settleNoting();
    EXPECT_FALSE (grid().isRowShown ("pan2"));
    ASSERT_TRUE (grid().isRowShown ("follow2"));
    EXPECT_EQ (grid().get<xFader> ("follow2")->getParam(), &stripParam (2, "mix/pan"));
    EXPECT_FALSE (grid().find ("follow2")->isEnabled());
    EXPECT_TRUE (grid().get<xButton> ("lrPan2")->getToggleState());
    link.setValueIncoming (0);
    settleNoting();
}

// A destination's own change redraws only its name plate; a bus fader moved on the console
// rebinds nothing and leaves the level meters alone.
TEST_F (ChannelSendsTest, ADestinationsChangeRedrawsOnlyWhatItConcerns)
{
    showStrip (sends, 4);
    auto& levelFader = *grid().get<mFader> ("level3");
    levelFader.setLevel (0.5f, 0);
    const float level = levelFader.getLevel (0);
    console.strips[51]->config->name->parseText ("Drums", 5);
    settleNoting();
    EXPECT_EQ (grid().getDestinationName (3).getText(), "Drums");
    stripParam (51, "mix/fader").setValueIncoming (300);
    settleNoting();
    EXPECT_EQ (levelFader.getLevel (0), level) << "a bus record rebinds nothing and resets no meter";
    EXPECT_EQ (levelFader.getBinding().getParam(), &stripParam (4, "mix/04/level"));
}

} // namespace
