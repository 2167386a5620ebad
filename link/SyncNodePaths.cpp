// The rules that generate the synchronisation's node paths: a list of groups, each a
// numbered (or single) unit and the members synchronised for every unit, read top to
// bottom in the order the transfer walks them.
#include "link/SyncNodePaths.h"

#include <juce_core/juce_core.h>

#include <cstdio>
#include <initializer_list>

namespace
{
/** A member of a unit: a printf pattern numbered first..last, or one fixed name
    when last is 0. An empty name is the unit itself. */
struct Member
{
    const char* pattern;
    int first = 0;
    // The range is inclusive. With last 0 the member gives one path whatever first is, because the
    // loops run n from first to first.
    int last = 0;
};

using Members = std::initializer_list<Member>;

/** Units pattern(first) .. pattern(last) (one unit named `pattern` when last is 0), each
    followed by its members. */
struct Group
{
    const char* pattern;
    int first;
    int last;
    Members members;
};

// Yields just the unit's own path, since an empty name stands for the unit itself.
const Members unitOnly = { { "" } };

const Members analyserMembers = { { "visibility" }, { "gain" }, { "autogain" }, { "source" }, { "pos" },
                                  { "mode" },       { "options" }, { "det" },    { "decay" },  { "peakhold" } };

const Members configMembers = {
    { "chlink" },        { "auxlink" },        { "fxlink" },          { "buslink" },           { "mtxlink" },
    { "mute" },          { "linkcfg" },        { "mono" },            { "solo" },              { "talk" },
    { "talk/A" },        { "talk/B" },         { "osc" },             { "userrout/out" },      { "userrout/in" },
    { "routing" },       { "routing/IN" },     { "routing/AES50A" },  { "routing/AES50B" },    { "routing/CARD" },
    { "routing/OUT" },   { "routing/PLAY" },   { "userctrl/A" },      { "userctrl/A/enc" },    { "userctrl/A/btn" },
    { "userctrl/B" },    { "userctrl/B/enc" }, { "userctrl/B/btn" },  { "userctrl/C" },        { "userctrl/C/enc" },
    { "userctrl/C/btn" }, { "tape" },          { "amixenable" },      { "lumera/assign" },     { "lumera/grpname" },
    { "lumera" },
};

// 32 paths per channel: 12 fixed names plus eq/1..eq/4 and mix/01..mix/16. Over 32 channels that
// makes 1024 of the 2127 paths.
const Members channelMembers = {
    { "config" }, { "delay" }, { "preamp" }, { "gate" },           { "gate/filter" }, { "dyn" }, { "dyn/filter" },
    { "insert" }, { "eq" },    { "eq/%d", 1, 4 }, { "mix" },       { "mix/%02d", 1, 16 },        { "grp" },
    { "automix" },
};

const Members auxinMembers = { { "config" }, { "preamp" }, { "eq" }, { "eq/%d", 1, 4 }, { "mix" }, { "mix/%02d", 1, 16 }, { "grp" } };

const Members fxrtnMembers = { { "config" }, { "eq" }, { "eq/%d", 1, 4 }, { "mix" }, { "mix/%02d", 1, 16 }, { "grp" } };

// Also serves /main/st and /main/m, at 19 paths each.
const Members busMembers = { { "config" }, { "dyn" }, { "dyn/filter" }, { "insert" }, { "eq" },
                             { "eq/%d", 1, 6 }, { "mix" }, { "mix/%02d", 1, 6 }, { "grp" } };

const Members matrixMembers = { { "config" }, { "preamp" }, { "dyn" }, { "dyn/filter" }, { "insert" },
                                { "eq" },     { "eq/%d", 1, 6 }, { "mix" }, { "grp" } };

const Members dcaMembers = { { "" }, { "config" } };
const Members sendingFxMembers = { { "" }, { "source" }, { "par" } };
const Members insertFxMembers = { { "" }, { "par" } };
const Members mainOutputMembers = { { "" }, { "delay" } };
const Members speakerOutputMembers = { { "" }, { "sonex" } };

// The order here is the walk order and fixes each path's index. The groups total 2127 paths, which
// must equal SyncNodePathTable::count; /headamp, for example, adds 128 (000..127). A pattern may
// appear twice with different ranges and members, as /fx/%d does.
const Group syncGroups[] = {
    { "/-prefs/rta", 0, 0, analyserMembers },
    { "/-urec", 0, 0, unitOnly },
    { "/config", 0, 0, configMembers },
    { "/ch/%02d", 1, 32, channelMembers },
    { "/auxin/%02d", 1, 8, auxinMembers },
    { "/fxrtn/%02d", 1, 8, fxrtnMembers },
    { "/bus/%02d", 1, 16, busMembers },
    { "/mtx/%02d", 1, 6, matrixMembers },
    { "/main/st", 0, 0, busMembers },
    { "/main/m", 0, 0, busMembers },
    { "/dca/%d", 1, 8, dcaMembers },
    { "/fx/%d", 1, 4, sendingFxMembers },
    { "/fx/%d", 5, 8, insertFxMembers },
    { "/outputs/main/%02d", 1, 16, mainOutputMembers },
    { "/outputs/aux/%02d", 1, 6, unitOnly },
    { "/outputs/tessel/%02d", 1, 16, speakerOutputMembers },
    { "/outputs/aes/%02d", 1, 2, unitOnly },
    { "/outputs/rec/%02d", 1, 2, unitOnly },
    { "/headamp/%03d", 0, 127, unitOnly },
};

// Formats unit or member n with the pattern. A fixed name (first and last both 0) is returned as
// written, without passing through snprintf.
std::string numbered (const char* pattern, int first, int last, int n)
{
    if (first == 0 && last == 0)
        return pattern;
    // snprintf cuts any result longer than 63 characters.
    char text[64];
    std::snprintf (text, sizeof (text), pattern, n);
    return text;
}

void addMembers (std::vector<std::string>& out, const std::string& unit, const Members& members)
{
    for (const auto& m : members)
    {
        const int last = m.last == 0 ? m.first : m.last;
        for (int n = m.first; n <= last; ++n)
        {
            const auto name = numbered (m.pattern, m.first, m.last, n);
            // An empty name gives the unit path itself, e.g. "/dca/1". Otherwise the name is
            // joined with a slash: "/ch/01" and "eq/2" give "/ch/01/eq/2".
            out.push_back (name.empty() ? unit : unit + "/" + name);
        }
    }
}
} // namespace

const SyncNodePathTable gSyncNodePaths;

SyncNodePathTable::SyncNodePathTable()
{
    paths.reserve (count);
    for (const auto& g : syncGroups)
    {
        const int last = g.last == 0 ? g.first : g.last;
        for (int n = g.first; n <= last; ++n)
            addMembers (paths, numbered (g.pattern, g.first, g.last, n), g.members);
    }
    // Checked only where jassert is active, so changing the rules also means updating count.
    jassert (paths.size() == (size_t) count);
    // The views are added only after the vector has stopped growing. A short string can keep its
    // characters inside the vector element, so a reallocation would move them. If a path repeated,
    // emplace would keep its first index.
    for (int i = 0; i < (int) paths.size(); ++i)
        indexOfPath.emplace (paths[(size_t) i], i);
}

int SyncNodePathTable::nodeOf (std::string_view path) const
{
    if (const auto found = indexOfPath.find (path); found != indexOfPath.end())
        return found->second;
    // Otherwise exactly one parent level is tried. "/ch/01/eq/1/f" resolves to "/ch/01/eq/1", but
    // a parameter two levels below a node, or a one-segment path like "/x" (slash at 0), gives -1.
    const auto slash = path.rfind ('/');
    if (slash == std::string_view::npos || slash == 0)
        return -1;
    const auto parent = indexOfPath.find (path.substr (0, slash));
    return parent != indexOfPath.end() ? parent->second : -1;
}
