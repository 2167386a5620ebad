// Formatting or erasing the recording card's selected SD card, as the card setup page and the
// SD recorder page both offer it: the card must be ready and the recorder neither playing nor
// recording; a card above 32 GB is erased, a smaller one formatted, after the user's answer to
// the question about that card; then the console is told, and a progress window runs while the
// card reports that it is erasing. The window ends when the card leaves that state, after
// `timeoutMs` at the latest, or when the user cancels it (the console goes on with the card;
// the window only stops watching). It reads the card's state on the message thread's timer.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class Page;

class CardFormat
{
public:
    /** The page that offers it asks the question and sends the command; it owns this. */
    explicit CardFormat (Page& page);
    ~CardFormat();

    static constexpr int largeCardGb = 32; // above it the card is erased rather than formatted
    static constexpr int timeoutMs = 10 * 60 * 1000;
    static constexpr int firstWaitMs = 500, lastWaitMs = 1000;

    /** "Erase" for the selected card when it is above 32 GB, else "Format". */
    juce::String buttonText() const;
    /** The user clicked the page's format button. */
    void start();
    /** True while the progress window runs. */
    bool isRunning() const;
    /** The progress window while it runs (its "Cancel" button ends it), else null. */
    juce::AlertWindow* getProgressWindow() const;

private:
    class Progress;

    int selectedCard() const;
    int cardSize (int card) const;

    Page& page;
    std::unique_ptr<Progress> progress;

    JUCE_DECLARE_NON_COPYABLE (CardFormat)
};
