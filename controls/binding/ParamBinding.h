// Keeps one control in step with one Cparam. Every bound control (buttons, faders, rotaries,
// text boxes, combo boxes) owns one ParamBinding as a member and writes nothing else itself:
//
//   ParamBinding binding { [this] (const Cparam& p) { setToggleState (p.getValue() == 1,
//                                                                      juce::dontSendNotification); } };
//
//   attachParam (p)   -> binding.bind (p)       shows the value at once, never writes it
//   update()          -> binding.refresh()      a page saw a change record for the parameter
//   the user's edit   -> binding.write (v), binding.toggle(), binding.toggleSwitch()
//   a drag            -> binding.beginGesture() ... binding.endGesture()
//
// Rules it keeps for every control:
// - Showing never writes: while the show function runs, isShowing() is true and write/toggle
//   refuse, so a control whose setter notifies anyway cannot echo a refresh back as an edit.
// - Refreshes run on the message thread; refreshFromAnyThread() posts one there.
// - During a gesture (a drag under the mouse) refreshes wait and the latest value is shown
//   when the gesture ends, so an echo from the console never yanks a control being dragged.
// - An unbound binding ignores refreshes and edits.
// - A gesture does not survive a rebind: binding another parameter ends it, and the edits of
//   its rest (up to the control's own end of it) are refused, so a drag begun on one
//   parameter never writes the next with the first one's meaning.
// - A binding lives exactly as long as its control; the parameter is never owned.
//
// Pages find the controls a change record concerns with BoundControls (one lookup).
#pragma once

#include "model/core/Cparam.h"

#include <juce_events/juce_events.h>

#include <functional>

struct ChangeRecord;
class BoundControls;

class ParamBinding : private juce::AsyncUpdater
{
public:
    using ShowFunction = std::function<void (const Cparam&)>;

    explicit ParamBinding (ShowFunction showValue);
    ~ParamBinding() override;

    ParamBinding (const ParamBinding&) = delete;
    ParamBinding& operator= (const ParamBinding&) = delete;

    /** Binds p and shows its value (without notification); null unbinds and shows nothing. */
    void bind (Cparam* p);
    /** Binds p without showing it (the owner shows the state its own way). */
    void bindQuietly (Cparam* p);

    Cparam* getParam() const noexcept { return param; }
    bool isBound() const noexcept { return param != nullptr; }

    /** True when the record names the bound parameter. */
    bool concerns (const ChangeRecord& record) const noexcept;

    /** Shows the bound parameter's current value again (message thread only). */
    void refresh();
    /** The same from any thread: the refresh runs later on the message thread. */
    void refreshFromAnyThread();
    /** A record concerns the parameter: shows it at once, or once when the delivery batch
        that brought the record closes (see DeliveryBatch). Message thread only. */
    void refreshForRecord();

    /** True while the show function runs: a control's change callback must not write then. */
    bool isShowing() const noexcept { return showing; }

    /** The user's edits. False (and nothing written) when unbound or while showing. */
    bool write (int value);
    /** Typed text, read by the parameter's own parser; false when refused or not parsed. */
    bool writeText (const char* text, int length);
    bool toggle();
    /** Toggles only an on/off parameter (at most two steps): toggling a wider one would
        throw away its value. */
    bool toggleSwitch();

    /** A drag under the mouse: refreshes wait until it ends. Nested calls count. */
    void beginGesture() noexcept
    {
        abandonedGesture = false;
        ++gestureDepth;
    }
    void endGesture();
    bool isInGesture() const noexcept { return gestureDepth > 0; }
    /** True from a rebind during a gesture until the control ends that gesture. */
    bool isGestureAbandoned() const noexcept { return abandonedGesture; }

private:
    friend class BoundControls;

    void handleAsyncUpdate() override { refresh(); }
    static void refreshBatchWaiting();
    void rebind (Cparam* p);
    bool canWrite() const noexcept { return param != nullptr && ! showing && ! abandonedGesture; }

    ShowFunction show;
    Cparam* param = nullptr;
    BoundControls* index = nullptr;
    int gestureDepth = 0;
    bool showing = false;
    bool refreshWaiting = false;
    bool abandonedGesture = false;
    bool waitsForBatch = false; // in the list of bindings shown when the delivery batch closes
};
