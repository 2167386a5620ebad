// What the link asks of the user interface when the connection changes: the boxes about a
// lost connection, the synchronisation decision after a connect, the word that a connection
// ended and the call to search again. The link has no window code; the application fills this in, and every method is called
// on the message thread. The defaults ask nobody: a lost connection is not retried, and a
// connect starts the main meters without a transfer.
#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class LinkUserInterface
{
public:
    virtual ~LinkUserInterface() = default;

    /** A box with one OK button that reports something; nothing waits for it. */
    virtual void showNotice (const juce::String& title, const juce::String& message) {}

    /** Asks a yes/no question and calls `answer` once, on the message thread, with true for
        the first button. By default nobody is asked and the answer is the second button. */
    virtual void askOkCancel (const juce::String& title, const juce::String& message, const juce::String& okButton,
                              const juce::String& cancelButton, std::function<void (bool)> answer)
    {
        answer (false);
    }

    /** Called at the end of a connect: decides about a full synchronisation and the console
        clock. False leaves it to the link, which starts the main meters and, when the
        preference asks for it, sets the console's clock. Called while the console's answer
        is handled: whatever runs a modal loop (a question, a copy's window) comes after. */
    virtual bool decideSynchronisation() { return false; }

    /** The connection ended (the user's disconnect or a loss), its flags and status already
        cleared: what was asked about it is out of date. */
    virtual void connectionEnded() {}

    /** The link set the network status to searching (0) after a loss: the search starts now,
        as a console's answer handled before the status record arrives sets the status to
        found (1) again. */
    virtual void searchAgain() {}
};
