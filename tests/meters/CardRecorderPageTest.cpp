// The card recorder's page and its alerts on a test's own trees with the process-wide trees
// taken away: the transport keys, the marker key and the answer to an alert act on the trees
// the page's actions hand them, so a page that still reached for the process's trees would be
// seen to change nothing.
#include "link/CardRecorder.h"
#include "meters/CardAlerts.h"
#include "meters/KvliveControl.h"
#include "model/console/Caction.h"
#include "model/console/Curechelper.h"
#include "model/settings/Cstate.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/TreeActions.h"

namespace
{
/** The fixture's trees, and every question answered with `answer` and noted. */
struct CardPageActions : TreeActions
{
    using TreeActions::TreeActions;

    int ask (const Question& question) override
    {
        noted.add ("ask " + question.title);
        return answer;
    }

    int answer = 0;
};

class CardRecorderPageTest : public InstalledTreesFixture
{
protected:
    CardRecorderPageTest() : InstalledTreesFixture (false) {}

    Cparam& cardState() { return *console.stat->urec->state; }
    Caction& action() { return *console.action; }

    /** The records made so far reach the page and its reactions run. */
    void deliverTo (Page& page)
    {
        deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
        page.runPendingReactions();
    }

    CardPageActions actions { console, *local };
    PageContext context { console, *local, actions };
};

juce::Point<int> cardKeyCentre (const juce::Component& c) { return c.getBoundsInParent().getCentre(); }

TEST_F (CardRecorderPageTest, TheKeysActOnTheTreesOfThePagesActions)
{
    KvliveControl page (context);
    DesktopMouse mouse (page);
    const WithoutProcessTrees noGlobals;

    ASSERT_EQ (cardState().getValue(), UrecStop);
    ASSERT_TRUE (page.fullKey (CardRecord).isShowing());
    mouse.click (cardKeyCentre (page.fullKey (CardRecord)));
    EXPECT_EQ (cardState().getValue(), UrecRecord) << "record from stop";

    action().addmarker->setValue (0);
    mouse.click (cardKeyCentre (page.fullKey (5)));
    EXPECT_EQ (action().addmarker->getValue(), 1) << "the marker key";

    mouse.click (cardKeyCentre (page.fullKey (CardStop)));
    EXPECT_EQ (cardState().getValue(), UrecStop) << "stop ends the recording";
}

TEST_F (CardRecorderPageTest, ADropoutAnsweredStopsTheRecordingOnTheActionsTrees)
{
    CardAlerts alerts (context);
    cardState().setValue (UrecRecord);
    action().clearalert->setValue (0);
    takeRecords();
    const WithoutProcessTrees noGlobals;

    console.urec->errorcode->setValue (CardAlerts::dropoutAlert);
    deliverTo (alerts);
    EXPECT_TRUE (actions.noted.contains ("ask Session dropout occured!"));
    EXPECT_EQ (cardState().getValue(), UrecStop) << "STOP answered";
    EXPECT_EQ (action().clearalert->getValue(), 1) << "the alert acknowledged";
}

} // namespace
