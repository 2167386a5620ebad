// Files replaced as one batch: nothing changes before the commit, then every file added
// stands whole in its place, new or replacing, with no temporary file left behind; a target
// that cannot be written is left out alone, and a batch dropped uncommitted leaves no trace.
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    // Hidden files included: a temporary file left behind would show here.
    for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*"))
        names.add (f.getRelativePathFrom (folder));
    names.sort (false);
    return names;
}

struct BatchFolder : ::testing::Test
{
    juce::TemporaryFile scratch;
    juce::File folder;

    void SetUp() override
    {
        folder = scratch.getFile();
        ASSERT_TRUE (folder.createDirectory().wasOk());
        ASSERT_TRUE (folder.getChildFile ("old.txt").replaceWithText ("old"));
        ASSERT_TRUE (folder.getChildFile ("taken").createDirectory().wasOk());
    }
    void TearDown() override { folder.deleteRecursively(); }
};

TEST_F (BatchFolder, CommitPutsEveryFileInPlaceAtOnce)
{
    const struct
    {
        const char* path;
        const char* bytes;
        bool added;
    } cases[] = {
        { "new.txt", "fresh", true },
        { "old.txt", "replaced", true },
        { "sub/deeper/file.txt", "in a new folder", true },
        { "taken", "a folder stands here", false },
    };

    platform::AtomicFileBatch batch;
    for (const auto& c : cases)
        EXPECT_EQ (batch.add (folder.getChildFile (c.path), c.bytes, std::strlen (c.bytes)), c.added) << c.path;
    EXPECT_EQ (folder.getChildFile ("old.txt").loadFileAsString(), "old") << "nothing replaced before the commit";
    EXPECT_FALSE (folder.getChildFile ("new.txt").exists());

    EXPECT_TRUE (batch.commit());
    for (const auto& c : cases)
        if (c.added)
        {
            EXPECT_EQ (folder.getChildFile (c.path).loadFileAsString(), c.bytes) << c.path;
        }
    EXPECT_TRUE (folder.getChildFile ("taken").isDirectory());
    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "new.txt", "old.txt", "sub", "sub/deeper", "sub/deeper/file.txt", "taken" }));
}

TEST_F (BatchFolder, ABatchDroppedUncommittedLeavesNoTrace)
{
    {
        platform::AtomicFileBatch batch;
        ASSERT_TRUE (batch.add (folder.getChildFile ("new.txt"), "x", 1));
        ASSERT_TRUE (batch.add (folder.getChildFile ("old.txt"), "y", 1));
    }
    EXPECT_EQ (folder.getChildFile ("old.txt").loadFileAsString(), "old");
    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "old.txt", "taken" }));
}

} // namespace
