// The bound controls of one page by the parameter they show.
#include "controls/binding/BoundControls.h"

#include "controls/binding/BoundControl.h"
#include "controls/binding/ParamBinding.h"
#include "model/core/ChangeRecord.h"

#include <vector>

// Bindings that outlive the index are let go here, so their destructors do not call remove on a
// dead index; onParamsChanged does not fire.
BoundControls::~BoundControls()
{
    for (auto& [key, binding] : byParam)
        binding->index = nullptr;
}

// Binding happens before filing, so add files the binding under the new parameter.
void BoundControls::bind (BoundControl& control, Cparam* p, bool showOnly)
{
    if (showOnly)
        control.showParam (p);
    else
        control.attachParam (p);
    add (control.getBinding());
    // Only bind records the control, so getControls leaves out bindings filed through add alone.
    controlOf[&control.getBinding()] = &control;
}

std::vector<BoundControl*> BoundControls::getControls() const
{
    std::vector<BoundControl*> controls;
    // The order follows the unordered map, not the order of binding.
    for (auto& [binding, control] : controlOf)
        controls.push_back (control);
    return controls;
}

void BoundControls::add (ParamBinding& binding)
{
    // Adding a binding a second time files no duplicate entry.
    if (binding.index == this)
        return;
    // A binding filed in another index leaves it first, because it belongs to one index at a time.
    if (binding.index != nullptr)
        binding.index->remove (binding);

    binding.index = this;
    // A null parameter is filed too, under a null key; collectParams skips that key.
    byParam.emplace (binding.getParam(), &binding);
    paramsChanged();
}

void BoundControls::remove (ParamBinding& binding)
{
    if (binding.index != this)
        return;
    erase (binding, binding.getParam());
    controlOf.erase (&binding);
    binding.index = nullptr;
    paramsChanged();
}

void BoundControls::moved (ParamBinding& binding, const Cparam* oldParam)
{
    // Called after a rebind: the entry moves from the old key to the new one, and listeners hear
    // about it only when the parameter really changed.
    erase (binding, oldParam);
    byParam.emplace (binding.getParam(), &binding);
    if (oldParam != binding.getParam())
        paramsChanged();
}

void BoundControls::collectParams (std::vector<const void*>& params) const
{
    for (auto& [key, binding] : byParam)
        if (key != nullptr)
            params.push_back (key);
}

void BoundControls::erase (ParamBinding& binding, const Cparam* key)
{
    // Several bindings can share a key, so the search finds this binding's own entry and removes
    // it alone.
    auto [first, last] = byParam.equal_range (key);
    for (auto it = first; it != last; ++it)
    {
        if (it->second == &binding)
        {
            byParam.erase (it);
            return;
        }
    }
}

int BoundControls::refresh (const ChangeRecord& record)
{
    // A record with no pointer concerns no control.
    if (record.pointer == nullptr)
        return 0;
    return refresh (static_cast<const Cparam*> (record.pointer));
}

bool BoundControls::isFiled (const void* key, const ParamBinding* binding) const
{
    auto [first, last] = byParam.equal_range (key);
    for (auto it = first; it != last; ++it)
        if (it->second == binding)
            return true;
    return false;
}

// Both refreshes work from a copy and skip a control that is no longer filed under the same
// parameter when its turn comes: showing one value may make a page rebind or delete another.
int BoundControls::refresh (const Cparam* param)
{
    if (param == nullptr)
        return 0;

    // The matches are copied first, because a refresh may rebind or delete other controls of the
    // page and change the map.
    std::vector<ParamBinding*> found;
    auto [first, last] = byParam.equal_range (param);
    for (auto it = first; it != last; ++it)
        found.push_back (it->second);

    int refreshed = 0;
    for (auto* binding : found)
    {
        if (! isFiled (param, binding))
            continue;
        // This may wait until the delivery batch closes; the binding still counts as refreshed.
        binding->refreshForRecord();
        ++refreshed;
    }
    return refreshed;
}

void BoundControls::refreshAll()
{
    std::vector<std::pair<const void*, ParamBinding*>> all (byParam.begin(), byParam.end());
    for (auto& [key, binding] : all)
        if (isFiled (key, binding))
            binding->refresh();
}
