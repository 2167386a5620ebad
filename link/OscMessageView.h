// Reads one received OSC 1.0 message in place. Every length inside the datagram is checked
// against the bytes that arrived before anything is taken from them, so a malformed or
// hostile datagram is refused as a whole instead of being half read.
#pragma once

#include <cstddef>
#include <cstdint>

struct OscArgument
{
    char type = 0;                   // the type tag: i f s S b h t d c r m T F N I
    int32_t intValue = 0;            // i c r m
    float floatValue = 0.0f;         // f
    int64_t int64Value = 0;          // h t
    double doubleValue = 0.0;        // d
    const char* text = nullptr;      // s S: terminated inside the datagram
    int textLength = 0;
    const uint8_t* blob = nullptr;   // b: blobSize bytes inside the datagram
    int blobSize = 0;

    bool isString() const noexcept { return type == 's' || type == 'S'; }
};

class OscMessageView
{
public:
    /** More arguments than any console message carries; a message with more is refused. */
    static constexpr int maxArguments = 64;

    /** Reads the message; false (and no arguments) unless the bytes are exactly one
        well-formed message: a size that is a multiple of 4, an address of printable
        characters without blanks, terminated and padded inside the datagram, an optional
        type-tag string of known tags, and arguments that end exactly at the end. A message
        without a type-tag string (the discovery probe) has no arguments. */
    bool parse (const void* data, size_t size) noexcept;

    const char* getAddress() const noexcept { return address; }
    int getAddressLength() const noexcept { return addressLength; }
    bool addressStartsWith (const char* prefix) const noexcept;

    int getNumArguments() const noexcept { return numArguments; }
    const OscArgument& operator[] (int i) const noexcept { return arguments[i]; }

    /** True when there are exactly `count` arguments and every one is a string. */
    bool hasStringArguments (int count) const noexcept;

private:
    const char* address = "";
    int addressLength = 0;
    int numArguments = 0;
    OscArgument arguments[maxArguments];
};
