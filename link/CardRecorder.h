// The recording card's SD recorder as commands: its transport, session and marker selection,
// the play position and the marker, session and card commands. Each reads the console's state
// (-stat/urec, -urec) in the console tree it is handed, writes an -action node and sends it at
// once; the console answers by changing its state nodes. The recorder page, the main section,
// the keyboard and the assignable buttons all go through these, so none of them needs the
// page; pages reach them through their actions, on the program's (or a test's) trees.
//
// The transport keys act on the recorder shown: the card while the recorder preference asks for it
// and a card is in (cardRecorderShown), else the USB stick. The play position while the timeline
// is dragged (CardScrub) is sent as it moves, at most once per console status report
// (statusReportMs), and at once where it is let go.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class Caction;
class Clocal;
class Cparam;
class Croot;
class Curec;
class Curechelper;

enum SdTransportCommand : int
{
    CardStop = 0,
    CardPlayPause = 1,
    CardPreviousMarker = 2,
    CardNextMarker = 3,
    CardRecord = 4,
};

/** The card recorder's states (-stat/urec/state). */
enum UrecState : int
{
    UrecStop = 0,
    UrecPause = 1,
    UrecPlay = 2,
    UrecRecord = 3,
};

/** The expansion cards that record (-stat/xcardtype). */
constexpr bool isRecordingCard (int cardType) noexcept { return cardType == 10 || cardType == 12; }
/** The recorder controls (the main section's keys, the keyboard's transport) drive the card
    rather than the USB stick: the recorder preference (the second -guiprefs/show_control) asks
    for it and a recording card is in. */
constexpr bool cardRecorderShown (int preference, int cardType) noexcept { return preference != 0 && isRecordingCard (cardType); }
/** The same for a console tree. */
bool cardRecorderShown (const Croot& console);

/** The state a transport command asks for in state `state` (before the sample-rate test): while
    recording only stop leaves the recording, so anything else asks for recording again. */
int cardTransportState (int command, int state);

/** What the transport did: the state sent, and whether play was refused because the session's
    sample rate is not the console's (the caller tells the user; stop was sent instead). */
struct CardTransportResult
{
    int sentState = 0;
    bool sampleRateRefused = false;
};

/** Marker stepping against the play position: the marker to locate (0-based), -1 none. While
    playing a marker passed less than `playingTolerance` ms ago is skipped going back. */
inline constexpr int playingTolerance = 400;
int previousMarkerIndex (const int* times, int count, int position, bool playing);
int nextMarkerIndex (const int* times, int count, int position);

/** The play position for a spanning session: kept inside the part of the session on this card. */
int cardClampPosition (int position, int span, int length, int offset);
/** The commands on one console tree (and the local tree's marker row, when there is one).
    Copies are cheap: it holds the trees by reference, and they outlive the pages that ask. */
class CardRecorder
{
public:
    CardRecorder (Croot& consoleTree, Clocal* localTree) noexcept : console (consoleTree), local (localTree) {}

    /** Runs a transport command (an SdTransportCommand): marker steps for 2 and 3 (not while
        recording: the position stays where the recording is), then -stat/urec/state is set and
        sent (also when unchanged); a recording started from stop clears the local marker count. */
    CardTransportResult transport (int command) const;

    /** Session n (1-based): refused (the session count re-posted) while playing or recording,
        or when n is not a session; else -action/selsession. */
    void selectSession (int n) const;
    void addMarker() const;
    /** Marker n (1-based): beyond the count (or 0) only re-posts the count; else the local row,
        -urec/markerpos and -action/selmarker. */
    void locateMarker (int n) const;
    void previousMarker() const;
    void nextMarker() const;

    /** Steps the position by `delta` ms (kept inside the session) and sends -action/setposition. */
    void seek (int delta) const;
    /** Sends -action/setposition := max(position, 1). */
    void setPosition (int position) const;
    /** The position the user put the play position at: shown (-stat/urec/etime), kept inside
        the session as a seek keeps it, and sent. */
    void seekTo (int position) const;

    /** Stores the position into marker n (1-based): nothing unless 1 <= n <= the marker count. */
    bool saveMarker (int n) const;
    /** Whether marker n / session n may be deleted now (stopped or paused for a marker, stopped
        for a session, and a number that is on the card); a refusal re-posts the count. */
    bool mayDeleteMarker (int n) const;
    bool mayDeleteSession (int n) const;
    /** Sends the deletion (after the user confirmed). */
    void deleteMarker (int n) const;
    void deleteSession (int n) const;

    /** -action/clearalert := 1, sent. */
    void clearAlert() const;

private:
    Curechelper* lists() const;
    Curec* recorderNodes() const;
    Caction* actions() const;
    int currentState() const;
    int playPosition() const;
    int markerCount() const;
    int markerTimes (int* times) const;
    void sendAction (Cparam* Caction::*member, int value) const;

    Croot& console;
    Clocal* local;
};

/** The play position while the user drags it (the recorder page's timeline): sent as it
    moves, so a scrub is heard as it goes, but no faster than the console reports its
    position (statusReportMs: more would only pile up in the console), and where the user
    lets go at once, through `sendPosition` (a CardRecorder's seekTo). The millisecond counter
    is platform::millisecondCounter. */
class CardScrub
{
public:
    explicit CardScrub (std::function<void (int position)> sendPosition) : sendPosition (std::move (sendPosition)) {}

    /** The position moved: it goes out now when nothing was sent for a report interval (the
        first move of a drag at once), else it waits for tick() or the next move. */
    void moved (int position);
    /** A position that waits goes out once the interval has passed (the page's 50 ms tick). */
    void tick();
    /** The drag ended at `position`: sent now; the next drag starts afresh. */
    void released (int position);

private:
    void send (int position, uint32_t now);

    std::function<void (int)> sendPosition;
    std::optional<int> waiting;
    std::optional<uint32_t> sentAt;
};

/** The size in GB a card's description begins with (its first three characters), 0 when they
    are not digits. */
int cardSizeOfInfo (const char* info, int length);
