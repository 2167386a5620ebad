/*
 * Turns two recorder reports on the console tree, its error code and its session span, into
 * dialogs, and acknowledges each one through the card recorder afterwards. writeOnChange runs a
 * handler each time one of the two values changes. lastSpan holds the span from the last report,
 * so a continuation is shown once, when the span first becomes 3.
 */
#include "meters/CardAlerts.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "link/CardRecorder.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/Cparam.h"
#include "model/settings/Cstate.h"

CardAlerts::CardAlerts (const PageContext& context) : Page (context)
{
    auto& urec = *context.console.urec;
    // Each alert shown is acknowledged to the console, which waits for it.
    writeOnChange ({ ParamLocator (urec.errorcode) }, [this] { errorReported(); });
    writeOnChange ({ ParamLocator (urec.sessionspan) }, [this] { spanReported(); });
    // Starting from the present span means a span that is already 3 when the page is made does not
    // count as a new continuation.
    lastSpan = urec.sessionspan->getValue();
}

void CardAlerts::errorReported()
{
    auto& urec = *console().urec;
    const int code = urec.errorcode->getValue();
    // Zero means there is no alert, so nothing is shown and nothing is acknowledged.
    if (code == 0)
        return;
    if (code == dropoutAlert)
    {
        // The answer acts on the console whatever became of this page meanwhile.
        ask ({ "Session dropout occured!", "Do you want to STOP recording?", { "STOP", "Continue" } },
             [recorder = actions().cardRecorder()] (int button) {
                 // The recorder is taken when the box opens; if there was none then, the answer
                 // does nothing.
                 if (! recorder)
                     return;
                 // Button 0 is "STOP". Either answer acknowledges the alert afterwards.
                 if (button == 0)
                     recorder->transport (CardStop);
                 recorder->clearAlert();
             });
        return;
    }
    const juce::String message (urec.errormessage->textCopy());
    if (message.isNotEmpty())
        showInfoBox (code > lastErrorAlert ? "SD-Card Information:" : "SD-Card ERROR:", message);
    clearAlert();
}

void CardAlerts::spanReported()
{
    const int span = console().urec->sessionspan->getValue();
    // Only a change into 3 from some other span counts, and only while recording. For example, 2
    // then 3 while recording shows the box; 3 then 3 again does not.
    const bool continued = span == 3 && lastSpan != 3 && console().stat->urec->state->getValue() == UrecRecord;
    // Stored before the early return, so every report moves the remembered span, including reports
    // that show nothing.
    lastSpan = span;
    if (! continued)
        return;
    showInfoBox ("Recorded Session continued", "on other SD-Card!");
    clearAlert();
}

void CardAlerts::clearAlert()
{
    if (auto recorder = actions().cardRecorder())
        recorder->clearAlert();
}
