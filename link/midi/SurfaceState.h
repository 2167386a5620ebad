// What the control surface was last sent and what it is showing, so that only changes are
// sent again: lamps, rings, fader positions and texts per strip, the master fader, the lit
// select lamp, each effect unit's parameter window and the bank before sends on faders.
#pragma once

#include "link/midi/SurfaceDevice.h"

#include <array>
#include <string>

struct SurfaceState
{
    static constexpr int notSent = -1;
    static constexpr int strips = SurfaceDevice::stripCount;

    std::array<int, strips> soloLamp {};
    std::array<int, strips> ring {};
    std::array<int, strips> switchLamp {};
    std::array<int, strips> muteLamp {};
    std::array<int, strips> fader {};
    /** The strip's display shows a parameter's value instead of the channel's name. */
    std::array<bool, strips> showsValue {};
    /** The strip's V-pot is held down (equaliser mode: it turns the other parameter). */
    std::array<bool, strips> vpotHeld {};
    std::array<std::string, strips> upperText {};
    std::array<int, 4> userRing {};
    int masterFader = 0;
    int selectLampStrip = notSent;
    /** Each effect unit's (1-8) parameter window start, 0 for none. */
    std::array<int, 9> fxWindow {};
    int bankBeforeSends = 0;
    /** A finger is on the fader (strips 0-7, master 8): the motor leaves it alone. */
    std::array<bool, strips + 1> touched {};

    void reset()
    {
        soloLamp.fill (notSent);
        ring.fill (notSent);
        switchLamp.fill (notSent);
        muteLamp.fill (notSent);
        fader.fill (0);
        showsValue.fill (false);
        vpotHeld.fill (false);
        upperText.fill ({});
        userRing.fill (notSent);
        masterFader = 0;
        selectLampStrip = notSent;
        fxWindow.fill (0);
        bankBeforeSends = 0;
        touched.fill (false);
    }
};
