#include "app/LinkDialogs.h"

#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/show/Cshow.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
constexpr int sceneLoadPauseMs = 10;

void startTransfer()
{
    if (gOscCom != nullptr)
        gOscCom->runTransfer();
}

// Copying from the editor makes both shows' positions unknown to the console.
void forgetShowPositions()
{
    for (auto* show : { gConsoleRoot->mixerShow, gConsoleRoot->editShow })
        if (show != nullptr && show->current != nullptr)
            show->current->setValue (-1);
}
} // namespace

void LinkDialogs::showNotice (const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message, TRANS ("OK"));
}

void LinkDialogs::askOkCancel (const juce::String& title, const juce::String& message, const juce::String& okButton,
                               const juce::String& cancelButton, std::function<void (bool)> answer)
{
    auto callback = juce::ModalCallbackFunction::create ([answer = std::move (answer)] (int result) {
        if (answer)
            answer (result == 1);
    });
    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon, title, message, okButton,
                                        cancelButton, nullptr, callback);
}

bool LinkDialogs::decideSynchronisation()
{
    if (gConsoleRoot == nullptr || gConsoleRoot->guiprefs == nullptr || gLocalRoot == nullptr)
        return false;
    auto& prefs = *gConsoleRoot->guiprefs;
    auto& local = *gLocalRoot;
    const int asked = local.autoconnsync->getValue();

    if (local.consolescene->getValue() >= 0 && asked == 1 && gConsoleRoot->action != nullptr)
    {
        gConsoleRoot->action->goscene->setValue (local.consolescene->getValue());
        local.consolescene->setValue (-1);
        sendNodeNow (gConsoleRoot->action->goscene);
        juce::Thread::sleep (sceneLoadPauseMs);
        startTransfer();
    }
    else if (isSwitchOn (prefs.autosync) || asked > 1)
    {
        if (prefs.syncdir->getValue() == 1)
            forgetShowPositions();
        startTransfer();
    }
    else
    {
        return false;
    }

    if (isSwitchOn (prefs.synctime))
        sendConsoleClock();
    return true;
}
