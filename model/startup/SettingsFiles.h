// The program's own files (settings, show, library slots, key mappings), read and written with
// care for what the user had: a file that cannot be read whole counts as missing for what it
// could not give (the caller puts the built-in values in place first), its original is kept
// beside it before anything replaces it, and the user hears of every file kept, held back or
// not saved (FileNotices).
//
// What counts as damaged is narrow on purpose, so another version's file is no damage: a file
// that cannot be read (no regular file, too large), holds no line, holds a byte no node text has
// (a NUL, a control byte other than tab, CR, LF), ends inside a line (that line is not applied),
// or has more than half of its lines refused. A damaged file is copied beside itself as
// "<name>.damaged-<date>" and read back before it counts as kept (an earlier copy with the same
// bytes serves again); one that cannot be copied is held back, and no write of the program
// replaces it (keepDamagedFile, refuseHeldBackFile, also in the file store's one writer). So is
// whatever stands in a settings file's place and is no file to read (a folder, a link to one,
// links that lead round in a circle, a device, a pipe, a socket): it is told at the start, the
// one time the user hears of it. A file held back is no failed save: the quit's writes pass it
// by without a word, and only a save the user asks for names it again, with the cause the start
// gave. A library slot file that gives no header is treated the same way: the slot shows empty,
// the file is kept and told once, and never written over unkept. The notices reach the window
// through fileNoticesSeam (FileNoticeBoard).
#pragma once

#include <juce_core/juce_core.h>

#include <string>

class Cnode;

/** Whether a settings file stands at `file` to be read. Nothing there (or no place given):
    false, quietly. Something there that no read can take (see above): false, and it is held
    back and the user told why. */
bool isSettingsFileToRead (const juce::File& file);

/** Applies `file` onto `node` (Cnode::readTextFile) when isSettingsFileToRead; a damaged file
    is kept (keepDamagedFile). True when the file could be read at all. */
bool readSettingsFile (Cnode& node, const juce::File& file);

/** How often the user hears of a file found damaged with the same bytes as before. */
enum class RepeatedDamage
{
    told,  // every time: a settings file, whose values were lost again at this start
    quiet, // once: a file no quit rewrites (a library slot), found so at every start
};

/** A file found damaged: its original is kept beside it as "<name>.damaged-<date>" and the
    user told. One that cannot be kept (no room for the copy, a pipe or a device in its place)
    is held back, so that no write of this program replaces it, and the user told why. True
    when a copy is kept. */
bool keepDamagedFile (const juce::File& file, RepeatedDamage repeated = RepeatedDamage::told);

/** Writes `text` as the whole of `file` (platform::replaceFile). False, with the user told
    and the file named, when it cannot be written; a file held back (told at the start) and a
    default File (no settings folder) are quietly not written. */
bool writeSettingsFile (const juce::File& file, const std::string& text);

/** A file damaged and not kept at this start; no write of the program replaces it. */
bool isHeldBack (const juce::File& file);

/** isHeldBack, and when so the user is told that `file` was not saved, for the cause told
    when it was held back. */
bool refuseHeldBackFile (const juce::File& file);

/** Forgets the files held back, for a new start of the model. */
void forgetHeldBackFiles();
