#include "link/midi/CMidiInputCb.h"

CMidiInputCb::CMidiInputCb (Forward forwardTo)
    : forward (std::move (forwardTo))
{
}

bool CMidiInputCb::isShortChannelMessage (const juce::uint8* data, int size) noexcept
{
    if (data == nullptr || size != 3)
        return false;
    // 0x80-0xEF are channel messages; 0xF0 and up are system messages, never three bytes here.
    const bool statusIsChannelMessage = data[0] >= 0x80 && data[0] < 0xf0;
    return statusIsChannelMessage && data[1] < 0x80 && data[2] < 0x80;
}

void CMidiInputCb::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    if (isShortChannelMessage (data, message.getRawDataSize()) && forward)
        forward (data[0], data[1], data[2]);
}
