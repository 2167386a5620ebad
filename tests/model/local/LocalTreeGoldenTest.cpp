// The local tree as a golden listing: every address with its type, range and index, so a
// change of its shape shows up as a diff of tests/model/golden/local_tree.txt. After an
// intended change, regenerate it with
//     ZENTA_UPDATE_GOLDEN=1 build/asan/tests/zenta_model_tests --gtest_filter='LocalTreeGolden*'
// and review the diff before committing it.
#include "model/local/Clocal.h"
#include "tests/support/TreeListing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
const char* goldenPath = ZENTA_SOURCE_DIR "/tests/model/golden/local_tree.txt";
}

TEST (LocalTreeGolden, ListingMatchesGoldenFile)
{
    Clocal local (nullptr);
    local.buildPaths();
    const auto listing = TreeListing::listing (local);

    if (const char* update = std::getenv ("ZENTA_UPDATE_GOLDEN"); update != nullptr && std::strcmp (update, "1") == 0)
    {
        std::ofstream (goldenPath, std::ios::binary) << listing;
        GTEST_SKIP() << "golden listing written";
    }

    std::ifstream in (goldenPath, std::ios::binary);
    std::ostringstream golden;
    golden << in.rdbuf();

    std::istringstream expected (golden.str()), actual (listing);
    std::string e, a;
    for (int line = 1, reported = 0; reported < 10; ++line)
    {
        const bool moreE = (bool) std::getline (expected, e);
        const bool moreA = (bool) std::getline (actual, a);
        if (! moreE && ! moreA)
            break;
        if (moreE != moreA || e != a)
        {
            ADD_FAILURE() << "line " << line << "\n  golden: " << (moreE ? e : "<end>") << "\n  tree:   " << (moreA ? a : "<end>");
            ++reported;
        }
    }
}
