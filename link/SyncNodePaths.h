// The node paths a full synchronisation walks, in the order it walks them: every node of
// the console's state that a node request answers with one line of node text. Both
// directions use the same list, so a console-to-computer copy followed by a
// computer-to-console copy covers exactly the same nodes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SyncNodePathTable
{
public:
    static constexpr int count = 2127;

    /** Generates the paths from the rules in SyncNodePaths.cpp. */
    SyncNodePathTable();

    /** The i-th path, with its leading "/" (0 <= i < size()). */
    const char* operator[] (int i) const noexcept { return paths[(size_t) i].c_str(); }
    int size() const noexcept { return (int) paths.size(); }

    auto begin() const noexcept { return paths.begin(); }
    auto end() const noexcept { return paths.end(); }

    /** Where the node `path` (with its leading "/") is, or the node holding the parameter
        `path` names; -1 when neither is synchronised. */
    int nodeOf (std::string_view path) const;

private:
    std::vector<std::string> paths;
    std::unordered_map<std::string_view, int> indexOfPath; // views of `paths`, which never change
};

extern const SyncNodePathTable gSyncNodePaths;
