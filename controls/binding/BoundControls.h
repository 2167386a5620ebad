// The bound controls of one page by the parameter they show, so that a change record reaches
// exactly the controls it concerns with one lookup instead of a scan of every control:
//
//   BoundControls bound;                  // declared before the controls it holds
//   bound.bind (muteButton, on);          // binds and files it; it follows every later rebind
//   void Page::update (const ChangeRecord& r) { bound.refresh (r); ... }
//
// When a full copy from the console floods the page, refreshAll() shows everything once.
// Either side may go first: a binding leaves its index when destroyed, and an index that goes
// first lets go of the bindings still in it.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

struct ChangeRecord;
class BoundControl;
class Cparam;
class ParamBinding;

class BoundControls
{
public:
    BoundControls() = default;
    ~BoundControls();

    BoundControls (const BoundControls&) = delete;
    BoundControls& operator= (const BoundControls&) = delete;

    /** Binds the control to p (null unbinds), to write or, with showOnly, to show only (see
        BoundControl), and files it here. */
    void bind (BoundControl& control, Cparam* p, bool showOnly = false);

    /** Files the binding under its parameter now and after every rebind. A binding belongs
        to one index at a time. */
    void add (ParamBinding& binding);
    void remove (ParamBinding& binding);

    /** Refreshes the controls bound to the record's node; returns how many. */
    int refresh (const ChangeRecord& record);
    int refresh (const Cparam* param);
    /** Refreshes every bound control. */
    void refreshAll();

    int size() const noexcept { return (int) byParam.size(); }

    /** The controls filed here through bind (a binding filed by add alone has none). */
    std::vector<BoundControl*> getControls() const;

    /** Adds every parameter a control here shows to `params` (repeats possible). */
    void collectParams (std::vector<const void*>& params) const;
    /** Called whenever the set of parameters shown here changes (a bind, rebind or unbind,
        a control that goes); not while the index itself goes. */
    std::function<void()> onParamsChanged;

private:
    friend class ParamBinding;
    void moved (ParamBinding& binding, const Cparam* oldParam);
    void erase (ParamBinding& binding, const Cparam* key);
    bool isFiled (const void* key, const ParamBinding* binding) const;
    void paramsChanged()
    {
        if (onParamsChanged)
            onParamsChanged();
    }

    std::unordered_multimap<const void*, ParamBinding*> byParam;
    std::unordered_map<const ParamBinding*, BoundControl*> controlOf;
};
