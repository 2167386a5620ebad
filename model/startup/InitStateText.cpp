/*
 * Builds initial-state text from the InitStateSubtrees list, in list order. It makes a plain dump
 * for the settings file, and a resource form with a header, an address line before each subtree
 * and CRLF line ends.
 */
#include "model/startup/InitStateText.h"

#include "model/core/Cnode.h"
#include "model/core/FatalError.h"
#include "model/startup/InitStateSubtrees.h"

namespace
{
Cnode& subtree (Cnode& consoleRoot, const char* address)
{
    auto* node = consoleRoot.findPath (address);
    // An address that resolves to the root itself is refused like a missing one, so no entry
    // stands for the whole tree.
    if (node == nullptr || node == &consoleRoot)
        fatalProgrammingError ("initial-state subtree missing from the console tree");
    return *node;
}

void appendWithCrLf (std::string& out, const std::string& text)
{
    // Only \n is widened, so a \r\n already in the text becomes \r\r\n.
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
}
} // namespace

std::string makeInitStateText (Cnode& consoleRoot)
{
    std::string text;
    text.reserve (100000);
    for (const char* address : InitStateSubtrees)
        subtree (consoleRoot, address).dumpText (text, 1);
    return text;
}

std::string makeInitResourceText (Cnode& consoleRoot)
{
    std::string text = initResourceHeader;
    text += "\r\n";

    for (const char* address : InitStateSubtrees)
    {
        auto& node = subtree (consoleRoot, address);

        // A line with only an address makes that node the context of the lines after it,
        // whose addresses are then relative to it.
        std::string part = node.getPath();
        part += '\n';
        node.dumpText (part, node.getPathLength() + 1);
        appendWithCrLf (text, part);
    }
    return text;
}
