#include "model/settings/UserControlCodes.h"

#include "model/settings/Cconfig.h"
#include "model/core/Cparam.h"
#include "model/settings/Cstate.h"
#include "model/settings/Cuserpar.h"

#include <cstring>

namespace
{
// Decimal digits at text[first..first+count), all of them inside the code.
bool readDigits (const char* text, int length, int first, int count, int& value) noexcept
{
    if (first + count > length)
        return false;
    value = 0;
    for (int i = first; i < first + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool isMidiType (char c) noexcept
{
    return c == 'C' || c == 'N' || c == 'P' || c == 'c' || c == 'n';
}
} // namespace

bool readUserControlMidi (const char* code, int length, bool isButton, UserControlMidi& out) noexcept
{
    if (code == nullptr || length <= 0)
        return false;

    int n = 0;
    while (n < length && code[n] != 0)
        ++n;
    if (n == 0)
        return false;

    UserControlMidi fields;
    if (code[0] == 'M')
    {
        if (n < 7 || ! isMidiType (code[1]) || ! readDigits (code, n, 2, 2, fields.channel)
            || ! readDigits (code, n, 4, 3, fields.number))
            return false;
        fields.type = code[1];
    }
    else if (code[0] == 'R')
    {
        if (! readDigits (code, n, 1, 3, fields.number))
            return false;
        fields.type = isButton ? 'B' : 'E';
        fields.channel = 0;
    }
    else
    {
        return false;
    }

    out = fields;
    return true;
}

int userParameterOfControl (bool isButton, int set, int slot) noexcept
{
    if (set < 0 || set > 2 || slot < 0 || slot >= (isButton ? 8 : 4))
        return -1;
    return isButton ? 8 * set + slot : 24 + 4 * set + slot;
}

void decodeUserControlFields (const Cconfig& config, Cstate& stat, bool isButton, int set, int slot) noexcept
{
    const int u = userParameterOfControl (isButton, set, slot);
    if (u < 0)
        return;

    const Cparam* codeParam = isButton ? config.btn[8 * set + slot] : config.enc[4 * set + slot];
    const auto code = codeParam->textCopy();

    UserControlMidi fields;
    if (! readUserControlMidi (code.c_str(), (int) code.size(), isButton, fields))
        return;

    auto* userpar = stat.userpar[u];
    userpar->midiType = fields.type;
    userpar->midiChannel = fields.channel;
    userpar->midiNumber = fields.number;
}
