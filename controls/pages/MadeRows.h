// A page's table made at run time from the page's own data (an editor row's knobs and
// switches, as large as their pictures): made once per data row and kept for the program's
// life, as the tables written as data are, with the ids its rows point at.
#pragma once

#include "controls/pages/ControlRow.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct MadeRows
{
    std::vector<std::string> ids;
    std::vector<ControlRow> rows;

    /** Adds the ids "what1".."whatN" of `count` rows; every id is added before a row points
        at one (the ids do not move after that). */
    void name (const char* what, size_t count)
    {
        groups.push_back ({ what, ids.size(), count });
        for (size_t i = 0; i < count; ++i)
            ids.push_back (what + std::to_string (i + 1));
    }
    /** The id of the `i`th row named `what` (from 0: "switch", 2 is "switch3"); null when
        there is no such row. */
    const char* idOf (std::string_view what, size_t i) const
    {
        for (const auto& group : groups)
            if (group.what == what)
                return i < group.count ? ids[group.first + i].c_str() : nullptr;
        return nullptr;
    }
    /** `row` with the next id not yet taken by a row (rows pushed without one take none). */
    void addNamed (ControlRow row)
    {
        row.id = ids[named++].c_str();
        rows.push_back (row);
    }
    /** A component row at `bounds` with the next id not yet taken by a row. */
    void addComponent (juce::Rectangle<int> bounds) { addNamed ({ ControlKind::component, nullptr, nullptr, bounds }); }

    size_t named = 0; // the ids taken by rows so far

private:
    struct Group
    {
        std::string what;
        size_t first, count; // where its ids start in `ids`, and how many
    };
    std::vector<Group> groups;
};

/** The rows `make` makes from the data row `key`, made at its first call: one table per data
    row (a kind of data has one maker). */
template <typename Data, typename Make>
const MadeRows& madeRowsOf (const Data& key, Make&& make)
{
    static std::map<const Data*, MadeRows> made;
    auto [entry, fresh] = made.try_emplace (&key);
    if (fresh)
        make (entry->second);
    return entry->second;
}
