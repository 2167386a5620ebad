// The "Live SD-Recorder" tab of the recorder window, shown while the console reports a
// recording card: the card's sessions (newest first) and the selected session's markers, the
// play position with the markers on it, the transport, seeking and prelistening, the marker and
// session commands, the card's settings and the state of both SD cards, and formatting or
// erasing the selected card (the card's alerts are CardAlerts', which lives from start-up). All
// of it is console state; every action is an -action node (or the recorder's state) sent at once.
#pragma once

#include "controls/buttons/holdButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/xButton.h"
#include "controls/look/Palette.h"
#include "controls/pages/CardFormat.h"
#include "controls/pages/TablePage.h"
#include "controls/sliders/WheelPreferenceSlider.h"
#include "controls/text/xTable.h"
#include "link/CardRecorder.h"
#include "link/OscSub.h"

#include <array>
#include <memory>


class KvliveControl : public TablePage,
                      private juce::Slider::Listener
{
public:
    explicit KvliveControl (const PageContext& context);
    ~KvliveControl() override;

    bool isCompact() const;

    xTable& getSessionTable() noexcept { return sessionTable; }
    xTable& getMarkerTable() noexcept { return markerTable; }
    juce::Slider& getTimeline() noexcept { return timeline; }
    /** stop, play/pause, previous marker, next marker, record, add marker */
    iButton& fullKey (int i);
    iButton& compactKey (int i);
    holdButton& seekBackButton();
    holdButton& seekForwardButton();
    holdButton& prelistenButton();
    iButton& deleteSessionButton();
    iButton& deleteMarkerButton();
    iButton& saveMarkerButton();
    xButton& getFormatButton();
    /** True while the format or erase progress window runs. */
    bool isFormatting() const;
    CardFormat& getFormat() noexcept { return format; }

    /** The session row the console's selected session stands in, -1 none. */
    int sessionRow() const;
    /** The chosen marker's row: the one the console's position is on, or the one the seek keys
        moved the position off; -1 none. */
    int markerRow() const;
    juce::String sessionCellText (int row, int column) const;
    juce::String markerCellText (int row, int column) const;
    /** The header of the session box: card, session number, part of a spanning session. */
    juce::String sessionHeaderText() const;

    void update (const ChangeRecord& record) override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    // The seek keys' repeat and the activity display run on the 50 ms tick, queued only
    // while someone asks for it; the page lives while its window is open.
    TickDemand ticks;

    void buildMarkerKeys();
    void buildSettings();
    void arrange();
    int state() const;
    void transportAndShow (int command);
    void showPlayState();
    void sessionClicked (int row);
    void markerClicked (int row);
    void refreshLists();
    void showRemaining();
    void showFormatText();
    void deleteSelectedMarker();
    void deleteSelectedSession();
    void saveSelectedMarker();
    void refuseWhileBusy (Cparam& node);
    void tick();
    void prelistenPressed (bool down);

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void showPosition();
    /** A seek key: the marker the position is on stays chosen while it moves off it. */
    void moveChosenMarker (int delta);

    /** The card's commands, on the trees the program's actions act on. */
    std::optional<CardRecorder> card() const { return actions().cardRecorder(); }

    /** The display's rows follow the card: its battery and lamps, the session box. */
    void showDisplayRows();
    /** The session box shows a session: the one recorded, or the selected card's chosen one. */
    bool showsSession() const;
    juce::String sessionNameText() const;
    juce::String sessionFormatText() const;
    juce::String sessionLengthText() const;
    /** What follows the data at the display's places: the clock's digits, the markers' ticks,
        the session's span on the timeline, the state and its activity light. */
    void paintDisplay (juce::Graphics& g);
    void paintTimeDigits (juce::Graphics& g);
    void paintMarkerTicks (juce::Graphics& g);

    WheelPreferenceSlider timeline { "timeline" };
    xTable sessionTable, markerTable;
    CardFormat format { *this };
    int activityPhase = 0;
    int activityCounter = 0; // the activity animation's step while the card plays or records
    int prelistenPosition = 0;
    int movedMarker = -1; // the marker row the seek keys moved the position off, -1 none
    bool seeking = false; // the user drags the timeline (a wheel step is no drag)
    // The position sent while the timeline is dragged.
    CardScrub scrub { [this] (int position) {
        if (auto recorder = card())
            recorder->seekTo (position);
    } };
    juce::Image digitFrames[10];
    juce::Image stateFrames[4];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KvliveControl)
};

std::span<const ControlRow> kvliveControlRows();
