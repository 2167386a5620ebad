/*
 * Implements the link's user-interface calls. Notices and OK/Cancel questions become message boxes
 * through showConnectionBox, with a warning or question icon. The synchronisation decision, the
 * end of a connection and a new search go to the global connection page. While gConnectPage is
 * null they do nothing, and decideSynchronisation answers false.
 */
#include "app/LinkDialogs.h"

#include "controls/dialogs/ConnectionBoxes.h"
#include "setup/ConnectPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

void LinkDialogs::showNotice (const juce::String& title, const juce::String& message)
{
    showConnectionBox (juce::MessageBoxOptions()
                           .withIconType (juce::MessageBoxIconType::WarningIcon)
                           .withTitle (title)
                           .withMessage (message)
                           .withButton (TRANS ("OK")));
}

void LinkDialogs::askOkCancel (const juce::String& title, const juce::String& message, const juce::String& okButton,
                               const juce::String& cancelButton, std::function<void (bool)> answer)
{
    showConnectionBox (juce::MessageBoxOptions()
                           .withIconType (juce::MessageBoxIconType::QuestionIcon)
                           .withTitle (title)
                           .withMessage (message)
                           .withButton (okButton)
                           .withButton (cancelButton),
                       [answer = std::move (answer)] (int result) {
                           // An empty answer function skips the call. Otherwise the answer is true
                           // only when the box reports 1, and false for any other result.
                           if (answer)
                               answer (result == 1);
                       });
}

bool LinkDialogs::decideSynchronisation()
{
    return gConnectPage != nullptr && gConnectPage->decideSynchronisation();
}

void LinkDialogs::connectionEnded()
{
    if (gConnectPage != nullptr)
        gConnectPage->connectionEnded();
}

void LinkDialogs::searchAgain()
{
    if (gConnectPage != nullptr && gConnectPage->hasModel())
        gConnectPage->searchAgain();
}
