// A recalled text made safe to deliver: every line resolved against the console tree and
// written with its full address (so a relative line after a context line is filtered and
// sent like any other), the scene safes applied, and damaged lines left out and counted.
#pragma once

#include <string>
#include <string_view>

class Cnode;
class Croot;

struct FilteredText
{
    /** The lines kept, each "/" + full address + values + line feed. */
    std::string text;
    int kept = 0;
    /** Lines a safe protects. */
    int protectedLines = 0;
    /** Lines that name no node, are too long to read back, have an open quote, or give a
        container more values than its own parameters (they would spill into its sections). */
    int damaged = 0;
};

struct SceneTextOptions
{
    /** The first line is a header and is dropped unread, whatever it holds. */
    bool skipFirstLine = false;
    /** Lines are tested with the safes of this Mixer show scene (and the show-wide masks). */
    bool applySafes = false;
    int scene = 0;
};

/** Walks `length` bytes of node text whose absolute addresses start at `root`. Lines end
    before any control byte; comments ('#') and blank lines go; a line without values makes
    its node the context of the relative lines after it, as the tree's reader does. */
FilteredText filterSceneText (Croot& root, const char* text, int length, const SceneTextOptions& options);

/** The same from any node: addresses (absolute or relative) resolve from `base` and must
    stay inside it; the kept lines carry addresses relative to `base` ("/" + path below it).
    The safes need the console root `root` (null: none are tested). */
FilteredText filterNodeText (Cnode& base, Croot* root, const char* text, int length, const SceneTextOptions& options);

/** A line's values reach only the node's own parameters (a container's values never run on
    into its sections) and leave no quote open. */
bool valuesFitNode (const Cnode& node, std::string_view values);
