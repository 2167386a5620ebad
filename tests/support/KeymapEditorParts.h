// The parts of the key-map editor a test reaches as the user does: the call-out box showing it,
// a category's and a command's rows of its tree, the buttons inside them.
#pragma once

#include "app/commands/KeymapEditor.h"
#include "tests/support/OpenCallOut.h"

#include <functional>

/** The key-map editor a call-out box shows, or null. */
inline KeymapEditor* shownKeymapEditor() { return shownInCallOut<KeymapEditor>(); }

/** The first component of type Wanted inside `parent`, at any depth, that `wanted` accepts. */
template <typename Wanted>
Wanted* findInside (juce::Component& parent, const std::function<bool (Wanted&)>& wanted = {})
{
    for (auto* child : parent.getChildren())
    {
        if (auto* found = dynamic_cast<Wanted*> (child); found != nullptr && (! wanted || wanted (*found)))
            return found;
        if (auto* deeper = findInside<Wanted> (*child, wanted))
            return deeper;
    }
    return nullptr;
}

/** The editor's tree item under `parent` of that unique name ("<category>_cat", "<command id>_id"). */
inline juce::TreeViewItem* subItemNamed (juce::TreeViewItem& parent, const juce::String& uniqueName)
{
    for (int i = 0; i < parent.getNumSubItems(); ++i)
        if (auto* item = parent.getSubItem (i); item->getUniqueName() == uniqueName)
            return item;
    return nullptr;
}
