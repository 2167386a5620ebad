// The texts of the main section's status area and displays: AES50 device names, card names,
// clock source letters, cue numbers and the USB recorder's title.
#include "surface/MainSectionLayout.h"

namespace
{
const char* const aes50DeviceNames[] = {
    "-",     "n/n",   "QB16",   "QB16+",  "KorvoC",    "Korvo",     "RX25 B", "RX25X",  "QB16 B", "Gandel", "Pelmo",
    "KorvoP", "KorvoRack", "KorvoCore", "Zenta", "ZentaR", "RX16", "RX16+",  "RX16B",  "VN16",   "VN16+",  "VN16 B",
    "VN8",   "VN8+",  "VN8 B",  "RX15 B", "RX15X",     "ZentaC",    "RX231",  "QB32",   "QB32+",  "QB32 B", "RX32",
    "RX32+", "RX32 B", "Lumera", "Mirol4", "Arvix",    "RX8",       "RX8+",   "RX8B",
};
constexpr int deviceNameCount = (int) std::size (aes50DeviceNames);

/** The two name indexes of each code letter 'A'..'e': the first when the device string's
    second character is below 'A' (a digit, or the end), the second otherwise. */
// clang-format off
constexpr int deviceCodes[][2] = {
    { 2, 3 },   { 4, 4 },   { 5, 5 },   { 6, 6 },   { 7, 7 },   { 8, 8 },   { 9, 9 },   { 10, 10 }, // A-H
    { 11, 11 }, { 12, 12 }, { 13, 13 }, { 14, 14 }, { 15, 15 }, { 16, 17 }, { 18, 18 }, { 19, 20 }, // I-P
    { 21, 21 }, { 22, 23 }, { 24, 24 }, { 25, 25 }, { 26, 26 }, { 28, 28 }, { 29, 30 }, { 31, 31 }, // Q-X
    { 32, 33 }, { 34, 34 }, { 37, 37 }, { 0, 0 },   { 0, 0 },   { 0, 0 },   { 0, 0 },   { 0, 0 },   // Y-Z [ \ ] ^ _ `
    { 27, 27 }, { 35, 35 }, { 36, 36 }, { 38, 39 }, { 40, 40 },                                       // a-e
};
// clang-format on
constexpr char firstCode = 'A';
constexpr int codeCount = (int) std::size (deviceCodes);
constexpr int unknownDevice = 1;

const char* const cardNames[] = { "-", "UF", "USB", "Dante", "ADAT", "MADI", "USB", "Dante", "ADAT", "MADI", "LIVE", "WSG", "LIVE", "WSG" };
const char* const clockLetters[] = { "L", "A", "B", "C" };
} // namespace

juce::String MainSectionLayout::aes50DeviceName (const std::string& device)
{
    int index = unknownDevice;
    const int code = device.empty() ? -1 : (unsigned char) device[0] - firstCode;
    if (code >= 0 && code < codeCount)
    {
        const bool second = device.size() > 1 && (unsigned char) device[1] >= (unsigned char) firstCode;
        index = deviceCodes[code][second ? 1 : 0];
    }
    return index >= 0 && index < deviceNameCount ? aes50DeviceNames[index] : aes50DeviceNames[unknownDevice];
}

const char* MainSectionLayout::cardName (int cardType)
{
    return cardType >= 0 && cardType < (int) std::size (cardNames) ? cardNames[cardType] : cardNames[0];
}

const char* MainSectionLayout::clockSourceLetter (int source)
{
    return source >= 0 && source < (int) std::size (clockLetters) ? clockLetters[source] : "";
}

juce::String MainSectionLayout::cueNumberText (int numb)
{
    const int major = numb / 100, minor = (numb % 100) / 10, sub = numb % 10;
    if (sub != 0)
        return juce::String (major) + "." + juce::String (minor) + "." + juce::String (sub);
    if (minor != 0)
        return juce::String (major) + "." + juce::String (minor);
    return juce::String (major);
}

juce::String MainSectionLayout::tapeTitle (const juce::String& path)
{
    auto name = path.fromLastOccurrenceOf ("/", false, false);
    const int length = name.length();
    if (length >= 4 && name[length - 4] == '.')
        name = name.substring (0, length - 4);
    return name;
}
