// The equaliser page driven through its own controls on the program's trees: what a handle
// drag, a bypass, a reset and the analyser switches write (the records the queue would send),
// what a console change shows without writing, and what each strip kind shows.
#include "channel/ChannelEq.h"
#include "controls/buttons/tButton.h"
#include "controls/pages/ChannelPageMakers.h"
#include "controls/strips/ChannelInputfield.h"
#include "controls/text/xTextbox.h"
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchpeq.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/ClickButton.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/SyntheticMouse.h"

#include <set>

namespace
{
// Records every call the page makes through its actions instead of acting on it, so tests can
// check which meter banks were taken, used or released, which nodes went out at once and which
// questions were asked.
struct RecordingActions : PageActions
{
    // Subscribing and using both append to the same list, so a test can count bank requests but
    // cannot tell the two kinds apart.
    void subscribeMeterBank (int bank) override { banks.push_back (bank); }
    void useMeterBank (int bank) override { banks.push_back (bank); }
    void endMeterBank (int bank) override { ended.push_back (bank); }
    // Only the page's immediate sends land here; ordinary edits show up in the fixture's records
    // instead.
    void sendNodeNow (Cparam& param) override { sent.push_back (&param); }
    // Keeps the title and message joined as one string, then returns the test's chosen answer, or
    // else the index of the last button, so with two buttons and no answer set the reply is 1.
    int ask (const Question& q) override
    {
        questions.add (q.title + q.message);
        return answer ? answer() : (int) q.buttons.size() - 1;
    }
    std::vector<int> banks, ended;
    std::vector<Cparam*> sent;
    juce::StringArray questions;
    std::function<int()> answer;
};

class ChannelEqTest : public InstalledTreesFixture
{
protected:
    // Makes the page visible and then throws away the records built up while setting up, so every
    // test starts with an empty queue.
    ChannelEqTest() : InstalledTreesFixture (false)
    {
        page->setVisible (true);
        takeRecords();
    }

    // The band index is zero-based: band (3, 1) is the second band of strip 3, the one whose
    // column is labelled LoMid or Low2.
    Cpeqband& band (int strip, int k) { return *console.strips[strip]->eq->bands[k]; }
    /** The console's changes reach the page as the program delivers them. */
    void fromConsole (const std::function<void()>& change)
    {
        // Applies the console's change first, then hands each resulting record to the page in the
        // form it is shown, and finally runs the page's deferred reactions so the asserts see the
        // settled page.
        change();
        deliver ([&] (const ChangeRecord& r) { page->update (asShown (r)); });
        page->runPendingReactions();
    }
    /** What the page's own edits wrote, as the page then sees them come back. */
    std::vector<ChangeRecord> written()
    {
        // Taking the records also empties the queue, so calling this between steps makes the next
        // call report only what came after.
        auto records = takeRecords();
        for (const auto& r : records)
            page->update (r);
        page->runPendingReactions();
        return records;
    }
    // Many drag steps write the same parameter again and again; the set collapses those into one
    // entry for each parameter touched.
    std::set<const void*> pointersOf (const std::vector<ChangeRecord>& records)
    {
        std::set<const void*> all;
        for (const auto& r : records)
            all.insert (r.pointer);
        return all;
    }
    static void click (juce::Button& button) { EXPECT_TRUE (clickFromMessageLoop (button)); }
    void selectStrip (int strip)
    {
        // The selection is written before binding, and its record is thrown away so that it is
        // never counted as something the page wrote.
        console.selidx->setValue (strip);
        takeRecords();
        page->bind (strip);
    }

    RecordingActions actions;
    std::unique_ptr<ChannelEq> page = std::make_unique<ChannelEq> (ChannelPageContext { { console, *local, actions }, -1 });
};

TEST_F (ChannelEqTest, StripKindsShowTheirColumnsHandlesAndLowCut)
{
    struct Case
    {
        int strip, bands, handles;
        bool lowCut;
    };
    // Strip 4 has four bands plus the low cut's handle, which makes five handles; from strip 50
    // on, six bands each have one handle and there is no low cut.
    for (auto c : { Case { 4, 4, 5, true }, Case { 33, 4, 4, false }, Case { 42, 4, 4, false }, Case { 50, 6, 6, false },
                    Case { 66, 6, 6, false }, Case { 70, 6, 6, false } })
    {
        selectStrip (c.strip);
        EXPECT_EQ (page->bandCount(), c.bands) << c.strip;
        for (int k = 0; k < ChannelEq::columns; ++k)
        {
            EXPECT_EQ (page->bandButton (k).isVisible(), k < c.bands) << c.strip << " column " << k;
            EXPECT_EQ (page->typeBox (k).isVisible(), k < c.bands) << c.strip << " column " << k;
            EXPECT_EQ (page->isRowShown (juce::String ("g" + juce::String (k + 1)).toStdString()), k < c.bands);
        }
        EXPECT_EQ (page->isRowShown ("lowcutOn"), c.lowCut) << c.strip;
        EXPECT_EQ (page->isRowShown ("lowcutFreq"), c.lowCut) << c.strip;
        EXPECT_EQ (page->isRowShown ("mark1"), c.bands == 4);
        int handles = 0;
        for (int k = 0; k < CeqCurve::sectionCount; ++k)
            handles += page->getCurve().getHandle (k).isVisible() ? 1 : 0;
        EXPECT_EQ (handles, c.handles) << c.strip;
        // The second column's caption depends on the layout: LoMid with four bands, Low2 with six.
        EXPECT_EQ (page->bandButton (1).getButtonText(), c.bands == 4 ? "LoMid" : "Low2");
        EXPECT_EQ (page->getPageHeader()->getChannel(), c.strip);
    }
    // After the loop strip 70 is bound, so handle 4 belongs to a band; on strip 0 the same handle
    // is the low cut's and takes a different colour.
    EXPECT_EQ (page->getCurve().getBandColour (4), juce::Colour (0xff39b54a));
    selectStrip (0);
    EXPECT_EQ (page->getCurve().getBandColour (4), juce::Colour (0xffa6f3f7)) << "the low cut's handle";
    EXPECT_TRUE (written().empty()) << "binding writes nothing to the console";
}

TEST_F (ChannelEqTest, AHandleDragWritesOnlyItsBand)
{
    selectStrip (3);
    auto& handle = page->getCurve().getHandle (1);
    ASSERT_TRUE (handle.isVisible());
    SyntheticMouse mouse { handle, {} };
    const auto start = handle.localPointToGlobal (handle.getLocalBounds().getCentre());
    mouse.down (start);
    // Five steps of (6, -4) bring the handle 30 pixels right and 20 up, which is where the release
    // happens.
    for (int step = 1; step <= 5; ++step)
        mouse.dragTo (start.translated (step * 6, -step * 4));
    mouse.up (start.translated (30, -20));

    const auto records = written();
    ASSERT_FALSE (records.empty());
    auto& b = band (3, 1);
    // Every parameter written must be band 2's frequency or gain, or the local band selection that
    // the drag also moves.
    for (const auto* p : pointersOf (records))
        EXPECT_TRUE (p == b.f || p == b.g || p == local->chan->eqband) << "only band 2's frequency and gain, and the selection";
    EXPECT_EQ (page->selectedBand(), 1);
    EXPECT_TRUE (page->bandButton (1).getToggleState());
    EXPECT_EQ (page->selectedFader (0).getParam(), b.g) << "the faders follow the selected band";
}

TEST_F (ChannelEqTest, AConsoleGainMovesTheHandleAndSendsNothingBack)
{
    selectStrip (6);
    auto& curve = page->getCurve();
    const auto before = curve.handleCentre (2);
    fromConsole ([&] { band (6, 2).g->setFromFloatIncoming (12.0f); });
    // A higher gain gives a smaller y, because screen y grows downwards.
    EXPECT_LT (curve.handleCentre (2).y, before.y) << "the handle rises";
    EXPECT_EQ (page->find ("g3") != nullptr, true);
    EXPECT_TRUE (page->get<xTextbox> ("g3")->getText().contains ("12")) << page->get<xTextbox> ("g3")->getText();
    EXPECT_TRUE (written().empty()) << "shown, never sent back";
}

TEST_F (ChannelEqTest, BypassKeepsItsSavedGainThroughRefreshesUntilAnotherStrip)
{
    selectStrip (10);
    auto& b = band (10, 1);
    // Type 2 with 6 dB of gain makes the band act, which the bypass needs before it has anything
    // to save.
    b.type->setValue (2);
    b.g->setFromFloat (6.0f);
    written();
    ASSERT_TRUE (page->bandActs (1));

    click (page->bypassButton (1));
    ASSERT_TRUE (page->bypassButton (1).isVisible());
    // Bypassing writes 0 dB to the band and keeps the 6 dB in the local cheqgain slot that is
    // checked below.
    EXPECT_EQ (b.g->toFloat(), 0.0f);
    EXPECT_FALSE (page->bandActs (1));
    written();

    // Refreshes of the same strip: a console echo, the strip's name changing (a rebind).
    fromConsole ([&] { b.f->setValueIncoming (b.f->getValue() + 1); });
    // Rebinding the same strip stands for the strip's name changing, and it must not clear the
    // saved gain.
    page->bind (10);
    EXPECT_FALSE (page->bypassButton (1).getToggleState()) << "still bypassed";
    EXPECT_EQ (local->chan->cheqgain[1]->toFloat(), 6.0f) << "the saved gain survives every refresh";
    EXPECT_TRUE (written().empty());

    click (page->bypassButton (1));
    EXPECT_EQ (b.g->toFloat(), 6.0f) << "released: the gain comes back";
    EXPECT_TRUE (page->bandActs (1));
    written();

    // Bypassed again, then another strip: the saved gain belonged to strip 10.
    click (page->bypassButton (1));
    written();
    selectStrip (11);
    // Leaving for strip 11 drops the saved gain, so on return the band sits at 0 dB without being
    // bypassed.
    selectStrip (10);
    EXPECT_EQ (b.g->toFloat(), 0.0f);
    EXPECT_TRUE (page->bandActs (1)) << "the band stays at 0 dB and acts";
}

TEST_F (ChannelEqTest, CutBandsHaveNoBypassAndCrossoversTakeAColumn)
{
    selectStrip (66);
    // Type 0 is the low cut, which has no gain to save and so shows no bypass switch.
    band (66, 0).type->setValue (0);
    written();
    EXPECT_FALSE (page->bypassButton (0).isVisible()) << "LCut";
    EXPECT_TRUE (page->bandActs (0));

    local->chan->eqband->setValue (1);
    written();
    EXPECT_EQ (page->selectedBand(), 1);
    // A crossover on band 1 takes over band 2's column, so the page shows band 1 while the local
    // selection keeps its 1.
    fromConsole ([&] { band (66, 0).type->setValueIncoming (8); }); // a crossover type
    EXPECT_FALSE (page->isRowShown ("g2"));
    EXPECT_FALSE (page->typeBox (1).isVisible());
    EXPECT_FALSE (page->bypassButton (1).isVisible());
    EXPECT_EQ (page->selectedBand(), 0) << "band 2's column is gone: band 1 shows";
    EXPECT_EQ (page->typeBox (0).getNumItems(), 14);
    EXPECT_EQ (local->chan->eqband->getValue(), 1) << "showing another band writes nothing";
    EXPECT_TRUE (written().empty());

    selectStrip (2);
    // Selection 5 is beyond a four-band equaliser, so the page shows band index 3, its last band.
    local->chan->eqband->setValue (5);
    written();
    EXPECT_EQ (page->selectedBand(), 3) << "a four-band equaliser shows its last band";
}

TEST_F (ChannelEqTest, ResetWritesTheBuiltInBandsOfTheStripItWasAskedAbout)
{
    AnsweringDialogs dialogs;
    selectStrip (52);
    for (int k = 0; k < 6; ++k)
        band (52, k).g->setFromFloat (3.0f);
    written();

    // With two buttons the reply 1 is Cancel, so only the question text should be left behind.
    actions.answer = [] { return 1; }; // Cancel
    click (page->resetButton());
    EXPECT_EQ (actions.questions[0], "Reset all bands and lose current settings?");
    EXPECT_TRUE (written().empty()) << "Cancel changes nothing";

    // The question is answered after the selection moved on: the bus it was asked about resets.
    actions.answer = [this] {
        console.selidx->setValue (3);
        page->bind (3);
        return 0;
    };
    click (page->resetButton());
    written();
    const struct
    {
        int type;
        float f;
    } expected[] = { { 1, 80.0f }, { 2, 160.0f }, { 2, 500.0f }, { 2, 2000.0f }, { 2, 5000.0f }, { 4, 10000.0f } };
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_EQ (band (52, k).type->getValue(), expected[k].type) << k;
        // Frequencies are allowed 3 percent of drift, which leaves room for values that are stored
        // in steps rather than exactly.
        EXPECT_NEAR (band (52, k).f->toFloat(), expected[k].f, expected[k].f * 0.03f) << k;
        EXPECT_EQ (band (52, k).g->toFloat(), 0.0f) << k;
        EXPECT_NEAR (band (52, k).q->toFloat(), 2.0f, 0.1f) << k;
    }
    // 125 Hz is the first band of the input strips' reset, so this checks that strip 3 did not get
    // those defaults during the first reset.
    EXPECT_NE (band (3, 0).f->toFloat(), 125.0f) << "the channel selected meanwhile is untouched";

    actions.answer = [] { return 0; };
    click (page->resetButton());
    written();
    const float inputFreqs[] = { 125.0f, 500.0f, 2000.0f, 10000.0f };
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR (band (3, k).f->toFloat(), inputFreqs[k], inputFreqs[k] * 0.03f) << k;
    EXPECT_EQ (band (3, 3).type->getValue(), 4) << "HShv";
}

TEST_F (ChannelEqTest, TheAnalyserSourceIsSentOnlyWhenTheUserChoosesIt)
{
    selectStrip (4);
    auto& stat = *console.stat;
    auto* rta = page->get<xButton> ("rta");
    ASSERT_NE (rta, nullptr);
    EXPECT_FALSE (page->getAnalyser().isVisible());

    click (*rta);
    written();
    EXPECT_TRUE (page->getAnalyser().isVisible());
    ASSERT_EQ (actions.sent.size(), 1u);
    EXPECT_EQ (actions.sent[0], console.action->setrtasrc);
    // The post tap of a strip is its index plus 98, so strip 4 gives 102; the pre tap below is the
    // bare index, 4.
    EXPECT_EQ (stat.rtasource->getValue(), 4 + 98) << "post tap of input channel 5";
    EXPECT_EQ (actions.banks.back(), 15);

    // Refreshes send nothing: a console echo, the analyser's look, a rebind of the same strip.
    fromConsole ([&] { band (4, 0).g->setFromFloatIncoming (3.0f); });
    fromConsole ([&] { console.prefs->rta->visibility->setValueIncoming (8); });
    fromConsole ([&] { stat.solo->setValueIncoming (1); });
    page->bind (4);
    EXPECT_EQ (actions.sent.size(), 1u);

    click (*page->get<tButton> ("pre"));
    written();
    EXPECT_EQ (stat.rtasource->getValue(), 4) << "pre tap";
    selectStrip (7);
    EXPECT_EQ (stat.rtasource->getValue(), 7) << "a new selection is a choice";
    // One send each for the pre tap and the new selection brings the total to 3.
    EXPECT_EQ (actions.sent.size(), 3u);

    click (*rta);
    written();
    EXPECT_FALSE (page->getAnalyser().isVisible());
    EXPECT_EQ (actions.ended.back(), 15);
    // Switching off releases bank 15 and sends the source one more time, for a total of 4.
    EXPECT_EQ (actions.sent.size(), 4u) << "switched off: the analyser's own source again";
}

TEST_F (ChannelEqTest, TheAnalyserSwitchedFromElsewhereTakesOrReleasesItsBankQuietly)
{
    selectStrip (4);
    EXPECT_EQ (page->get<tButton> ("spectro")->getButtonText(), "Spec");
    ASSERT_FALSE (page->getAnalyser().isVisible());
    // The bank list is cleared so that only the requests caused by the console's switches are
    // counted.
    actions.banks.clear();

    // A show load or a copy from the console switches the analyser on, then off.
    fromConsole ([&] { console.prefs->rta->rtaoneq->setValueIncoming (1); });
    EXPECT_TRUE (page->getAnalyser().isVisible());
    EXPECT_EQ (actions.banks, std::vector<int> { 15 }) << "the shown analyser gets its frames";
    fromConsole ([&] { console.prefs->rta->visibility->setValueIncoming (4); });
    // A later refresh of the analyser's look must not ask for the bank again.
    EXPECT_EQ (actions.banks.size(), 1u) << "used once however often it refreshes";
    fromConsole ([&] { console.prefs->rta->rtaoneq->setValueIncoming (0); });
    EXPECT_FALSE (page->getAnalyser().isVisible());
    EXPECT_EQ (actions.ended, std::vector<int> { 15 }) << "nothing subscribed while it is off";
    EXPECT_TRUE (actions.sent.empty()) << "the console's source is left alone";
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (ChannelEqTest, TheTabTableMakesThePage)
{
    // Building the page through the tab table's maker must give a ChannelEq.
    auto made = makeChannelEq ({ { console, *local, actions }, -1 });
    EXPECT_NE (dynamic_cast<ChannelEq*> (made.get()), nullptr);
}

} // namespace
