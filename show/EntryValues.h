// The values of one show entry (a cue, scene or snippet) kept apart from the tree: what a page
// copied, or the cues of a list being rearranged, so that writing one entry never reads an
// entry that was already overwritten.
#pragma once

#include <string>
#include <vector>

class Cnode;

struct EntryValues
{
    struct Value
    {
        bool isText = false;
        int number = 0;
        std::string text;
    };

    /** Each parameter child of `entry`, in child order. */
    static EntryValues of (const Cnode& entry);

    /** Sets each parameter child of `entry` in order (as the editor's changes); an entry of
        another shape takes what fits. */
    void applyTo (Cnode& entry) const;

    bool isEmpty() const noexcept { return values.empty(); }

    std::vector<Value> values;
};
