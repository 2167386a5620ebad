// What follows once a console accepted the connection: a full copy in the direction the
// command line or the preferences chose, the main meters alone, or a question to the user;
// then the console's clock when the preference asks for it (see ConnectPage.h).
#include "setup/ConnectPage.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "link/ConsoleCommands.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/show/Cshow.h"

namespace
{
/** The questions about the first copy of a connection. */
constexpr const char* synchroniseTitle = "Synchronize (recommended)";
constexpr const char* confirmTitle = "Synchronize from PC";
} // namespace

bool ConnectPage::decideSynchronisation()
{
    if (! hasModel())
        return false; // the link then starts the main meters itself
    const int scene = local->consolescene->getValue();
    const int asked = local->autoconnsync->getValue(); // set from the command line
    auto* goscene = console->action != nullptr ? console->action->goscene : nullptr;
    const auto connection = actions.connectionInUse();

    if (scene >= 0 && asked == 1 && goscene != nullptr)
    {
        goscene->setValue (scene);
        local->consolescene->setValue (-1);
        actions.sendNodeNow (*goscene);
        // The console loads the scene before the copy asks for it.
        copyThenSetClock (connection, sceneLoadMs);
        return true;
    }
    else if (isOn (pref().autosync) || asked > 1)
    {
        if (pref().syncdir->getValue() == 1)
            clearShowPositions();
        copyThenSetClock (connection, 0);
        return true;
    }
    else if (isOn (pref().autoconnect) || asked == 1)
        actions.subscribeMainMeters();
    else
    {
        // Asked once the console's answer has been handled, as the copy starts (below).
        juce::MessageManager::callAsync ([page = juce::Component::SafePointer<ConnectPage> (this), connection] {
            if (page != nullptr)
                page->askSynchronisation (connection); // sets the clock once answered
        });
        return true;
    }
    sendClockWhenWanted();
    return true;
}

void ConnectPage::connectionEnded()
{
    // A question about the first copy of a connection that no longer exists: whatever the
    // user answered would act on nothing, so it goes (its answer, now Cancel, does nothing).
    closeQuestionBoxes ({ synchroniseTitle, confirmTitle });
}

bool ConnectPage::isInUse (uint32_t connection)
{
    return connection != 0 && actions.connectionInUse() == connection;
}

void ConnectPage::startTransfer()
{
    actions.copyFromConsole(); // shows the progress window until the copy has ended
}

void ConnectPage::copyThenSetClock (uint32_t connection, int delayMs)
{
    // Not from inside the handling of the console's answer: the copy's window runs the message
    // loop until the copy ends, and while that handling lasts no later answer of a console
    // would be taken, so a console lost during the copy could never be connected again.
    auto copy = [page = juce::Component::SafePointer<ConnectPage> (this), connection] {
        if (page != nullptr)
            page->copyWhenFree (connection);
    };
    if (delayMs > 0)
        juce::Timer::callAfterDelay (delayMs, std::move (copy));
    else
        juce::MessageManager::callAsync (std::move (copy));
}

void ConnectPage::copyWhenFree (uint32_t connection)
{
    if (! isInUse (connection))
        return; // the connection ended meanwhile; the next one decides anew
    if (actions.isTransferRunning())
    {
        // The last connection's copy still winds down (its loss ended it a moment ago), or
        // another transfer runs: this copy follows once it has ended, and the message thread
        // goes on meanwhile.
        juce::Timer::callAfterDelay (windDownLookMs, [page = juce::Component::SafePointer<ConnectPage> (this), connection] {
            if (page != nullptr)
                page->copyWhenFree (connection);
        });
        return;
    }
    startTransfer();
    if (isInUse (connection))
        sendClockWhenWanted();
}

void ConnectPage::askSynchronisation (uint32_t connection)
{
    if (! isInUse (connection))
        return; // lost before it was asked; the connection made next asks anew
    askQuestion (*this, synchroniseTitle, "Do you want to transfer current settings?",
                 { "Mixer -> PC", "PC -> Mixer", "Cancel" }, [this, connection] (int answer) {
                     // An answer about a connection that has ended acts on nothing: no copy
                     // starts, nothing is sent, nothing is counted as made.
                     if (! isInUse (connection))
                         return;
                     if (answer == 0)
                     {
                         pref().syncdir->setValue (0);
                         return copyWhenFree (connection);
                     }
                     if (answer == 1)
                         return confirmComputerToConsole (connection);
                     actions.subscribeMainMeters();
                     sendClockWhenWanted();
                 });
}

void ConnectPage::confirmComputerToConsole (uint32_t connection)
{
    askQuestion (*this, confirmTitle, "Mixer parameters will be set to current Edit settings!",
                 { "Continue", "Cancel" }, [this, connection] (int answer) {
                     if (! isInUse (connection))
                         return;
                     if (answer == 0)
                     {
                         pref().syncdir->setValue (1);
                         clearShowPositions();
                         return copyWhenFree (connection);
                     }
                     actions.subscribeMainMeters();
                     sendClockWhenWanted();
                 });
}

void ConnectPage::clearShowPositions()
{
    for (auto* show : { console->mixerShow, console->editShow })
        if (show != nullptr && show->current != nullptr)
            show->current->setValue (-1);
}

void ConnectPage::sendClockWhenWanted()
{
    if (console != nullptr && isOn (pref().synctime) && isConsoleConnected())
        sendConsoleClock (*console);
}
