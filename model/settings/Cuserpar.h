// One of the console's 36 user parameters ("-stat/userpar/01".."36"): a 0..127 value that a
// user control sends as a MIDI message. User parameters that send the same MIDI message
// follow each other, as the console's own MIDI output would make them.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cuserpar : public Cnode
{
public:
    /** User parameter `number` 1..36. */
    explicit Cuserpar (int number);

    /** Brings the user parameters that answer to the same MIDI message into step. */
    void changed() override;

    int getNumber() const noexcept { return index + 1; }

    Cparam* value = nullptr;
    // Filled in from the user-control codes: the MIDI type letter ("C", "N", "P", "c", "n"
    // and others), channel 1-16 and controller, note or program number 0-127.
    char midiType = ' ';
    int midiChannel = 0;
    int midiNumber = 0;

    static constexpr int count = 36;
    static constexpr int firstProgramFollower = 24; // program changes set parameters 25-36
};
