// The edits the bank editor makes to one user fader bank's list: a strip or a gap appended at
// the end, a strip taken out (the list closing up behind it, with no gap left at either end),
// the whole list cleared. Each edit writes only the entries it changes, through Cparam.
#pragma once

class Cuserbank;

namespace UserBankEdit
{
/** The bank's list length, read within 0..80 whatever the preference file said. */
int listLength (const Cuserbank& bank) noexcept;

/** Whether strip `strip` is among the bank's listed entries. */
bool contains (const Cuserbank& bank, int strip) noexcept;

/** Appends strip 0..79; false (nothing written) when the list is full or the strip unknown. */
bool appendStrip (Cuserbank& bank, int strip);

/** Appends a gap, unless the list is full or already ends with one. */
void appendBlank (Cuserbank& bank);

/** Takes the strip's first occurrence out of the list, then drops gaps left at its ends. */
void removeStrip (Cuserbank& bank, int strip);

/** All 80 entries 0 and an empty list. */
void clear (Cuserbank& bank);
} // namespace UserBankEdit
