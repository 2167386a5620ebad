/*
 * Runs the format or erase of the selected SD card. start checks that the card reports ready and
 * that the recorder neither plays nor records, asks the page's question, and on an answer for the
 * same card sets and sends the console's format command and opens a Progress window. Progress
 * reads the card's state node on a 100 ms timer through three phases: a half-second wait, then
 * waiting while the card reports erasing (up to timeoutMs), then a one-second full bar before it
 * hides. CardFormat owns the Progress, a new run replaces it, and isRunning reads its phase.
 */
#include "controls/pages/CardFormat.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "controls/pages/Page.h"
#include "controls/windowsystem/WindowSystemRepairs.h"
#include "link/CardRecorder.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "platform/Clock.h"

namespace
{
constexpr int sdReady = 1, sdErasing = 3;
constexpr int tickMs = 100;
} // namespace

/** The window: a bar that runs without end while the card erases, then fills, and the window
    closes a second later; its Cancel button ends it at once. It opens centred over the window
    of the page that asked, made there as every box is. */
class CardFormat::Progress : private juce::Timer
{
public:
    // progress is declared before window, so the bar refers to a member already built, and the
    // window is destroyed before it.
    Progress (const Cparam& state, juce::Component& asker)
        : cardState (state), window ("Erasing SD-Card...", {}, juce::MessageBoxIconType::NoIcon, asker.getTopLevelComponent())
    {
        window.addProgressBarComponent (progress);
        window.addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
        putAtItsPlace (window);
    }

    // A Progress destroyed mid-run stops its timer and drops the modal state first, so no tick
    // reaches it afterwards.
    ~Progress() override
    {
        stopTimer();
        if (window.isCurrentlyModal())
            window.exitModalState (0);
    }

    // The last argument keeps the window from being deleted on dismissal; Progress owns it and
    // finish only hides it.
    void start()
    {
        progress = -1.0; // outside 0..1: the bar runs without end
        phase = Phase::starting;
        since = platform::millisecondCounter();
        window.enterModalState (true, nullptr, false);
        startTimer (tickMs);
    }

    bool isRunning() const noexcept { return phase != Phase::done; }
    juce::AlertWindow& getWindow() noexcept { return window; }

private:
    enum class Phase { starting, erasing, finishing, done };

    // Cancel ends the window's modal state, which the next tick reads as the end. The half-second
    // start keeps a state read before the console has marked the card as erasing from ending the
    // watch at once.
    void timerCallback() override
    {
        if (! window.isCurrentlyModal())
            return finish(); // cancelled
        const auto now = platform::millisecondCounter();
        const auto elapsed = platform::elapsedMs (now, since);
        switch (phase)
        {
            case Phase::starting:
                if (elapsed >= (uint32_t) firstWaitMs)
                    next (Phase::erasing, now);
                return;
            case Phase::erasing:
                if (cardState.getValue() != sdErasing || elapsed >= (uint32_t) timeoutMs)
                {
                    progress = 1.0;
                    next (Phase::finishing, now);
                }
                return;
            case Phase::finishing:
                if (elapsed >= (uint32_t) lastWaitMs)
                    finish();
                return;
            case Phase::done: return;
        }
    }

    // Each phase times itself from its own start.
    void next (Phase p, uint32_t now)
    {
        phase = p;
        since = now;
    }

    void finish()
    {
        stopTimer();
        phase = Phase::done;
        if (window.isCurrentlyModal())
            window.exitModalState (0);
        window.setVisible (false);
    }

    const Cparam& cardState;
    double progress = -1.0;
    juce::AlertWindow window;
    Phase phase = Phase::done;
    uint32_t since = 0;
};

CardFormat::CardFormat (Page& owner) : page (owner) {}

CardFormat::~CardFormat() = default; // the window stops watching before the card's nodes can go

// A value of 1 selects SD-2; any other value SD-1.
int CardFormat::selectedCard() const { return page.console().prefs->card->URECsdsel->getValue() == 1 ? 1 : 0; }

int CardFormat::cardSize (int card) const
{
    // Read from the console's description each time, never kept as a value of its own.
    const auto& urec = *page.console().urec;
    const auto info = (card == 0 ? urec.sd1info : urec.sd2info)->textCopy();
    return cardSizeOfInfo (info.c_str(), (int) info.size());
}

// A 64 GB card reads Erase; exactly 32 GB still reads Format.
juce::String CardFormat::buttonText() const { return cardSize (selectedCard()) > largeCardGb ? "Erase" : "Format"; }

bool CardFormat::isRunning() const { return progress != nullptr && progress->isRunning(); }

juce::AlertWindow* CardFormat::getProgressWindow() const { return isRunning() ? &progress->getWindow() : nullptr; }

void CardFormat::start()
{
    if (isRunning())
        return;
    auto& console = page.console();
    auto& urec = *console.urec;
    const int card = selectedCard();
    auto* state = card == 0 ? urec.sd1state : urec.sd2state;
    if (state->getValue() != sdReady)
        return showWarningBox ("Can't format SD-Card!", juce::String ((card == 0 ? urec.sd1info : urec.sd2info)->textCopy()));
    const int recorder = console.stat->urec->state->getValue();
    if (recorder == UrecPlay || recorder == UrecRecord)
        return showWarningBox ("SD-Card in use!", "Please stop recorder first.");

    const juce::String verb (cardSize (card) > largeCardGb ? "Erase" : "Format");
    // Answer 0 is the verb's button. The card is checked again in the reply, since the selection
    // may change while the question is open.
    page.ask ({ verb + " SD-" + juce::String (card + 1) + "?", "All data will be deleted!", { verb, "Cancel" } },
              [this, card, state] (int answer) {
                  // The console formats the card selected now: only the card asked about.
                  if (answer != 0 || selectedCard() != card || isRunning())
                      return;
                  auto* formatcard = page.console().action->formatcard;
                  formatcard->setValue (1);
                  page.actions().sendNodeNow (*formatcard);
                  // A new window replaces any earlier, finished one, which is destroyed here.
                  progress = std::make_unique<Progress> (*state, page);
                  progress->start();
              });
}
