// The bank editor's edits of a user bank's list (see UserBankEdit.h).
#include "model/local/UserBankEdit.h"

#include "model/local/Clocalprefs.h"

#include <algorithm>

namespace
{
int entry (const Cuserbank& bank, int i) { return bank.channel[i]->getValue(); }

// Shifts every entry one place left across all 80 slots and shortens the list by one, so entry 1
// becomes the new entry 0.
void dropFirstEntry (Cuserbank& bank)
{
    for (int i = 0; i + 1 < userBankEntryCount; ++i)
        bank.channel[i]->setValue (entry (bank, i + 1));
    bank.count->stepBy (-1);
}

void dropGapsAtTheEnds (Cuserbank& bank)
{
    // Example: [80, 5, 80] with count 3 loses its leading gap to become [5, 80], count 2; then the
    // trailing gap is zeroed, leaving [5], count 1.
    while (UserBankEdit::listLength (bank) > 0 && entry (bank, 0) == userBankBlank)
        dropFirstEntry (bank);
    for (int n = UserBankEdit::listLength (bank); n > 0 && entry (bank, n - 1) == userBankBlank; --n)
    {
        bank.channel[n - 1]->setValue (0);
        bank.count->stepBy (-1);
    }
}
} // namespace

namespace UserBankEdit
{
int listLength (const Cuserbank& bank) noexcept
{
    // A count of 95 reads as 80 and one of -3 as 0, so loops over the list never run past the
    // channel array.
    return std::clamp (bank.count->getValue(), 0, userBankEntryCount);
}

bool contains (const Cuserbank& bank, int strip) noexcept
{
    const int n = listLength (bank);
    for (int i = 0; i < n; ++i)
        if (entry (bank, i) == strip)
            return true;
    return false;
}

bool appendStrip (Cuserbank& bank, int strip)
{
    const int n = listLength (bank);
    // Values of 80 and above are refused, so a gap can enter the list only through appendBlank.
    if (n >= userBankEntryCount || strip < 0 || strip >= userBankBlank)
        return false;
    bank.channel[n]->setValue (strip);
    bank.count->stepBy (1);
    return true;
}

void appendBlank (Cuserbank& bank)
{
    const int n = listLength (bank);
    if (n >= userBankEntryCount || (n > 0 && entry (bank, n - 1) == userBankBlank))
        return;
    bank.channel[n]->setValue (userBankBlank);
    bank.count->stepBy (1);
}

void removeStrip (Cuserbank& bank, int strip)
{
    const int n = listLength (bank);
    int j = 0;
    while (j < n && entry (bank, j) != strip)
        ++j;
    if (j == n)
        return;

    // On a full list the shift stops at index 78, since there is no entry 80 to copy; the last
    // listed slot is zeroed next.
    for (int i = j; i < n && i + 1 < userBankEntryCount; ++i)
        bank.channel[i]->setValue (entry (bank, i + 1));
    bank.channel[n - 1]->setValue (0);
    bank.count->stepBy (-1);
    dropGapsAtTheEnds (bank);
}

void clear (Cuserbank& bank)
{
    for (auto* channel : bank.channel)
        channel->setValue (0);
    bank.count->setValue (0);
}
} // namespace UserBankEdit
