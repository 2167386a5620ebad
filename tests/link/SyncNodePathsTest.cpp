// The synchronisation's path list: its size, its order at the group borders, and that the
// console tree holds every node it names.
#include "link/SyncNodePaths.h"
#include "model/console/Croot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The cases are the first and last paths of each group. Each channel takes 32 entries:
// /ch/01/config sits at 47 and /ch/02/config at 79, so 32 channels end at 1070 and
// /auxin/01/config follows at 1071. The headamps run from 1999 to 2126, the last index of the
// 2127.
TEST (SyncNodePaths, CountAndOrderAtEveryGroupBorder)
{
    // Adding or removing a path anywhere shifts every index after it, so this count and the cases
    // below change together.
    ASSERT_EQ (2127, gSyncNodePaths.size());

    const struct
    {
        int index;
        const char* path;
    } cases[] = {
        { 0, "/-prefs/rta/visibility" },    { 9, "/-prefs/rta/peakhold" },
        { 10, "/-urec" },                   { 11, "/config/chlink" },
        { 21, "/config/talk/A" },           { 46, "/config/lumera" },
        { 47, "/ch/01/config" },            { 56, "/ch/01/eq/1" },
        { 61, "/ch/01/mix/01" },            { 76, "/ch/01/mix/16" },
        { 78, "/ch/01/automix" },           { 79, "/ch/02/config" },
        { 1070, "/ch/32/automix" },         { 1071, "/auxin/01/config" },
        { 1270, "/auxin/08/grp" },          { 1271, "/fxrtn/01/config" },
        { 1463, "/bus/01/config" },         { 1473, "/bus/01/eq/6" },
        { 1475, "/bus/01/mix/01" },         { 1481, "/bus/01/grp" },
        { 1767, "/mtx/01/config" },         { 1850, "/mtx/06/grp" },
        { 1851, "/main/st/config" },        { 1870, "/main/m/config" },
        { 1889, "/dca/1" },                 { 1890, "/dca/1/config" },
        { 1905, "/fx/1" },                  { 1906, "/fx/1/source" },
        { 1907, "/fx/1/par" },              { 1917, "/fx/5" },
        { 1918, "/fx/5/par" },              { 1925, "/outputs/main/01" },
        { 1926, "/outputs/main/01/delay" }, { 1957, "/outputs/aux/01" },
        { 1963, "/outputs/tessel/01" },     { 1964, "/outputs/tessel/01/sonex" },
        { 1995, "/outputs/aes/01" },        { 1997, "/outputs/rec/01" },
        { 1999, "/headamp/000" },           { 2126, "/headamp/127" },
    };
    for (const auto& c : cases)
        EXPECT_STREQ (c.path, gSyncNodePaths[c.index]) << c.index;

    // Copying into a set drops duplicates, so an equal count shows no path is listed twice.
    const std::set<std::string> distinct (gSyncNodePaths.begin(), gSyncNodePaths.end());
    EXPECT_EQ (2127u, distinct.size());
}

TEST (SyncNodePaths, TheConsoleTreeHoldsEveryNode)
{
    Croot root;
    root.buildPaths();
    for (const auto& path : gSyncNodePaths)
    {
        // Paths are looked up without their leading slash, and the node found must report the
        // whole path back, slash included, so each entry names exactly that node.
        const auto* node = root.findPath (path.c_str() + 1);
        ASSERT_NE (nullptr, node) << path;
        EXPECT_STREQ (path.c_str(), node->getPath());
    }
}
