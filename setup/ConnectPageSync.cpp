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

bool ConnectPage::decideSynchronisation()
{
    if (! hasModel())
        return false; // the link then starts the main meters itself
    const int scene = local->consolescene->getValue();
    const int asked = local->autoconnsync->getValue(); // set from the command line
    auto* goscene = console->action != nullptr ? console->action->goscene : nullptr;

    if (scene >= 0 && asked == 1 && goscene != nullptr)
    {
        goscene->setValue (scene);
        local->consolescene->setValue (-1);
        actions.sendNodeNow (*goscene);
        // The console loads the scene before the copy asks for it.
        copyThenSetClock (sceneLoadMs);
        return true;
    }
    else if (isOn (pref().autosync) || asked > 1)
    {
        if (pref().syncdir->getValue() == 1)
            clearShowPositions();
        copyThenSetClock (0);
        return true;
    }
    else if (isOn (pref().autoconnect) || asked == 1)
        actions.subscribeMainMeters();
    else
    {
        askSynchronisation(); // sets the clock once answered
        return true;
    }
    sendClockWhenWanted();
    return true;
}

void ConnectPage::startTransfer()
{
    actions.copyFromConsole(); // shows the progress window until the copy has ended
}

void ConnectPage::copyThenSetClock (int delayMs)
{
    // Not from inside the handling of the console's answer: the copy's window runs the message
    // loop until the copy ends, and while that handling lasts no later answer of a console
    // would be taken, so a console lost during the copy could never be connected again.
    auto copy = [page = juce::Component::SafePointer<ConnectPage> (this)] {
        if (page == nullptr || ! isConsoleConnected())
            return; // the connection ended meanwhile; the next one decides anew
        page->startTransfer();
        page->sendClockWhenWanted();
    };
    if (delayMs > 0)
        juce::Timer::callAfterDelay (delayMs, std::move (copy));
    else
        juce::MessageManager::callAsync (std::move (copy));
}

void ConnectPage::askSynchronisation()
{
    askQuestion (*this, "Synchronize (recommended)", "Do you want to transfer current settings?",
                 { "Mixer -> PC", "PC -> Mixer", "Cancel" }, [this] (int answer) {
                     if (answer == 0)
                     {
                         pref().syncdir->setValue (0);
                         startTransfer();
                     }
                     else if (answer == 1)
                         return confirmComputerToConsole();
                     else
                         actions.subscribeMainMeters();
                     sendClockWhenWanted();
                 });
}

void ConnectPage::confirmComputerToConsole()
{
    askQuestion (*this, "Synchronize from PC", "Mixer parameters will be set to current Edit settings!",
                 { "Continue", "Cancel" }, [this] (int answer) {
                     if (answer == 0)
                     {
                         pref().syncdir->setValue (1);
                         clearShowPositions();
                         startTransfer();
                     }
                     else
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
