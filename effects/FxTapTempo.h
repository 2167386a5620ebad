// The tap tempo of one effect slot: taps in rhythm set the effect's tempo parameter (a speed in
// Hz or a time in ms) to the average interval (TapTempo), and the slot's Tap LEDs flash in the
// tempo. The slot's page feeds it taps and its 50 ms tick and shows its LED on both Tap buttons
// (the page's column and the window's compact info box).
#pragma once

#include "model/fx/TapTempo.h"

#include <cstdint>
#include <functional>

class Cparam;

class FxTapTempo
{
public:
    /** Flashes after a tap with the flash preference off; on, the LED flashes without end. */
    static constexpr int flashesAfterTap = 6;
    static constexpr int flashForever = -1;
    static constexpr int ticksLit = 2;

    /** The tempo parameter (a parameter of the slot's unit) or null when the effect has none;
        clears the flashing and shows the LED for the target's value. */
    void bind (Cparam* tempoParameter);
    Cparam* getTarget() const noexcept { return target; }

    /** The target's value changed (a tap, an editor, the console): the flash period again. */
    void refresh();

    /** One tap at `now`; writes the target when the taps make a tempo. `flashOn`: the flash
        preference. */
    void tap (uint32_t now, bool flashOn);

    /** The 50 ms tick at `now`: the LED lights at each period and goes dark after two ticks. */
    void tick (uint32_t now);

    /** The flash preference changed: every slot flashes on (without end) or six more times. */
    void setFlashPreference (bool on) noexcept { flashCount = on ? flashForever : flashesAfterTap; }

    bool isEnabled() const noexcept { return enabled; }
    uint32_t getPeriod() const noexcept { return period; }
    int getFlashCount() const noexcept { return flashCount; }
    bool isLit() const noexcept { return lit; }

    /** Told whenever the LED goes on or off. */
    std::function<void (bool lit)> onLed;

private:
    void setLed (bool on);

    Cparam* target = nullptr;
    bool enabled = false;
    TapTempo::Taps taps;
    uint32_t period = 0;
    uint32_t lastFlash = 0;
    int flashCount = 0;
    int onTicks = 0;
    bool lit = false;
};
