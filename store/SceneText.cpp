/*
 * Turns a block of recalled node text into lines that carry full addresses. filterNodeText splits
 * the bytes at control bytes and passes each line, in order, to one LineWalker. The walker
 * resolves the address from the base or from its context node, checks the values against the node,
 * rebuilds the address below the base and asks sceneSafeFilter whether a safe drops the line. Its
 * result collects the kept text and the three counts.
 */
#include "store/SceneText.h"

#include "model/console/Croot.h"
#include "model/core/NodeText.h"
#include "store/SceneSafeFilter.h"

#include <string_view>

namespace
{
// Any byte below 0x20 ends a line, tab included, so a tab never reaches the walker's blank tests.
bool isControl (char c) { return (unsigned char) c < 0x20; }
bool isBlank (char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/** The values a reader would take from `values`: quoted runs or blank-separated words. */
int countValues (std::string_view values)
{
    // Counts as a reader would: `ON "my show" 5` gives 3. An unclosed quote counts as one value
    // and ends the count.
    int count = 0;
    size_t pos = 0;
    for (;;)
    {
        while (pos < values.size() && isBlank (values[pos]))
            ++pos;
        if (pos >= values.size())
            return count;
        ++count;
        if (values[pos] == '"')
        {
            const auto close = values.find ('"', pos + 1);
            if (close == std::string_view::npos)
                return count;
            pos = close + 1;
        }
        else
        {
            while (pos < values.size() && ! isBlank (values[pos]))
                ++pos;
        }
    }
}

/** The parameters a container line can reach before its values would run into the first
    child container; -1 when it has no child container (extra values are then ignored). */
int ownParameterCount (const Cnode& node)
{
    int count = 0;
    // Children form a ring that comes back to the node itself. Params a and b followed by a
    // container give 2; params only, or no children, give -1.
    for (auto* c = node.firstChild(); c != &node; c = c->nextSibling())
    {
        if (! c->isParam())
            return count;
        ++count;
    }
    return -1;
}

bool hasOpenQuote (std::string_view values)
{
    size_t quotes = 0;
    for (char c : values)
        quotes += c == '"' ? 1 : 0;
    return (quotes % 2) != 0;
}

bool isInside (const Cnode* node, const Cnode* base)
{
    for (; node != nullptr; node = node->getParent())
        if (node == base)
            return true;
    return false;
}

class LineWalker
{
public:
    /** Lines are resolved from `b`; the safes (when asked for) are those of `r`'s shows. */
    LineWalker (Cnode& b, Croot* r, const SceneTextOptions& o) : base (b), root (r), options (o), context (&b) {}

    void walk (std::string_view text)
    {
        size_t pos = 0;
        while (pos < text.size() && isBlank (text[pos]))
            ++pos;
        if (pos >= text.size() || text[pos] == '#')
            return;

        size_t addressEnd = pos;
        while (addressEnd < text.size() && ! isBlank (text[addressEnd]))
            ++addressEnd;

        // A leading '/' resolves from the base; anything else resolves from the last context line,
        // which starts as the base.
        const bool absolute = text[pos] == '/';
        Cnode* from = absolute ? &base : context;
        const auto address = text.substr (absolute ? pos + 1 : pos, addressEnd - (absolute ? pos + 1 : pos));
        Cnode* node = from->findPath (address.data(), (int) address.size());
        // Unknown addresses and nodes outside the base are counted as damaged and dropped.
        if (node == nullptr || ! isInside (node, &base))
        {
            ++result.damaged;
            return;
        }

        auto values = text.substr (addressEnd);
        const auto firstValue = values.find_first_not_of (" \t\n\v\f\r");
        if (firstValue == std::string_view::npos)
        {
            // An address alone only sets the context: nothing is emitted or counted as kept.
            context = node;
            return;
        }
        values = values.substr (firstValue);
        keep (*node, values);
    }

    FilteredText result;

private:
    void keep (Cnode& node, std::string_view values)
    {
        if (! valuesFitNode (node, values) || &node == &base)
        {
            ++result.damaged;
            return;
        }

        // Drops the base path and the '/' after it: base "/ch/05" (length 6) gives cut 7, so
        // "/ch/05/eq/2" becomes "eq/2". A one-character base path cuts only that character.
        const int cut = base.getPathLength() > 1 ? base.getPathLength() + 1 : 1;
        line.assign (node.getPath() + cut, (size_t) (node.getPathLength() - cut));
        line += ' ';
        line.append (values);
        // The line plus its NUL must stay below maxTextLineLength, or it could not be read back.
        if (line.size() + 1 >= (size_t) maxTextLineLength)
        {
            ++result.damaged;
            return;
        }

        // The filter may rewrite line's buffer in place, so the test has to come before the line
        // is appended.
        if (options.applySafes && root != nullptr && sceneSafeFilter (*root, options.scene, line.data()))
        {
            ++result.protectedLines;
            return;
        }

        result.text += '/';
        result.text += line;
        result.text += '\n';
        ++result.kept;
    }

    Cnode& base;
    Croot* root;
    const SceneTextOptions& options;
    Cnode* context;
    std::string line;
};
} // namespace

bool valuesFitNode (const Cnode& node, std::string_view values)
{
    const int own = node.isParam() ? -1 : ownParameterCount (node);
    return ! hasOpenQuote (values) && (own < 0 || countValues (values) <= own);
}

FilteredText filterSceneText (Croot& root, const char* text, int length, const SceneTextOptions& options)
{
    return filterNodeText (root, &root, text, length, options);
}

FilteredText filterNodeText (Cnode& base, Croot* root, const char* text, int length, const SceneTextOptions& options)
{
    LineWalker walker (base, root, options);
    if (text == nullptr || length <= 0)
        return std::move (walker.result);

    int pos = 0;
    if (options.skipFirstLine)
    {
        // Without any line feed, the whole text counts as the header and nothing is walked.
        while (pos < length && text[pos] != '\n')
            ++pos;
        ++pos;
    }

    while (pos < length)
    {
        const int start = pos;
        while (pos < length && ! isControl (text[pos]))
            ++pos;
        walker.walk (std::string_view (text + start, (size_t) (pos - start)));
        // Runs of control bytes are skipped together, so CR LF and empty lines cost no walk.
        while (pos < length && isControl (text[pos]))
            ++pos;
    }
    return std::move (walker.result);
}
