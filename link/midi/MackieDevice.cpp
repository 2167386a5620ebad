/*
 * Turns lamp, ring, fader and text requests into Mackie Control short messages and display sysex
 * sent through CMidiCom. It also turns incoming short messages into SurfaceControls calls.
 * showStripText sends each row of a strip as its own sysex at once. keepLowerText edits one whole
 * lower-row sysex, kept in lowerRow under rowLock, and hands it to sendLater. All text is cut down
 * to 7-bit characters first.
 */
#include "link/midi/MackieDevice.h"

#include "link/midi/CMidiCom.h"
#include "link/midi/MackieButtons.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int noteOn = 0x90;
constexpr int controlChange = 0xb0;
constexpr int pitchBend = 0xe0;
constexpr int lampLit = 0x7f;
constexpr int lampBlinking = 0x01;
constexpr int buttonDown = 0x7f;
constexpr int firstRingController = 0x30;
constexpr int lastDisplayController = 0x4b;
constexpr int firstVpotController = 16;
constexpr int jogController = 60;
constexpr int counterClockwise = 0x40;
constexpr int detentMask = 0x0f;
constexpr juce::uint8 displaySysexHeader[] = { 0xf0, 0x00, 0x00, 0x66, 0x14, 0x12 };
constexpr int headerSize = (int) sizeof (displaySysexHeader);
constexpr juce::uint8 segmentEnd = 0x7c;
constexpr juce::uint8 sysexEnd = 0xf7;
constexpr int lowerRowOffset = 56;
constexpr int segmentSize = SurfaceDevice::stripTextLength + 1;

// Names are bytes from the console or a file; the surface takes 7-bit characters only. A
// character beyond ASCII (one byte, or a UTF-8 sequence) shows as one "?", a control byte as
// a blank.
std::array<char, SurfaceDevice::stripTextLength> displaySegment (const char* text)
{
    std::array<char, SurfaceDevice::stripTextLength> out;
    // Cells past the end of the text stay blank, so a short or null text clears the rest of the
    // segment.
    out.fill (' ');
    const auto* bytes = reinterpret_cast<const unsigned char*> (text != nullptr ? text : "");
    size_t n = 0;
    for (size_t i = 0; bytes[i] != 0 && n < out.size(); ++i)
    {
        const unsigned char b = bytes[i];
        // A byte of the form 10xxxxxx right after a high byte is skipped, so a UTF-8 sequence
        // gives a single "?"; for example, "é" (0xc3 0xa9) shows as one "?".
        const bool continuation = (b & 0xc0) == 0x80 && i > 0 && bytes[i - 1] >= 0x80;
        if (continuation)
            continue;
        out[n++] = b >= 0x80 ? '?' : b < 0x20 || b == 0x7f ? ' ' : (char) b;
    }
    return out;
}

char sevenBit (char c)
{
    const auto b = (unsigned char) c;
    return b >= 0x80 ? '?' : b < 0x20 || b == 0x7f ? ' ' : c;
}
} // namespace

MackieDevice::MackieDevice (CMidiCom& m)
    : midi (m)
{
    // lowerRow is the header, the lower-row offset, each strip's text segment ended by segmentEnd,
    // and sysexEnd; after this only the text bytes change.
    std::copy (std::begin (displaySysexHeader), std::end (displaySysexHeader), lowerRow.begin());
    lowerRow[headerSize] = lowerRowOffset;
    for (int s = 0; s < stripCount; ++s)
        lowerRow[(size_t) (headerSize + 1 + s * segmentSize + stripTextLength)] = segmentEnd;
    lowerRow[lowerRowSize - 1] = sysexEnd;
}

void MackieDevice::setLamp (SurfaceButton row, int number, LampState state)
{
    const int note = mackieNoteOf (row, number);
    if (note < 0)
        return;
    // Any state other than lit or blinking sends velocity 0, which turns the lamp off.
    const int velocity = state == LampState::lit ? lampLit : state == LampState::blinking ? lampBlinking : 0;
    midi.sendMidiShort (noteOn, note, velocity);
}

void MackieDevice::setRing (int strip, int position)
{
    if (strip >= 0 && strip < stripCount)
        midi.sendMidiShort (controlChange, firstRingController + strip, std::clamp (position, 0, ringPositions));
}

void MackieDevice::moveFader (int strip, int position)
{
    if (strip < 0 || strip > masterStrip)
        return;
    const int p = std::clamp (position, 0, faderTravel - 1);
    // The position is split into a low and a high 7-bit data byte on the strip's own channel; for
    // example, 1000 becomes 0x68 and 7.
    midi.sendMidiShort (pitchBend + strip, p & 0x7f, p >> 7);
}

void MackieDevice::setDisplayCell (int position, char c)
{
    if (position < 0 || position >= displayCells)
        return;
    // The segment display knows letters by their low five bits.
    const int code = (unsigned char) sevenBit (c);
    // Codes above 0x3f keep only their low five bits, so 'A' (0x41) becomes 0x01, while digits
    // pass through unchanged. Cells count down from lastDisplayController.
    midi.sendMidiShort (controlChange, lastDisplayController - position, code > 0x3f ? code & 0x1f : code);
}

void MackieDevice::showStripText (int strip, const char* upper, const char* lower)
{
    if (strip < 0 || strip >= stripCount)
        return;
    for (int row = 0; row < 2; ++row)
    {
        juce::uint8 message[headerSize + 1 + segmentSize + 1];
        std::copy (std::begin (displaySysexHeader), std::end (displaySysexHeader), message);
        // Each sysex writes a single segment at offset segmentSize * strip, with lowerRowOffset
        // added for the lower row.
        message[headerSize] = (juce::uint8) (segmentSize * strip + (row == 1 ? lowerRowOffset : 0));
        const auto text = displaySegment (row == 0 ? upper : lower);
        std::copy (text.begin(), text.end(), message + headerSize + 1);
        message[headerSize + 1 + stripTextLength] = segmentEnd;
        message[headerSize + 1 + segmentSize] = sysexEnd;
        midi.sendSurfaceSysex (message, (int) sizeof (message));
    }
}

void MackieDevice::keepLowerText (int strip, const char* lower, bool sendSoon)
{
    if (strip < 0 || strip >= stripCount)
        return;
    // The lock keeps edits to the shared lowerRow and its hand-off to sendLater from interleaving.
    const juce::ScopedLock lock (rowLock);
    const auto text = displaySegment (lower);
    std::copy (text.begin(), text.end(), lowerRow.begin() + headerSize + 1 + strip * segmentSize);
    if (sendSoon)
        midi.sendLater (lowerRow.data(), lowerRowSize);
}

void MackieDevice::midiShortReceived (int status, int data1, int data2)
{
    if (input == nullptr)
        return;
    // Pitch bend on channels 0 to masterStrip is a fader move; its two 7-bit bytes are joined back
    // into one position.
    if (status >= pitchBend && status <= pitchBend + masterStrip)
        input->faderMoved (status - pitchBend, data1 | (data2 << 7));
    else if (status == noteOn)
        decodeNote (data1, data2);
    else if (status == controlChange)
        decodeController (data1, data2);
}

void MackieDevice::decodeNote (int note, int velocity)
{
    const auto button = mackieButtonOfNote (note);
    // Notes of the anySolo row are ignored as input, like notes that belong to no row.
    if (button.row == SurfaceButton::none || button.row == SurfaceButton::anySolo)
        return;
    // Only velocity 0x7f counts as down; any other velocity is a release.
    const bool down = velocity == buttonDown;
    if (button.row == SurfaceButton::faderTouch)
        input->faderTouched (button.number, down);
    else if (down)
        input->buttonPressed (button.row, button.number);
    else
        input->buttonReleased (button.row, button.number);
}

void MackieDevice::decodeController (int controller, int value)
{
    if (controller == jogController)
    {
        // Bit 0x40 marks counter-clockwise; each message is one jog step in that direction.
        input->jogTurned ((value & counterClockwise) == 0);
        return;
    }
    if (controller < firstVpotController || controller >= firstVpotController + stripCount)
        return;
    const int detents = value & detentMask;
    // The low four bits give the detent count and bit 0x40 gives the sign; for example, 0x43 gives
    // -3 and 0x02 gives +2.
    input->vpotTurned (controller - firstVpotController, (value & counterClockwise) != 0 ? -detents : detents);
}
