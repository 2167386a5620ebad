/*
 * Keeps user parameters that answer to one MIDI message in step. When a parameter with a following
 * type, channel 1-16 and number 0-127 changes, changed walks its KindUserPar siblings and copies
 * into the matching ones either the value or, for program changes, the program number.
 */
#include "model/settings/Cuserpar.h"

#include "model/core/Cparam.h"

#include <algorithm>
#include <cctype>

namespace
{
bool isFollowingType (char type)
{
    return type == 'C' || type == 'N' || type == 'P' || type == 'c' || type == 'n';
}

// 'C' and 'c', or 'N' and 'n', count as the same type.
bool sameType (char a, char b)
{
    return std::toupper ((unsigned char) a) == std::toupper ((unsigned char) b);
}
} // namespace

Cuserpar::Cuserpar (int number)
    : Cnode ("%02d", number, KindUserPar, number - 1)
{
    value = add (new Cparam ("value", 0, 0, 127));
}

void Cuserpar::changed()
{
    if (value == nullptr || parent == nullptr)
        return;

    const int u = index;
    const int v = value->getValue();
    if (midiChannel < 1 || midiChannel > 16 || midiNumber < 0 || midiNumber > 127 || ! isFollowingType (midiType))
        return;

    const bool program = midiType == 'P';
    // Among the first 24 a program change acts as a switch that fires from half way up.
    if (program && u < firstProgramFollower && v < 64)
        return;

    for (auto* node = parent->firstChild(); node != parent; node = node->nextSibling())
    {
        if (node == this || node->getKind() != KindUserPar)
            continue;

        auto* other = static_cast<Cuserpar*> (node);
        if (other->value == nullptr || other->midiChannel != midiChannel || ! sameType (other->midiType, midiType))
            continue;

        if (! program)
        {
            if (other->midiNumber == midiNumber)
                other->value->setValue (v);
        }
        else if (other->getIndex() >= firstProgramFollower)
        {
            // Coming from one of the first 24, the program number itself is sent: program 5 on
            // channel 1 at 64 or more sets every parameter from 25 on with a P or p type on
            // channel 1 to 5.
            other->value->setValue (u >= firstProgramFollower ? v : midiNumber);
        }
    }
}
