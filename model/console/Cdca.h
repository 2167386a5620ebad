// A DCA group ("dca/1" .. "dca/8"): its mute switch, its fader and its name plate. A change
// of the switch or the fader re-runs the mixes of the strips of its own console tree assigned
// to the group and drives the control surface.
#pragma once

#include "model/core/Cparam.h"

class Cchconfig;

class Cdca : public Cnode
{
public:
    explicit Cdca (int dca);

    void changed() override;

    int getDca() const noexcept { return index; }

    Cparam* on;
    Cparam* fader;
    Cchconfig* config;
};
