/*
 * Binds a page's controls, files its reactions under the parameter nodes they watch, and clocks
 * its meters. update() refreshes bound controls at once and marks the reactions a local record
 * touches; one async update per delivery then runs each marked reaction once. setTarget and
 * indexReactions rebuild the node index against the current target, so watch numbers stay valid
 * across target changes. Meter records only start the meter clock, which stops itself when no bank
 * arrives. Questions to the user run through the actions, guarded by a weak reference against the
 * page being deleted meanwhile.
 */
#include "controls/pages/Page.h"

#include "model/core/Cparam.h"

Page::Page (const PageContext& pageContext) : context (pageContext)
{
    // When the bound controls change which parameters they show, the watched set changes as it
    // does after watch or indexReactions.
    bound.onParamsChanged = [this] { watchesChanged(); };
}

Page::~Page()
{
    // Cancels the queued async update first, so no reaction can run on a page being destroyed,
    // then ends every meter bank still in use.
    cancelPendingUpdate();
    endMeterBanks();
}

const char* Page::hidingRule (const juce::Component& control) const
{
    // Hidden itself, or inside something hidden (a fader strip, a panel of the page's).
    bool hidden = false;
    // Walks up only as far as the page: an invisible control or any invisible ancestor counts as
    // hidden.
    for (auto* c = &control; c != nullptr && c != this; c = c->getParentComponent())
        hidden = hidden || ! c->isVisible();
    if (! hidden)
        return nullptr;
    // Only a hidden control whose binding is bound to nothing is hidden on purpose; any other
    // hidden control returns null.
    for (auto* shown : bound.getControls())
        if (dynamic_cast<const juce::Component*> (shown) == &control && ! shown->getBinding().isBound())
            return HidingRule::boundToNothing;
    return nullptr;
}

void Page::setTarget (const PageTarget& newTarget)
{
    // The index is rebuilt against the new target before every reaction runs, so reactions already
    // see the new nodes.
    target = newTarget;
    indexReactions();
    runAllReactions();
}

int Page::watch (std::initializer_list<ParamLocator> places, std::function<void()> reaction)
{
    return watch (std::vector<ParamLocator> (places), std::move (reaction));
}

int Page::watch (std::vector<ParamLocator> places, std::function<void()> reaction)
{
    // The returned number is the reaction's index, which stays valid because reactions are only
    // ever appended.
    const int number = (int) reactions.size();
    reactions.push_back ({ std::move (places), std::move (reaction), false });
    for (auto& place : reactions.back().places)
        fileNode (locate (place), number);
    watchesChanged();
    return number;
}

int Page::takeRecordsOf (std::vector<ParamLocator> places)
{
    // An empty reaction: its places are filed so their records reach the page, but update() never
    // marks it pending.
    return watch (std::move (places), {});
}

void Page::setRecordPlaces (int number, std::vector<ParamLocator> places)
{
    if (number < 0 || number >= (int) reactions.size())
        return;
    reactions[(size_t) number].places = std::move (places);
    indexReactions();
}

int Page::onRequest (const ParamLocator& flag, std::function<void()> fn)
{
    // Clearing the flag to 0 raises its own record; the reaction then reads 0 and returns, so fn
    // runs once per request.
    return writeOnChange ({ flag }, [this, flag, fn = std::move (fn)] {
        auto* request = locateParam (flag);
        if (request == nullptr || request->getValue() == 0)
            return;
        request->setValue (0);
        fn();
    });
}

int Page::writeOnChange (std::initializer_list<ParamLocator> places, std::function<void()> fn)
{
    return watch (places, std::move (fn));
}

void Page::indexReactions()
{
    // A place that finds nothing under the current target files nothing (fileNode ignores null).
    reactionsByParam.clear();
    for (int i = 0; i < (int) reactions.size(); ++i)
        for (auto& place : reactions[(size_t) i].places)
            fileNode (locate (place), i);
    watchesChanged();
}

bool Page::watchedNodes (std::vector<const void*>& nodes) const
{
    // False tells the caller this page takes every record, so no node list is given.
    if (takesEveryRecord() || (parts != nullptr && parts->anyTakesEveryRecord()))
        return false;
    bound.collectParams (nodes);
    for (auto& [param, reaction] : reactionsByParam)
        nodes.push_back (param);
    if (parts != nullptr)
        parts->collectWatched (nodes);
    return true;
}

void Page::refreshWatches()
{
    if (parts != nullptr)
        parts->refresh();
}

void Page::holdPart (RecordConsumer& part, int place)
{
    if (parts == nullptr)
        parts = std::make_unique<RecordIndex> (this);
    parts->join (part, place);
}

void Page::releasePart (RecordConsumer& part)
{
    if (parts != nullptr)
        parts->leave (part);
}

void Page::updateParts (const ChangeRecord& record)
{
    if (parts != nullptr)
        parts->deliver (record, [&record] (RecordConsumer& part) { part.update (record); });
}

void Page::fileNode (Cnode* node, int reaction)
{
    if (node == nullptr)
        return;
    if (node->isParam())
    {
        reactionsByParam.emplace (node, reaction);
        return;
    }
    // A container files each child in turn, recursively; its children form a ring that ends back
    // at the container itself.
    for (auto* child = node->firstChild(); child != node; child = child->nextSibling())
        fileNode (child, reaction);
}

namespace
{
// Meter records of any other category are ignored by update().
constexpr uint8_t meterCategory = 1;
} // namespace

void Page::onMeters (std::initializer_list<int> banks, std::function<void()> step)
{
    for (int bank : banks)
        if (bank >= 0 && bank < meterBankCount)
            meterBanks |= 1u << bank;
    meterFeed = std::move (step);
    if (meterClock == nullptr)
        meterClock = std::make_unique<MeterClock> ([this] { meterStep(); });
}

void Page::useMeterBank (int bank)
{
    // A second request for a bank already used returns without subscribing again, so each bank is
    // subscribed once.
    if (bank < 0 || bank >= meterBankCount || usesMeterBank (bank))
        return;
    usedBanks |= 1u << bank;
    context.actions.useMeterBank (bank);
}

void Page::endMeterBank (int bank)
{
    if (! usesMeterBank (bank))
        return;
    usedBanks &= ~(1u << bank);
    context.actions.endMeterBank (bank);
}

void Page::endMeterBanks()
{
    for (int bank = 0; bank < meterBankCount; ++bank)
        endMeterBank (bank);
}

void Page::meterStep()
{
    // A step with no new bank stops the clock: an idle or offline page keeps no timer.
    if (! metersArrived || ! isShowing())
    {
        meterClock->setRunning (false);
        return;
    }
    metersArrived = false;
    if (meterFeed)
        meterFeed();
}

void Page::update (const ChangeRecord& record)
{
    if (record.kind == ChangeMeters)
    {
        // Example: with bank 3 given to onMeters, bit 8 is set, so a category-1 record of index 3
        // sets metersArrived.
        if (record.category == meterCategory && record.index < meterBankCount && (meterBanks >> record.index) & 1u)
        {
            metersArrived = true;
            if (! meterClock->isRunning() && isShowing())
                meterClock->setRunning (true);
        }
        return;
    }
    if (record.kind != ChangeLocal || record.pointer == nullptr)
        return;
    bound.refresh (record);

    bool marked = false;
    auto [first, last] = reactionsByParam.equal_range (record.pointer);
    for (auto it = first; it != last; ++it)
    {
        auto& reaction = reactions[(size_t) it->second];
        if (! reaction.run)
            continue; // a place the page's own update reads
        // Only a reaction newly made pending schedules an update, so a burst of records triggers
        // one async run.
        marked = marked || ! reaction.pending;
        reaction.pending = true;
    }
    if (marked)
        triggerAsyncUpdate();
}

void Page::runPendingReactions()
{
    cancelPendingUpdate();
    // A reaction may delete a control or rebind the page; each runs from the flag it had.
    const juce::WeakReference<Page> self (this);
    for (size_t i = 0; i < reactions.size(); ++i)
    {
        if (! reactions[i].pending)
            continue;
        reactions[i].pending = false;
        // A copy, because run() may replace the reactions or delete the page itself.
        auto run = reactions[i].run;
        if (! run)
            continue;
        run();
        // The page was deleted by the reaction: nothing more may be touched.
        if (self == nullptr)
            return;
    }
}

void Page::runAllReactions()
{
    for (auto& reaction : reactions)
        reaction.pending = true;
    runPendingReactions();
}

void Page::ask (const Question& question, std::function<void (int)> then)
{
    const juce::WeakReference<Page> self (this);
    // The answer comes back from this call; the weak reference tells whether the page outlived the
    // question.
    const int answer = context.actions.ask (question);
    if (self != nullptr && then)
        then (answer);
}

void Page::confirmThen (bool confirm, const Question& question, std::function<void()> then, std::function<void()> afterwards)
{
    const juce::WeakReference<Page> self (this);
    auto answered = [self, then = std::move (then), afterwards = std::move (afterwards)] (int answer) {
        if (answer == 0 && then)
            then();
        if (afterwards && self != nullptr)
            afterwards();
    };
    // With confirmation off, the action runs as though the first button had been chosen.
    if (! confirm)
        return answered (0);
    ask (question, std::move (answered));
}
