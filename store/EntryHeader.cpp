/*
 * Builds an entry's header line from its parameter values and reads a header's values text back
 * from a file. makeEntryHeader writes the values after the marker, then writeHeaderLine stamps the
 * marker and pads up to the final line feed. Reading finds where the values start by the header's
 * form and stops at the first control byte.
 */
#include "store/EntryHeader.h"

#include "model/core/Cparam.h"
#include "store/Cfilestore.h"

#include <cstring>

namespace
{
constexpr const char* currentMarker = "#4.0#";
constexpr int markerLength = 5;

// Line feeds, carriage returns and every other byte below 0x20 end a values text.
bool isControl (char c) { return (unsigned char) c < 0x20; }
} // namespace

bool isOldHeader (const char* text, int available)
{
    return available >= 3 && text[0] == '#' && text[1] == '1' && text[2] == '.';
}

void writeHeaderLine (char* buffer, int end)
{
    std::memcpy (buffer, currentMarker, markerLength);
    if (end > markerLength && buffer[end - 1] == '\n')
        --end;
    // Padding starts no earlier than byte 5: values ending at byte 20 get blanks over bytes
    // 20..126 and the line feed at 127.
    for (int i = juce::jmax (end, markerLength); i < EntryHeaderSize - 1; ++i)
        buffer[i] = ' ';
    buffer[EntryHeaderSize - 1] = '\n';
}

int writeEntryValues (const Cnode& entry, char* out, int capacity)
{
    int n = 0;
    // Counts past capacity without writing, so an overflow is found after the walk and gives -1
    // instead of a cut header.
    auto put = [&] (char c) {
        if (n < capacity)
            out[n] = c;
        ++n;
    };

    // The child list is walked until it comes back round to the entry itself; children that are
    // not parameters are skipped.
    for (auto* c = entry.firstChild(); c != &entry; c = c->nextSibling())
    {
        if (! c->isParam())
            continue;

        const auto* p = static_cast<const Cparam*> (c);
        char text[Cparam::valueTextCapacity];
        p->formatValue (text, sizeof (text));
        const bool quoted = p->getKind() == KindString;

        put (' ');
        if (quoted)
            put ('"');
        for (const char* t = text; *t != 0; ++t)
            put (*t);
        if (quoted)
            put ('"');
    }

    return n <= capacity ? n : -1;
}

bool makeEntryHeader (const Cnode& entry, char* header)
{
    // A capacity of 122 (128 − 1 − 5) keeps the values between the marker and the final line feed.
    const int n = writeEntryValues (entry, header + markerLength, EntryHeaderSize - 1 - markerLength);
    if (n < 0)
        return false;
    writeHeaderLine (header, markerLength + n);
    return true;
}

HeaderForm readEntryHeaderText (const juce::File& file, char* values)
{
    values[0] = 0;
    char head[EntryHeaderSize + 1];
    // At most 128 bytes are read, so nothing past the header line reaches the values.
    const int count = Cfilestore::readFileInto (file, head, EntryHeaderSize);
    if (count < 1 || head[0] != '#')
        return HeaderForm::none;

    // An old header's marker runs on past "#1." ("#1.0#"); its values begin after the
    // marker word. Taking them from byte 2 would hand the marker's '.' to the first value,
    // which an integer refuses and a name keeps as garbage.
    const bool old = isOldHeader (head, count);
    int start = markerLength;
    if (old)
        for (start = 2; start < count && head[start] != ' ' && ! isControl (head[start]);)
            ++start;

    int n = 0;
    // At most 128 bytes are copied, which fits the 129-byte values buffer together with its
    // terminator.
    for (int i = start; i < count && ! isControl (head[i]); ++i)
        values[n++] = head[i];
    values[n] = 0;
    return old ? HeaderForm::old : HeaderForm::current;
}

bool applyEntryValues (Cnode& entry, const char* text)
{
    return entry.applyTextValuesFromStart (text);
}
