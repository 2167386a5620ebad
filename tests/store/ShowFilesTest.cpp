// The show file, scene files of the Edit show, personal-monitor presets and the entry
// operations that delete files with their entries, on a real console tree.
#include "model/console/Cchannel.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/show/ShowOperations.h"
#include "store/Cfilestore.h"
#include "store/EntryPaths.h"
#include "store/FactoryLibrary.h"
#include "store/ShowFiles.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// A built console tree with shortcuts to the Edit and Mixer show files. Each test makes its own,
// so no tree state is shared between tests.
struct ConsoleTree
{
    ConsoleTree() { root.buildPaths(); }
    Cshowfile& edit() { return *root.editShow->showfile; }
    Cshowfile& mixer() { return *root.mixerShow->showfile; }
    Croot root;
};

// The text length is passed explicitly, counted with strlen.
void setText (Cparam* p, const char* text) { p->parseText (text, (int) std::strlen (text)); }
} // namespace

TEST (ShowFiles, ShowFileRoundTrip)
{
    TempAppData app;
    Cfilestore store (app.folder);
    ConsoleTree console;
    setText (console.edit().scenes[5]->name, "Intro");
    setText (console.edit().scenes[5]->notes, "band walks on");
    console.edit().scenes[5]->hasdata->setValue (1);
    console.edit().cues[17]->numb->setValue (1230);
    console.mixer().show->masks[0]->setValue (7); // the Mixer show's masks are the ones saved

    ASSERT_TRUE (writeShowFile (store, console.root));
    // Writing the show file copies the Mixer show's masks into the Edit show, so mask 0 reads 7
    // there afterwards.
    EXPECT_EQ (console.edit().show->masks[0]->getValue(), 7);

    const auto text = app.read (ShowFileName);
    // The file starts with the show line: the default name and the ten masks. Each scene line has
    // a three-digit index, the quoted name and notes, a %-field, and hasdata.
    EXPECT_EQ (text.rfind ("showfile/show \"MyShow\" 7 0 0 0 0 0 0 0 0 0 ", 0), 0u) << text.substr (0, 80);
    EXPECT_NE (text.find ("\nshowfile/scene/005 \"Intro\" \"band walks on\" %000000000 1\n"), std::string::npos);

    ConsoleTree fresh;
    // A fresh tree reads the file back, which shows the text written above parses into the same
    // values.
    EXPECT_TRUE (fresh.root.editShow->applyTextFile (app.file (ShowFileName)));
    EXPECT_STREQ (fresh.edit().scenes[5]->name->textValue(), "Intro");
    EXPECT_EQ (fresh.edit().cues[17]->numb->getValue(), 1230);
    EXPECT_EQ (fresh.edit().show->masks[0]->getValue(), 7);
}

TEST (ShowFiles, FailedShowFileWriteWarnsAndKeepsTheOldFile)
{
    TempAppData app;
    Cfilestore store (app.folder);
    ConsoleTree console;
    // A folder in the show file's place makes the write fail.
    app.file (ShowFileName).createDirectory(); // a folder where the file should be

    testing::internal::CaptureStdout();
    EXPECT_FALSE (writeShowFile (store, console.root));
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "Preset warning: FILE I/O ERROR!\n");
    // The failed write leaves what was at the path in place and prints exactly one warning line.
    EXPECT_TRUE (app.file (ShowFileName).isDirectory());
}

TEST (ShowFiles, SceneFilesOfTheEditShow)
{
    TempAppData app;
    Cfilestore store (app.folder);
    ConsoleTree console;
    auto* scene = console.edit().scenes[7];
    setText (scene->name, "A");
    scene->hasdata->setValue (1);
    // The body goes after the header space. Its 14 bytes set the length, and writeSceneFile fills
    // the header from the scene entry.
    std::memcpy (store.getBuffer() + EntryHeaderSize, "/ch/01/mix ON\n", 14);
    store.setLength (EntryHeaderSize + 14);
    ASSERT_TRUE (store.writeSceneFile (7, *scene));

    ConsoleTree other;
    auto old = makeOldSceneEntry();
    EXPECT_TRUE (store.readSceneHeader (7, *other.edit().scenes[7], *old));
    EXPECT_STREQ (other.edit().scenes[7]->name->textValue(), "A");
    EXPECT_EQ (other.edit().scenes[7]->hasdata->getValue(), 1);
    // Index 8 has no file, so its header read fails.
    EXPECT_FALSE (store.readSceneHeader (8, *other.edit().scenes[8], *old));
}

// The Edit show's entry operations act on the store and the tree they are handed: a second
// store and tree beside them (and no process-wide tree) never change.
TEST (ShowFiles, ShowOperationsActOnTheStoreAndTreeTheyAreHanded)
{
    TempAppData app, otherApp;
    Cfilestore store (app.folder), otherStore (otherApp.folder);
    ConsoleTree console, other;
    auto old = makeOldSceneEntry();
    // Both folders get the same files: a valid scene 3, a scene 4 without a header, snippet 9, and
    // entries at the edge indexes 0 and 99. The other folder's file count can then reveal any
    // change.
    auto writeEntries = [] (TempAppData& into) {
        into.write (sceneFilePath (3), "#4.0# \"Verse\" \"\" %000000000 1\n");
        into.write (sceneFilePath (4), "no header\n");
        into.write (snippetFilePath (9), "#4.0# \"Bit\" 0 0 0 0 1\n");
        for (int i : { 0, 99 })
        {
            into.write (sceneFilePath (i), "#4.0# \"Edge\" \"\" %000000000 1\n");
            into.write (snippetFilePath (i), "#4.0# \"Edge\" 0 0 0 0 1\n");
        }
    };
    writeEntries (app);
    writeEntries (otherApp);
    const auto otherFiles = otherApp.folder.findChildFiles (juce::File::findFiles, true).size();

    // The refresh reads each header: scene 3 is flagged and named, and scene 4's headerless file
    // leaves its flag at 0.
    refreshEditSceneFlags (store, console.root, *old);
    EXPECT_EQ (console.edit().scenes[3]->hasdata->getValue(), 1);
    EXPECT_STREQ (console.edit().scenes[3]->name->textValue(), "Verse");
    EXPECT_EQ (console.edit().scenes[4]->hasdata->getValue(), 0);
    EXPECT_EQ (other.edit().scenes[3]->hasdata->getValue(), 0);

    // One entry: its values and its file go; an index outside the show deletes nothing.
    setText (other.edit().scenes[3]->name, "Kept");
    // Clearing an entry empties its values and deletes its file.
    clearSceneEntry (store, console.root, 3);
    clearSnippetEntry (store, console.root, 9);
    EXPECT_STREQ (console.edit().scenes[3]->name->textValue(), "");
    EXPECT_EQ (console.edit().scenes[3]->hasdata->getValue(), 0);
    EXPECT_FALSE (app.file (sceneFilePath (3)).exists());
    EXPECT_FALSE (app.file (snippetFilePath (9)).exists());
    // Indexes -1 and 100 lie outside 0 to 99. The edge files 0 and 99 checked below must survive
    // them.
    for (int bad : { -1, 100 })
    {
        clearSceneEntry (store, console.root, bad);
        clearSnippetEntry (store, console.root, bad);
    }
    EXPECT_TRUE (app.file (sceneFilePath (99)).existsAsFile());
    EXPECT_TRUE (app.file (snippetFilePath (0)).existsAsFile());

    // A new Edit show: every entry file of the handed store deleted, its show file written
    // from the handed tree.
    setText (console.edit().show->name, "Gig");
    setText (other.edit().show->name, "Other");
    // The entry files at 0 and 99 are deleted, and the show file is written under the default
    // name, not "Gig".
    EXPECT_TRUE (newEditShow (store, console.root));
    for (int i : { 0, 99 })
    {
        EXPECT_FALSE (app.file (sceneFilePath (i)).exists()) << i;
        EXPECT_FALSE (app.file (snippetFilePath (i)).exists()) << i;
    }
    EXPECT_EQ (app.read (ShowFileName).rfind ("showfile/show \"Zenta-Edit Show\"", 0), 0u);

    // The second folder keeps its file count and gets no show file, and the second tree keeps its
    // names.
    EXPECT_EQ (otherApp.folder.findChildFiles (juce::File::findFiles, true).size(), otherFiles);
    EXPECT_FALSE (otherApp.file (ShowFileName).exists());
    EXPECT_STREQ (other.edit().show->name->textValue(), "Other");
    EXPECT_STREQ (other.edit().scenes[3]->name->textValue(), "Kept");

    // The result is the show file's write result.
    app.file (ShowFileName).deleteFile();
    // A folder in the show file's place makes newEditShow return false and print the warning.
    app.file (ShowFileName).createDirectory();
    testing::internal::CaptureStdout();
    EXPECT_FALSE (newEditShow (store, console.root));
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "Preset warning: FILE I/O ERROR!\n");
}

TEST (ShowFiles, MonitorPresetHeaderComesFromTheFileName)
{
    TempAppData app;
    Cfilestore store (app.folder);
    ConsoleTree console;
    auto temp = makeSlotRecord (0, 0);
    // The body is strip 0's mix node, so the file body starts with its first line.
    const auto& body = *console.root.strips[0]->findPath ("mix");

    struct Case { const char* file; const char* header; };
    // The header name is the file name without ".mon". "ab", which lacks that extension, gives an
    // empty name.
    const Case cases[] = {
        { "Stage Left.mon", "#4.0# 1 \"Stage Left\" 3 %0000000000000000 1" },
        { "x.mon", "#4.0# 1 \"x\" 3 %0000000000000000 1" },
        { "ab", "#4.0# 1 \"\" 3 %0000000000000000 1" },
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE (writeMonitorPresetFile (store, app.file (c.file), body, *temp)) << c.file;
        const auto text = app.read (c.file);
        std::string header = c.header;
        // The header is padded with spaces to EntryHeaderSize - 1 and closed with a newline.
        header.resize (EntryHeaderSize - 1, ' ');
        EXPECT_EQ (text.substr (0, EntryHeaderSize), header + "\n");
        EXPECT_EQ (text.substr (EntryHeaderSize, 15), "/ch/01/mix OFF ");
    }
}

TEST (ShowFiles, FactoryLibraryFillsTheConsoleSlots)
{
    TempAppData app;
    Cfilestore store (app.folder);
    ConsoleTree console;
    createFactoryLibrary (store, console.root);

    EXPECT_STREQ (console.root.libs->slot (0, 0)->name->textValue(), "Kick In");
    // Slot 75 of type 0 has data and slot 76 does not.
    EXPECT_EQ (console.root.libs->slot (0, 75)->hasdata->getValue(), 1);
    EXPECT_EQ (console.root.libs->slot (0, 76)->hasdata->getValue(), 0);
    EXPECT_EQ (console.root.libs->slot (1, 53)->pos->getValue(), 54);
    EXPECT_EQ (console.root.libs->slot (1, 0)->flags->getValue(), 0); // the type's catalogue row
    EXPECT_EQ (console.root.libs->slot (2, 3)->type->getValue(), 2);
}

TEST (ShowFiles, ConvertOldScene)
{
    ConsoleTree console;
    for (int strip = 40; strip < 48; ++strip)
        static_cast<Cparam*> (console.root.strips[strip]->findPath ("eq/on"))->setValue (1);
    // The length 47 is the whole line including its newline: 19 + 6 + 6 + 7 + 8 + 1.
    ASSERT_TRUE (console.root.applyTextBlock ("/config/routing/OUT AN1-4 AN5-8 AN9-12 AN13-16\n", 47));

    // The conversion turns eq/on of strips 40 to 47 off and renames each AN routing block to its
    // OUT name.
    convertOldScene (console.root);

    for (int strip = 40; strip < 48; ++strip)
        EXPECT_EQ (static_cast<Cparam*> (console.root.strips[strip]->findPath ("eq/on"))->getValue(), 0);
    const char* blocks[][2] = { { "1-4", "OUT1-4" }, { "5-8", "OUT5-8" }, { "9-12", "OUT9-12" }, { "13-16", "OUT13-16" } };
    for (const auto& b : blocks)
    {
        auto* p = static_cast<Cparam*> (console.root.findPath ((std::string ("config/routing/OUT/") + b[0]).c_str()));
        ASSERT_NE (p, nullptr) << b[0];
        EXPECT_STREQ (p->textValue(), b[1]);
    }
}

TEST (ShowFiles, NodeFilesAndBufferDumps)
{
    TempAppData app;
    Cfilestore store (app.folder);
    ConsoleTree console;
    const auto& unit = *console.root.strips[3];

    std::string expected;
    unit.dumpText (expected, unit.getPathLength());
    // The node file is exactly the node's text dump, which begins with its /config line.
    ASSERT_TRUE (store.writeNodeFile (app.file ("presets/ch4.chn"), unit, unit.getPathLength()));
    EXPECT_EQ (app.read ("presets/ch4.chn"), expected);
    EXPECT_EQ (expected.rfind ("/config ", 0), 0u);

    // The buffer form: a dump after a 128-byte header, its end as the length.
    const int end = store.dumpNode (unit, EntryHeaderSize, unit.getPathLength());
    EXPECT_EQ (end, EntryHeaderSize + (int) expected.size());
    EXPECT_EQ (store.getLength(), end);
    EXPECT_EQ (std::string (store.getBuffer() + EntryHeaderSize, expected.size()), expected);

    // A dump that cannot fit whole leaves the length where it started.
    EXPECT_EQ (store.dumpNode (console.root, FileStoreBufferSize - 600, 0), -1);
    EXPECT_EQ (store.getLength(), FileStoreBufferSize - 600);
}

TEST (ShowFiles, ExportedSceneAndSnippetTakeTheirHeaderFromTheCopyBuffers)
{
    TempAppData app;
    Cfilestore store (app.folder);
    Csceneentry sceneCopy (0, "scncopy", "copy-paste-buffer");
    Cbitentry snippetCopy (0, "bitcopy");
    sceneCopy.safes->setValue (3);
    snippetCopy.eventtyp->setValue (5);
    std::memcpy (store.getBuffer() + EntryHeaderSize, "/ch/01/mix ON\n", 14);
    store.setLength (EntryHeaderSize + 14);

    auto header = [] (std::string values) {
        values.resize (EntryHeaderSize - 1, ' ');
        return values + "\n";
    };

    // With true, the header takes the given name, and its %-field reads zero even though safes was
    // 3.
    ASSERT_TRUE (store.writeSceneFileAs (true, app.file ("out/Encore.scn"), "Encore", sceneCopy));
    EXPECT_EQ (app.read ("out/Encore.scn"), header ("#4.0# \"Encore\" \"\" %000000000 1") + "/ch/01/mix ON\n");

    // Safes is set to 3 again so the second header can show it.
    sceneCopy.safes->setValue (3);
    // With false, the name argument is not used: the header shows "Encore", which the copy holds
    // after the first call.
    ASSERT_TRUE (store.writeSceneFileAs (false, app.file ("out/Kept.scn"), "ignored", sceneCopy));
    EXPECT_EQ (app.read ("out/Kept.scn").substr (0, EntryHeaderSize), header ("#4.0# \"Encore\" \"\" %000000011 1"));

    ASSERT_TRUE (store.writeSnippetFileAs (app.file ("out/Bit.snp"), "Bit", snippetCopy));
    // The snippet header carries the copy's eventtyp, 5.
    EXPECT_EQ (app.read ("out/Bit.snp").substr (0, EntryHeaderSize), header ("#4.0# \"Bit\" 5 0 0 0 1"));
}
