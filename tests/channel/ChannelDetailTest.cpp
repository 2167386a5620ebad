// The channel overview driven through its own controls on the program's trees: the panels and
// controls each strip kind shows, the order that follows the strip's processing, what the group
// switches, the link and the insert selector write (and ask), and what a console change shows
// without writing.
#include "channel/ChannelDetail.h"
#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/xButton.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cgrpmap.h"
#include "model/fx/Cfxunit.h"
#include "model/settings/Cprefs.h"
#include "tests/support/ClickButton.h"
#include "tests/support/InstalledTreesFixture.h"

namespace
{
// Page actions that record every question as "title|message" and answer it, so the tests can check
// what the page asked and steer the reply.
struct AskingActions : PageActions
{
    int ask (const Question& q) override
    {
        questions.add (q.title + "|" + q.message);
        // Without an answer callback the reply is the last button's index; for an Ok/Cancel
        // question that is Cancel, which the tests below rely on.
        return answer ? answer() : (int) q.buttons.size() - 1;
    }
    juce::StringArray questions;
    std::function<int()> answer;
};

class ChannelDetailTest : public InstalledTreesFixture
{
protected:
    // Setup shows the page and then drops every change record made so far, so each test's
    // written() sees only writes made during the test.
    ChannelDetailTest() : InstalledTreesFixture (false)
    {
        page->setVisible (true);
        takeRecords();
    }

    Cchannel& strip (int s) { return *console.strips[s]; }
    void show (int s)
    {
        // Records left over before binding are discarded, so a written() right after show()
        // reports only what binding or later clicks wrote.
        takeRecords();
        page->bind (s);
    }
    // Simulates a change arriving from the console: the records are handed to the page marked as
    // shown rather than written, then deferred reactions run, so a following written() that is
    // empty proves the page wrote nothing back.
    void fromConsole (const std::function<void()>& change)
    {
        change();
        deliver ([&] (const ChangeRecord& r) { page->update (asShown (r)); });
        page->runPendingReactions();
    }
    // Takes the page's own writes and feeds them back to it as ordinary updates, so toggle states
    // and layout catch up before the test inspects them; the records are returned for counting.
    std::vector<ChangeRecord> written()
    {
        auto records = takeRecords();
        for (const auto& r : records)
            page->update (r);
        page->runPendingReactions();
        return records;
    }
    static void click (juce::Button& button) { EXPECT_TRUE (clickFromMessageLoop (button)); }
    bool shown (const char* id) { return page->isRowShown (id); }

    AskingActions actions;
    std::unique_ptr<ChannelDetail> page = std::make_unique<ChannelDetail> (ChannelPageContext { { console, *local, actions }, -1 });
};

TEST_F (ChannelDetailTest, EachStripKindShowsItsPanels)
{
    struct Case
    {
        int strip;
        const char* titles;
    };
    // Panel titles per strip kind, joined with "|"; an empty field stands for a panel whose title
    // is empty, as for strips 65 and 71.
    const Case cases[] = {
        { 0, "Channel Input|Noise Gate|Dynamics|Equalizer|Main Out|Bus Sends" },
        { 33, "Channel Input|Equalizer|Main Out|Bus Sends" },
        { 44, "Channel Input|Equalizer|Main Out|Bus Sends" },
        { 50, "Channel Input|Dynamics|Equalizer|Main Out|Matrix Sends" },
        { 65, "Channel Input|Dynamics|Equalizer|" },
        { 70, "Channel Input|Dynamics|Equalizer|Main Out|Matrix Sends" },
        { 71, "Channel Input|Dynamics|Equalizer||Matrix Sends" },
    };
    for (const auto& c : cases)
    {
        show (c.strip);
        EXPECT_EQ (page->panelTitles().joinIntoString ("|"), c.titles) << c.strip;
    }
    EXPECT_TRUE (written().empty()) << "binding writes nothing";
}

// With the dynamics before the equaliser they sit at 347 and 466; swapping them trades the two
// positions. Moving the insert after, to 558, shifts both panels 27 pixels left: 347 - 27 = 320
// and 466 - 27 = 439, and the threshold control follows at 439 + 5 = 444.
TEST_F (ChannelDetailTest, TheDiagramFollowsTheProcessingOrder)
{
    show (3);
    EXPECT_EQ (page->insertPosition(), 0);
    EXPECT_EQ (page->insertX(), 320);
    EXPECT_EQ (page->equaliserX(), 466);
    EXPECT_EQ (page->dynamicsX(), 347);

    fromConsole ([&] { strip (3).dyn->pos->setValueIncoming (1); });
    EXPECT_EQ (page->equaliserX(), 347) << "dynamics after the equaliser";
    EXPECT_EQ (page->dynamicsX(), 466);
    EXPECT_EQ (page->find ("eqOn")->getX(), 347 + 34) << "the switch moves with its panel";
    EXPECT_EQ (page->equaliserCurve().getX(), 347 + 8);

    fromConsole ([&] { strip (3).insert->pos->setValueIncoming (1); });
    EXPECT_EQ (page->insertX(), 558);
    EXPECT_EQ (page->equaliserX(), 320) << "27 pixels to the left";
    EXPECT_EQ (page->dynamicsX(), 439);
    EXPECT_EQ (page->find ("dynThr")->getX(), 444);
    EXPECT_EQ (page->insertSwitch().getX(), 558);
    EXPECT_TRUE (written().empty());
}

TEST_F (ChannelDetailTest, AStripKindWithoutAParameterHidesItsControl)
{
    // An aux input still shows its trim and polarity while every gate, dynamics, insert, delay and
    // low cut control is hidden.
    show (33); // an aux input: no gate, dynamics, insert, delay or low cut
    for (const char* id : { "gateOn", "gateThr", "gateGr", "dynOn", "dynThr", "insertPos", "dynPos", "delay", "lowcutOn", "lowcutFreq" })
        EXPECT_FALSE (shown (id)) << id;
    EXPECT_FALSE (page->insertSelector().isVisible());
    EXPECT_FALSE (page->gateGraph().isVisible());
    EXPECT_FALSE (page->dynamicsGraph().isVisible());
    EXPECT_TRUE (shown ("trimText"));
    EXPECT_TRUE (shown ("polarity"));

    show (65); // a matrix: no sends, no main assignment, no pan
    for (int i = 0; i < ChannelDetail::sends; ++i)
        EXPECT_FALSE (page->sendLevel (i).isVisible()) << i;
    for (const char* id : { "mainSt", "mainMono", "panBar", "panText" })
        EXPECT_FALSE (shown (id)) << id;
    EXPECT_TRUE (shown ("dca1"));
    EXPECT_TRUE (shown ("mute6"));

    show (70);
    EXPECT_TRUE (shown ("balanceText"));
    EXPECT_TRUE (shown ("panBar"));
    show (71);
    EXPECT_FALSE (shown ("panBar"));
    EXPECT_FALSE (shown ("balanceText"));

    show (5);
    EXPECT_TRUE (page->automixSwitch (0).isVisible());
    show (12);
    EXPECT_FALSE (page->automixSwitch (0).isVisible()) << "automix on channels 1-8 only";
}

TEST_F (ChannelDetailTest, AnEffectReturnOnAnInsertSideHasNoMainAssignment)
{
    // A source of 0 on the right side of effect unit 2 is treated here as an insert, so return 43
    // loses its main assignment and pan while 42, the left side with source 3, keeps them.
    console.fxUnits[1]->sourceR->setValue (0); // unit 2, right side: "INS"
    console.fxUnits[1]->sourceL->setValue (3);
    show (43);
    EXPECT_FALSE (shown ("mainSt"));
    EXPECT_FALSE (shown ("mainStText"));
    EXPECT_FALSE (shown ("panBar"));
    show (42);
    EXPECT_TRUE (shown ("mainSt"));
    EXPECT_TRUE (shown ("panBar"));
}

TEST_F (ChannelDetailTest, TheDcaAndMuteSwitchesWriteTheStripsMasks)
{
    show (9);
    auto& grp = *strip (9).grp;
    // The mask starts with bit 0 set; clicking dca3 sets bit 2, giving 0b0101 in a single record.
    // mute2 likewise sets bit 1, giving 0b10.
    grp.dca->setValue (0b0001);
    written();
    click (*page->get<MaskBitButton> ("dca3"));
    auto records = written();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].pointer, grp.dca);
    EXPECT_EQ (grp.dca->getValue(), 0b0101);
    EXPECT_TRUE (page->get<MaskBitButton> ("dca3")->getToggleState());

    click (*page->get<MaskBitButton> ("mute2"));
    EXPECT_EQ (grp.mute->getValue(), 0b10);
    written();

    // The console's mask is shown, never written back.
    fromConsole ([&] { grp.dca->setValueIncoming (0b10000000); });
    EXPECT_TRUE (page->get<MaskBitButton> ("dca8")->getToggleState());
    EXPECT_FALSE (page->get<MaskBitButton> ("dca1")->getToggleState());
    EXPECT_TRUE (written().empty());
}

TEST_F (ChannelDetailTest, LinkingAsksAboutThePairItWasAskedAbout)
{
    // With the confirmation preference on, linking asks first; the default Cancel reply leaves the
    // pair unlinked and the switch off.
    console.prefs->confirm_general->setValue (1);
    show (0);
    auto& pair = *strip (0).link;
    ASSERT_EQ (pair.getValue(), 0);

    click (page->linkSwitch());
    ASSERT_EQ (actions.questions.size(), 1);
    EXPECT_EQ (actions.questions[0], "Do you want to LINK |Channel 01 and Channel 02 ?");
    EXPECT_EQ (pair.getValue(), 0) << "Cancel links nothing";
    EXPECT_FALSE (page->linkSwitch().getToggleState());
    EXPECT_TRUE (written().empty());

    // Answered after the selection moved to another strip: the pair asked about links.
    actions.answer = [this] {
        show (6);
        return 0;
    };
    page->bind (0);
    click (page->linkSwitch());
    EXPECT_EQ (pair.getValue(), 1);
    EXPECT_EQ (strip (6).link->getValue(), 0);
    written();

    // Unlinking never asks; without the preference, linking does not either.
    actions.answer = nullptr;
    // Binding strip 1, the other half of the linked pair, shows the link on; clicking unlinks with
    // no question, and after the preference is cleared relinking asks nothing, so the count stays
    // at two.
    page->bind (1);
    click (page->linkSwitch());
    EXPECT_EQ (pair.getValue(), 0);
    console.prefs->confirm_general->setValue (0);
    click (page->linkSwitch());
    EXPECT_EQ (pair.getValue(), 1);
    EXPECT_EQ (actions.questions.size(), 2);
}

TEST_F (ChannelDetailTest, AnInsertSlotInUseIsAskedForAndMovesOnOk)
{
    // Channel 3 (strip 2) holds insert value 3. Selector ids run one above the stored value, so id
    // 1 is value 0, id 4 is value 3 and id 9 is value 8.
    strip (2).insert->sel->setValue (3);
    show (5);
    written();
    auto& selector = page->insertSelector();
    EXPECT_EQ (selector.getSelectedId(), 1);
    EXPECT_TRUE (selector.getItemText (3).startsWith ("Fx2L:"));

    // Choosing a slot already in use asks first; the default Cancel keeps value 0 and resets the
    // selector to the stored choice without writing.
    selector.setSelectedId (4, juce::sendNotificationSync); // Fx2L, used by channel 3: Cancel
    EXPECT_EQ (actions.questions[0], "Insert position already in use!|Do you want to overwrite?");
    EXPECT_EQ (strip (5).insert->sel->getValue(), 0);
    EXPECT_EQ (selector.getSelectedId(), 1) << "back on the stored choice";
    EXPECT_TRUE (written().empty());

    // Answering 0 (Ok) moves the slot: strip 5 takes value 3 and strip 2 falls back to 0.
    actions.answer = [] { return 0; };
    selector.setSelectedId (4, juce::sendNotificationSync);
    written();
    EXPECT_EQ (strip (5).insert->sel->getValue(), 3);
    EXPECT_EQ (strip (2).insert->sel->getValue(), 0) << "the slot moved: the other strip let it go";

    selector.setSelectedId (9, juce::sendNotificationSync); // free: set without a question
    EXPECT_EQ (strip (5).insert->sel->getValue(), 8);
    EXPECT_EQ (actions.questions.size(), 2);
}

TEST_F (ChannelDetailTest, SendsShowGroupSwitchesAndLinkedPairs)
{
    auto& mix = *strip (4).mix;
    // A send of type 5 shows an on switch instead of a level. Linked buses 1-2 fold sends 0 and 1
    // into one row, and pan follow binds that row's pan to the channel pan and disables it until
    // follow is turned off.
    mix.sends[2]->type->setValue (5); // GRP
    console.strips[48]->link->setValue (1); // buses 1-2 linked
    mix.sends[0]->panFollow->setValue (1);
    show (4);
    EXPECT_FALSE (page->sendLevel (2).isVisible());
    EXPECT_TRUE (page->sendSwitch (2).isVisible());
    EXPECT_EQ (page->sendSwitch (2).getParam(), mix.sends[2]->on);
    EXPECT_TRUE (page->sendPan (0).isVisible());
    EXPECT_FALSE (page->sendLevel (1).isVisible()) << "the pair is one row";
    EXPECT_EQ (page->sendPan (0).getParam(), mix.pan) << "follows the channel's pan";
    EXPECT_FALSE (page->sendPan (0).isEnabled());

    fromConsole ([&] { mix.sends[0]->panFollow->setValueIncoming (0); });
    EXPECT_EQ (page->sendPan (0).getParam(), mix.sends[0]->pan);
    EXPECT_TRUE (page->sendPan (0).isEnabled());
    EXPECT_TRUE (written().empty());

    // On a bus only the first six send rows are visible, matching its six matrix sends.
    show (50); // a bus: six matrix sends
    for (int i = 0; i < ChannelDetail::sends; ++i)
        EXPECT_EQ (page->sendLevel (i).isVisible(), i < 6) << i;
}

TEST_F (ChannelDetailTest, DynamicsModeNamesTheSwitchAndTheCurvesTakeTheirColours)
{
    // Dynamics mode 1 names the switch "Exp" and mode 0 "Comp"; the gate curve is blue while the
    // gate is on and grey while it is off, all without writing.
    strip (7).dyn->mode->setValue (1);
    show (7);
    EXPECT_EQ (page->get<xButton> ("dynOn")->getButtonText(), "Exp");
    fromConsole ([&] { strip (7).dyn->mode->setValueIncoming (0); });
    EXPECT_EQ (page->get<xButton> ("dynOn")->getButtonText(), "Comp");

    fromConsole ([&] { strip (7).gate->on->setValueIncoming (1); });
    EXPECT_EQ (page->gateGraph().getCurveColour(), juce::Colour (0xff63a9ff));
    fromConsole ([&] { strip (7).gate->on->setValueIncoming (0); });
    EXPECT_EQ (page->gateGraph().getCurveColour(), juce::Colour (0xff808080));
    EXPECT_TRUE (written().empty());
}

} // namespace
