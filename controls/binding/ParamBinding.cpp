// Keeps one control in step with one Cparam: shows without writing, writes the user's edits.
#include "controls/binding/ParamBinding.h"

#include "controls/binding/BoundControls.h"
#include "model/core/ChangeRecord.h"
#include "model/core/DeliveryBatch.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// The bindings that records of the open delivery batch concern, in the order of their first
// record; an entry is null once its binding is gone. Message thread only.
std::vector<ParamBinding*>& waitingForBatch()
{
    static std::vector<ParamBinding*> waiting;
    return waiting;
}
} // namespace

ParamBinding::ParamBinding (ShowFunction showValue) : show (std::move (showValue)) {}

ParamBinding::~ParamBinding()
{
    cancelPendingUpdate();
    if (waitsForBatch)
        std::replace (waitingForBatch().begin(), waitingForBatch().end(), this, static_cast<ParamBinding*> (nullptr));
    if (index != nullptr)
        index->remove (*this);
}

void ParamBinding::bind (Cparam* p)
{
    rebind (p);
    refresh();
}

void ParamBinding::bindQuietly (Cparam* p) { rebind (p); }

void ParamBinding::rebind (Cparam* p)
{
    if (p == param)
        return;

    // The rest of a drag or of typing meant the old parameter: it ends here, and what it
    // still sends is refused until the control ends it.
    if (gestureDepth > 0)
    {
        gestureDepth = 0;
        refreshWaiting = false;
        abandonedGesture = true;
    }

    auto* old = param;
    param = p;
    if (index != nullptr)
        index->moved (*this, old);
}

bool ParamBinding::concerns (const ChangeRecord& record) const noexcept
{
    return param != nullptr && record.pointer == static_cast<void*> (param);
}

void ParamBinding::refresh()
{
    JUCE_ASSERT_MESSAGE_THREAD

    if (param == nullptr || ! show)
        return;

    if (isInGesture())
    {
        refreshWaiting = true;
        return;
    }

    refreshWaiting = false;
    const juce::ScopedValueSetter<bool> guard (showing, true);
    show (*param);
}

void ParamBinding::refreshFromAnyThread()
{
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr
        && juce::MessageManager::getInstanceWithoutCreating()->isThisTheMessageThread())
    {
        cancelPendingUpdate();
        refresh();
    }
    else
    {
        triggerAsyncUpdate();
    }
}

void ParamBinding::refreshForRecord()
{
    if (! DeliveryBatch::isOpen())
        return refresh();
    if (std::exchange (waitsForBatch, true))
        return;
    auto& waiting = waitingForBatch();
    if (waiting.empty())
        DeliveryBatch::atClose (refreshBatchWaiting);
    waiting.push_back (this);
}

void ParamBinding::refreshBatchWaiting()
{
    // A refresh may delete or rebind other controls of the list: the list stays in place while
    // it runs (a binding that goes leaves a null), and each shows what it is bound to by then.
    auto& waiting = waitingForBatch();
    for (size_t i = 0; i < waiting.size(); ++i)
    {
        if (auto* binding = waiting[i])
        {
            waiting[i] = nullptr;
            binding->waitsForBatch = false;
            binding->refresh();
        }
    }
    waiting.clear();
}

bool ParamBinding::write (int value)
{
    if (! canWrite())
        return false;
    param->setValue (value);
    return true;
}

bool ParamBinding::writeText (const char* text, int length)
{
    return canWrite() && param->parseText (text, length);
}

bool ParamBinding::toggle()
{
    if (! canWrite())
        return false;
    param->toggle();
    return true;
}

bool ParamBinding::toggleSwitch()
{
    if (! canWrite() || param->stepCount() > 2)
        return false;
    param->toggle();
    return true;
}

void ParamBinding::endGesture()
{
    if (gestureDepth == 0)
    {
        // The control ended the gesture a rebind cut short: it shows the parameter it is
        // bound to now, not where the rest of the drag left it.
        if (std::exchange (abandonedGesture, false))
            refresh();
        return;
    }
    if (--gestureDepth == 0 && refreshWaiting)
        refresh();
}
