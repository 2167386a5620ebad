// The header line of entry files: "#4.0#", the entry node's values as one node-text value
// line, blanks, and a line feed at byte 127. Older headers begin "#1." and carry their
// values after the marker word; factory presets ("#2.0#") read like current ones.
#pragma once

#include <juce_core/juce_core.h>

class Cnode;

enum class HeaderForm
{
    none,    // missing, empty, a folder, or the first byte is not '#'
    current, // any '#' header other than "#1.": values from byte 5
    old,     // "#1.": values after the marker word
};

/** True when the text starts with "#1.". */
bool isOldHeader (const char* text, int available);

/** Pads a header whose values end at `end`: "#4.0#" over bytes 0..4, a final line feed
    of the values dropped, blanks up to byte 126 and a line feed at byte 127. */
void writeHeaderLine (char* buffer, int end);

/** Writes the entry's parameter values (" value" each, strings in double quotes) from
    `out`; returns the characters written or -1 when they do not fit in `capacity`. */
int writeEntryValues (const Cnode& entry, char* out, int capacity);

/** Fills header[0..127] with the header line of `entry`; false when its values do not
    fit before byte 127 (no entry of this program has values that long). */
bool makeEntryHeader (const Cnode& entry, char* header);

/** The slot's header line over bytes 0..127 of a preset text whose body starts at 128
    (the library's writer replaces the placeholder header this way). */
inline bool writeLibraryHeaderLine (char* buffer, const Cnode& slot) { return makeEntryHeader (slot, buffer); }

/** Reads at most 128 bytes of `file` and returns the header's values text (cut at the
    first control byte, NUL-terminated in `values`, which holds at least 129 bytes). */
HeaderForm readEntryHeaderText (const juce::File& file, char* values);

/** Gives the values in `text` to the entry's parameters in child order: a quoted value
    runs to the next double quote, a bare one to the next blank. Stops at the end of the
    text (true) or at the first value a parameter refuses (false). */
bool applyEntryValues (Cnode& entry, const char* text);
