// The MIDI side of the console's user-control codes (config/userctrl): a code that sends a
// MIDI message ("M") or drives a remote-control button or encoder ("R") gives its user
// parameter in -stat the message's type, channel and number, which the user parameters
// follow each other by. Everything else a code means belongs to the user-assign pages.
#pragma once

class Cconfig;
class Cstate;

struct UserControlMidi
{
    char type = ' ';
    int channel = 0;
    int number = 0;
};

/** Reads a code of at most `length` bytes: "M" + type letter ('C', 'N', 'P', 'c', 'n') +
    two-digit channel + three-digit number, or "R" + three-digit number (type 'B' on a
    button, 'E' on an encoder, channel 0). False for every other code, short or malformed. */
bool readUserControlMidi (const char* code, int length, bool isButton, UserControlMidi& out) noexcept;

/** The user parameter that a control drives: buttons 0..7 of set k are 8k + b, encoders
    0..3 are 24 + 4k + e; -1 outside the sets. */
int userParameterOfControl (bool isButton, int set, int slot) noexcept;

/** Decodes the code of button or encoder `slot` of set 0..2 into its user parameter's MIDI
    fields; a code without MIDI fields leaves them as they were. */
void decodeUserControlFields (const Cconfig& config, Cstate& stat, bool isButton, int set, int slot) noexcept;
