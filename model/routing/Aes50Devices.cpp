// Reading a port's AES50 device string: it comes from the console, so every byte is checked
// against the table's range before it selects a row.
#include "model/routing/Aes50DeviceTable.h"

#include "model/console/Cheadamp.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"

#include <cstring>

const Aes50Device* aes50DeviceOf (char code) noexcept
{
    if (code < aes50FirstCode || code > aes50LastCode)
        return nullptr;
    return &Aes50DeviceTable[code - aes50FirstCode];
}

void aes50TypeDigits (const char* text, int length, char digits[6]) noexcept
{
    std::memset (digits, ' ', 6);
    if (text == nullptr || length <= 0)
        return;

    int n = 0;
    while (n < length && text[n] != 0)
        ++n;

    if (n == 10)
    {
        std::memcpy (digits, text + 4, 6);
        return;
    }

    // A chain is read from its first device on; only the basic stage box ("A") is known to
    // be followed by another device whose inputs continue the port's numbering.
    int filled = 0;
    for (int j = 0; j < 4 && j < n; ++j)
    {
        const char letter = text[j];
        if (const auto* device = aes50DeviceOf (letter))
            for (int k = 0; k < device->blockCount && filled < 6; ++k)
                digits[filled++] = (char) ('0' + device->headampType);

        if (! (letter == 'A' && j + 1 < n))
            break;
    }
}

int aes50RemoteTypeOf (const char digits[6], int input) noexcept
{
    if (input < 0 || input >= 48)
        return 0;
    const char d = digits[input / 8];
    return d >= '1' && d <= '4' ? d - '0' : 0;
}

void decodeAes50Devices (const Croot& root, int port)
{
    if (port < 0 || port > 1 || root.stat == nullptr)
        return;

    const auto text = root.stat->aes50Devices (port)->textCopy();
    char digits[6];
    aes50TypeDigits (text.c_str(), (int) text.size(), digits);

    for (int n = 0; n < 48; ++n)
    {
        auto* headamp = root.headamps[32 + 48 * port + n];
        headamp->remoteType = aes50RemoteTypeOf (digits, n);
        headamp->changed();
    }
}
