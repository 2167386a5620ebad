// The user fader banks' default names and the built-in contents of the first six banks,
// which a fresh installation and the bank editor's "Init Bank" restore.
#pragma once

#include <span>

class Clocalprefs;

constexpr int userBankCount = 9;
constexpr int userBankEntryCount = 80;
/** An entry value that stands for a gap in the bank's list. */
constexpr int userBankBlank = 80;
/** Banks 0-5 have built-in contents; the user banks and the DCA-spill bank have none. */
constexpr int builtInUserBankCount = 6;

/** Default name of each bank, by bank index (bank number - 1). */
extern const char* const gUserBankDefaultNames[userBankCount];

/** Strip indexes first..last, both included. */
struct StripRun
{
    int first;
    int last;
};

struct UserBankContents
{
    std::span<const StripRun> strips; // the bank's list, in fader order
    int entriesWritten;               // the list, then zeros up to this many entries
};

/** Built-in contents by bank index 0-5. */
extern const UserBankContents gUserBankContents[builtInUserBankCount];

/** Writes the built-in contents of bank `bankIndex` (entries, then "count"); any other
    index changes nothing. */
void initUserBank (Clocalprefs& prefs, int bankIndex);
