// Reading node text: the line grammar and the block and file readers. Every reader works
// on lengths, never past the text it was given, and treats bytes 0x80-0xFF as ordinary
// characters (names are bytes, not UTF-8).
#include "model/core/Cnode.h"

#include "model/core/Cparam.h"
#include "model/seams/ConsoleContext.h"
#include "platform/FileReading.h"

#include <juce_core/juce_core.h>

#include <cstring>
#include <string>

juce::CriticalSection gTextParseLock;

namespace
{
bool isBlank (char c) noexcept
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isControlByte (char c) noexcept
{
    return (unsigned char) c < 0x20;
}

void skipBlanks (const char* text, int length, int& pos) noexcept
{
    while (pos < length && isBlank (text[pos]))
        ++pos;
}

// The editor keeps its own state in "-guiprefs", "-insert" and the Local tree; the console
// knows nothing of them, so nothing it sends may write there.
bool isEditorOwnedName (const Cnode& node) noexcept
{
    const char* name = node.getName();
    return name != nullptr && (std::strcmp (name, "-guiprefs") == 0 || std::strcmp (name, "-insert") == 0);
}

bool isInEditorOwnedSubtree (const Cnode* node) noexcept
{
    for (; node != nullptr; node = node->getParent())
    {
        if (isEditorOwnedName (*node))
            return true;
        if (node->getParent() == nullptr && node->getKind() == KindLocal)
            return true;
    }
    return false;
}

bool isDynamicsSection (const Cnode& node) noexcept
{
    const int n = node.getPathLength();
    return n > 4 && std::memcmp (node.getPath() + n - 4, "/dyn", 4) == 0;
}

/** What one line's values are read with: the text, who wrote it, and the node the line
    addresses (values may run on into that node's child containers). */
struct LineValues
{
    const char* text;
    int length;
    TextSource source;
    const Cnode* addressed;
};

bool applyValues (Cnode& node, const LineValues& line, int& pos);

bool applyParamValue (Cparam& param, const LineValues& line, int& pos)
{
    const char* text = line.text;
    const int length = line.length;
    skipBlanks (text, length, pos);
    if (pos >= length)
        return true;

    int start = pos;
    int valueLength = 0;
    if (text[pos] == '"')
    {
        start = pos + 1;
        const void* close = std::memchr (text + start, '"', (size_t) (length - start));
        if (close != nullptr)
        {
            valueLength = (int) (static_cast<const char*> (close) - (text + start));
            pos = start + valueLength + 1;
        }
        else
        {
            // An unterminated string takes the rest of the line, and the line ends there.
            valueLength = length - start;
            pos = length;
        }
    }
    else
    {
        while (pos < length && ! isBlank (text[pos]))
            ++pos;
        valueLength = pos - start;
    }

    // What the console sent is shown and runs the rules, but is never echoed back to it: an
    // echo could undo a move made on the desk in the meantime.
    if (isFromConsole (line.source))
        return param.parseTextIncoming (text + start, valueLength);
    return param.parseText (text + start, valueLength);
}

// Older texts end a dynamics line before "mix": such a compressor loads fully wet. The rule
// is for lines addressed to the dynamics section itself; a line on a whole strip that ends
// early leaves the sections under it alone. What the console sent stays incoming, the
// filled-in value as much as the values it read, so it is never echoed back to the desk.
void fillOldDynamicsMix (Cparam& mix, const LineValues& line)
{
    if (isFromConsole (line.source))
        mix.setFromFloatIncoming (100.0f);
    else
        mix.setFromFloat (100.0f);
}

bool applyContainerValues (Cnode& node, const LineValues& line, int& pos)
{
    const bool dynamics = &node == line.addressed && isDynamicsSection (node);

    for (auto* c = node.firstChild(); c != &node; c = c->nextSibling())
    {
        skipBlanks (line.text, line.length, pos);
        const bool usedUp = pos >= line.length;

        if (usedUp && dynamics && c->isParam() && std::strcmp (c->getName(), "mix") == 0)
            fillOldDynamicsMix (*static_cast<Cparam*> (c), line);

        if (! c->isParam() && isFromConsole (line.source) && isEditorOwnedName (*c))
        {
            if (usedUp)
                continue;
            return false;
        }

        if (! applyValues (*c, line, pos))
            return false;
    }
    return true;
}

bool applyValues (Cnode& node, const LineValues& line, int& pos)
{
    if (node.isParam())
        return applyParamValue (static_cast<Cparam&> (node), line, pos);
    return applyContainerValues (node, line, pos);
}

// Calls apply (line, lineLength) for each line of text: lines end before a control byte
// and at most `maxLine` bytes on; the control bytes after a line are skipped, so CR LF,
// LF, CR and empty lines all separate lines alike.
template <typename Apply>
void forEachLine (const char* text, int length, int maxLine, Apply&& apply)
{
    int pos = 0;
    while (pos < length)
    {
        const int start = pos;
        const int end = length - pos > maxLine ? pos + maxLine : length;
        while (pos < end && ! isControlByte (text[pos]))
            ++pos;
        const int lineLength = pos - start;
        while (pos < length && isControlByte (text[pos]))
            ++pos;
        apply (text + start, lineLength);
    }
}
} // namespace

bool Cnode::applyTextLine (const char* line, Cnode** context, TextSource source)
{
    return applyTextLine (line, line != nullptr ? (int) std::strlen (line) : 0, context, source);
}

bool Cnode::applyTextLine (const char* line, int length, Cnode** context, TextSource source)
{
    if (line == nullptr || length <= 0)
        return true;

    int pos = 0;
    skipBlanks (line, length, pos);
    if (pos >= length || line[pos] == '#')
        return true;

    int addressEnd = pos;
    while (addressEnd < length && ! isBlank (line[addressEnd]) && line[addressEnd] != 0)
        ++addressEnd;

    Cnode* from = (context != nullptr && *context != nullptr) ? *context : this;
    const char* address = line + pos;
    int addressLength = addressEnd - pos;
    if (address[0] == '/')
    {
        from = this;
        ++address;
        --addressLength;
    }

    Cnode* node = from->findPath (address, addressLength);
    if (node == nullptr)
        return false;

    pos = addressEnd;
    skipBlanks (line, length, pos);
    if (pos >= length)
    {
        if (context != nullptr)
            *context = node;
        return true;
    }

    if (isFromConsole (source) && isInEditorOwnedSubtree (node))
        return false;

    const bool applied = applyValues (*node, { line, length, source, node }, pos);
    // A re-typing earlier in the same copy asked for this node again: the copy has just
    // brought it, so the request need not go out after the copy.
    if (applied && source == TextSource::ConsoleCopy)
        consoleContext().nodeTextBrought (*this, std::string (address, (size_t) addressLength));
    return applied;
}

bool Cnode::applyTextValues (const char* text, int* position)
{
    if (text == nullptr || position == nullptr || *position < 0)
        return false;

    const int length = (int) std::strlen (text);
    if (*position >= length)
        return true;

    int pos = *position;
    const bool result = applyValues (*this, { text, length, TextSource::Editor, this }, pos);
    *position = pos;
    return result;
}

bool Cnode::applyTextValuesFromStart (const char* text)
{
    int position = 0;
    return applyTextValues (text, &position);
}

bool Cnode::applyTextBlock (const char* text, int length, TextSource source)
{
    const juce::ScopedLock lock (gTextParseLock);

    bool result = true;
    if (text == nullptr || length <= 0)
        return result;

    Cnode* context = this;
    forEachLine (text, length, maxTextLineLength, [&] (const char* line, int lineLength) {
        if (! applyTextLine (line, lineLength, &context, source))
            result = false;
    });
    return result;
}

namespace
{
// Settings and show files are small; anything this large is not one of ours.
constexpr juce::int64 maxTextFileSize = 256 * 1024 * 1024;

bool loadTextFile (const juce::File& file, juce::MemoryBlock& bytes)
{
    return platform::readRegularFile (file, maxTextFileSize, bytes) == platform::FileRead::read;
}

bool isStrayByte (char c) noexcept
{
    return isControlByte (c) && c != '\t' && c != '\n' && c != '\r';
}

bool isCommentOrBlank (const char* line, int length) noexcept
{
    int pos = 0;
    skipBlanks (line, length, pos);
    return pos >= length || line[pos] == '#';
}
} // namespace

bool Cnode::applyTextFile (const juce::File& file, TextSource source)
{
    juce::MemoryBlock bytes;
    if (! loadTextFile (file, bytes))
        return false;

    bool result = true;
    Cnode* context = this;
    forEachLine (static_cast<const char*> (bytes.getData()), (int) bytes.getSize(), (int) bytes.getSize(),
                 [&] (const char* line, int lineLength) {
                     if (! applyTextLine (line, lineLength, &context, source))
                         result = false;
                 });
    return result;
}

TextFileReading Cnode::readTextFile (const juce::File& file, TextSource source)
{
    TextFileReading reading;
    juce::MemoryBlock bytes;
    if (! loadTextFile (file, bytes))
        return reading;
    reading.opened = true;

    const auto* text = static_cast<const char*> (bytes.getData());
    int length = (int) bytes.getSize();
    for (int i = 0; i < length && ! reading.strayBytes; ++i)
        reading.strayBytes = isStrayByte (text[i]);

    // A file cut short may end inside a value ("-12" of "-12.5"): that line is not trusted.
    if (length > 0 && ! isControlByte (text[length - 1]))
    {
        reading.cutShort = true;
        while (length > 0 && ! isControlByte (text[length - 1]))
            --length;
    }

    Cnode* context = this;
    forEachLine (text, length, length, [&] (const char* line, int lineLength) {
        if (isCommentOrBlank (line, lineLength))
            return;
        ++reading.lines;
        if (! applyTextLine (line, lineLength, &context, source))
            ++reading.refused;
    });
    return reading;
}
