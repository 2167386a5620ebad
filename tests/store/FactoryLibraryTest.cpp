// The library slots and the factory library installed at the first start, or finished by a
// later start when the first could not write it.
#include "platform/BuiltinResources.h"
#include "store/Cfilestore.h"
#include "store/FactoryLibrary.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/FileStanding.h"
#include "tests/support/RecordingFileNotices.h"
#include "tests/support/SmallFileSystem.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{
// Maps every file and folder below the folder, recursively, by relative path to its modification
// time, so comparing two maps shows any file added, removed or rewritten.
std::map<std::string, juce::Time> listFiles (const juce::File& folder)
{
    std::map<std::string, juce::Time> files;
    for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*"))
        files[f.getRelativePathFrom (folder).toStdString()] = f.getLastModificationTime();
    return files;
}

// Counts one kind's slots whose hasdata is set, over all LibrarySlotCount slots, by adding hasdata
// values.
int filledSlots (Cnode& root, int kind)
{
    int n = 0;
    for (int i = 0; i < LibrarySlotCount; ++i)
        n += paramValue (*findLibrarySlot (root, kind, i), "hasdata");
    return n;
}
} // namespace

TEST (FactoryLibrary, BuiltinTextsAreComplete)
{
    for (int kind = 0; kind < 3; ++kind)
    {
        // Each kind's resource ids run consecutively from FactoryResourceBase[kind]; each must
        // exist, start with the version-2 marker and end in CRLF.
        for (int i = 0; i < FactoryPresetCount[kind]; ++i)
        {
            const auto text = platform::findBuiltinText (FactoryResourceBase[kind] + i);
            ASSERT_NE (text.data(), nullptr) << FactoryResourceBase[kind] + i;
            EXPECT_EQ (text.substr (0, 6), "#2.0# ");
            EXPECT_EQ (text.substr (text.size() - 2), "\r\n");
        }
        // The id one past the last must have no text, so FactoryPresetCount matches the resources
        // exactly.
        EXPECT_EQ (platform::findBuiltinText (FactoryResourceBase[kind] + FactoryPresetCount[kind]).data(), nullptr);
    }
}

TEST (FactoryLibrary, FirstStartInstallsEverySlotFile)
{
    TempAppData app;
    Cfilestore store (app.folder);
    auto root = makeLibraryRoot();

    createFactoryLibrary (store, *root);

    const auto files = listFiles (app.file ("Zenta-Edit/Xlib"));
    // One file per factory preset, 76 + 54 + 4, and no other file or folder below the library
    // folder.
    EXPECT_EQ (files.size(), (size_t) (76 + 54 + 4));
    for (int kind = 0; kind < 3; ++kind)
    {
        EXPECT_EQ (filledSlots (*root, kind), FactoryPresetCount[kind]);
        for (int i = 0; i < LibrarySlotCount; ++i)
        {
            auto& slot = *findLibrarySlot (*root, kind, i);
            // Slots fill from index 0 up to the preset count; the rest stay empty but still get
            // pos i + 1 and their kind as type.
            const bool filled = i < FactoryPresetCount[kind];
            EXPECT_EQ (paramValue (slot, "pos"), i + 1);
            EXPECT_EQ (paramValue (slot, "type"), kind);
            EXPECT_EQ (paramValue (slot, "hasdata"), filled ? 1 : 0);
            EXPECT_EQ (paramText (slot, "name").empty(), ! filled) << kind << " " << i;
            if (filled)
            {
                const auto text = platform::findBuiltinText (FactoryResourceBase[kind] + i);
                // Each installed file is byte-identical to its builtin text.
                EXPECT_EQ (app.read (libraryFileName (kind, i)), std::string (text)) << kind << " " << i;
            }
        }
    }
    EXPECT_EQ (paramText (*findLibrarySlot (*root, 2, 0), "name"), "Local IO");
    EXPECT_EQ (paramText (*findLibrarySlot (*root, 2, 3), "name"), "Card Playback");
}

TEST (FactoryLibrary, SecondStartWritesNothing)
{
    TempAppData app;
    {
        Cfilestore store (app.folder);
        auto root = makeLibraryRoot();
        createFactoryLibrary (store, *root);
    }
    // Move every file's time into the past, so a rewrite could not go unnoticed.
    const auto past = juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
    for (auto& f : app.file ("Zenta-Edit/Xlib").findChildFiles (juce::File::findFiles, true, "*"))
        f.setLastModificationTime (past);
    // The whole application folder is listed, so a file added anywhere by the second start would
    // show too.
    const auto before = listFiles (app.file ("Zenta-Edit"));

    Cfilestore store (app.folder);
    auto root = makeLibraryRoot();
    createFactoryLibrary (store, *root);

    EXPECT_EQ (listFiles (app.file ("Zenta-Edit")), before);
    // The second start still fills the slots from the files already there.
    EXPECT_EQ (filledSlots (*root, 0), 76);
}

TEST (FactoryLibrary, ExistingEmptyFolderInstallsNothing)
{
    TempAppData app;
    app.file ("Zenta-Edit/Xlib").createDirectory();
    Cfilestore store (app.folder);
    auto root = makeLibraryRoot();

    // An existing empty library folder is expected to get no files and leave every slot empty.
    createFactoryLibrary (store, *root);

    EXPECT_TRUE (listFiles (app.file ("Zenta-Edit/Xlib")).empty());
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ (filledSlots (*root, kind), 0);
}

TEST (FactoryLibrary, RefreshFollowsTheFiles)
{
    TempAppData app;
    Cfilestore store (app.folder);
    auto root = makeLibraryRoot();
    createFactoryLibrary (store, *root);

    // Effects slot 3 with a header from the console's own library: the slot number wins.
    app.write (libraryFileName (1, 2), "#2.0# 78 \"Big Hall\" 1 5 1\r\ntype CNSP\r\n");
    // Three unreadable slot files follow: deleted, replaced by a directory, and starting with a
    // blank; each slot is expected empty with pos i + 1.
    app.file (libraryFileName (0, 0)).deleteFile();
    app.file (libraryFileName (0, 1)).deleteFile();
    app.file (libraryFileName (0, 1)).createDirectory();
    app.write (libraryFileName (0, 2), " #4.0# 3 \"Blank first\" 0 %0 1\n");
    // This header says pos 1 and hasdata 0, yet after the refresh pos is 51 from the slot index
    // and hasdata is 1.
    app.write (libraryFileName (2, 50), "#4.0# 1 \"Mine\" 2 %0000000000000000 0\n");

    refreshLibrarySlots (store, *root);

    auto& fx = *findLibrarySlot (*root, 1, 2);
    EXPECT_EQ (paramValue (fx, "pos"), 3);
    EXPECT_EQ (paramValue (fx, "type"), 1);
    // Flags come from the version-2 header's plain fifth value.
    EXPECT_EQ (paramValue (fx, "flags"), 5);
    EXPECT_EQ (paramValue (fx, "hasdata"), 1);
    EXPECT_EQ (paramText (fx, "name"), "Big Hall");

    for (int i : { 0, 1, 2 })
    {
        auto& slot = *findLibrarySlot (*root, 0, i);
        EXPECT_EQ (paramValue (slot, "hasdata"), 0) << i;
        EXPECT_EQ (paramText (slot, "name"), "") << i;
        EXPECT_EQ (paramValue (slot, "flags"), 0) << i;
        EXPECT_EQ (paramValue (slot, "pos"), i + 1) << i;
    }

    auto& mine = *findLibrarySlot (*root, 2, 50);
    EXPECT_EQ (paramValue (mine, "hasdata"), 1); // set by the refresh whatever the header says
    EXPECT_EQ (paramValue (mine, "pos"), 51);
}

TEST (FactoryLibrary, UnwritableFolderWarnsAndDoesNotCrash)
{
    TempAppData app;
    // A plain file where the application folder should be means the library folder cannot be made;
    // the warning goes to stdout and the file is left untouched.
    app.write ("Zenta-Edit", "a plain file where the folder should be");
    Cfilestore store (app.folder);
    auto root = makeLibraryRoot();

    testing::internal::CaptureStdout();
    createFactoryLibrary (store, *root);
    const auto out = testing::internal::GetCapturedStdout();

    EXPECT_NE (out.find ("Preset warning: FILE I/O ERROR!\n"), std::string::npos);
    EXPECT_EQ (app.read ("Zenta-Edit"), "a plain file where the folder should be");
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ (filledSlots (*root, kind), 0);
}

TEST (FactoryLibrary, NoApplicationDataFolderNoFiles)
{
    Cfilestore store { juce::File() };
    auto root = makeLibraryRoot();
    // A slot marked as holding data beforehand shows that the call clears it.
    static_cast<Cparam*> (findLibrarySlot (*root, 0, 5)->findPath ("hasdata"))->setValue (1);

    testing::internal::CaptureStdout();
    createFactoryLibrary (store, *root);
    // An empty base folder gives no output, leaves every slot empty and creates nothing at the
    // filesystem root.
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ (filledSlots (*root, 0), 0);
    EXPECT_FALSE (juce::File ("/Zenta-Edit").exists());
}

TEST (FactoryLibrary, DefaultStoreLivesInTheUsersApplicationDataFolder)
{
    TempAppData home;
    const juce::String savedHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    // HOME is pointed at a temporary folder so the default store's base can be checked.
    setenv ("HOME", home.folder.getFullPathName().toRawUTF8(), 1);

    Cfilestore store;
    auto root = makeLibraryRoot();
    createFactoryLibrary (store, *root);

    // HOME is put back right after the call and before any check; if it was empty or unset it ends
    // unset.
    if (savedHome.isNotEmpty())
        setenv ("HOME", savedHome.toRawUTF8(), 1);
    else
        unsetenv ("HOME");

    EXPECT_EQ (store.getBaseFolder(), home.file (".config"));
    EXPECT_EQ (listFiles (home.file (".config/Zenta-Edit/Xlib")).size(), (size_t) (76 + 54 + 4));
    EXPECT_EQ (filledSlots (*root, 1), 54);
}

namespace
{
/** How many factory presets there are, all kinds. */
constexpr int factoryTotal = 76 + 54 + 4;

// Sums the filled slots of all three kinds.
int filledSlots (Cnode& root)
{
    return filledSlots (root, 0) + filledSlots (root, 1) + filledSlots (root, 2);
}
} // namespace

TEST (FactoryLibrary, AStartThatCouldNotWriteItIsFinishedLaterWithoutBringingBackADeletedPreset)
{
    TempAppData app;
    const auto mountPoint = app.file ("disk");
    ASSERT_TRUE (mountPoint.createDirectory().wasOk());
    SmallFileSystem disk (mountPoint, "2m");
    // If the small file system cannot be set up, whyNot says why and the test is skipped.
    if (! disk.whyNot().empty())
        GTEST_SKIP() << disk.whyNot();
    RecordingFileNotices notices;
    const auto library = disk.folder().getChildFile (LibraryFolderName);
    auto root = makeLibraryRoot();

    // A first start on a full disk: nothing is there, and the user hears why.
    ASSERT_TRUE (disk.fill());
    {
        // The disk is full, so nothing can be written on this start.
        Cfilestore store (disk.folder());
        testing::internal::CaptureStdout();
        createFactoryLibrary (store, *root);
        EXPECT_NE (testing::internal::GetCapturedStdout().find ("Preset warning: FILE I/O ERROR!\n"), std::string::npos);
    }
    EXPECT_EQ (filledSlots (*root), 0);
    // One notice names the library folder, counts every preset as not installed out of the total,
    // and gives the full disk as the reason.
    ASSERT_EQ (notices.notInstalled.size(), 1u);
    EXPECT_EQ (notices.notInstalled[0].folder, library);
    EXPECT_EQ (notices.notInstalled[0].missing, factoryTotal);
    EXPECT_EQ (notices.notInstalled[0].total, factoryTotal);
    EXPECT_EQ (notices.notInstalled[0].reason, "the disk is full");

    // A later start with room installs the library whole.
    ASSERT_TRUE (disk.makeRoom());
    // Cleared so only notices from the next start are counted.
    notices.clear();
    {
        Cfilestore store (disk.folder());
        createFactoryLibrary (store, *root);
    }
    EXPECT_TRUE (notices.notInstalled.empty());
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ (filledSlots (*root, kind), FactoryPresetCount[kind]);
    EXPECT_EQ (bytesOf (disk.folder().getChildFile (libraryFileName (0, 2))), std::string (platform::findBuiltinText (103)));

    // A preset the user deletes stays deleted.
    ASSERT_TRUE (disk.folder().getChildFile (libraryFileName (0, 2)).deleteFile());
    {
        // This start must not reinstall the deleted preset or issue a notice; one fewer slot is
        // filled.
        Cfilestore store (disk.folder());
        createFactoryLibrary (store, *root);
    }
    EXPECT_FALSE (disk.folder().getChildFile (libraryFileName (0, 2)).exists());
    EXPECT_EQ (filledSlots (*root), factoryTotal - 1);
    EXPECT_TRUE (notices.notInstalled.empty());
}

TEST (FactoryLibrary, AnUnfinishedInstallationIsFinishedAroundWhatTheSlotsHold)
{
    // An installation that listed three presets before it stopped; since then the user deleted
    // one of them and saved a preset of their own into a slot it had not reached.
    TempAppData app;
    // The record lists libchan.001, libchan.002 and libfx.001; libchan.002 has no file, which
    // stands for a preset the user deleted.
    app.write (FactoryRecordName, "# The factory presets installed into Xlib\nlibchan.001\nlibchan.002\nlibfx.001\n");
    app.write (libraryFileName (0, 0), std::string (platform::findBuiltinText (101)));
    app.write (libraryFileName (1, 0), std::string (platform::findBuiltinText (201)));
    // The user's own preset sits at kind 0 index 2, a slot the record does not list.
    const std::string mine = "#4.0# 3 \"Mine\" 0 %0000000000000000 1\n/config \"Mine\" 1 RD 1 OFF\n";
    app.write (libraryFileName (0, 2), mine);
    RecordingFileNotices notices;
    Cfilestore store (app.folder);
    auto root = makeLibraryRoot();

    createFactoryLibrary (store, *root);

    // Listed without a file stays absent, unlisted with a file is kept, and unlisted without a
    // file is written from the builtin text.
    EXPECT_FALSE (app.file (libraryFileName (0, 1)).exists()) << "the deleted preset stays deleted";
    EXPECT_EQ (app.read (libraryFileName (0, 2)), mine) << "the user's own preset stays";
    EXPECT_EQ (app.read (libraryFileName (0, 3)), std::string (platform::findBuiltinText (104)));
    EXPECT_EQ (app.read (libraryFileName (2, 3)), std::string (platform::findBuiltinText (304)));
    // Every slot but kind 0 index 1 is filled, and index 2 holds "Mine" instead of the factory
    // preset.
    EXPECT_EQ (filledSlots (*root), factoryTotal - 1);
    EXPECT_EQ (paramText (*findLibrarySlot (*root, 0, 2), "name"), "Mine");
    EXPECT_TRUE (notices.notInstalled.empty());

    // The setup page's restore, while an installation is unfinished, lists what it wrote.
    app.write (FactoryRecordName, "libchan.001\n");
    // The restore is expected to add what it writes to the record, so the preset deleted next is
    // then treated as deleted by the user and is not put back.
    installFactoryLibraries (store);
    ASSERT_TRUE (app.file (libraryFileName (0, 3)).deleteFile());
    createFactoryLibrary (store, *root);
    EXPECT_FALSE (app.file (libraryFileName (0, 3)).exists());
}
