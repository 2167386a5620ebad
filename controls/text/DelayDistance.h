// A delay shown as the distance sound travels in it (343 m/s), in metres or feet: a text box
// bound to the delay's own time shows the distance of its index and turns a typed distance
// into the nearest index. Only a commit writes, so a refresh never writes the delay back, and
// no mirror of the distance is kept anywhere.
#pragma once

#include "controls/text/xTextbox.h"

enum class DistanceUnit
{
    metres,
    feet,
};

/** The conversion of a delay time of 0.3 .. 500 ms into the unit. */
xTextbox::Conversion delayDistanceConversion (DistanceUnit unit);
