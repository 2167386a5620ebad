// Writing a subtree as node text: one line per container with its parameters' values,
// depth-first, hidden ("-") children skipped. A dump is either whole or reported as failed.
#include "model/core/Cnode.h"

#include "model/core/Cparam.h"
#include "platform/AtomicFile.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>

namespace
{
// A quote or a control byte inside a value would end the value or the line when read back.
char cleanTextByte (char c) noexcept
{
    const auto b = (unsigned char) c;
    return (b < 0x20 || b == 0x7f || c == '"') ? ' ' : c;
}

// Into a caller's buffer up to a limit; any write that does not fit fails the whole dump.
struct FixedOutput
{
    char* buffer;
    int position;
    int limit;
    bool failed = false;

    bool hasRoomForLine()
    {
        if (position + dumpLineReserve >= limit)
            failed = true;
        return ! failed;
    }

    void write (const char* text, int n)
    {
        if (failed || n > limit - position)
        {
            failed = true;
            return;
        }
        std::memcpy (buffer + position, text, (size_t) n);
        position += n;
    }

    void writeClean (const char* text, int n)
    {
        if (failed || n > limit - position)
        {
            failed = true;
            return;
        }
        for (int i = 0; i < n; ++i)
            buffer[position + i] = cleanTextByte (text[i]);
        position += n;
    }

    char last() const { return position > 0 ? buffer[position - 1] : 0; }
    bool isEmpty() const { return position <= 0; }
    bool descendsIntoContainers() const { return limit > dumpLineReserve; }
};

// Into a growing string: never fails, never leaves anything out.
struct GrowingOutput
{
    std::string& text;

    bool hasRoomForLine() { return true; }
    void write (const char* s, int n) { text.append (s, (size_t) n); }

    void writeClean (const char* s, int n)
    {
        const auto start = text.size();
        text.append (s, (size_t) n);
        for (auto i = start; i < text.size(); ++i)
            text[i] = cleanTextByte (text[i]);
    }

    char last() const { return text.empty() ? 0 : text.back(); }
    bool isEmpty() const { return text.empty(); }
    bool descendsIntoContainers() const { return true; }
};

template <typename Output>
void writeChar (Output& out, char c)
{
    out.write (&c, 1);
}

template <typename Output>
void writeValue (Output& out, const Cparam& param)
{
    writeChar (out, ' ');
    if (param.getKind() == KindString)
    {
        const auto text = param.textCopy();
        writeChar (out, '"');
        out.writeClean (text.c_str(), (int) text.size());
        writeChar (out, '"');
        return;
    }

    char value[Cparam::valueTextCapacity];
    const int n = param.formatValue (value, sizeof (value));

    // An empty item or one with a blank would read back as no value or as two; quoted it
    // reads back as itself. Numbers keep their padding blanks unquoted.
    if (param.getKind() == KindEnum && (n == 0 || std::memchr (value, ' ', (size_t) n) != nullptr))
    {
        writeChar (out, '"');
        out.writeClean (value, n);
        writeChar (out, '"');
        return;
    }
    out.writeClean (value, n);
}

// The address part a line starts with: the path from character `cut` on; empty when the
// cut reaches past it.
int addressAfterCut (const Cnode& node, int cut, const char*& start)
{
    const int from = std::min (cut, node.getPathLength());
    start = node.getPath() + from;
    return node.getPathLength() - from;
}

template <typename Output>
void dumpNode (const Cnode& n, Output& out, int cut)
{
    if (! out.hasRoomForLine())
        return;

    const char* address = nullptr;
    const int addressLength = addressAfterCut (n, cut, address);

    // With no address left, each parameter is a line of its own: "name value".
    const bool namePerLine = addressLength == 0;

    auto writeParam = [&] (const Cparam& p, bool& open, bool afterContainer) {
        if (afterContainer && ! namePerLine)
        {
            // A line of n's address would give these values to n's first parameters when
            // read back, so each such parameter is written under its own address.
            const char* own = nullptr;
            const int ownLength = addressAfterCut (p, cut, own);
            if (ownLength > 0)
                out.write (own, ownLength);
            else
                out.write (p.getName(), (int) std::strlen (p.getName()));
            writeValue (out, p);
            writeChar (out, '\n');
            return;
        }

        if (! open)
        {
            if (addressLength > 0)
            {
                out.write (address, addressLength);
                open = true;
            }
            else
            {
                out.write (p.getName(), (int) std::strlen (p.getName()));
            }
        }
        writeValue (out, p);
        if (namePerLine)
            writeChar (out, '\n');
    };

    bool open = false;
    if (n.isParam())
    {
        writeParam (static_cast<const Cparam&> (n), open, false);
    }
    else
    {
        bool afterContainer = false;
        for (auto* c = n.firstChild(); c != &n; c = c->nextSibling())
        {
            if (c->isParam())
            {
                writeParam (*static_cast<const Cparam*> (c), open, afterContainer);
                continue;
            }

            if (! out.descendsIntoContainers())
                continue;

            if (open)
                writeChar (out, '\n');
            open = false;
            afterContainer = true;

            if (c->getName()[0] != '-')
                dumpNode (*c, out, cut);
        }
    }

    if (! out.isEmpty() && out.last() != '\n')
        writeChar (out, '\n');
}
} // namespace

int Cnode::dumpText (char* buffer, int position, int cut, int limit) const
{
    if (buffer == nullptr || position < 0 || limit < position)
        return dumpTextFailed;

    FixedOutput out { buffer, position, limit };
    dumpNode (*this, out, std::max (0, cut));
    return out.failed ? dumpTextFailed : out.position;
}

void Cnode::dumpText (std::string& out, int cut) const
{
    GrowingOutput output { out };
    dumpNode (*this, output, std::max (0, cut));
}

bool Cnode::writeTextFile (const juce::File& file, int cut) const
{
    std::string text;
    dumpText (text, cut);

    return platform::replaceFileAtomically (file, text.data(), text.size());
}
