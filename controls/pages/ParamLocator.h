// Where a control's parameter is, as the tables of the pages write it: a path relative to the
// page's target ("gate/thr" of the bound strip), a console path ("/-stat/keysolo"), a path in the
// editor's own tree ("local/chan/eqband"), or a fixed node. Looked up again whenever the target
// changes; a path the target does not have finds nothing, and its control is hidden. Where a
// container holds several children of one name ("-guiprefs" has sixteen "winontop"), the last
// step may name the k-th of them, counted from 0: "/-guiprefs/winontop#3".
#pragma once

#include "controls/pages/PageContext.h"

#include <string>

class Cparam;

struct ParamLocator
{
    ParamLocator() = default;
    ParamLocator (const char* text) : path (text != nullptr ? text : "") {}
    ParamLocator (std::string text) : path (std::move (text)) {}
    ParamLocator (Cnode* fixed) : node (fixed) {}

    bool isEmpty() const noexcept { return node == nullptr && path.empty(); }

    /** The node named, or null when there is none for this target. */
    Cnode* find (const PageContext& context, const PageTarget& target) const;
    /** The same, only when it is a parameter. */
    Cparam* findParam (const PageContext& context, const PageTarget& target) const;

    std::string path;
    Cnode* node = nullptr;
};
