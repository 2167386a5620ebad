// The "USB Recorder" tab of the recorder window: the console's two-track recorder on a USB
// stick, as a cassette deck (or a compact list with small keys): the stick's current folder,
// the transport, elapsed and remaining time, the recorder's sources, taps and record trim, and
// the record and playback levels. Everything it shows is console state; every action is a
// tape state or an -action node sent at once.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/meters/gMeter.h"
#include "controls/pages/TablePage.h"
#include "controls/sliders/xFader.h"

class RecordControl : public TablePage,
                      private juce::TableListBoxModel
{
public:
    explicit RecordControl (const PageContext& context);
    ~RecordControl() override;

    static constexpr int noEntry = 100;
    static constexpr int meterBank = 12;

    bool isCompact() const;
    /** The row of the file being played or recorded; noEntry for none. */
    int getCurrentEntry() const noexcept { return currentEntry; }
    /** The file name shown on the cassette. */
    const juce::String& getTitleText() const noexcept { return titleText; }
    int getReelPhase() const noexcept { return reelPhase; }
    juce::TableListBox& getEntryTable() noexcept { return entryTable; }
    xFader& getPositionSlider() const;
    /** The deck keys: stop, play, pause, rewind, forward, record. */
    iButton& deckKey (int k) const;
    /** The compact keys: stop, play, rewind, forward, record, previous, next. */
    iButton& compactKey (int i) const;
    /** The full layout's small keys: stop, play, previous, next. */
    iButton& smallKey (int i) const;
    /** The record (0) and playback (1) levels. */
    gMeter& levelMeter (int i) const;

    /** The stick's folder is asked for again (the console streams the names it holds). */
    void requestDirectory();
    /** Starts the selected file, or toggles play and pause. */
    void playSelectedEntry();

    /** Opened, the page asks for the stick's folder; closed, it ends the names' stream. */
    void windowOpened() override;
    void windowClosed() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // The entry list.
    int getNumRows() override;
    void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent& e) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent& e) override;

private:
    void buildKeys();
    int tapeState() const;
    juce::String entryName (int row) const;
    bool isFolder (int row) const;
    void selectEntryOnStick (int row);
    void refreshTitleText();
    void findCurrentEntry();
    void showPosition();
    void showDeckState (int state);
    void showCompactTransport (int state);
    void showState();
    void pressDeckKey (int key);
    void pressCompactKey (int index);
    void pressSmallKey (int index);
    void sendState (int state);
    void meterStep();
    void advanceReels();

    juce::TableListBox entryTable { "recorder entries", this };
    int currentEntry = noEntry;
    int reelPhase = 0;
    int reelCounter = 0; // the reels' turn, stepped each meter period while the tape moves
    int requestedChunks = 0;
    juce::String titleText;
    juce::Image reelFrames[3];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordControl)
};

std::span<const ControlRow> recordControlRows();
