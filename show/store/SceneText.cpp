/*
 * Filters scene text line by line against a console tree. filterSceneText splits the input at runs
 * of bytes below 0x20 and hands each line to LineWalker. The walker resolves the line's address
 * from the root when it starts with '/', otherwise from the last container named alone on a line.
 * Lines whose values fit the node are written out again as absolute "/path values" lines. An
 * unknown address, an open quote, too many values or an overlong line counts as damaged, and a
 * line the scene's safes catch counts as protected. The context carries over from line to line, so
 * the order of the lines changes how they resolve.
 */
#include "show/store/SceneText.h"

#include "model/console/Croot.h"
#include "model/core/NodeText.h"
#include "show/store/SceneSafeFilter.h"

#include <string_view>

namespace
{
// The cast to unsigned char keeps bytes above 0x7F, which are negative as plain char, from
// counting as control bytes.
bool isControl (char c) { return (unsigned char) c < 0x20; }
bool isBlank (char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/** The values a reader would take from `values`: quoted runs or blank-separated words. */
int countValues (std::string_view values)
{
    int count = 0;
    size_t pos = 0;
    for (;;)
    {
        while (pos < values.size() && isBlank (values[pos]))
            ++pos;
        if (pos >= values.size())
            return count;
        ++count;
        // A quoted run counts as one value. An unclosed quote ends the count with that value
        // included, so `1 "a b" c` gives 3 and `1 "a` gives 2.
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
    // The children form a ring that leads back to the node itself, which ends the loop.
    for (auto* c = node.firstChild(); c != &node; c = c->nextSibling())
    {
        // Counting stops at the first child that is not a parameter. Children param, param,
        // container give 2, while a node whose children are all parameters, or that has none,
        // gives -1.
        if (! c->isParam())
            return count;
        ++count;
    }
    return -1;
}

// Counts every quote byte; an odd total means a quoted value is left open.
bool hasOpenQuote (std::string_view values)
{
    size_t quotes = 0;
    for (char c : values)
        quotes += c == '"' ? 1 : 0;
    return (quotes % 2) != 0;
}

class LineWalker
{
public:
    LineWalker (Croot& r, const SceneTextOptions& o) : root (r), options (o), context (&r) {}

    // Blank lines and lines whose first non-blank byte is '#' are skipped without being counted
    // anywhere.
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

        // An absolute address drops its leading '/'. A relative one is resolved from `context`,
        // which starts at the root.
        const bool absolute = text[pos] == '/';
        Cnode* from = absolute ? &root : context;
        const auto address = text.substr (absolute ? pos + 1 : pos, addressEnd - (absolute ? pos + 1 : pos));
        // The address is passed as pointer and length because the view is not null-terminated.
        Cnode* node = from->findPath (address.data(), (int) address.size());
        if (node == nullptr)
        {
            ++result.damaged;
            return;
        }

        auto values = text.substr (addressEnd);
        const auto firstValue = values.find_first_not_of (" \t\n\v\f\r");
        // An address with no values is not written out; it only becomes the context for the
        // relative lines that follow.
        if (firstValue == std::string_view::npos)
        {
            context = node;
            return;
        }
        values = values.substr (firstValue);
        keep (*node, values);
    }

    // Collects the counts and the output text of every line in one filterSceneText call; the
    // caller moves it out.
    FilteredText result;

private:
    void keep (Cnode& node, std::string_view values)
    {
        if (! valuesFitNode (node, values) || node.getPathLength() < 2)
        {
            ++result.damaged;
            return;
        }

        // `line` is a member, so one string is reused for every line. It is filled with the path
        // minus its first byte, a space and the values.
        line.assign (node.getPath() + 1, (size_t) node.getPathLength() - 1);
        line += ' ';
        line.append (values);
        // The line plus its terminating null must stay below maxTextLineLength; a longer one is
        // damaged rather than cut.
        if (line.size() + 1 >= (size_t) maxTextLineLength)
        {
            ++result.damaged;
            return;
        }

        // The filter gets the null-terminated line; when it returns true the line is counted as
        // protected and dropped.
        if (options.applySafes && sceneSafeFilter (root, options.scene, line.data()))
        {
            ++result.protectedLines;
            return;
        }

        // Every kept line is written as an absolute path ending in '\n'.
        result.text += '/';
        result.text += line;
        result.text += '\n';
        ++result.kept;
    }

    Croot& root;
    const SceneTextOptions& options;
    Cnode* context;
    std::string line;
};
} // namespace

bool valuesFitNode (const Cnode& node, std::string_view values)
{
    // A parameter takes any number of values. A container is limited to the parameters before its
    // first child container.
    const int own = node.isParam() ? -1 : ownParameterCount (node);
    // For example, a container with parameters a and b ahead of a child container accepts `1 2`
    // but not `1 2 3`.
    return ! hasOpenQuote (values) && (own < 0 || countValues (values) <= own);
}

FilteredText filterSceneText (Croot& root, const char* text, int length, const SceneTextOptions& options)
{
    LineWalker walker (root, options);
    // Null or empty text gives an empty result with all counts at zero.
    if (text == nullptr || length <= 0)
        return std::move (walker.result);

    int pos = 0;
    // When there is no '\n', pos ends at length + 1 and no line is walked.
    if (options.skipFirstLine)
    {
        while (pos < length && text[pos] != '\n')
            ++pos;
        ++pos;
    }

    while (pos < length)
    {
        const int start = pos;
        // A line ends at any byte below 0x20, so CR, LF and CR LF endings all split lines.
        while (pos < length && ! isControl (text[pos]))
            ++pos;
        walker.walk (std::string_view (text + start, (size_t) (pos - start)));
        // A run of control bytes is skipped together, so empty lines never reach walk.
        while (pos < length && isControl (text[pos]))
            ++pos;
    }
    return std::move (walker.result);
}
