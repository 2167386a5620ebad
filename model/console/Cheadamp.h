// A head amplifier (preamp) of one input socket: local, on a stage box reached over AES50,
// or on the expansion card. It maps its gain onto the steps of the stage box that carries
// it, so the pages and the control surface can show a remote gain the way the box sets it.
#pragma once

#include "model/core/Cnode.h"

#include <atomic>

class Cparam;

class Cheadamp : public Cnode
{
public:
    /** Head amplifier `number` 0..159, named "000".."159"; its parameters carry the number. */
    explicit Cheadamp (int number);

    /** Recomputes the step mapping and re-notifies the strips that show this gain. */
    void changed() override;

    int getNumber() const noexcept { return index; }

    // 0 none, 1-4 the kind of stage box; local inputs are 2. Set by the console's device
    // reports while the control surface's thread asks whether the editor may control it.
    std::atomic<int> remoteType { 0 };
    float gainRemainder = 0.0f;
    int gainStep = 0;
    float stepBase = 0.0f;
    float stepSize = 0.0f;
    Cparam* gain = nullptr;
    Cparam* phantom = nullptr;

    static constexpr int count = 160;
    static constexpr int inTreeCount = 128; // 128-159 (the card inputs) have no address
};

/** Builds the 160 head amplifiers into `headamps`, 0..127 as children of `group`. The
    caller owns 128..159, which belong to no tree. */
void buildHeadamps (Cnode& group, Cheadamp* headamps[Cheadamp::count]);
