// The base of every page, section content and tool-window module: a component that receives
// records, owns the index of its bound controls and declares what it does when a parameter
// changes.
//
//   bindControl (thresholdFader, gate->thr);     // shown now, refreshed by every record of thr
//   bindControl (linkButton, strip->link, true); // shown only: the page's onClick writes
//   watch ({ "gate/thr", "gate/range" }, [this] { curve.update(); });
//   onRequest (ParamLocator (action->pastepreset), [this] { openPaste(); }); // cleared, then run
//
// A record refreshes the controls bound to its parameter at once and quietly (nothing is
// written back; only the user's click, drag or commit writes). The reactions a record touches
// run once when the delivery it came in ends, however many of its records concern them: a copy
// from the console that brings thousands of records redraws a curve once per delivery, not once
// per record. Watched paths are looked up against the page's target and again when it changes.
//
// Records reach a page through what it binds and watches, and no others: a page whose own
// update reads other records by their parameter names those with takeRecordsOf, and one that
// hands records on to parts of its own (a section's strips or pages) holds them with holdPart,
// so that what they watch is the page's too.
#pragma once

#include "controls/binding/BoundControl.h"
#include "controls/binding/BoundControls.h"
#include "controls/binding/ParamBinding.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/meters/MeterClock.h"
#include "controls/pages/PageActions.h"
#include "controls/pages/ParamLocator.h"
#include "controls/pages/RecordConsumer.h"
#include "controls/pages/RecordIndex.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

class TabbedModule;

/** The names of the kit's rules that keep a control off screen on purpose (Page::hidingRule). */
namespace HidingRule
{
inline constexpr const char* boundToNothing = "hidden and bound to nothing";
inline constexpr const char* noParameter = "the target lacks its parameter";
inline constexpr const char* pageMode = "hidden by the page for its mode (setRowShown)";
inline constexpr const char* notInCompactLayout = "not in the compact layout";
} // namespace HidingRule

class Page : public juce::Component,
             public RecordConsumer,
             private juce::AsyncUpdater
{
public:
    explicit Page (const PageContext& context);
    ~Page() override;

    const PageContext& getContext() const noexcept { return context; }
    Croot& console() const noexcept { return context.console; }
    Clocal& local() const noexcept { return context.local; }
    PageActions& actions() const noexcept { return context.actions; }

    /** What the page shows now (a strip, an effect slot, or nothing). */
    const PageTarget& getTarget() const noexcept { return target; }
    /** Shows another strip or slot: the watched paths are looked up again and every reaction
        runs once, now. A table page binds its rows first. */
    virtual void setTarget (const PageTarget& newTarget);

    /** Refreshes the controls bound to the record's parameter and marks the reactions that
        watch it; a page that needs more (meters, a rebind) overrides and calls this first. */
    void update (const ChangeRecord& record) override;

    /** Runs the reactions marked since the last run; the end of a delivery does this. */
    void runPendingReactions();
    /** Runs every reaction now (after a full copy, or when the page is shown). */
    void runAllReactions();

    /** The page's window opened (a module starts, subscribes its meters) or closed (it ends
        what it started). A page in the channel section hears neither. */
    virtual void windowOpened() {}
    virtual void windowClosed() {}

    BoundControls& getBoundControls() noexcept { return bound; }

    /** The rule of the page that keeps one of its controls off screen on purpose, or null when
        none does and the control belongs on screen (a check of every page asks). The base
        knows one: a control bound to nothing shows nothing, so it may be hidden (itself or
        inside something hidden). */
    virtual const char* hidingRule (const juce::Component& control) const;

    /** The parameters its controls show, its reactions watch, its update reads
        (takeRecordsOf) and its parts watch; false when it or one of its parts takes every
        record. A page that hands its records to another page (an editor, a grid) counts that
        page's too. */
    bool watchedNodes (std::vector<const void*>& nodes) const override;
    /** Files again the parts that changed what they watch (see holdPart). */
    void refreshWatches() override;

    /** A part the page hands records on to with updateParts (a strip, a tab's page): its
        change records reach the page when the part watches their parameter, and the parts
        get them in the order of `place` (0 or more; a part already there is let go). The
        part leaves by itself when it is deleted. */
    void holdPart (RecordConsumer& part, int place);
    void releasePart (RecordConsumer& part);
    /** Hands a parameter's change record to the parts that watch its parameter (and those
        that take every record); any other record to every part. */
    void updateParts (const ChangeRecord& record);

    /** Runs the page's meter step once now, as its clock does every 50 ms (tests, benchmarks). */
    void feedMetersNow()
    {
        if (meterFeed)
            meterFeed();
    }

    /** Asks the user through the program's actions and calls `then` with the chosen button's
        index, unless the page was deleted while the question was open. */
    void ask (const Question& question, std::function<void (int)> then);

    /** An action behind a confirmation the user may switch off: runs `then` at once when
        `confirm` is false, else only when the first button ("Ok") is chosen; `afterwards` runs
        after either answer. Neither runs once the page was deleted while the question was open. */
    void confirmThen (bool confirm, const Question& question, std::function<void()> then, std::function<void()> afterwards = {});

protected:
    /** The one way a page binds a control (any BoundControl) to p, null unbinds: the control
        shows p and is refreshed by every record of it from then on; the user's edits write p,
        unless showOnly (the page's own click handler decides what to write). Call it again
        whenever the control should show another parameter. */
    void bindControl (BoundControl& control, Cparam* p, bool showOnly = false) { bound.bind (control, p, showOnly); }

    /** The reaction runs when one of the places changes; a container stands for every
        parameter below it. Returns the reaction's number. */
    int watch (std::initializer_list<ParamLocator> places, std::function<void()> reaction);
    int watch (std::vector<ParamLocator> places, std::function<void()> reaction);

    /** A one-shot request flag (a key, the console or another window sets it): once it is set,
        the page clears it and runs `fn`. A reaction that writes anything else on purpose uses
        writeOnChange: between them they are every write a reaction makes. */
    int onRequest (const ParamLocator& flag, std::function<void()> fn);
    /** A reaction that writes on purpose (an acknowledgement the console waits for, a value
        remembered and put back, a delete once the console reported a copy): runs like watch,
        under a name a reader finds each exception to "a refresh never writes" by. */
    int writeOnChange (std::initializer_list<ParamLocator> places, std::function<void()> fn);

    /** The step runs every meter period (50 ms) while records of one of the meter banks 0..16
        arrive and the page is on screen; it reads the latest values (meterWords) and hands
        them to the page's meters. The page subscribes the banks itself. */
    void onMeters (std::initializer_list<int> banks, std::function<void()> step);
    /** The latest values of the meter banks the page's actions hand it. */
    MeterBankWords meterWords() const { return MeterBankWords (actions().meterBanks()); }

    /** The page uses meter bank 0..16 from now on: subscribed through the actions the first
        time only, so the page counts once in the link however often it asks. endMeterBank
        ends that use; a page ends what it still uses when it goes. */
    void useMeterBank (int bank);
    void endMeterBank (int bank);
    void endMeterBanks();
    bool usesMeterBank (int bank) const noexcept { return bank >= 0 && bank < 32 && ((usedBanks >> bank) & 1u) != 0; }

    /** The page's own update reads the records of these places (looked up as watch does, a
        container standing for every parameter below it): they reach the page like those of
        its bound controls, and nothing else happens for them here. Returns its number for
        setRecordPlaces. */
    int takeRecordsOf (std::vector<ParamLocator> places);
    /** The places of a watch or takeRecordsOf change (a node the update reads follows a
        choice the page made): looked up now. */
    void setRecordPlaces (int number, std::vector<ParamLocator> places);


    /** The node a path names for the current target (see ParamLocator). */
    Cnode* locate (const ParamLocator& where) const { return where.find (context, target); }
    Cparam* locateParam (const ParamLocator& where) const { return where.findParam (context, target); }

private:
    struct Reaction
    {
        std::vector<ParamLocator> places;
        std::function<void()> run;
        bool pending = false;
    };

    void handleAsyncUpdate() override { runPendingReactions(); }
    void meterStep();
    void indexReactions();
    void fileNode (Cnode* node, int reaction);

    const PageContext context;
    PageTarget target;
    BoundControls bound;
    std::vector<Reaction> reactions;
    std::unordered_multimap<const void*, int> reactionsByParam;
    std::unique_ptr<MeterClock> meterClock;
    std::function<void()> meterFeed;
    uint32_t meterBanks = 0;
    uint32_t usedBanks = 0;
    bool metersArrived = false;
    std::unique_ptr<RecordIndex> parts;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Page)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Page)
};
