// Formatting a recording card from either page that offers it, on the program's trees: the
// question about the selected card, the command, and the progress window, which ends when the
// user cancels it or, with the card erasing on and on, at its timeout.
#include "controls/pages/CardFormat.h"
#include "meters/KvliveControl.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "platform/Clock.h"
#include "setup/CardSetup.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"

#include <atomic>

namespace
{
/** The page's sends, by parameter name. */
struct SentActions : PageActions
{
    void sendNodeNow (Cparam& param) override { sent.add (param.getName()); }
    juce::StringArray sent;
};

/** A clock a minute further on at each reading: a window that waits for minutes ends in ticks. */
struct HurriedClock
{
    static inline std::atomic<uint32_t> now { 0 };
    static uint32_t read() { return now += 60 * 1000; }
    HurriedClock()
    {
        now = platform::millisecondCounter();
        platform::clockSeam.install (read);
    }
    ~HurriedClock() { platform::clockSeam.release (read); }
};

class CardFormatTest : public InstalledTreesFixture
{
protected:
    CardFormatTest() : InstalledTreesFixture (true) {}

    SentActions actions;
    PageContext context { console, *local, actions };
    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };
};
} // namespace

TEST_F (CardFormatTest, TheProgressOfEitherPageEndsWhenCancelledOrAtItsTimeout)
{
    console.urec->sd1info->parseText ("064GB SDXC", 10);
    KvliveControl recorder (context);
    CardSetup setup (context);
    const struct
    {
        const char* page;
        CardFormat& format;
    } pages[] = { { "recorder", recorder.getFormat() }, { "setup", setup.getFormat() } };

    for (const auto& p : pages)
        for (const bool cancel : { true, false })
        {
            SCOPED_TRACE (juce::String (p.page) + (cancel ? " cancelled" : " timed out"));
            console.urec->sd1state->setValue (1);
            dialogs.asked.clear();
            actions.sent.clear();
            EXPECT_EQ (p.format.buttonText(), "Erase");
            p.format.start();
            EXPECT_EQ (dialogs.asked.joinIntoString (", "), "question|Erase SD-1?|All data will be deleted!|Erase/Cancel");
            EXPECT_EQ (actions.sent.joinIntoString (", "), "formatcard");
            ASSERT_TRUE (p.format.isRunning());
            console.urec->sd1state->setValue (3); // erasing, and never done

            if (cancel)
            {
                p.format.getProgressWindow()->triggerButtonClick ("Cancel");
                EXPECT_TRUE (dispatchMessagesUntil ([&] { return ! p.format.isRunning(); }, 30000));
            }
            else
            {
                HurriedClock clock;
                EXPECT_TRUE (dispatchMessagesUntil ([&] { return ! p.format.isRunning(); }, 30000));
            }
            EXPECT_EQ (p.format.getProgressWindow(), nullptr);
        }
}
