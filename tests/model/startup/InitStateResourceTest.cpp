// The nine built-in initial console states: each begins with its header, ends every line
// with CR LF, applies to a fresh console tree with no line refused or cut, and holds the
// whole state (the tree it made writes the same text again). The models differ only in
// what feeds the input channels.
#include "model/startup/ConsoleModels.h"
#include "model/console/Croot.h"
#include "model/startup/InitStateText.h"
#include "platform/BuiltinResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> crLfLines (std::string_view text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size())
    {
        const auto end = text.find ("\r\n", from);
        if (end == std::string_view::npos)
        {
            lines.emplace_back (text.substr (from));
            break;
        }
        lines.emplace_back (text.substr (from, end - from));
        from = end + 2;
    }
    return lines;
}
} // namespace

class InitStateResource : public testing::TestWithParam<int>
{
};

TEST_P (InitStateResource, AppliesWholeToAFreshTree)
{
    const int model = GetParam();
    const auto text = platform::findBuiltinText (11 + model);
    ASSERT_NE (text.data(), nullptr) << ConsoleModelNames[model];
    ASSERT_EQ (text.rfind (std::string (initResourceHeader) + "\r\n", 0), 0u);
    ASSERT_EQ (text.substr (text.size() - 2), "\r\n");

    const auto lines = crLfLines (text);
    Croot root;
    root.buildPaths();
    root.resolveSettings();
    Cnode* context = &root;
    for (const auto& line : lines)
    {
        EXPECT_EQ (line.find_first_of ("\r\n"), std::string::npos);
        EXPECT_LT (line.size(), (size_t) maxTextLineLength) << line;
        EXPECT_TRUE (root.applyTextLine (line.c_str(), (int) line.size(), &context)) << line;
    }

    EXPECT_EQ (makeInitResourceText (root), std::string (text))
        << "the console tree changed: regenerate the built-in states with "
           "tools/build asan zenta_make_init_states && build/asan/tools/zenta_make_init_states";
}

TEST_P (InitStateResource, DiffersFromTheFirstModelOnlyInTheInputRouting)
{
    const auto first = crLfLines (platform::findBuiltinText (11));
    const auto mine = crLfLines (platform::findBuiltinText (11 + GetParam()));
    ASSERT_EQ (first.size(), mine.size());
    for (size_t i = 0; i < first.size(); ++i)
    {
        if (first[i] != mine[i])
        {
            EXPECT_EQ (mine[i].rfind ("routing/IN ", 0), 0u) << mine[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P (ConsoleModels, InitStateResource, testing::Range (0, consoleModelCount),
                          [] (const testing::TestParamInfo<int>& info) { return std::string (ConsoleModelNames[info.param]); });
