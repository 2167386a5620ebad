// A scene or snippet file that can be neither written nor deleted (immutable, on a small disk
// of the test's own) while the Edit show loses its entry: deleted on its page, all show data
// initialised, another show imported. The user is told, as of a save that failed, and the entry
// keeps showing the file that stayed, so the show file and the next start say the same.
#include "model/console/Croot.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "store/Cfilestore.h"
#include "store/EntryPaths.h"
#include "store/ShowExport.h"
#include "store/ShowFiles.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/FileStanding.h"
#include "tests/support/RecordingFileNotices.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
/** An entry file: its 128-byte header line of `values` after "#4.0#", then the body. */
std::string lockedEntryFile (const std::string& values, const std::string& body)
{
    std::string header = "#4.0# " + values;
    header.resize (127, ' ');
    return header + "\n" + body;
}

const std::string oldScene = lockedEntryFile ("\"Old\" \"kept\" %000000011 1", "/ch/01/mix/fader -2\n");
const std::string oldSnippet = lockedEntryFile ("\"OldBit\" 7 3 0 0 1", "/bus/01/mix/fader -4\n");

class LockedEntryFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (mountPoint.createDirectory().wasOk());
        disk = std::make_unique<SmallFileSystem> (mountPoint, "4m");
        if (! disk->whyNot().empty())
            GTEST_SKIP() << disk->whyNot();
        store = std::make_unique<Cfilestore> (disk->folder());
        root.buildPaths();

        // Scene 2 and snippet 4 of the Edit show, as a start lists them, and their files locked.
        ASSERT_TRUE (store->writeFile (sceneFilePath (2), oldScene.data(), (int) oldScene.size(), false));
        ASSERT_TRUE (store->writeFile (snippetFilePath (4), oldSnippet.data(), (int) oldSnippet.size(), false));
        if (! SmallFileSystem::makeImmutable (sceneFile()) || ! SmallFileSystem::makeImmutable (snippetFile()))
            GTEST_SKIP() << "this machine makes no file immutable on a file system of the test's own (chattr +i on tmpfs)";
        auto oldForm = makeOldSceneEntry();
        refreshEditSceneFlags (*store, root, *oldForm);
        ASSERT_TRUE (store->readSnippetHeader (4, *edit().snippets[4]));
        expectTheOldEntries (edit());
    }

    void TearDown() override
    {
        store = nullptr;
        disk = nullptr;
    }

    Cshowfile& edit() { return *root.editShow->showfile; }
    juce::File sceneFile() const { return disk->folder().getChildFile (sceneFilePath (2)); }
    juce::File snippetFile() const { return disk->folder().getChildFile (snippetFilePath (4)); }

    /** A show set in a folder of the test's own: the show file and one file per entry. */
    juce::File showSet (const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [name, bytes] : files)
            setFolder.write (name, bytes);
        return setFolder.file ("gig.shw");
    }

    /** What the user was told of `file`: the reasons, in order. */
    juce::StringArray toldOf (const juce::File& file) const
    {
        juce::StringArray reasons;
        for (const auto& [told, why] : notices.notSaved)
            if (told == file)
                reasons.add (why);
        return reasons;
    }

    /** The entries say what the locked files hold. */
    void expectTheOldEntries (Cshowfile& show)
    {
        EXPECT_STREQ (show.scenes[2]->name->textValue(), "Old");
        EXPECT_STREQ (show.scenes[2]->notes->textValue(), "kept");
        EXPECT_EQ (show.scenes[2]->safes->getValue(), 3);
        EXPECT_EQ (show.scenes[2]->hasdata->getValue(), 1);
        EXPECT_STREQ (show.snippets[4]->name->textValue(), "OldBit");
        EXPECT_EQ (show.snippets[4]->eventtyp->getValue(), 7);
        EXPECT_EQ (show.snippets[4]->channels->getValue(), 3);
        EXPECT_EQ (show.snippets[4]->hasdata->getValue(), 1);
    }

    TempAppData app, setFolder;
    juce::File mountPoint = app.file ("disk");
    std::unique_ptr<SmallFileSystem> disk;
    std::unique_ptr<Cfilestore> store;
    Croot root;
    RecordingFileNotices notices;
};
TEST_F (LockedEntryFiles, AnEntryWhoseFileStaysIsToldAndListedAsItsFileHoldsItAfterAReloadToo)
{
    const auto newScene = lockedEntryFile ("\"New\" \"\" %000000000 1", "/ch/01/mix/fader -20\n");
    const auto newSnippet = lockedEntryFile ("\"NewBit\" 1 0 0 0 1", "/bus/01/mix/fader -40\n");
    const auto otherScene = lockedEntryFile ("\"Other\" \"\" %000000000 1", "/ch/02/mix/fader -7\n");
    const struct
    {
        const char* way;
        std::function<void()> act;
        /** The imported set brings its own scene 2 and snippet 4, which cannot be written. */
        bool writesThem;
    } ways[] = {
        { "the entries deleted on their pages",
          [&] {
              clearSceneEntry (*store, root, 2);
              clearSnippetEntry (*store, root, 4);
          },
          false },
        { "all show data initialised", [&] { newEditShow (*store, root); }, false },
        { "a show imported whose scene 2 and snippet 4 differ",
          [&] {
              EXPECT_TRUE (importShowSet (*store, root, nullptr,
                                          showSet ({ { "gig.shw", "#4.0#\nscene/002 \"New\" \"\" %000000000 1\nsnippet/004 \"NewBit\" 1 0 0 0 1\n" },
                                                     { "gig.002.scn", newScene },
                                                     { "gig.004.snp", newSnippet } })));
          },
          true },
        { "a show imported without a scene 2 or snippet 4",
          [&] {
              EXPECT_TRUE (importShowSet (*store, root, nullptr,
                                          showSet ({ { "gig.shw", "#4.0#\nscene/007 \"Other\" \"\" %000000000 1\n" }, { "gig.007.scn", otherScene } })));
              EXPECT_STREQ (edit().scenes[7]->name->textValue(), "Other");
          },
          false },
    };
    for (const auto& w : ways)
    {
        SCOPED_TRACE (w.way);
        notices.clear();
        testing::internal::CaptureStdout();
        w.act();
        testing::internal::GetCapturedStdout();

        // Told as a save that failed, naming each file that stayed and why.
        EXPECT_TRUE (toldOf (sceneFile()).contains ("it could not be deleted: it is locked against changes")) << toldOf (sceneFile()).joinIntoString ("|");
        EXPECT_TRUE (toldOf (snippetFile()).contains ("it could not be deleted: it is locked against changes"));
        if (w.writesThem)
        {
            EXPECT_TRUE (toldOf (sceneFile()).contains ("it is read-only"));
            EXPECT_TRUE (toldOf (snippetFile()).contains ("it is read-only"));
        }

        // The entries list what stayed on disk, and so does the show file the quit writes.
        expectTheOldEntries (edit());
        EXPECT_EQ (bytesOf (sceneFile()), oldScene);
        EXPECT_EQ (bytesOf (snippetFile()), oldSnippet);
        ASSERT_TRUE (writeShowFile (*store, root));
        const auto showText = bytesOf (disk->folder().getChildFile (ShowFileName));
        EXPECT_NE (showText.find ("\nshowfile/scene/002 \"Old\" \"kept\" %000000011 1\n"), std::string::npos);
        EXPECT_NE (showText.find ("\nshowfile/snippet/004 \"OldBit\" 7 3 0 0 1\n"), std::string::npos);

        // The next start reads the show file and marks the scenes that have a file.
        Croot restarted;
        restarted.buildPaths();
        ASSERT_TRUE (restarted.editShow->applyTextFile (disk->folder().getChildFile (ShowFileName)));
        auto oldForm = makeOldSceneEntry();
        refreshEditSceneFlags (*store, restarted, *oldForm);
        expectTheOldEntries (*restarted.editShow->showfile);
    }
}

} // namespace
