// The analyser window's page on the program's trees: opening it shows the source and tap the
// console analyses (a source the box does not list clears the box) and writes nothing, the
// next tap click keeps the console on that source, and a report from before the console heard
// the page's command is looked at only once the console had time to answer.
#include "controls/buttons/rButton.h"
#include "meters/RtaModule.h"
#include "model/console/Caction.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "tests/support/ClickButton.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"

namespace
{
struct RecordingRtaActions : PageActions
{
    void useMeterBank (int) override {}
    void endMeterBank (int) override {}
    void sendNodeNow (Cparam& p) override { sent.push_back (&p); }
    std::vector<Cparam*> sent;
};

class RtaModuleTest : public InstalledTreesFixture
{
protected:
    RtaModuleTest() : InstalledTreesFixture (false) {}

    Cparam& source() { return *console.prefs->rta->source; }
    Cparam& pos() { return *console.prefs->rta->pos; }
    Cparam& rtasource() { return *console.stat->rtasource; }
    rButton& tap() { return *page->get<rButton> ("pos"); }

    /** The records made so far reach the page and its reactions run, as a delivery ends; the
        message loop does not run meanwhile. */
    void deliverToPage()
    {
        deliver ([this] (const ChangeRecord& r) { page->update (asShown (r)); });
        page->runPendingReactions();
    }

    RecordingRtaActions actions;
    std::unique_ptr<RtaModule> page = std::make_unique<RtaModule> (PageContext { console, *local, actions });
};

TEST_F (RtaModuleTest, OpeningShowsTheConsolesSourceAndTapWithoutWritingThePreferences)
{
    struct Case
    {
        const char* what;
        int consoles, chosen, selected;
        int boxId; // 0: no item
        int tapLit;
    };
    const Case cases[] = {
        { "an equaliser half", 92, 7, 0, 0, 0 },
        { "talkback after the fader", 73 + 98, 7, 0, 0, 1 },
        { "the monitor", 72 + 98, 7, 0, 2, 1 },
        { "the selected channel", 4, 0, 4, 1, 0 },
        { "a channel not selected", 4, 0, 7, 4 + 3, 0 },
        { "the chosen bus", 50 + 98, 52, 0, 53, 1 },
    };
    for (const auto& c : cases)
    {
        page->windowClosed();
        source().setValue (c.chosen);
        pos().setValue (0);
        console.selidx->setValue (c.selected);
        rtasource().setValue (c.consoles);
        takeRecords(); // the state the window finds as it opens

        page->windowOpened();
        EXPECT_EQ (page->getSourceBox().getSelectedId(), c.boxId) << c.what;
        EXPECT_TRUE (tap().getButton (c.tapLit)->getToggleState()) << c.what;
        EXPECT_TRUE (takeRecords().empty()) << c.what << ": a look writes nothing";
        EXPECT_EQ (source().getValue(), c.chosen) << c.what;
        EXPECT_TRUE (actions.sent.empty()) << c.what;
    }
}

TEST_F (RtaModuleTest, TheNextTapClickKeepsTheConsoleOnTheSourceItHas)
{
    source().setValue (5 + 2); // "Chan 05"
    pos().setValue (0);
    rtasource().setValue (92); // the console analyses an equaliser half
    takeRecords();
    page->windowOpened();

    ASSERT_TRUE (clickFromMessageLoop (*tap().getButton (1))); // "Post"
    EXPECT_EQ (pos().getValue(), 1) << "the tap is the user's choice";
    EXPECT_EQ (rtasource().getValue(), 92 + 98) << "the source stays the console's";
    ASSERT_EQ (actions.sent.size(), 2u);
    EXPECT_EQ (actions.sent[0], console.action->setrtasrc);
    EXPECT_EQ (console.action->setrtasrc->getValue(), 92 + 98);
    EXPECT_EQ (source().getValue(), 5 + 2);

    // Choosing a source in the box is the user's choice: the page follows the preferences again.
    page->getSourceBox().setSelectedId (1 + 2 + 3, juce::sendNotificationSync); // "Chan 04"
    EXPECT_EQ (source().getValue(), 5);
    EXPECT_EQ (rtasource().getValue(), 3 + 98);
}

TEST_F (RtaModuleTest, AReportFromBeforeTheConsoleHeardThePageIsLookedAtOnceItHadTimeToAnswer)
{
    source().setValue (5 + 2); // "Chan 05"
    pos().setValue (0);
    rtasource().setValue (4);
    takeRecords();
    page->windowOpened();
    auto& box = page->getSourceBox();

    box.setSelectedId (1 + 2 + 3, juce::sendNotificationSync); // the user picks "Chan 04"
    ASSERT_EQ (rtasource().getValue(), 3);
    deliverToPage();
    const auto sent = actions.sent.size();

    // The console's status from before it heard the command still names channel 5.
    rtasource().setValueIncoming (4);
    deliverToPage();
    EXPECT_EQ (box.getText(), "Chan 04") << "not a move of the console's own";

    // It still does once the console had time to answer: the console stayed there.
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return box.getText() == "Chan 05"; }));
    EXPECT_EQ (source().getValue(), 3 + 2) << "shown, not written";
    EXPECT_EQ (actions.sent.size(), sent) << "nor sent";
}

} // namespace
