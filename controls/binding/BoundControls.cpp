// The bound controls of one page by the parameter they show.
#include "controls/binding/BoundControls.h"

#include "controls/binding/ParamBinding.h"
#include "model/core/ChangeRecord.h"

#include <vector>

BoundControls::~BoundControls()
{
    for (auto& [key, binding] : byParam)
        binding->index = nullptr;
}

void BoundControls::add (ParamBinding& binding)
{
    if (binding.index == this)
        return;
    if (binding.index != nullptr)
        binding.index->remove (binding);

    binding.index = this;
    byParam.emplace (binding.getParam(), &binding);
}

void BoundControls::remove (ParamBinding& binding)
{
    if (binding.index != this)
        return;
    erase (binding, binding.getParam());
    binding.index = nullptr;
}

void BoundControls::moved (ParamBinding& binding, const Cparam* oldParam)
{
    erase (binding, oldParam);
    byParam.emplace (binding.getParam(), &binding);
}

void BoundControls::erase (ParamBinding& binding, const Cparam* key)
{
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
    if (record.pointer == nullptr)
        return 0;
    return refresh (static_cast<const Cparam*> (record.pointer));
}

int BoundControls::refresh (const Cparam* param)
{
    if (param == nullptr)
        return 0;

    // Copied first: showing a value may make a page rebind one of its controls.
    std::vector<ParamBinding*> found;
    auto [first, last] = byParam.equal_range (param);
    for (auto it = first; it != last; ++it)
        found.push_back (it->second);

    for (auto* binding : found)
        binding->refresh();
    return (int) found.size();
}

void BoundControls::refreshAll()
{
    std::vector<ParamBinding*> all;
    all.reserve (byParam.size());
    for (auto& [key, binding] : byParam)
        all.push_back (binding);
    for (auto* binding : all)
        binding->refresh();
}
