// Small readers of a node tree for test checks: a parameter by its address, its value as
// the editor shows it, the names of a container's children in tree order, and a subtree's
// node text.
#pragma once

#include "model/core/Cnode.h"
#include "model/core/Cparam.h"

#include <string>
#include <vector>

/** The parameter at an address below `root` ("ch/01/mix/on" or "/ch/01/mix/on"); null when
    there is no root, no node there, or the node is a container. */
inline Cparam* paramAt (Cnode* root, const char* address)
{
    if (root == nullptr)
        return nullptr;
    auto* node = root->findPath (address[0] == '/' ? address + 1 : address);
    return node != nullptr && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
}

inline std::string shown (const Cparam& p)
{
    char out[Cparam::valueTextCapacity];
    p.formatValue (out);
    return out;
}

inline std::vector<std::string> childNames (const Cnode* node)
{
    std::vector<std::string> names;
    for (auto* c = node->firstChild(); c != node; c = c->nextSibling())
        names.emplace_back (c->getName());
    return names;
}

/** The node text of a subtree, its addresses without their first `cut` characters. */
inline std::string dumpOf (const Cnode& node, int cut)
{
    std::string text;
    node.dumpText (text, cut);
    return text;
}
