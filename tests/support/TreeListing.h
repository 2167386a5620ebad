// Writes a node tree as text, one node per line: its address, then for a container its
// kind and index, for a parameter its type, range, format or items, unit, index and
// whether it is locked. Golden listings of the trees are made with it.
#pragma once

#include "model/core/Cnode.h"
#include "model/core/Cparam.h"

#include <cstdio>
#include <string>

namespace TreeListing
{
// Maps a parameter kind to its word in a listing; any kind outside the seven named here prints
// "?", so an unlisted kind still yields a line and shows up as a difference against a golden
// listing.
inline const char* typeName (int kind)
{
    switch (kind)
    {
        case KindInt: return "int";
        case KindEnum: return "enum";
        case KindLinear: return "linear";
        case KindLog: return "log";
        case KindString: return "string";
        case KindFader: return "fader";
        case KindLevel: return "level";
        default: return "?";
    }
}

// Builds one line for one node: its path, then for a container " : node kind K index I", or for a
// parameter its type word, the details that kind carries, a unit when it has one, its index and "
// locked" when it is locked. For an int parameter at path P with range 0..100, format "%d", no
// unit, index 3 and not locked, the line is "P : int 0..100 index 3".
inline std::string describe (const Cnode& node)
{
    // Each numeric piece goes through this 64-byte buffer; snprintf cuts anything longer, so a
    // very long piece shows up cut short in a listing.
    char buffer[64];
    std::string line = node.getPath();

    if (! node.isParam())
    {
        std::snprintf (buffer, sizeof (buffer), " : node kind %d index %d", node.getKind(), node.getIndex());
        return line + buffer;
    }

    // The cast holds only because containers returned just above, leaving only parameters here.
    const auto& p = static_cast<const Cparam&> (node);
    line += " : ";
    line += typeName (p.getKind());

    switch (p.getKind())
    {
        case KindString:
            std::snprintf (buffer, sizeof (buffer), " %d chars", p.getMaxValue());
            line += buffer;
            break;
        case KindEnum:
            line += " [";
            // Items run from 0 to the maximum inclusive, so a maximum of 2 lists three items,
            // written as "[a b c]" with single spaces between them.
            for (int i = 0; i <= p.getMaxValue(); ++i)
            {
                line += i == 0 ? "" : " ";
                line += p.itemText (i);
            }
            line += "]";
            break;
        case KindInt:
            std::snprintf (buffer, sizeof (buffer), " %d..%d", p.getMinValue(), p.getMaxValue());
            line += buffer;
            // The plain "%d" format is left out so most int lines stay short; any other format is
            // written in quotes.
            if (p.getFormat() != nullptr && std::string (p.getFormat()) != "%d")
                line += std::string (" \"") + p.getFormat() + "\"";
            break;
        default:
        {
            float low = 0, high = 0;
            p.getFloatRange (&low, &high);
            // %g drops trailing zeros, so a range of -90 to 10 with a top of 1023 prints " -90..10
            // top 1023".
            std::snprintf (buffer, sizeof (buffer), " %g..%g top %d", (double) low, (double) high, p.getMaxValue());
            line += buffer;
            if (p.getFormat() != nullptr)
                line += std::string (" \"") + p.getFormat() + "\"";
            break;
        }
    }

    // Only units 1 to 8 are written, looked up in gUnitSuffixes; unit 0 or any value outside that
    // range adds nothing to the line.
    if (p.getUnit() > 0 && p.getUnit() < 9)
        line += std::string (" unit \"") + gUnitSuffixes[p.getUnit()] + "\"";

    std::snprintf (buffer, sizeof (buffer), " index %d", p.getIndex());
    line += buffer;
    if (p.isLocked())
        line += " locked";
    return line;
}

inline void append (const Cnode& node, std::string& out)
{
    out += describe (node);
    out += '\n';
    // Walks the children as a ring closed by the parent: the loop stops when the sibling chain
    // leads back to the node itself. Each node's line comes before its children's lines, so the
    // listing reads depth-first from the top.
    for (auto* c = node.firstChild(); c != &node; c = c->nextSibling())
        append (*c, out);
}

// The root's own line comes first, followed by every node below it.
inline std::string listing (const Cnode& root)
{
    std::string out;
    append (root, out);
    return out;
}
} // namespace TreeListing
