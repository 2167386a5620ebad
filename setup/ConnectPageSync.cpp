// What follows once a console accepted the connection: a full copy in the direction the
// command line or the preferences chose, the main meters alone, or a question to the user;
// then the console's clock when the preference asks for it (see ConnectPage.h).
#include "setup/ConnectPage.h"

#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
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
        sendNodeNow (goscene);
        // The console loads the scene before the copy asks for it; the message thread goes on
        // meanwhile, and the clock follows the copy as below.
        juce::Timer::callAfterDelay (sceneLoadMs, [page = juce::Component::SafePointer<ConnectPage> (this)] {
            if (page == nullptr)
                return;
            page->startTransfer();
            page->sendClockWhenWanted();
        });
        return true;
    }
    else if (isOn (pref().autosync) || asked > 1)
    {
        if (pref().syncdir->getValue() == 1)
            clearShowPositions();
        startTransfer();
    }
    else if (isOn (pref().autoconnect) || asked == 1)
        subscribeMainMeters();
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
    if (gOscCom != nullptr)
        gOscCom->runTransfer(); // shows the progress window until the copy has ended
}

void ConnectPage::askSynchronisation()
{
    auto answered = [page = juce::Component::SafePointer<ConnectPage> (this)] (int result) {
        if (page == nullptr)
            return;
        if (result == 1) // "Mixer -> PC"
        {
            page->pref().syncdir->setValue (0);
            page->startTransfer();
        }
        else if (result == 2) // "PC -> Mixer", once confirmed
            return page->confirmComputerToConsole();
        else
            subscribeMainMeters();
        page->sendClockWhenWanted();
    };
    juce::AlertWindow::showYesNoCancelBox (juce::MessageBoxIconType::QuestionIcon, "Synchronize (recommended)",
                                           "Do you want to transfer current settings?", "Mixer -> PC", "PC -> Mixer",
                                           "Cancel", this, juce::ModalCallbackFunction::create (answered));
}

void ConnectPage::confirmComputerToConsole()
{
    auto confirmed = [page = juce::Component::SafePointer<ConnectPage> (this)] (int result) {
        if (page == nullptr)
            return;
        if (result != 0)
        {
            page->pref().syncdir->setValue (1);
            page->clearShowPositions();
            page->startTransfer();
        }
        else
            subscribeMainMeters();
        page->sendClockWhenWanted();
    };
    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::WarningIcon, "Synchronize from PC",
                                        "Mixer parameters will be set to current Edit settings!", "Continue", "Cancel",
                                        this, juce::ModalCallbackFunction::create (confirmed));
}

void ConnectPage::clearShowPositions()
{
    for (auto* show : { console->mixerShow, console->editShow })
        if (show != nullptr && show->current != nullptr)
            show->current->setValue (-1);
}

void ConnectPage::sendClockWhenWanted()
{
    if (isOn (pref().synctime) && isConsoleConnected())
        sendConsoleClock();
}
