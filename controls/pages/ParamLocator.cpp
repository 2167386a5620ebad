#include "controls/pages/ParamLocator.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"

namespace
{
constexpr std::string_view localPrefix = "local/";
}

Cnode* ParamLocator::find (const PageContext& context, const PageTarget& target) const
{
    if (node != nullptr)
        return node;
    if (path.empty())
        return nullptr;

    const std::string_view text (path);
    if (text.front() == '/')
        // An empty step names the node the search stands on, so the root's "/" is skipped.
        return text.size() > 1 ? static_cast<Cnode&> (context.console).findPath (path.c_str() + 1, (int) text.size() - 1) : nullptr;
    if (text.starts_with (localPrefix))
        return static_cast<Cnode&> (context.local).findPath (path.c_str() + localPrefix.size(),
                                                            (int) (text.size() - localPrefix.size()));
    return target.node != nullptr ? target.node->findPath (path.c_str(), (int) text.size()) : nullptr;
}

Cparam* ParamLocator::findParam (const PageContext& context, const PageTarget& target) const
{
    auto* found = find (context, target);
    return found != nullptr && found->isParam() ? static_cast<Cparam*> (found) : nullptr;
}
