/*
 * Drives the console's card recorder through its node tree. It reads the state, play time and
 * marker and session lists, and it sends commands by setting an action node and sending it at
 * once. Free functions hold the pure decisions: the next transport state, marker search, position
 * clamping and info digits. The members gather values and apply the results. A failed range check
 * reposts the relevant count node instead of sending anything. CardScrub sends at most one scrub
 * position per status-report interval while dragging and always sends the release.
 */
#include "link/CardRecorder.h"

#include "link/ConsoleCommands.h"
#include "link/SubscriptionTables.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalRecorderNodes.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "platform/Clock.h"

#include <algorithm>

namespace
{
void repost (Cparam* p)
{
    if (p != nullptr)
        p->repostValue();
}
} // namespace

Curechelper* CardRecorder::lists() const { return console.urec; }

Curec* CardRecorder::recorderNodes() const { return console.stat != nullptr ? console.stat->urec : nullptr; }

Caction* CardRecorder::actions() const { return console.action; }

int CardRecorder::currentState() const
{
    auto* t = recorderNodes();
    // With no recorder nodes, the state reads as stopped.
    return t != nullptr ? valueOr (t->state) : UrecStop;
}

int CardRecorder::playPosition() const
{
    auto* t = recorderNodes();
    return t != nullptr ? valueOr (t->etime) : 0;
}

/** Sets an action to `value` and sends it, also when the value did not change. */
void CardRecorder::sendAction (Cparam* Caction::*member, int value) const
{
    auto* a = actions();
    if (a == nullptr || a->*member == nullptr)
        return;
    (a->*member)->setValue (value);
    // The action is sent even when its value is unchanged, so repeating a command such as adding a
    // marker still reaches the console.
    sendNodeNow (a->*member);
}

/** The marker count, never beyond the list the tree holds. */
int CardRecorder::markerCount() const
{
    auto* u = lists();
    // Clamped to 0 to listSize, so markerTimes never writes beyond an array of listSize entries.
    return u != nullptr ? std::clamp (valueOr (u->markermax), 0, Curechelper::listSize) : 0;
}

/** The markers' times, as many as the count says. */
int CardRecorder::markerTimes (int* times) const
{
    auto* u = lists();
    // When lists is null, the count is 0, so the loop never dereferences it. A missing marker node
    // gives time 0.
    const int count = markerCount();
    for (int k = 0; k < count; ++k)
        times[k] = u->markers[k] != nullptr ? valueOr (u->markers[k]->time) : 0;
    return count;
}

bool cardRecorderShown (const Croot& console)
{
    if (console.guiprefs == nullptr || console.stat == nullptr)
        return false;
    return cardRecorderShown (valueOr (console.guiprefs->show_control[1]), valueOr (console.stat->xcardtype));
}

int cardTransportState (int command, int state)
{
    int next = state;
    switch (command)
    {
        case CardStop: next = UrecStop; break;
        case CardPlayPause:
            // PlayPause: play becomes pause, stop or pause becomes play, and any other state is
            // kept. Record only starts from stop.
            if (state == UrecPlay)
                return UrecPause;
            next = state == UrecStop || state == UrecPause ? UrecPlay : state;
            break;
        case CardRecord:
            if (state == UrecStop)
                return UrecRecord;
            break;
        default: break;
    }
    // While recording, every command except Stop keeps recording; for example, PlayPause during a
    // recording returns record.
    if (state == UrecRecord && next != UrecStop)
        return UrecRecord;
    return next;
}

CardTransportResult CardRecorder::transport (int command) const
{
    auto* t = recorderNodes();
    if (t == nullptr || t->state == nullptr)
        return {};
    const int state = currentState();
    // Marker jumps happen only outside recording. The computed state is still sent afterwards.
    if (state != UrecRecord && command == CardPreviousMarker)
        previousMarker();
    else if (state != UrecRecord && command == CardNextMarker)
        nextMarker();

    CardTransportResult result;
    result.sentState = cardTransportState (command, state);
    if (result.sentState == UrecPlay)
    {
        auto* u = lists();
        auto* prefs = console.prefs;
        // Play is refused when the card's sample rate differs from the console clock rate. Stop is
        // sent instead, and the result is flagged.
        if (u != nullptr && prefs != nullptr && valueOr (u->srate) != valueOr (prefs->clockrate))
        {
            result.sentState = UrecStop;
            result.sampleRateRefused = true;
        }
    }
    t->state->setValue (result.sentState);
    sendNodeNow (t->state);
    // Starting a recording from stop sets the marker count to 0 without sending it.
    if (state == UrecStop && result.sentState == UrecRecord && lists() != nullptr && lists()->markermax != nullptr)
        lists()->markermax->setValue (0);
    return result;
}

int previousMarkerIndex (const int* times, int count, int position, bool playing)
{
    const int tolerance = playing ? playingTolerance : 0;
    int k = count - 1;
    // Walks back from the last marker, skipping those less than the tolerance behind the position.
    // With times {100, 500, 900} at position 520, not playing, it gives 1. When playing with a
    // tolerance above 20, it gives 0, jumping past the marker just passed. It returns -1 when none
    // is left.
    while (k >= 0 && position - times[k] <= tolerance)
        --k;
    return k;
}

int nextMarkerIndex (const int* times, int count, int position)
{
    if (count <= 0)
        return -1;
    // Position 0 counts as 1. With {100, 500, 900}, position 500 gives 2 and position 950 gives
    // -1.
    const int p = position == 0 ? 1 : position;
    int k = 0;
    while (k < count - 1 && times[k] <= p)
        ++k;
    return times[k] > p ? k : -1;
}

void CardRecorder::selectSession (int n) const
{
    auto* u = lists();
    if (u == nullptr)
        return;
    // Selection is refused in states above UrecPause and for numbers outside 1 to sessionmax.
    // Reposting sessionmax lets the view read it again.
    if (currentState() > UrecPause || n < 1 || n > valueOr (u->sessionmax))
    {
        repost (u->sessionmax);
        return;
    }
    sendAction (&Caction::selsession, n);
}

void CardRecorder::addMarker() const
{
    sendAction (&Caction::addmarker, 1);
}

void CardRecorder::locateMarker (int n) const
{
    auto* u = lists();
    if (u == nullptr)
        return;
    if (n < 1 || n > markerCount())
    {
        repost (u->markermax);
        return;
    }
    // The local marker position is zero-based; markerpos and the action take the 1-based number.
    if (auto* l = local != nullptr ? local->urec : nullptr; l != nullptr && l->mpos != nullptr)
        l->mpos->setValue (n - 1);
    if (u->markerpos != nullptr)
        u->markerpos->setValue (n);
    sendAction (&Caction::selmarker, n);
}

void CardRecorder::previousMarker() const
{
    int times[Curechelper::listSize];
    const int count = markerTimes (times);
    const int k = previousMarkerIndex (times, count, playPosition(), currentState() == UrecPlay);
    if (k >= 0)
        locateMarker (k + 1);
}

void CardRecorder::nextMarker() const
{
    int times[Curechelper::listSize];
    const int count = markerTimes (times);
    const int k = nextMarkerIndex (times, count, playPosition());
    if (k >= 0)
        locateMarker (k + 1);
}

int cardClampPosition (int position, int span, int length, int offset)
{
    switch (span)
    {
        case 1:
            // Span 1 pulls a position at or past length - offset back to 10 before it. Span 2
            // keeps it within offset + 1 to length. Span 3 keeps it within length - offset + 1 to
            // length: with length 1000 and offset 200, 700 becomes 801. Any other span only caps
            // at length.
            if (position >= length - offset)
                position = length - offset - 10;
            break;
        case 2:
            if (position > length)
                position = length;
            else if (position <= offset)
                position = offset + 1;
            break;
        case 3:
            if (position > length)
                position = length;
            else if (position <= length - offset)
                position = length - offset + 1;
            break;
        default:
            if (position > length)
                position = length;
            break;
    }
    // Negative results become 0.
    return std::max (0, position);
}

void CardRecorder::setPosition (int position) const
{
    auto* a = actions();
    if (a == nullptr || a->setposition == nullptr)
        return;
    // At least 1, then within the action node's range.
    const int clamped = std::clamp (std::max (position, 1), a->setposition->getMinValue(), a->setposition->getMaxValue());
    sendAction (&Caction::setposition, clamped);
}

void CardRecorder::seek (int delta) const
{
    auto* t = recorderNodes();
    auto* u = lists();
    if (t == nullptr || t->etime == nullptr || u == nullptr)
        return;
    // Summed as long long so a large delta cannot overflow int before the clamp.
    const auto stepped = std::clamp ((long long) t->etime->getValue() + delta, (long long) t->etime->getMinValue(),
                                     (long long) t->etime->getMaxValue());
    const int kept = cardClampPosition ((int) stepped, valueOr (u->sessionspan), valueOr (u->sessionlen), valueOr (u->sessionoffs));
    t->etime->setValue (kept);
    // Sends etime as the node holds it after setValue.
    setPosition (t->etime->getValue());
}

void CardRecorder::seekTo (int position) const
{
    auto* t = recorderNodes();
    if (t == nullptr || t->etime == nullptr)
        return;
    // Writes the raw position, then seek (0) applies the same clamps and sends it.
    t->etime->setValue (position);
    seek (0);
}

void CardScrub::moved (int position)
{
    // A newer position replaces any that is still waiting.
    waiting = position;
    tick();
}

void CardScrub::tick()
{
    if (! waiting)
        return;
    const uint32_t now = platform::millisecondCounter();
    // Within statusReportMs of the last send, the position stays waiting for a later tick. The
    // first move of a drag goes out at once.
    if (sentAt && platform::elapsedMs (now, *sentAt) < (uint32_t) statusReportMs)
        return;
    send (*waiting, now);
}

void CardScrub::released (int position)
{
    send (position, platform::millisecondCounter());
    // Clearing sentAt lets the next drag's first move go out without waiting.
    sentAt.reset();
}

void CardScrub::send (int position, uint32_t now)
{
    waiting.reset();
    sentAt = now;
    if (sendPosition)
        sendPosition (position);
}

bool CardRecorder::saveMarker (int n) const
{
    if (n < 1 || n > markerCount())
        return false;
    sendAction (&Caction::savemarker, n);
    return true;
}

bool CardRecorder::mayDeleteMarker (int n) const
{
    auto* u = lists();
    if (u == nullptr)
        return false;
    // Only checks; the caller then calls deleteMarker. An out-of-range number or a state above
    // UrecPause reposts markermax.
    if (currentState() > UrecPause || n < 1 || n > markerCount())
    {
        repost (u->markermax);
        return false;
    }
    return true;
}

bool CardRecorder::mayDeleteSession (int n) const
{
    auto* u = lists();
    if (u == nullptr)
        return false;
    // Sessions can be deleted only when stopped, and only for a number up to both sessionmax and
    // listSize.
    if (currentState() != UrecStop || n < 1 || n > std::min (valueOr (u->sessionmax), Curechelper::listSize))
    {
        repost (u->sessionmax);
        return false;
    }
    return true;
}

void CardRecorder::deleteMarker (int n) const
{
    if (n >= 1)
        sendAction (&Caction::delmarker, n);
}

void CardRecorder::deleteSession (int n) const
{
    if (n >= 1)
        sendAction (&Caction::delsession, n);
}

void CardRecorder::clearAlert() const
{
    sendAction (&Caction::clearalert, 1);
}

int cardSizeOfInfo (const char* info, int length)
{
    int size = 0;
    // Reads up to three leading decimal digits and stops at the first non-digit: "12a" gives 12,
    // "4567" gives 456, and length 0 gives 0.
    for (int i = 0; i < std::min (length, 3) && info[i] >= '0' && info[i] <= '9'; ++i)
        size = size * 10 + (info[i] - '0');
    return size;
}
