// The boxes the link shows about the connection: notices with one OK button and the
// yes/no questions (reconnect after a lost connection), asynchronous, so the link's threads
// and the message loop go on while a box is open; and the synchronisation after a connect
// that the command line or the preferences ask for.
#pragma once

#include "link/seams/LinkUserInterface.h"

class LinkDialogs : public LinkUserInterface
{
public:
    void showNotice (const juce::String& title, const juce::String& message) override;
    void askOkCancel (const juce::String& title, const juce::String& message, const juce::String& okButton,
                      const juce::String& cancelButton, std::function<void (bool)> answer) override;

    /** After a connect: a console scene asked for on the command line is loaded and copied
        over; a synchronisation asked for (command line or the autosync preference) runs in
        the direction of the syncdirection preference. Otherwise the link's own choice (the
        main meters) stands; the question box belongs to the connection page. */
    bool decideSynchronisation() override;
};
