// The file store: where files go, how they are written (whole or not at all) and read.
#include "store/Cfilestore.h"
#include "store/EntryPaths.h"
#include "tests/store/StoreFixture.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

// Indexes print as three digits. Library files count from one (index 0 gives .001, 99 gives .100),
// while scenes and snippets count from zero. An index or kind outside its range gives empty text.
TEST (EntryPaths, NamesByIndex)
{
    // Each builder has one buffer that its next call overwrites: take copies.
    struct Case { std::string path; const char* expected; };
    // Each result is copied into a std::string before the next builder call can overwrite it.
    const Case cases[] = {
        { sceneFilePath (7), "Zenta-Edit/Xshow/scene.007" },
        { sceneFilePath (0), "Zenta-Edit/Xshow/scene.000" },
        { snippetFilePath (99), "Zenta-Edit/Xshow/snippet.099" },
        { libraryFileName (LibraryChannelKind, 0), "Zenta-Edit/Xlib/libchan.001" },
        { libraryFileName (LibraryChannelKind, 99), "Zenta-Edit/Xlib/libchan.100" },
        { libraryFileName (LibraryEffectsKind, 41), "Zenta-Edit/Xlib/libfx.042" },
        { libraryFileName (LibraryRoutingKind, 3), "Zenta-Edit/Xlib/librout.004" },
        { sceneFilePath (100), "" },
        { snippetFilePath (-1), "" },
        { libraryFileName (3, 0), "" },
        { libraryFileName (0, 100), "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.path, c.expected);

    // The pointer kept from the first call reads the second call's result, "libfx.002", so the
    // buffer is shared, and kind 1 names effect files.
    const char* first = libraryFileName (0, 0);
    libraryFileName (1, 1);
    EXPECT_STREQ (first, "Zenta-Edit/Xlib/libfx.002");
}

TEST (Cfilestore, WithoutBaseFolderNothingIsWritten)
{
    TempAppData app;
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    // Counts the working folder's entries, so a write that fell back to a relative path would show
    // up.
    const auto before = cwd.getNumberOfChildFiles (juce::File::findFilesAndDirectories);

    // An empty File and the root folder both count as having no base folder.
    for (const auto& base : { juce::File(), juce::File ("/") })
    {
        Cfilestore store (base);
        EXPECT_FALSE (store.hasBaseFolder());
        EXPECT_FALSE (store.writeFile ("Zenta-Edit/Xlib/libchan.001", "#x\n", 3, false));
        EXPECT_FALSE (store.ensureLibraryFolder());
        EXPECT_EQ (store.resolve ("Zenta-Edit/Xshow/scene.000"), juce::File());
    }
    EXPECT_FALSE (juce::File ("/Zenta-Edit").exists());
    EXPECT_EQ (cwd.getNumberOfChildFiles (juce::File::findFilesAndDirectories), before);
}

// With the last argument false, ".." segments that climb out of the base and absolute paths are
// refused.
TEST (Cfilestore, RelativePathsStayBelowTheBase)
{
    TempAppData app;
    Cfilestore store (app.folder);
    EXPECT_FALSE (store.writeFile ("../escaped.txt", "x", 1, false));
    EXPECT_FALSE (store.writeFile ("Zenta-Edit/../../escaped.txt", "x", 1, false));
    EXPECT_FALSE (store.writeFile ("/tmp/escaped.txt", "x", 1, false));
    EXPECT_FALSE (app.folder.getSiblingFile ("escaped.txt").exists());
}

TEST (Cfilestore, WriteCreatesFoldersAndReplacesWholeFile)
{
    TempAppData app;
    Cfilestore store (app.folder);

    // Every missing folder on the way is created; 18 is the text's length.
    ASSERT_TRUE (store.writeFile ("Zenta-Edit/Xshow/deep/er/scene.000", "a long first text\n", 18, false));
    EXPECT_EQ (app.read ("Zenta-Edit/Xshow/deep/er/scene.000"), "a long first text\n");

    // A shorter second text replaces the file whole, with no tail of the first text left behind.
    ASSERT_TRUE (store.writeFile ("Zenta-Edit/Xshow/deep/er/scene.000", "short\n", 6, false));
    EXPECT_EQ (app.read ("Zenta-Edit/Xshow/deep/er/scene.000"), "short\n");

    // No temporary file is left beside it.
    EXPECT_EQ (app.file ("Zenta-Edit/Xshow/deep/er").getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, "*"), 1);
    // This count includes hidden files as well, so a hidden temporary file would also fail the
    // check.
    EXPECT_EQ (app.file ("Zenta-Edit/Xshow/deep/er").getNumberOfChildFiles (juce::File::findFiles, "*"), 1);

    const auto absolute = app.file ("exports/a.scn");
    // With the last argument true an absolute path outside the base is taken, and a relative path
    // is refused.
    ASSERT_TRUE (store.writeFile (absolute.getFullPathName(), "abs\n", 4, true));
    EXPECT_EQ (app.read ("exports/a.scn"), "abs\n");
    EXPECT_FALSE (store.writeFile ("relative/not/absolute.scn", "x", 1, true));
}

TEST (Cfilestore, RefusedWritesLeaveTheOldFile)
{
    TempAppData app;
    Cfilestore store (app.folder);
    app.write ("Zenta-Edit/Xshow/scene.001", "old\n");
    app.file ("Zenta-Edit/Xshow/scene.002").createDirectory();

    // The refused cases are: zero bytes, exactly FileStoreBufferSize bytes, null data, a folder in
    // the file's place, and an empty path.
    std::string big ((size_t) FileStoreBufferSize, 'x');
    struct Case { const char* path; const char* data; int count; };
    const Case cases[] = {
        { "Zenta-Edit/Xshow/scene.001", "", 0 },
        { "Zenta-Edit/Xshow/scene.001", big.data(), FileStoreBufferSize },
        { "Zenta-Edit/Xshow/scene.001", nullptr, 3 },
        { "Zenta-Edit/Xshow/scene.002", "new\n", 4 },
        { "", "new\n", 4 },
    };
    for (const auto& c : cases)
        EXPECT_FALSE (store.writeFile (c.path, c.data, c.count, false)) << c.path << " " << c.count;

    EXPECT_EQ (app.read ("Zenta-Edit/Xshow/scene.001"), "old\n");
    EXPECT_TRUE (app.file ("Zenta-Edit/Xshow/scene.002").isDirectory());
    // One byte below FileStoreBufferSize is accepted, so the limit excludes the buffer size
    // itself.
    EXPECT_TRUE (store.writeFile ("Zenta-Edit/Xshow/scene.001", big.data(), FileStoreBufferSize - 1, false));
}

TEST (Cfilestore, WriteThatFailsHalfWayKeepsTheOldFile)
{
    TempAppData app;
    Cfilestore store (app.folder);
    app.write ("Zenta-Edit/Xshow/showfile.shw", "the old show\n");

    // Tests run as root, so permissions cannot make a write fail; a file-size limit can.
    std::signal (SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit (RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // A 1000-byte limit makes the 50000-byte write fail partway.
    small.rlim_cur = 1000;
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &small), 0);

    std::string text (50000, 'n');
    const bool written = store.writeFile ("Zenta-Edit/Xshow/showfile.shw", text.data(), (int) text.size(), false);

    // The old limits are restored before the checks, so the reads and later tests run without the
    // limit.
    setrlimit (RLIMIT_FSIZE, &saved);
    std::signal (SIGXFSZ, SIG_DFL);

    EXPECT_FALSE (written);
    EXPECT_EQ (app.read ("Zenta-Edit/Xshow/showfile.shw"), "the old show\n");
    // Only the old file remains, so no partly written temporary file is left.
    EXPECT_EQ (app.file ("Zenta-Edit/Xshow").getNumberOfChildFiles (juce::File::findFiles, "*"), 1);
}

TEST (Cfilestore, WriteUnderARegularFileFails)
{
    TempAppData app;
    app.write ("Zenta-Edit", "a plain file where the folder should be");
    Cfilestore store (app.folder);
    EXPECT_FALSE (store.writeFile ("Zenta-Edit/Xlib/libchan.001", "#x\n", 3, false));
    // The call returns true, yet the plain file stays as it was and is not turned into a folder.
    EXPECT_TRUE (store.ensureLibraryFolder());
    EXPECT_FALSE (app.file ("Zenta-Edit").isDirectory());
    EXPECT_EQ (app.read ("Zenta-Edit"), "a plain file where the folder should be");
}

TEST (Cfilestore, ReadsAtMostWhatWasAskedFor)
{
    TempAppData app;
    Cfilestore store (app.folder);
    app.write ("Zenta-Edit/Xshow/snippet.004", "0123456789");
    app.file ("Zenta-Edit/Xshow/snippet.005").createDirectory();

    char into[8] = {};
    // The return is the number of bytes read, capped at the count asked for. A folder or a missing
    // file reads 0.
    EXPECT_EQ (store.readFileInto ("Zenta-Edit/Xshow/snippet.004", into, 4), 4);
    EXPECT_EQ (std::string (into, 4), "0123");
    EXPECT_EQ (store.readFileInto ("Zenta-Edit/Xshow/snippet.005", into, 8), 0);
    EXPECT_EQ (store.readFileInto ("Zenta-Edit/Xshow/snippet.006", into, 8), 0);

    EXPECT_TRUE (store.loadSnippetFile (4));
    // A failed load resets the stored length to 0 rather than keeping the last file's 10.
    EXPECT_EQ (store.getLength(), 10);
    EXPECT_FALSE (store.loadSnippetFile (5));
    EXPECT_EQ (store.getLength(), 0);
}

TEST (Cfilestore, CopyFile)
{
    TempAppData app;
    Cfilestore store (app.folder);
    app.write ("Zenta-Edit/Xshow/scene.003", "#4.0# scene text\n");
    app.write ("Zenta-Edit/Xshow/scene.004", "");
    app.file ("exports").createDirectory();
    // The target's folder "Show" does not exist yet, so the copy must create it.
    const auto target = app.file ("exports/Show/scene.003").getFullPathName();

    // Two seconds earlier allows for coarse file-time resolution.
    const auto before = juce::Time::getCurrentTime() - juce::RelativeTime::seconds (2);
    EXPECT_TRUE (store.copyFile ("Zenta-Edit/Xshow/scene.003", target, false, true));
    EXPECT_EQ (app.read ("exports/Show/scene.003"), "#4.0# scene text\n");
    EXPECT_GE (app.file ("exports/Show/scene.003").getLastModificationTime(), before);

    // An empty source and a missing one are both refused with the same message, and no target file
    // is made.
    for (const char* source : { "Zenta-Edit/Xshow/scene.004", "Zenta-Edit/Xshow/scene.099" })
    {
        testing::internal::CaptureStdout();
        EXPECT_FALSE (store.copyFile (source, "Zenta-Edit/Xshow/copy", false, false));
        EXPECT_EQ (testing::internal::GetCapturedStdout(), "Preset warning: file has no valid data!\n");
    }
    EXPECT_FALSE (app.file ("Zenta-Edit/Xshow/copy").exists());
}

TEST (Cfilestore, DeleteFileNeverRemovesAFolder)
{
    TempAppData app;
    Cfilestore store (app.folder);
    app.write ("Zenta-Edit/Xshow/scene.010", "x");
    app.file ("Zenta-Edit/Xshow/scene.011").createDirectory();

    EXPECT_TRUE (store.deleteSceneFile (10));
    EXPECT_FALSE (app.file ("Zenta-Edit/Xshow/scene.010").exists());
    // Deleting a file that is already gone still returns true.
    EXPECT_TRUE (store.deleteSceneFile (10)); // already gone
    EXPECT_FALSE (store.deleteSceneFile (11));
    EXPECT_TRUE (app.file ("Zenta-Edit/Xshow/scene.011").isDirectory());
}
