// Single scene and snippet files: saving under a chosen name, exporting selected entries
// with cleaned names, importing into consecutive entries with damaged files refused.
#include "model/settings/Cstate.h"
#include "store/EntryFiles.h"
#include "store/EntryHeader.h"
#include "store/FileDialogs.h"
#include "store/LibraryFiles.h"
#include "tests/store/ShowTreesFixture.h"

#include <cstring>

namespace
{
// Fixture helpers that place an entry body in the store buffer, give a scene a name and data, and
// read a file's header values back as trimmed text.
class EntryFilesTest : public ShowTreesTest
{
protected:
    // Copies the body to just past the header area and sets the length to header plus body, so
    // entry-file writers have a body to follow the header; the header bytes already in the buffer
    // are left as they were.
    void putBody (const std::string& body)
    {
        std::memcpy (store.getBuffer() + EntryHeaderSize, body.data(), body.size());
        store.setLength (EntryHeaderSize + (int) body.size());
    }

    // Marks scene i as holding data and writes its local file with a fader value of minus the
    // index (index 10 gives "-10"), so each exported file has its own content.
    void giveScene (int i, const char* name)
    {
        editShow().scenes[i]->name->parseText (name);
        editShow().scenes[i]->hasdata->setValue (1);
        writeScene (i, "/ch/01/mix/fader -" + std::to_string (i) + "\n");
    }

    std::string header (const juce::File& file)
    {
        // Sized one past the header so the text can end in a terminator before juce::String reads
        // it as a C string; trimEnd then drops the space padding.
        char values[EntryHeaderSize + 1];
        readEntryHeaderText (file, values);
        return juce::String (values).trimEnd().toStdString();
    }
};

TEST_F (EntryFilesTest, ASnippetSavedUnderAChosenNameCarriesThatName)
{
    putBody ("/ch/01/mix/fader -10\n");
    // The answer has no extension, and the file is expected as intro.snp; the header takes the
    // chosen file's base name, "intro", not the suggested "Snip".
    dialogs.saveAnswer = temp.file ("s/intro");
    temp.file ("s").createDirectory();
    saveSnippetAs (store, *snippetCopy, "Snip");

    // Each recorded request is its kind, title, suggested file name and pattern, joined by '|'.
    EXPECT_EQ ("save|Save as snippet file...|Snip.snp|*.snp", dialogs.asked[0]);
    const auto file = temp.file ("s/intro.snp");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (" \"intro\" 0 0 0 0 1", header (file));
    // Once a file is chosen, the show dialog starts in that file's folder.
    EXPECT_EQ (temp.file ("s"), dialogFolder (store, DialogPlace::shows)) << "the folder follows the chosen file";
}

TEST_F (EntryFilesTest, DialogsStartInTheShowOrLibraryFolderUntilAFileIsChosenThenInItsFolder)
{
    resetDialogFolder(); // as the program starts
    const auto shows = temp.file ("Zenta-Edit/Xshow"), libraries = temp.file ("Zenta-Edit/Xlib");
    ASSERT_TRUE (shows.createDirectory() && libraries.createDirectory());
    putBody ("/ch/01/mix/fader -10\n");

    // With no answer set the dialog returns nothing, so each call only records the folder it
    // started in.
    saveSnippetAs (store, *snippetCopy, "Snip"); // cancelled
    loadBankPreset (store, *root, 0);     // cancelled
    // With the library folder gone, the next library dialog is expected to start in the parent
    // application folder, the third recorded start.
    libraries.deleteRecursively();
    loadBankPreset (store, *root, 0);
    EXPECT_EQ (dialogs.startFolders, juce::Array<juce::File> ({ shows, libraries, temp.file ("Zenta-Edit") }));

    // A file chosen elsewhere is the last path: every dialog starts there from now on.
    dialogs.startFolders.clear();
    ASSERT_TRUE (temp.file ("elsewhere").createDirectory());
    dialogs.saveAnswer = temp.file ("elsewhere/intro");
    saveSnippetAs (store, *snippetCopy, "Snip");
    loadBankPreset (store, *root, 0);
    // The snippet dialog recorded the show folder before the choice was made; the following preset
    // dialog starts in the chosen file's folder.
    EXPECT_EQ (dialogs.startFolders, juce::Array<juce::File> ({ shows, temp.file ("elsewhere") }));
    // Clears the remembered path so later tests do not start in this test's temporary folder.
    resetDialogFolder();
}

TEST_F (EntryFilesTest, TheConsoleStateStaysInTheBufferWhenTheDialogIsCancelled)
{
    param ("ch/05/mix/fader")->setValue (700);
    // No save answer is given, yet the console's text is expected in the buffer after the header,
    // and exactly one dialog is asked.
    saveConsoleStateAsScene (*root, store, *sceneCopy);
    const std::string text (store.getBuffer() + EntryHeaderSize, (size_t) store.getLength() - EntryHeaderSize);
    EXPECT_EQ (consoleText(), text);
    EXPECT_EQ (1, dialogs.asked.size());
}

TEST_F (EntryFilesTest, SelectedScenesAreExportedUnderCleanedNamesUntilOneHasNoData)
{
    giveScene (3, "Verse");
    giveScene (10, "A/B");
    // Expected names show each of the six characters of "../../" turned into '_' while the
    // backslash stays, and "A/B" becoming "A_B"; each name is prefixed with the two-digit scene
    // number.
    giveScene (99, "../../x\\y");
    char selected[100] = {};
    selected[3] = selected[10] = selected[99] = 1;
    // utils is set before each export: a finished export clears it to 0, a stopped one leaves it
    // at 1.
    root->stat->utils->setValue (1);
    temp.file ("out").createDirectory();
    dialogs.folderAnswer = temp.file ("out");

    exportSelectedScenes (store, *root, selected);
    juce::StringArray names;
    for (const auto& f : temp.file ("out").findChildFiles (juce::File::findFiles, false))
        names.add (f.getFileName());
    // A case-sensitive sort gives a fixed order to compare against.
    names.sort (false);
    EXPECT_EQ (juce::StringArray ({ "03-Verse.scn", "10-A_B.scn", "99-______x\\y.scn" }), names);
    // The exported file is a byte copy of the local scene file.
    EXPECT_EQ (temp.read (sceneName (10)), temp.read ("out/10-A_B.scn"));
    EXPECT_EQ (0, root->stat->utils->getValue());
    EXPECT_EQ (1, selected[3]) << "the selection is left as it was";

    // A selected entry without data stops the export before anything is written.
    temp.file ("out").deleteRecursively();
    temp.file ("out").createDirectory();
    root->stat->utils->setValue (1);
    // Scenes 10 and 99 still hold data, but one selected scene without data is enough for nothing
    // at all to be written.
    editShow().scenes[3]->hasdata->setValue (0);
    exportSelectedScenes (store, *root, selected);
    EXPECT_TRUE (temp.file ("out").findChildFiles (juce::File::findFiles, false).isEmpty());
    EXPECT_EQ (1, root->stat->utils->getValue());
}

TEST_F (EntryFilesTest, ImportsFillConsecutiveEntriesAndRefuseDamagedFiles)
{
    const auto good = entryFile ("/ch/01/mix/fader -10\n");
    // a.scn carries name "Alpha", notes "n", safes %000000011, which is 3, and hasdata 1, so each
    // value can be checked after import.
    temp.write ("in/a.scn", ShowTreesTest::entryFile ("/ch/01/mix/fader -1\n", "#4.0# \"Alpha\" \"n\" %000000011 1"));
    temp.write ("in/b.scn", good);
    temp.write ("in/c.scn", good);
    dialogs.openAnswer = { temp.file ("in/a.scn"), temp.file ("in/b.scn"), temp.file ("in/c.scn") };
    // The files are taken in order into entries starting at 98, so a.scn lands in 98 and b.scn in
    // 99.
    importScenes (store, *root, local.get(), 98);
    EXPECT_EQ ("Alpha", std::string (editShow().scenes[98]->name->textValue()));
    EXPECT_EQ (3, editShow().scenes[98]->safes->getValue());
    EXPECT_EQ (1, editShow().scenes[99]->hasdata->getValue());
    // The local file for entry 98 is a byte copy of the imported file.
    EXPECT_EQ (temp.read ("in/a.scn"), temp.read (sceneName (98)));

    // Damaged snippets are refused and use up their entry; the local file stays as it was.
    writeSnippet (5, "/bus/01/mix/fader -5\n");
    // The local snippet 5 file is written first so that every refused import can be shown to leave
    // it byte for byte unchanged.
    const auto before = temp.read (snippetName (5));
    // Each case pairs a label printed on failure with the file bytes; the 50-byte cut ends well
    // inside the 128-byte header.
    const struct
    {
        const char* what;
        std::string bytes;
    } damaged[] = {
        { "an older snippet", entryFile ("/bus/01/mix/fader -1\n", "#1.0#") },
        { "a foreign header", entryFile ("/bus/01/mix/fader -1\n", "#7.0#") },
        { "cut inside the header", good.substr (0, 50) },
        { "no header at all", "/bus/01/mix/fader -1\n" },
    };
    for (const auto& d : damaged)
    {
        temp.write ("in/bad.snp", d.bytes);
        EXPECT_FALSE (importSnippetFile (store, *root, local.get(), temp.file ("in/bad.snp"), 5)) << d.what;
        EXPECT_EQ (before, temp.read (snippetName (5))) << d.what;
        EXPECT_EQ (0, editShow().snippets[5]->hasdata->getValue()) << d.what;
    }

    temp.write ("in/old.scn", entryFile ("/ch/01/mix/fader -1\n", "#1.0# \"Old\" 1 \"note\" %000000001"));
    // Unlike snippets, a version-1 scene header is accepted and the entry is marked as holding
    // data.
    EXPECT_TRUE (importSceneFile (store, *root, local.get(), temp.file ("in/old.scn"), 4)) << "an older scene is read";
    EXPECT_EQ (1, editShow().scenes[4]->hasdata->getValue());
}

} // namespace
