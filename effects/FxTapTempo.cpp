#include "effects/FxTapTempo.h"

#include "model/core/Cparam.h"

namespace
{
constexpr float noLimitMs = 99999.0f;

float periodOfHz (float hz) { return hz != 0.0f ? 1000.0f / hz : noLimitMs; }
} // namespace

void FxTapTempo::bind (Cparam* tempoParameter)
{
    target = tempoParameter;
    period = 0;
    onTicks = 0;
    lastFlash = 0;
    if (target == nullptr)
    {
        enabled = false;
        setLed (false);
        return;
    }
    refresh();
}

bool FxTapTempo::rangeInMs (float& shortest, float& longest) const
{
    float low = 0.0f, high = 0.0f;
    target->getFloatRange (&low, &high);
    switch (target->getUnit())
    {
        case UnitMs: shortest = low; longest = high; return true;
        case UnitS: shortest = low * 1000.0f; longest = high * 1000.0f; return true;
        case UnitHz: shortest = periodOfHz (high); longest = periodOfHz (low); return true;
        default: return false;
    }
}

void FxTapTempo::refresh()
{
    if (target == nullptr)
        return;
    if (target->stepCount() == 2)
    {
        enabled = true;
        period = 0;
        onTicks = 0;
        setLed (target->getValue() > 0);
        return;
    }

    float shortest = 0.0f, longest = 0.0f;
    if (! rangeInMs (shortest, longest))
    {
        enabled = false;
        period = 0;
        setLed (false);
        return;
    }
    const float value = target->toFloat();
    float current = 0.0f;
    switch (target->getUnit())
    {
        case UnitMs: current = value; break;
        case UnitS: current = value * 1000.0f; break;
        default: current = value != 0.0f ? 1000.0f / value : 0.0f; break;
    }
    const auto rounded = (uint32_t) (current + 0.5f);
    enabled = longest >= (float) shortestTakingTapsMs;
    if (rounded >= shortestFlashedMs && enabled)
        period = rounded;
    else
    {
        period = 0;
        setLed (false);
    }
}

void FxTapTempo::tap (uint32_t now, bool flashOn)
{
    const uint32_t interval = now - lastTap;
    lastTap = now;
    if (target == nullptr)
        return;
    if (target->stepCount() == 2)
    {
        target->toggle();
        return;
    }

    float shortest = 0.0f, longest = 0.0f;
    if (! rangeInMs (shortest, longest))
        return;
    if (longest > (float) longestAcceptedMs)
        longest = (float) longestAcceptedMs;
    else if (longest < (float) shortestTakingTapsMs)
        return;

    if ((float) interval < shortest)
        return; // too fast: the tap only restarts the measurement
    if ((float) interval > longest)
    {
        intervals[0] = 0; // after a pause the history starts again
        return;
    }
    if (intervals[0] == 0)
        for (auto& i : intervals)
            i = interval;

    const uint64_t average = ((uint64_t) intervals[0] + intervals[1] + intervals[2] + intervals[3]) / 4;
    if ((uint64_t) interval * 100 > average * 110 || (uint64_t) interval * 100 < average * 90)
    {
        intervals[0] = 0; // off the rhythm: start again
        return;
    }
    intervals[0] = intervals[1];
    intervals[1] = intervals[2];
    intervals[2] = intervals[3];
    intervals[3] = interval;
    lastFlash = 0;
    const auto tempo = (uint32_t) (((uint64_t) intervals[0] + intervals[1] + intervals[2] + intervals[3]) / 4);
    if ((float) tempo < shortest || (float) tempo > longest || ! enabled)
        return;

    flashCount = flashOn ? flashForever : flashesAfterTap;
    switch (target->getUnit())
    {
        case UnitMs: target->setFromFloat ((float) tempo); break;
        case UnitS: target->setFromFloat ((float) tempo / 1000.0f); break;
        default: target->setFromFloat (1000.0f / (float) tempo); break;
    }
}

void FxTapTempo::tick (uint32_t now)
{
    if (period == 0 || flashCount == 0)
        return;
    if (now - lastFlash >= period)
    {
        lastFlash = now;
        setLed (true);
        onTicks = ticksLit;
    }
    else if (onTicks > 0 && --onTicks == 0)
    {
        setLed (false);
        if (flashCount > 0)
            --flashCount;
    }
}

void FxTapTempo::setLed (bool on)
{
    lit = on;
    if (onLed)
        onLed (on);
}
