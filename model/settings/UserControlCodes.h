// The console's user-control codes (config/userctrl): the short texts that say what each of the
// three sets' four encoders and eight buttons does. One table of code forms reads a code into
// its fields, writes fields back into a code and names what a code does, so the engine, the
// configuration page and the captions can never read a code differently. A code is read only
// when it has exactly its form's length and every field lies in its range; anything else means
// "not assigned" and does nothing.
#pragma once

#include <cstdint>
#include <string>

class Cconfig;
class Cstate;

/** What a code does: one kind per row of the code table. */
enum class UserCodeKind : uint8_t
{
    none, // empty, an unknown letter, or a code that does not fit its form
    // Buttons.
    pageJump,     // "P" NN s p: console screen s, page p (NN the strip or effect layer)
    sendsOnFader, // "P" NN "0S": sends on fader for strip NN
    mute,         // "O" NN: strip 0-71, DCA 72-79, mute group 80-85
    insert,       // "I" NN: a strip with an insert
    fxButton,     // "X" f PP: effect slot f, parameter PP (toggle or tap)
    midiButton,   // "M" t CC NNN: type 'C', 'N', 'P' (push) or 'c', 'n' (toggle)
    remoteButton, // "R" NNN: remote-control button 0-34
    showRecall,   // "S" NNN: scene 0-99, snippet 200-299, cue 400-899
    usbRecorder,  // "T" d: USB recorder function 0-9
    sdRecorder,   // "U" NN: SD recorder function 0-13
    sdSelect,     // "L" NNN: session 0-99, marker 100-199
    automix,      // "A" d: automix group X (0) or Y (any other digit)
    // Encoders.
    fader,         // "F" NN: strip 0-71 or DCA 72-79
    pan,           // "P" NN: strip 0-71
    send,          // "S" NN SS: send SS of strip NN
    fxParam,       // "X" f PP
    midiEncoder,   // "M" t CC NNN: type 'C', 'N' or 'P'
    remoteEncoder, // "R" NNN: remote encoder 0-7, 8 the jog wheel
    selectedParam, // "D" c: parameter c - '@' (0-12) of the selected strip
    sdEncoder,     // "U" d: 0 marker position, 1 marker list, 2 session list
};

/** A code read into its fields. `fields` are in the code's order (NN, s, p for a page jump;
    f, PP for an effect parameter; CC, NNN for MIDI; the number for 'D'); `type` is a MIDI
    code's message type. */
struct UserCode
{
    UserCodeKind kind = UserCodeKind::none;
    char letter = 0; // the first character of the text, also when the code does not fit its form
    char type = 0;
    int fields[3] {};

    bool isValid() const noexcept { return kind != UserCodeKind::none; }
    /** The engine's packed argument of the code (see the code table). */
    int argument() const noexcept;
};

/** Reads a code of at most `length` bytes (it may stop earlier at a NUL). */
UserCode parseUserCode (const char* text, int length, bool isButton) noexcept;
UserCode parseUserCode (const std::string& text, bool isButton) noexcept;

/** The code's text, as its form writes it; "" for kind none or fields outside their ranges. */
std::string buildUserCode (const UserCode& code);

/** True when the letter begins some code of a button (or encoder). */
bool isUserCodeLetter (char letter, bool isButton) noexcept;

/** True when strip 0..71 has an insert (input channels, buses, matrices and the mains). */
bool stripHasInsert (int strip) noexcept;
/** The number of sends of strip 0..71: 16 for the inputs, returns and aux inputs, 6 for the
    buses and the mains, 0 for the matrices. */
int stripSendCount (int strip) noexcept;

// The MIDI side, which the console's user parameters follow each other by.
struct UserControlMidi
{
    char type = ' ';
    int channel = 0;
    int number = 0;
};

/** Reads a code of at most `length` bytes: "M" + type letter + two-digit channel + three-digit
    number, or "R" + three-digit number (type 'B' on a button, 'E' on an encoder, channel 0).
    False for every other code, short, overlong or out of range. */
bool readUserControlMidi (const char* code, int length, bool isButton, UserControlMidi& out) noexcept;

/** The user parameter that a control drives: buttons 0..7 of set k are 8k + b, encoders
    0..3 are 24 + 4k + e; -1 outside the sets. */
int userParameterOfControl (bool isButton, int set, int slot) noexcept;

/** Decodes the code of button or encoder `slot` of set 0..2 into its user parameter's MIDI
    fields; a code without MIDI fields leaves them as they were. */
void decodeUserControlFields (const Cconfig& config, Cstate& stat, bool isButton, int set, int slot) noexcept;
