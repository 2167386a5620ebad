// The Edit show exported to a folder and imported back: byte-identical round trips with
// entries at the first and last indexes, damaged sets refused with the show untouched, the
// older set forms, and the dialogs around them.
#include "model/show/ShowOperations.h"
#include "store/FileDialogs.h"
#include "store/ShowExport.h"
#include "store/ShowFiles.h"
#include "tests/store/ShowTreesFixture.h"

#include <map>

namespace
{
// Fixture for the export and import tests: fillShow puts known values into the Edit show and
// writes entry files for them, and the helpers read back the application-data show folder and the
// "out" export folder under the temporary folder.
class ShowExportTest : public ShowTreesTest
{
protected:
    /** A show with cues 0..3 numbered (cue 499 too, after a gap), and scenes and snippets
        with data at the given indexes, each with a file of its own. */
    void fillShow (std::initializer_list<int> scenes, std::initializer_list<int> snippets)
    {
        auto& show = editShow();
        show.show->name->parseText ("Gala");
        show.show->chan16->setValue (5);
        // Cues 0 to 3 and 499 are numbered 100 + i, so cue 3 gets 103 and cue 499 gets 599, with a
        // gap between them. Each cue points at scene i % 100, so cue 499 points at scene 99.
        for (int i : { 0, 1, 2, 3, 499 })
        {
            show.cues[i]->numb->setValue (100 + i);
            show.cues[i]->name->parseText (("Cue " + std::to_string (i)).c_str());
            show.cues[i]->scene->setValue (i % 100);
        }
        for (int i : scenes)
        {
            show.scenes[i]->name->parseText (("Scene " + std::to_string (i)).c_str());
            show.scenes[i]->notes->parseText ("note");
            // Each listed scene gets non-default name, notes, safes and hasdata. Its file body
            // carries a fader value that differs by index, so a file written under the wrong index
            // fails the byte comparisons.
            show.scenes[i]->safes->setValue (0x101);
            show.scenes[i]->hasdata->setValue (1);
            writeScene (i, "/ch/01/mix/fader -" + std::to_string (i) + "\n");
        }
        for (int i : snippets)
        {
            show.snippets[i]->name->parseText (("Snip " + std::to_string (i)).c_str());
            show.snippets[i]->eventtyp->setValue (7);
            show.snippets[i]->hasdata->setValue (1);
            // Snippets are filled the same way, with bus fader lines that differ by index.
            writeSnippet (i, "/bus/01/mix/fader -" + std::to_string (i) + "\n");
        }
    }

    /** Every file of the application-data show folder, by name. */
    std::map<std::string, std::string> localShowFiles() const
    {
        std::map<std::string, std::string> files;
        // Only direct children are listed, because the search is not recursive. showfile.shw is
        // skipped, so the map holds entry files alone; the show file's content is compared through
        // dumpOf instead.
        for (const auto& f : temp.file ("Zenta-Edit/Xshow").findChildFiles (juce::File::findFiles, false))
            if (f.getFileName() != "showfile.shw")
                files[f.getFileName().toStdString()] = temp.read ("Zenta-Edit/Xshow/" + f.getFileName());
        return files;
    }

    // The tests create this folder themselves before any export into it.
    juce::File exportFolder() const { return temp.file ("out"); }
    juce::File exported (const char* name) const { return exportFolder().getChildFile (name); }
};

TEST_F (ShowExportTest, ExportThenImportGivesTheSameFilesAndEntries)
{
    fillShow ({ 0, 7, 99 }, { 0, 99 });
    // The show text, the local files and the entry dump are captured before the export so they can
    // be compared after the import.
    const auto showText = exportShowText (*root);
    const auto files = localShowFiles();
    const auto entries = dumpOf (*root->editShow->showfile, 0);

    std::vector<double> progress;
    exportFolder().createDirectory();
    // The progress callback records every value it is given, and the assertion below checks that
    // sequence exactly.
    ASSERT_TRUE (preset.exportShow (*root, exported ("gig.shw"), [&] (double p) { progress.push_back (p); }));
    // The recorded path is the chosen one without its extension: exporting "out/gig.shw" leaves
    // ".../out/gig".
    EXPECT_EQ (exported ("gig").getFullPathName(), gLastFilePath);
    // Five steps of 0.2 up to 1.0, then a final 0.0. A change in the number of steps breaks this
    // test.
    EXPECT_EQ ((std::vector<double> { 0.2, 0.4, 0.6, 0.8, 1.0, 0.0 }), progress);

    // Files are named base, three-digit index, then .scn or .snp. Only entries with data get a
    // file, so scenes 0, 7 and 99, snippets 0 and 99, and the show file make six files.
    const juce::StringArray expectedNames { "gig.000.scn", "gig.000.snp", "gig.007.scn", "gig.099.scn", "gig.099.snp", "gig.shw" };
    juce::StringArray names;
    for (const auto& f : exportFolder().findChildFiles (juce::File::findFiles, false))
        names.add (f.getFileName());
    names.sort (false);
    EXPECT_EQ (expectedNames, names);
    // An exported scene file is the local scene file copied byte for byte.
    EXPECT_EQ (temp.read ("Zenta-Edit/Xshow/scene.099"), temp.read ("out/gig.099.scn"));

    // Cue lines stop at the first cue without a number: cue 499 is not written.
    EXPECT_NE (std::string::npos, showText.find ("cue/003 "));
    EXPECT_EQ (std::string::npos, showText.find ("cue/499"));

    // A new Edit show deletes the local entry files, which is checked before the import refills
    // them.
    newEditShow (store, *root);
    ASSERT_TRUE (localShowFiles().empty());
    ASSERT_TRUE (importShowSet (store, *root, local.get(), exported ("gig.shw")));

    // Cue 499 is not exported, so after the import it is empty. Its fillShow values (599, "Cue
    // 499", scene 499 % 100 = 99) are put back so the whole entry dump can be compared.
    editShow().cues[499]->numb->setValue (599); // as filled, for the comparison below
    editShow().cues[499]->name->parseText ("Cue 499");
    editShow().cues[499]->scene->setValue (99);
    EXPECT_TRUE (entries == dumpOf (*root->editShow->showfile, 0));
    EXPECT_TRUE (files == localShowFiles());
    EXPECT_EQ (5, mixerShow().show->chan16->getValue()) << "the Mixer show takes the masks";
}

TEST_F (ShowExportTest, ADamagedSetIsRefusedWithTheShowUntouched)
{
    fillShow ({ 0, 99 }, { 5 });
    exportFolder().createDirectory();
    // The progress callback is optional here.
    ASSERT_TRUE (preset.exportShow (*root, exported ("gig.shw")));
    // The exported bytes are kept by file name, so each damage case can start from the complete
    // set.
    std::map<juce::String, std::string> set;
    for (const auto& f : exportFolder().findChildFiles (juce::File::findFiles, false))
        set[f.getFileName()] = temp.read ("out/" + f.getFileName());

    // The Edit show the import would replace.
    newEditShow (store, *root);
    // The current show differs from the exported one: it has its own name and a scene 3 with a
    // file the set lacks. A partial import would therefore show up in either the entries or the
    // files.
    editShow().show->name->parseText ("Current");
    editShow().scenes[3]->hasdata->setValue (1);
    writeScene (3, "/ch/03/mix/fader -3\n");
    const auto entries = dumpOf (*root->editShow->showfile, 0);
    const auto files = localShowFiles();

    const auto& showFile = set["gig.shw"];
    const auto& sceneFile = set["gig.099.scn"];
    // Each case breaks one thing. It removes a file, cuts a scene file to 60 bytes inside its
    // 128-byte header, gives a snippet a different five-byte marker, changes the show file's
    // marker, or adds a scene/100 line outside indexes 0 to 99.
    const struct
    {
        const char* what;
        std::function<void()> damage;
    } damages[] = {
        { "a scene file missing", [&] { exported ("gig.099.scn").deleteFile(); } },
        { "a scene file cut inside its header", [&] { temp.write ("out/gig.099.scn", sceneFile.substr (0, 60)); } },
        { "a snippet file with a foreign header", [&] { temp.write ("out/gig.005.snp", "#9.9#" + sceneFile.substr (5)); } },
        { "a show file of another version", [&] { temp.write ("out/gig.shw", "#5.0#" + showFile.substr (5)); } },
        { "a show file with a line that names no entry", [&] { temp.write ("out/gig.shw", showFile + "scene/100 \"x\" \"\" %000000000 1\n"); } },
    };
    for (const auto& d : damages)
    {
        // Every file is rewritten before each case, so damage from one case, such as the deleted
        // file, does not carry over to the next.
        for (const auto& [name, bytes] : set)
            temp.write ("out/" + name, bytes);
        d.damage();
        // Each refusal must leave both the tree's entries and the local files equal to the
        // snapshot: the import is all or nothing.
        EXPECT_FALSE (importShowSet (store, *root, local.get(), exported ("gig.shw"))) << d.what;
        EXPECT_TRUE (entries == dumpOf (*root->editShow->showfile, 0)) << d.what;
        EXPECT_TRUE (files == localShowFiles()) << d.what;
    }

    // The whole set again is taken.
    for (const auto& [name, bytes] : set)
        temp.write ("out/" + name, bytes);
    // The intact set still imports, so the refusals above came from the damage and not from
    // leftover state.
    EXPECT_TRUE (importShowSet (store, *root, local.get(), exported ("gig.shw")));
}

// A set imported into another tree and store than the program's (here the installed ones):
// a scene file that cannot be written leaves its entry cleared there, and the program's
// tree and store keep theirs.
TEST_F (ShowExportTest, AnEntryThatCannotBeWrittenIsClearedWhereTheImportWent)
{
    fillShow ({ 2, 5 }, {});
    exportFolder().createDirectory();
    ASSERT_TRUE (preset.exportShow (*root, exported ("gig.shw")));

    // A second app-data folder, file store and tree, built the way ConsoleTree builds its tree.
    TempAppData otherApp;
    Cfilestore otherStore (otherApp.folder);
    Croot other;
    other.buildPaths();
    // Writing a file inside the path of scene 5 turns that path into a folder, so the import
    // cannot write scene 5's file there.
    otherApp.write (sceneName (5) + "/in-the-way", "a folder where the scene file goes");

    testing::internal::CaptureStdout();
    // No Local tree is handed in for this import.
    ASSERT_TRUE (importShowSet (otherStore, other, nullptr, exported ("gig.shw")));
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "Preset warning: FILE I/O ERROR!\n");

    auto& imported = *other.editShow->showfile;
    // Scene 2 is written and flagged in the other tree. Scene 5 keeps neither its flag nor its
    // name there, and the import as a whole still succeeds.
    EXPECT_EQ (imported.scenes[2]->hasdata->getValue(), 1);
    EXPECT_EQ (otherApp.read (sceneName (2)), temp.read (sceneName (2)));
    EXPECT_EQ (imported.scenes[5]->hasdata->getValue(), 0);
    EXPECT_STREQ (imported.scenes[5]->name->textValue(), "");

    // The program's tree and the temporary folder keep scene 5 as fillShow made it.
    EXPECT_EQ (editShow().scenes[5]->hasdata->getValue(), 1);
    EXPECT_STREQ (editShow().scenes[5]->name->textValue(), "Scene 5");
    EXPECT_TRUE (temp.file (sceneName (5)).existsAsFile());
}

TEST_F (ShowExportTest, ASecondGenerationSetTakesSnippetZeroFromItsFileNumberOne)
{
    // entryFile makes a 128-byte header line followed by the body.
    const std::string snippet = entryFile ("/bus/01/mix/fader -10\n");
    // A "#2.0#" show file names snippet/000, and its file is the one numbered 001: the index is
    // shifted by one.
    temp.write ("old/gig.shw", "#2.0#\nsnippet/000 \"First\" 0 0 0 0 1\n");
    temp.write ("old/gig.001.snp", snippet);

    ASSERT_TRUE (importShowSet (store, *root, local.get(), temp.file ("old/gig.shw")));
    EXPECT_EQ ("First", std::string (editShow().snippets[0]->name->textValue()));
    // The local snippet 0 file is the set's file byte for byte.
    EXPECT_EQ (snippet, temp.read (snippetName (0)));
}

TEST_F (ShowExportTest, AnOlderSetFillsScenesOneToNinetyNineOnly)
{
    // The "#1.0" form uses a global line and lettered entries. The scene file "gig.001" has no
    // extension, and D/100 is outside the range this form fills.
    temp.write ("v1/gig.shw", "#1.0\n"
                              "global \"Old\" 1 2 3 4 5 6 7 8 9 10\n"
                              "A/001 \"Intro\" 0 \"first\" %000000011 0 1 0 0 1\n"
                              "D/100 \"Last\" 0 \"\" %000000000 0 1 0 0 1\n");
    temp.write ("v1/gig.001", entryFile ("/ch/01/mix/fader -1\n", "#1.0# \"Intro\""));
    // Snippet 3 is flagged before the import, to show that the import clears entries the set does
    // not name.
    editShow().snippets[3]->hasdata->setValue (1);

    ASSERT_TRUE (importShowSet (store, *root, local.get(), temp.file ("v1/gig.shw")));
    EXPECT_EQ ("Intro", std::string (editShow().scenes[1]->name->textValue()));
    EXPECT_EQ ("first", std::string (editShow().scenes[1]->notes->textValue()));
    EXPECT_EQ (3, editShow().scenes[1]->safes->getValue());
    EXPECT_EQ (temp.read ("v1/gig.001"), temp.read (sceneName (1)));
    EXPECT_EQ (0, editShow().scenes[0]->hasdata->getValue());
    EXPECT_EQ (0, editShow().snippets[3]->hasdata->getValue());
    // The test expects chan16 to be 5 after the import, in both the Edit show and the Mixer show.
    EXPECT_EQ (5, editShow().show->chan16->getValue());
    EXPECT_EQ (5, mixerShow().show->chan16->getValue());
}

TEST_F (ShowExportTest, TheDialogsChooseTheFilesAndACancelDoesNothing)
{
    fillShow ({ 2 }, {});
    exportFolder().createDirectory();

    // No save answer is set, so the dialog is cancelled and nothing is written.
    exportShowDialog (preset, *root); // cancelled: nothing chosen
    EXPECT_TRUE (exportFolder().findChildFiles (juce::File::findFiles, false).isEmpty());

    dialogs.saveAnswer = exported ("night"); // the extension is added
    exportShowDialog (preset, *root);
    EXPECT_TRUE (exported ("night.shw").existsAsFile());
    EXPECT_TRUE (exported ("night.002.scn").existsAsFile());
    // The second recorded question is the save dialog, with a default name taken from the show
    // name "Gala" that fillShow set.
    EXPECT_EQ ("save|Save showfile, scene and snippet files...|Gala.shw|*.shw", dialogs.asked[1]);

    newEditShow (store, *root);
    // Opening a file that does not exist ends in a warning, and scene 2 stays cleared by
    // newEditShow.
    dialogs.openAnswer = { exported ("missing.shw") };
    importShowDialog (store, *root, local.get());
    EXPECT_EQ ("warning|Failed to open showfile...|This wasn't a valid file...", dialogs.asked.strings.getLast());
    EXPECT_EQ (0, editShow().scenes[2]->hasdata->getValue());

    dialogs.openAnswer = { exported ("night.shw") };
    importShowDialog (store, *root, local.get());
    EXPECT_EQ (1, editShow().scenes[2]->hasdata->getValue());
    // After a successful import, the shows folder of the dialogs is the folder the set came from.
    EXPECT_EQ (exportFolder(), dialogFolder (store, DialogPlace::shows));
}

TEST (FileNames, SanitizingLeavesOneNameInItsFolder)
{
    const struct
    {
        const char* name;
        const char* cleaned;
    } cases[] = {
        { "a/b:c?", "a_b_c_" },
        { "back\\slash", "back\\slash" },
        { "..", "__" },
        { "../../etc/passwd", "______etc_passwd" },
        { "say \"hi\"", "say _hi_" },
        { "tab\there\x01", "tab_here_" },
        { "<*>", "___" },
        { "Verse 1.scn", "Verse 1.scn" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (juce::String (c.cleaned), sanitizeFileName (juce::String (c.name))) << c.name;
}

} // namespace
