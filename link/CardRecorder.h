// The recording card's SD recorder as commands: its transport, session and marker selection,
// the play position and the marker, session and card commands. Each reads the console's state
// (-stat/urec, -urec), writes an -action node and sends it at once; the console answers by
// changing its state nodes. The recorder page, the main section, the keyboard and the
// assignable buttons all go through these, so none of them needs the page.
#pragma once

#include <cstdint>
#include <optional>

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
/** The same for the program's console tree (gConsoleRoot). */
bool cardRecorderShown();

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

/** Runs the command: marker steps for 2 and 3 (not while recording: the position stays where
    the recording is), then -stat/urec/state is set and sent (also when unchanged); a recording
    started from stop clears the local marker count. */
CardTransportResult cardRecorderTransport (int command);

/** Marker stepping against the play position: the marker to locate (0-based), -1 none. While
    playing a marker passed less than `playingTolerance` ms ago is skipped going back. */
inline constexpr int playingTolerance = 400;
int previousMarkerIndex (const int* times, int count, int position, bool playing);
int nextMarkerIndex (const int* times, int count, int position);

/** Session n (1-based): refused (the session count re-posted) while playing or recording, or
    when n is not a session; else -action/selsession. */
void cardSelectSession (int n);
void cardAddMarker();
/** Marker n (1-based): beyond the count (or 0) only re-posts the count; else the local row,
    -urec/markerpos and -action/selmarker. */
void cardLocateMarker (int n);
void cardPreviousMarker();
void cardNextMarker();

/** The play position for a spanning session: kept inside the part of the session on this card. */
int cardClampPosition (int position, int span, int length, int offset);
/** Steps the position by `delta` ms (kept inside the session) and sends -action/setposition. */
void cardSeek (int delta);
/** Sends -action/setposition := max(position, 1). */
void cardSetPosition (int position);
/** The position the user put the play position at: shown (-stat/urec/etime), kept inside the
    session as a seek keeps it, and sent. */
void cardSeekTo (int position);

/** The play position while the user drags it (the recorder page's timeline): sent as it
    moves, so a scrub is heard as it goes, but no faster than the console reports its
    position (statusReportMs: more would only pile up in the console), and where the user
    lets go at once. The millisecond counter is platform::millisecondCounter. */
class CardScrub
{
public:
    /** The position moved: it goes out now when nothing was sent for a report interval (the
        first move of a drag at once), else it waits for tick() or the next move. */
    void moved (int position);
    /** A position that waits goes out once the interval has passed (the page's 50 ms tick). */
    void tick();
    /** The drag ended at `position`: sent now; the next drag starts afresh. */
    void released (int position);

private:
    void send (int position, uint32_t now);

    std::optional<int> waiting;
    std::optional<uint32_t> sentAt;
};

/** Stores the position into marker n (1-based): nothing unless 1 <= n <= the marker count. */
bool cardSaveMarker (int n);
/** Whether marker n / session n may be deleted now (stopped or paused for a marker, stopped for
    a session, and a number that is on the card); a refusal re-posts the count. */
bool cardMayDeleteMarker (int n);
bool cardMayDeleteSession (int n);
/** Sends the deletion (after the user confirmed). */
void cardDeleteMarker (int n);
void cardDeleteSession (int n);

/** -action/clearalert := 1, sent. */
void cardClearAlert();

/** The size in GB a card's description begins with (its first three characters), 0 when they
    are not digits. */
int cardSizeOfInfo (const char* info, int length);
