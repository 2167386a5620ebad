/*
 * Joins a slot's tempo parameter to its LED: bind resets the timing, refresh reads the parameter's
 * lamp through TapTempo::lampOf, tap hands each tap to TapTempo::Taps and starts a flash run when
 * one writes, and tick lights the LED once per period. Every LED change goes through setLed, which
 * keeps lit and onLed together.
 */
#include "effects/FxTapTempo.h"

#include "model/core/Cparam.h"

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

void FxTapTempo::refresh()
{
    if (target == nullptr)
        return;
    const auto lamp = TapTempo::lampOf (*target);
    enabled = lamp.takesTaps;
    period = lamp.period;
    if (target->stepCount() == 2)
        onTicks = 0;
    if (lamp.led != TapTempo::Lamp::Led::keep)
        setLed (lamp.led == TapTempo::Lamp::Led::on);
}

void FxTapTempo::tap (uint32_t now, bool flashOn)
{
    const auto result = taps.tap (target, now, enabled);
    if (result == TapTempo::Taps::Result::ignored)
        return;
    lastFlash = 0;
    if (result == TapTempo::Taps::Result::wrote)
        flashCount = flashOn ? flashForever : flashesAfterTap;
}

void FxTapTempo::tick (uint32_t now)
{
    if (period == 0 || flashCount == 0)
        return;
    // Unsigned subtraction; after a tap zeroes lastFlash, the next tick lights the LED at once.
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
