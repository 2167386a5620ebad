/*
 * Decides whether an address names a node of the console tree. It is read up to its first space or
 * control character and split at slashes. It is refused for an empty step (a doubled or trailing
 * slash), a step beginning with a dot, or a first step of -guiprefs or -insert.
 */
#include "link/ConsoleAddressRules.h"

#include <cstring>

namespace
{
bool firstStepIs (const char* step, int length, const char* name)
{
    const int n = (int) std::strlen (name);
    // The lengths must match, so "-insertx" does not count as "-insert".
    return length == n && std::memcmp (step, name, (size_t) n) == 0;
}
} // namespace

bool isConsoleTreeAddress (const char* address, int length)
{
    if (address == nullptr || length < 2 || address[0] != '/')
        return false;

    int end = 0;
    while (end < length && (unsigned char) address[end] > ' ')
        ++end;

    bool first = true;
    for (int i = 1; i <= end;)
    {
        int stepEnd = i;
        while (stepEnd < end && address[stepEnd] != '/')
            ++stepEnd;

        const int stepLength = stepEnd - i;
        // For "/a/" the step after the last slash starts at end, so its length is 0 and the
        // address is refused.
        if (stepLength == 0 || address[i] == '.')
            return false;
        if (first && (firstStepIs (address + i, stepLength, "-guiprefs") || firstStepIs (address + i, stepLength, "-insert")))
            return false;

        first = false;
        i = stepEnd + 1;
    }
    return true;
}
