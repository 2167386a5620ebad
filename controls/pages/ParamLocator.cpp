/*
 * Resolves a locator to a node on each call, caching nothing. A fixed node wins over any path.
 * Otherwise the path takes one of four forms, checked in order: a "#k" last step, a console path
 * starting with "/", a path under "local/", or a path relative to the page target. For a "#k"
 * step, a fresh locator looks up the part before the last step, then nthNamed counts that node's
 * children of one name.
 */
#include "controls/pages/ParamLocator.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"

#include <charconv>

namespace
{
constexpr std::string_view localPrefix = "local/";

/** The k-th child of `parent` named `name` (a ring of children of one name), or null. */
Cnode* nthNamed (Cnode* parent, std::string_view name, int k)
{
    if (parent == nullptr || k < 0)
        return nullptr;
    // The children form a ring that ends back at the parent. k counts down only on a name match,
    // so k = 2 returns the third child of that name.
    for (auto* c = parent->firstChild(); c != parent; c = c->nextSibling())
        if (name == c->getName() && k-- == 0)
            return c;
    return nullptr;
}
} // namespace

Cnode* ParamLocator::find (const PageContext& context, const PageTarget& target) const
{
    if (node != nullptr)
        return node;
    if (path.empty())
        return nullptr;

    if (const auto hash = path.rfind ('#'); hash != std::string::npos)
    {
        // Searching back from the '#' finds the last '/' before the index, so any slashes earlier
        // in the path stay in the parent part.
        const auto slash = path.rfind ('/', hash);
        int k = -1;
        const char* digits = path.data() + hash + 1;
        const auto [end, error] = std::from_chars (digits, path.data() + path.size(), k);
        // The digits must run to the end of the path, so "winontop#" and "winontop#3x" find
        // nothing. A "#-1" parses as k = -1 and nthNamed then returns null.
        if (error != std::errc() || end != path.data() + path.size())
            return nullptr;
        const auto start = slash == std::string::npos ? 0 : slash + 1;
        const std::string_view name (path.data() + start, hash - start);
        // Example "/-guiprefs/winontop#3": the slash is at 10 and start is 11, so the name is
        // "winontop", the parent is "/-guiprefs/" and k is 3. With no slash ("gate#2") the parent
        // is the target node; a parent of exactly "/" is the console root.
        const auto parentPath = path.substr (0, start);
        auto* parent = parentPath.empty() ? target.node
                       : parentPath == "/" ? &static_cast<Cnode&> (context.console)
                                           : ParamLocator (parentPath).find (context, target);
        return nthNamed (parent, name, k);
    }

    const std::string_view text (path);
    // The path is never empty here, because of the check above, so front() is safe to read.
    if (text.front() == '/')
        // An empty step names the node the search stands on, so the root's "/" is skipped.
        return text.size() > 1 ? static_cast<Cnode&> (context.console).findPath (path.c_str() + 1, (int) text.size() - 1) : nullptr;
    if (text.starts_with (localPrefix))
        return static_cast<Cnode&> (context.local).findPath (path.c_str() + localPrefix.size(),
                                                            (int) (text.size() - localPrefix.size()));
    // A relative path with no target node finds nothing, so its control stays hidden.
    return target.node != nullptr ? target.node->findPath (path.c_str(), (int) text.size()) : nullptr;
}

Cparam* ParamLocator::findParam (const PageContext& context, const PageTarget& target) const
{
    auto* found = find (context, target);
    // A container found at the path counts as nothing found.
    return found != nullptr && found->isParam() ? static_cast<Cparam*> (found) : nullptr;
}
