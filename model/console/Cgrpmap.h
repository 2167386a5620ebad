// A strip's group memberships: DCA groups and mute groups, one bit per group.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cgrpmap : public Cnode
{
public:
    explicit Cgrpmap (int stripIndex);

    Cparam* dca = nullptr;  // bit n: DCA group n + 1
    Cparam* mute = nullptr; // bit n: mute group n + 1

    void changed() override;
};
