#include "app/LinkDialogs.h"

#include "setup/ConnectPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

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
    return gConnectPage != nullptr && gConnectPage->decideSynchronisation();
}
