// The devices that can sit on an AES50 port, by the code letter the console reports for
// each, and the decoding of a port's device string into the kinds of its 48 inputs.
#pragma once

#include <cstdint>

struct Aes50Device
{
    int8_t pictureCode;  // -12..-1 a small picture, 1..10 a large one, 0 none
    uint8_t blockCount;  // blocks of eight inputs the device occupies
    uint8_t headampType; // kind of head amplifier on those inputs, 0 none
    uint8_t flags;
};

enum Aes50DeviceFlags : uint8_t
{
    Aes50TakesHeadampControl = 1, // the device controls its own head amplifiers
};

constexpr char aes50FirstCode = 'A';
constexpr char aes50LastCode = 'e';
constexpr int aes50DeviceCount = aes50LastCode - aes50FirstCode + 1;

extern const Aes50Device Aes50DeviceTable[aes50DeviceCount];

/** The row of a code letter, or null for any other byte. */
const Aes50Device* aes50DeviceOf (char code) noexcept;

/** The six type digits of a port's device string (one per block of eight inputs): a text
    of exactly ten characters carries them at positions 4..9; otherwise they are built from
    the device letters ('0' + kind, repeated per block), blanks where no device covers a
    block. Reads at most `length` bytes and stops at a NUL. */
void aes50TypeDigits (const char* text, int length, char digits[6]) noexcept;

/** The head-amplifier kind (1-4, or 0 none) of input 0..47 of a port by its type digits. */
int aes50RemoteTypeOf (const char digits[6], int input) noexcept;

class Croot;

/** Sets the head-amplifier kind of the 48 inputs of AES50 port 0 (A) or 1 (B) from the
    port's device string in -stat, and lets each head amplifier remap its gain steps and
    re-notify its strips. Other ports do nothing. */
void decodeAes50Devices (const Croot& root, int port);
