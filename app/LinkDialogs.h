// The boxes the link shows about the connection: notices with one OK button and the
// yes/no questions (reconnect after a lost connection). Asynchronous, so the link's
// threads and the message loop go on while a box is open.
#pragma once

#include "link/seams/LinkUserInterface.h"

class LinkDialogs : public LinkUserInterface
{
public:
    void showNotice (const juce::String& title, const juce::String& message) override;
    void askOkCancel (const juce::String& title, const juce::String& message, const juce::String& okButton,
                      const juce::String& cancelButton, std::function<void (bool)> answer) override;
};
