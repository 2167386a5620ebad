// The whole console tree as a golden listing: every address with its type and range.
// Any change to the tree's shape shows up here as a diff of
// tests/model/golden/console_tree.txt. When a change is intended (for example a
// placeholder container replaced by its real class), regenerate the file with
//     ZENTA_UPDATE_GOLDEN=1 build/asan/tests/zenta_model_tests --gtest_filter='ConsoleTreeGolden*'
// and review the diff before committing it.
#include "model/console/Croot.h"
#include "tests/support/TreeListing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
const char* goldenPath = ZENTA_SOURCE_DIR "/tests/model/golden/console_tree.txt";

std::string readFile (const char* path)
{
    std::ifstream in (path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void expectSameLines (const std::string& expected, const std::string& actual)
{
    std::istringstream e (expected), a (actual);
    std::string le, la;
    int line = 0, reported = 0;
    for (;;)
    {
        const bool moreE = (bool) std::getline (e, le);
        const bool moreA = (bool) std::getline (a, la);
        ++line;
        if (! moreE && ! moreA)
            break;
        if (le != la || moreE != moreA)
        {
            ADD_FAILURE() << "line " << line << "\n  golden: " << (moreE ? le : "<end>")
                          << "\n  tree:   " << (moreA ? la : "<end>");
            if (++reported == 10)
                break;
        }
    }
}
} // namespace

TEST (ConsoleTreeGolden, ListingMatchesGoldenFile)
{
    Croot root;
    root.buildPaths();
    const auto listing = TreeListing::listing (root);

    if (const char* update = std::getenv ("ZENTA_UPDATE_GOLDEN"); update != nullptr && std::strcmp (update, "1") == 0)
    {
        std::ofstream (goldenPath, std::ios::binary) << listing;
        GTEST_SKIP() << "rewrote " << goldenPath;
    }

    const auto golden = readFile (goldenPath);
    ASSERT_FALSE (golden.empty()) << "missing " << goldenPath << " (run with ZENTA_UPDATE_GOLDEN=1)";
    expectSameLines (golden, listing);
}

// Every address must be a valid OSC address the console and the node text can carry.
TEST (ConsoleTreeGolden, EveryPathIsValidOscAndShort)
{
    Croot root;
    root.buildPaths();

    int count = 0;
    std::function<void (const Cnode&)> check = [&] (const Cnode& node) {
        const char* path = node.getPath();
        ++count;
        EXPECT_EQ (path[0], '/') << path;
        EXPECT_LT (std::strlen (path), 64u) << path;
        EXPECT_EQ (std::strlen (path), (size_t) node.getPathLength()) << path;
        for (const char* c = path; *c != 0; ++c)
        {
            const auto b = (unsigned char) *c;
            EXPECT_TRUE (b > 0x20 && b < 0x7f && b != '#' && b != '*' && b != ',' && b != '?' && b != '[' && b != ']'
                         && b != '{' && b != '}')
                << path;
        }
        for (auto* c = node.firstChild(); c != &node; c = c->nextSibling())
            check (*c);
    };
    check (root);
    EXPECT_GT (count, 10000);
}
