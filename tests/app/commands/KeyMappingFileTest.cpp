// The key-mapping file on its own: what it applies, what it refuses whole (told in the window,
// and kept beside itself), that a refused file is left alone until the user changes a mapping
// (quietly: leaving it is no failed save), and that a file that cannot be written is told.
#include "app/commands/CommandIds.h"
#include "app/commands/KeyMappingFile.h"
#include "app/commands/MainCommands.h"
#include "tests/support/FileStanding.h"
#include "tests/support/PipeWatchdog.h"
#include "tests/support/RecordingFileNotices.h"
#include "tests/support/TempAppData.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace
{
// A target that only supplies the program's command list and default keys; perform runs nothing,
// since these tests only read and write mappings.
struct CommandTable : juce::ApplicationCommandTarget
{
    ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { MainCommands::getAllCommands (ids); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        MainCommands::getCommandInfo (id, info);
    }
    bool perform (const InvocationInfo&) override { return false; }
};

class KeyMappings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp leaves the manager unset; TearDown's resets then do nothing.
        if (std::getenv ("DISPLAY") == nullptr)
            GTEST_SKIP() << "no display (the test command runs this under Xvfb)";
        display = std::make_unique<TestDisplay>();
        gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        manager = std::make_unique<juce::ApplicationCommandManager>();
        manager->registerAllCommandsForTarget (&target);
    }

    // The manager is released before the GUI initialiser, the reverse of the order SetUp made them
    // in.
    void TearDown() override
    {
        manager = nullptr;
        gui = nullptr;
    }

    juce::KeyPressMappingSet& mappings() { return *manager->getKeyMappings(); }
    juce::File keys() const { return home.file ("ZentaEdit.keys"); }
    bool isMapped (int id, const juce::KeyPress& key) { return mappings().getKeyPressesAssignedToCommand (id).contains (key); }

    // Declared first, the temporary home outlives every other member, which is destroyed in
    // reverse order of declaration.
    TempAppData home;
    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    CommandTable target;
    std::unique_ptr<juce::ApplicationCommandManager> manager;
};

// F9 is toggleSetup's default key, so its presence shows whether the defaults are still in force.
const juce::KeyPress f9 (juce::KeyPress::F9Key);

TEST_F (KeyMappings, AMissingFileLeavesTheDefaults)
{
    KeyMappingFile file (keys());
    EXPECT_EQ (file.load (mappings()), KeyMappingFile::LoadResult::missing);
    EXPECT_TRUE (isMapped (CommandIds::toggleSetup, f9));
    // A missing file leaves no document behind.
    EXPECT_EQ (file.getDocument(), nullptr);
}

TEST_F (KeyMappings, ARemovedAndAnAddedKeyAreWrittenAsDifferencesAndReadBack)
{
    // The file object is scoped, so the saved text is read only after it is gone.
    const juce::KeyPress ctrlQ ('q', juce::ModifierKeys::ctrlModifier, 0);
    {
        KeyMappingFile file (keys());
        file.load (mappings());
        mappings().removeKeyPress (f9);
        mappings().addKeyPress (CommandIds::toggleRouting, ctrlQ);
        ASSERT_TRUE (file.save (mappings()));
    }
    // The saved text is XML with CRLF line ends, and holds only the differences from the defaults:
    // an UNMAPPING for F9's command and a MAPPING for Ctrl+Q.
    const auto text = keys().loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml"));
    EXPECT_TRUE (text.contains ("\r\n"));
    EXPECT_TRUE (text.contains ("<UNMAPPING commandId=\"2009\""));
    EXPECT_TRUE (text.contains ("<MAPPING commandId=\"2010\""));

    // Resetting first means the changes seen after the load can only have come from the file.
    mappings().resetToDefaultMappings();
    KeyMappingFile again (keys());
    EXPECT_EQ (again.load (mappings()), KeyMappingFile::LoadResult::applied);
    EXPECT_FALSE (isMapped (CommandIds::toggleSetup, f9));
    EXPECT_TRUE (isMapped (CommandIds::toggleRouting, ctrlQ));
    ASSERT_NE (again.getDocument(), nullptr);
}

TEST_F (KeyMappings, ADamagedOrForeignFileLeavesTheDefaultsAndIsKeptUntilAMappingChanges)
{
    // Each text is refused whole, even those that begin with a valid UNMAPPING: cut off, not XML,
    // another root element, an unknown command, an unknown key name, a command id that is no
    // number, an unknown element.
    const char* damaged[] = {
        "<KEYMAPPINGS basedOnDefaults=\"1\"><UNMAPPING commandId=\"2009\" key=\"F9\"",
        "not xml at all",
        "<SOMETHINGELSE/>",
        "<KEYMAPPINGS basedOnDefaults=\"1\"><UNMAPPING commandId=\"2009\" key=\"F9\"/><MAPPING commandId=\"7777\" key=\"F1\"/></KEYMAPPINGS>",
        "<KEYMAPPINGS basedOnDefaults=\"1\"><UNMAPPING commandId=\"2009\" key=\"F9\"/><MAPPING commandId=\"2010\" key=\"hyperspace\"/></KEYMAPPINGS>",
        "<KEYMAPPINGS basedOnDefaults=\"1\"><UNMAPPING commandId=\"zz\" key=\"F9\"/></KEYMAPPINGS>",
        "<KEYMAPPINGS basedOnDefaults=\"1\"><SCRIPT commandId=\"2009\" key=\"F9\"/></KEYMAPPINGS>",
    };
    RecordingFileNotices notices;
    for (auto* content : damaged)
    {
        SCOPED_TRACE (content);
        home.write ("ZentaEdit.keys", content);
        KeyMappingFile file (keys());
        // Notices are cleared for each case, so the size checks count only this case's load.
        notices.clear();
        EXPECT_EQ (file.load (mappings()), KeyMappingFile::LoadResult::refused);
        EXPECT_TRUE (isMapped (CommandIds::toggleSetup, f9)) << "the defaults are in force";

        // The user hears of it, and its bytes are kept beside it.
        ASSERT_EQ (notices.kept.size(), 1u);
        EXPECT_EQ (notices.kept[0].first, keys());
        EXPECT_EQ (bytesOf (notices.kept[0].second), content);

        // Saving with the mappings unchanged returns false and keeps the refused file.
        EXPECT_FALSE (file.save (mappings()));
        EXPECT_EQ (home.read ("ZentaEdit.keys"), content) << "an unchanged refusal keeps the file";
        EXPECT_TRUE (notices.notSaved.empty()) << "a file left alone on purpose is no failed save";

        mappings().removeKeyPress (f9);
        EXPECT_TRUE (file.save (mappings())) << "the user's own change replaces it";
        EXPECT_TRUE (keys().loadFileAsString().contains ("UNMAPPING"));
        // The defaults are restored so the next case starts from the same mappings.
        mappings().resetToDefaultMappings();
    }
}

TEST_F (KeyMappings, APipeInTheFilesPlaceIsRefusedAtOnceAndNeverReplaced)
{
    ASSERT_EQ (::mkfifo (keys().getFullPathName().toRawUTF8(), 0600), 0);
    RecordingFileNotices notices;
    KeyMappingFile file (keys());
    {
        // Opening a FIFO for reading blocks until something writes to it; the watchdog's report
        // shows the load returned without needing to be unblocked.
        const PipeWatchdog watchdog (keys());
        EXPECT_EQ (file.load (mappings()), KeyMappingFile::LoadResult::refused);
        EXPECT_FALSE (watchdog.hadToUnblock()) << "the load waited on the pipe";
    }
    EXPECT_TRUE (isMapped (CommandIds::toggleSetup, f9)) << "the defaults are in force";
    ASSERT_EQ (notices.heldBack.size(), 1u);
    EXPECT_EQ (notices.heldBack[0].second, "it is not a plain file (a device, a pipe or a socket)");

    mappings().removeKeyPress (f9);
    // After a change the save still fails, but the user was told at the load, so no notSaved
    // notice follows.
    EXPECT_FALSE (file.save (mappings()));
    EXPECT_TRUE (notices.notSaved.empty()) << "told at the start, passed by at the quit";
    // lstat checks the path itself: the pipe is still a FIFO and was not replaced by a written
    // file.
    struct stat info {};
    ASSERT_EQ (::lstat (keys().getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_TRUE (S_ISFIFO (info.st_mode));
}

TEST_F (KeyMappings, AFolderInTheFilesPlaceIsToldAndNeverReplaced)
{
    ASSERT_TRUE (keys().createDirectory().wasOk());
    RecordingFileNotices notices;
    KeyMappingFile file (keys());
    EXPECT_EQ (file.load (mappings()), KeyMappingFile::LoadResult::refused);
    ASSERT_EQ (notices.heldBack.size(), 1u);
    EXPECT_EQ (notices.heldBack[0].first, keys());
    EXPECT_EQ (notices.heldBack[0].second, "a folder of that name is in its place");

    mappings().removeKeyPress (f9);
    EXPECT_FALSE (file.save (mappings()));
    EXPECT_TRUE (notices.notSaved.empty()) << "told at the start, passed by at the quit";
    // The folder stays a folder after the failed save.
    EXPECT_TRUE (keys().isDirectory());
}

TEST_F (KeyMappings, AFileThatCannotBeWrittenIsToldNamingItUnlessItHoldsTheMappingsAlready)
{
    const std::string before = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<KEYMAPPINGS basedOnDefaults=\"1\"/>\r\n";
    home.write ("ZentaEdit.keys", before);
    ASSERT_TRUE (keys().setReadOnly (true));
    RecordingFileNotices notices;
    KeyMappingFile file (keys());
    ASSERT_EQ (file.load (mappings()), KeyMappingFile::LoadResult::applied);

    // Holding the mappings already, it has nothing to save and nothing failed.
    EXPECT_TRUE (file.save (mappings()));
    EXPECT_TRUE (notices.notSaved.empty());

    mappings().removeKeyPress (f9);
    // Once a mapping differs, the save fails and gives one notice naming the file and the reason;
    // the file's bytes stay the same.
    EXPECT_FALSE (file.save (mappings()));
    ASSERT_EQ (notices.notSaved.size(), 1u);
    EXPECT_EQ (notices.notSaved[0], std::make_pair (keys(), juce::String ("it is read-only")));
    EXPECT_EQ (home.read ("ZentaEdit.keys"), before);
    // Writable again, so the temporary home can be removed.
    EXPECT_TRUE (keys().setReadOnly (false));

    // Without a settings folder there is no file to write, and nothing to tell.
    notices.clear();
    // An empty juce::File stands for a missing settings folder: the load reports missing, and the
    // save fails without a notice.
    KeyMappingFile nowhere { juce::File() };
    EXPECT_EQ (nowhere.load (mappings()), KeyMappingFile::LoadResult::missing);
    mappings().removeKeyPress (f9);
    EXPECT_FALSE (nowhere.save (mappings()));
    EXPECT_TRUE (notices.notSaved.empty());
}

} // namespace
