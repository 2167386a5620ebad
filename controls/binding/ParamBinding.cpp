// Keeps one control in step with one Cparam: shows without writing, writes the user's edits.
#include "controls/binding/ParamBinding.h"

#include "controls/binding/BoundControls.h"
#include "model/core/ChangeRecord.h"

#include <utility>

ParamBinding::ParamBinding (ShowFunction showValue) : show (std::move (showValue)) {}

ParamBinding::~ParamBinding()
{
    cancelPendingUpdate();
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
