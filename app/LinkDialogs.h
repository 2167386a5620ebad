// The boxes the link shows about the connection: notices with one OK button and the
// yes/no questions (reconnect after a lost connection), asynchronous so the link's threads
// and the message loop go on while a box is open, and closed when the connection page
// connects again without asking (controls/dialogs/ConnectionBoxes.h); and the synchronisation
// decision after a connect and the end of a connection, both the connection page's: its
// questions about a connection close when that connection ends.
#pragma once

#include "link/seams/LinkUserInterface.h"

class LinkDialogs : public LinkUserInterface
{
public:
    void showNotice (const juce::String& title, const juce::String& message) override;
    void askOkCancel (const juce::String& title, const juce::String& message, const juce::String& okButton,
                      const juce::String& cancelButton, std::function<void (bool)> answer) override;

    /** After a connect: the connection page decides (a copy, the main meters or its
        question); false while there is no page, and the link then starts the main meters. */
    bool decideSynchronisation() override;
    /** The connection page closes its questions about the connection that ended. */
    void connectionEnded() override;
    /** The connection page searches anew. */
    void searchAgain() override;
};
