// The scene and snippet pages driven by the mouse and keys on both shows: a new entry is saved
// under the name typed for it into the entry it was typed for, a paste writes what was copied
// whatever used the file store since, the console's reports are shown and never sent back while
// the user's renames and safes are, a snippet stores only what its filter chooses, load
// requests are answered with their questions, marks delete several entries at once, the
// highlighted entry's scope or safes show once the page has them, a snippet page not shown
// keeps its selection's scope to itself, the page acts on what its actions hand it, never on
// the process-wide trees, and an entry whose file cannot be written keeps what its file holds.
#include "controls/buttons/MaskBitButton.h"
#include "model/local/Clocalprefs.h"
#include "show/EntryPage.h"
#include "store/ConsoleShowCommands.h"
#include "store/Recall.h"
#include "tests/show/ShowPageFixture.h"
#include "tests/support/QueuedTextJobs.h"
#include "tests/support/RecordingFileNotices.h"

namespace
{
class EntryPageTest : public ShowPageTest
{
protected:
    std::unique_ptr<EntryPage> makePage (EntryKind kind, bool mixer)
    {
        auto page = std::make_unique<EntryPage> (context, kind, mixer);
        page->setSize (876, 530);
        return page;
    }

    /** A click on a button as the framework delivers it, then the loop until `landed`. */
    static bool press (juce::Button& button, const std::function<bool()>& landed)
    {
        button.triggerClick();
        return until (landed);
    }

    std::string header (const juce::String& file) { return temp.read (file).substr (0, EntryHeaderSize); }
    std::string body (const juce::String& file) { return temp.read (file).substr (EntryHeaderSize); }
    static std::string padded (std::string line)
    {
        line.resize (127, ' ');
        return line + "\n";
    }
};

TEST_F (EntryPageTest, ANewSceneIsSavedUnderTheNameTypedForItIntoTheEntryItWasTypedFor)
{
    auto page = makePage (EntryKind::scene, false);
    DesktopMouse mouse (*page);
    mouse.click (cellCentre (page->getList(), 3, 2));
    EXPECT_EQ (page->getSelectedRow(), 3);
    EXPECT_EQ (scenes().scenecontrol[0]->pos->getValue(), 3);

    auto& editor = page->getNameEditor();
    ASSERT_TRUE (press (*page->get<iButton> ("save"), [&] { return editor.isVisible(); }));
    EXPECT_EQ (editor.getBinding().getParam(), scenes().name) << "an empty scene takes a name first";
    EXPECT_FALSE (temp.file (sceneFile (3)).exists());

    // The show stepping keys move the selection while the name is typed.
    showControlStep (console, *local, ShowStepNext);
    scenes().scenecontrol[0]->pos->setValue (5);
    settle (*page);
    EXPECT_EQ (page->getSelectedRow(), 5);

    typeAndReturn (editor, "Verse");
    ASSERT_TRUE (until ([&] { return temp.file (sceneFile (3)).exists(); }));
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Save scene?|3: Verse|Ok/Cancel");
    EXPECT_EQ (header (sceneFile (3)), padded ("#4.0# \"Verse\" \"\" %000000000 1"));
    EXPECT_NE (body (sceneFile (3)).find ("/ch/01/mix"), std::string::npos) << "the body is the console's state";
    EXPECT_EQ (editShow().scenes[3]->hasdata->getValue(), 1);
    EXPECT_EQ (editShow().scenes[5]->hasdata->getValue(), 0);
    EXPECT_FALSE (temp.file (sceneFile (5)).exists());
    EXPECT_TRUE (scenes().name->textCopy().empty()) << "the typed name is not kept for the next entry";
    EXPECT_FALSE (editor.isVisible());
}

TEST_F (EntryPageTest, APasteWritesWhatWasCopiedWhateverUsedTheFileStoreSince)
{
    storeScene (editShow(), 1, "Intro", "/ch/02/mix/fader -5\n");
    storeScene (editShow(), 4, "Outro", "/ch/09/mix/fader -30\n");
    auto page = makePage (EntryKind::scene, false);
    DesktopMouse mouse (*page);
    mouse.click (cellCentre (page->getList(), 1, 2));
    auto* paste = page->get<iButton> ("paste");
    ASSERT_TRUE (press (*page->get<iButton> ("copy"), [&] { return paste->getToggleState(); }));

    // Renaming scene 4 rewrites its file through the store's buffer.
    mouse.click (cellCentre (page->getList(), 4, 2));
    ASSERT_TRUE (press (*page->get<iButton> ("rename"), [&] { return page->getNameEditor().isVisible(); }));
    typeAndReturn (page->getNameEditor(), "Coda");
    ASSERT_TRUE (until ([&] { return header (sceneFile (4)).rfind ("#4.0# \"Coda\"", 0) == 0; }));

    mouse.click (cellCentre (page->getList(), 6, 2));
    dialogs.asked.clear();
    ASSERT_TRUE (press (*paste, [&] { return temp.file (sceneFile (6)).exists(); }));
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Copy scene #1|to scene #6|Ok/Cancel");
    EXPECT_EQ (body (sceneFile (6)), "/ch/02/mix/fader -5\n");
    EXPECT_EQ (header (sceneFile (6)).rfind ("#4.0# \"Intro\"", 0), 0u);
    EXPECT_EQ (editShow().scenes[6]->hasdata->getValue(), 1);
}

TEST_F (EntryPageTest, TheConsolesReportsAreShownAndNeverSentBackWhileTheUsersEditsAre)
{
    storeScene (mixerShow(), 4, "Verse");
    auto page = makePage (EntryKind::scene, true);
    DesktopMouse mouse (*page);
    mouse.click (cellCentre (page->getList(), 4, 2));
    link.calls.clear();

    auto& scene = *mixerShow().scenes[4];
    scene.name->parseTextIncoming ("Chorus", 6);
    scene.safes->setValueIncoming (16);
    settle (*page);
    drain();
    EXPECT_TRUE (link.calls.empty()) << "a report of the console is not sent back";
    EXPECT_TRUE (page->getSafeToggle (4)->getToggleState()) << "\"Chan Process\" shows bit 4";
    EXPECT_TRUE (takeRecords().empty()) << "and nothing was written";

    // The user's rename goes out with the scene's safes.
    ASSERT_TRUE (press (*page->get<iButton> ("rename"), [&] { return page->getNameEditor().isVisible(); }));
    EXPECT_EQ (page->getNameEditor().getBinding().getParam(), scene.name);
    typeAndReturn (page->getNameEditor(), "Bridge");
    ASSERT_TRUE (until ([&] { return link.calls.size() >= 2; }));
    EXPECT_EQ (link.calls, (std::vector<std::string> { "node /-show/showfile/scene/004/safes", "rename scene 4|Bridge|" }));

    // A safe the user sets is the mask as it is then, sent once.
    link.calls.clear();
    auto* talkback = page->getSafeToggle (7);
    mouse.click (talkback->getBounds().getCentre());
    ASSERT_TRUE (until ([&] { return ! link.calls.empty(); }));
    EXPECT_EQ (scene.safes->getValue(), 16 | 2);
    EXPECT_EQ (link.calls.front(), "node /-show/showfile/scene/004/safes");
}

TEST_F (EntryPageTest, ASnippetOfOneStripStoresOnlyWhatItsFilterChooses)
{
    auto page = makePage (EntryKind::snippet, false);
    DesktopMouse mouse (*page);
    auto* channel5 = page->getFilterToggle (1, 4);
    auto* faderPan = page->getFilterToggle (0, 6);
    ASSERT_NE (channel5, nullptr);
    EXPECT_EQ (channel5->getButtonText(), "Ch 05");
    EXPECT_EQ (faderPan->getButtonText(), "Fader,Pan");
    mouse.click (channel5->getBounds().getCentre());
    mouse.click (faderPan->getBounds().getCentre());
    EXPECT_EQ (scenes().savebits->channels[4]->getValue(), 1);
    EXPECT_EQ (scenes().savebits->eventtyp[6]->getValue(), 1);
    settle (*page);
    EXPECT_TRUE (channel5->getToggleState());

    mouse.click (cellCentre (page->getList(), 2, 2));
    ASSERT_TRUE (press (*page->get<iButton> ("save"), [&] { return page->getNameEditor().isVisible(); }));
    typeAndReturn (page->getNameEditor(), "Five");
    ASSERT_TRUE (until ([&] { return temp.file (snippetFile (2)).exists(); }));
    EXPECT_EQ (header (snippetFile (2)), padded ("#4.0# \"Five\" 64 16 0 0 1"));
    const auto stored = body (snippetFile (2));
    EXPECT_EQ (stored.rfind ("/ch/05/mix/fader ", 0), 0u);
    juce::StringArray lines;
    lines.addLines (stored);
    lines.removeEmptyStrings();
    ASSERT_EQ (lines.size(), 2);
    EXPECT_TRUE (lines[1].startsWith ("/ch/05/mix/pan "));

    // With every filter toggle off nothing is stored.
    for (int column = 0; column < 8; ++column)
        if (auto* all = page->getAllButton (column))
        {
            all->setToggleState (false, juce::dontSendNotification);
            all->onClick();
        }
    EXPECT_EQ (scenes().savebits->channels[4]->getValue(), 0);
    dialogs.asked.clear();
    mouse.click (cellCentre (page->getList(), 3, 2));
    ASSERT_TRUE (press (*page->get<iButton> ("save"), [&] { return page->getNameEditor().isVisible(); }));
    typeAndReturn (page->getNameEditor(), "None");
    ASSERT_TRUE (until ([&] { return dialogs.asked.size() >= 2; }));
    EXPECT_EQ (dialogs.asked[1], "info|Sorry, Snippet has no data!|Please check filter settings...");
    EXPECT_FALSE (temp.file (snippetFile (3)).exists());
    EXPECT_EQ (editShow().snippets[3]->hasdata->getValue(), 0);
}

TEST_F (EntryPageTest, TheConsolesSnippetIsSavedIntoTheEntryChosenAndItsScopeFillsTheSharedFilter)
{
    auto mixerPage = makePage (EntryKind::snippet, true);
    auto editPage = makePage (EntryKind::snippet, false);
    DesktopMouse mouse (*mixerPage);
    scenes().savebits->eventtyp[2]->setValue (1); // "Eq"
    scenes().savebits->auxbuses[16]->setValue (1); // "Bus 01"
    settle (*mixerPage);

    mouse.click (cellCentre (mixerPage->getList(), 2, 2));
    ASSERT_TRUE (press (*mixerPage->get<iButton> ("save"), [&] { return mixerPage->getNameEditor().isVisible(); }));
    scenes().bitcontrol[1]->pos->setValue (6); // the selection moves on meanwhile
    settle (*mixerPage);
    link.calls.clear();
    typeAndReturn (mixerPage->getNameEditor(), "Keys");
    ASSERT_TRUE (until ([&] { return ! link.calls.empty() && link.calls.back().rfind ("save", 0) == 0; }));
    EXPECT_EQ (link.calls.back(), "save snippet 2|Keys|");
    EXPECT_EQ (mixerShow().snippets[2]->eventtyp->getValue(), 4);
    EXPECT_EQ (mixerShow().snippets[2]->auxbuses->getValue(), 1 << 16);
    EXPECT_EQ (mixerShow().snippets[6]->eventtyp->getValue(), 0) << "the selected row is not the one written";

    // The console's snippet 8 with data: choosing it shows its scope on both pages.
    auto& reported = *mixerShow().snippets[8];
    reported.eventtyp->setValueIncoming (1 << 3);
    reported.channels->setValueIncoming (1 << 9);
    reported.hasdata->setValueIncoming (1);
    settle (*mixerPage);
    mouse.click (cellCentre (mixerPage->getList(), 8, 2));
    EXPECT_EQ (scenes().savebits->eventtyp[3]->getValue(), 1);
    EXPECT_EQ (scenes().savebits->eventtyp[2]->getValue(), 0);
    EXPECT_EQ (scenes().savebits->channels[9]->getValue(), 1);
    settle (*editPage);
    EXPECT_TRUE (editPage->getFilterToggle (1, 9)->getToggleState());
}

TEST_F (EntryPageTest, LoadRequestsAreAnsweredWithTheirQuestionOrTheEmptyEntrysBox)
{
    storeScene (editShow(), 3, "Verse", "/ch/07/mix/fader -20\n");
    console.guiprefs->show_control[0]->setValue (1); // the editor's scenes
    auto page = makePage (EntryKind::scene, false);
    scenes().scenecontrol[0]->pos->setValue (3);
    settle (*page);

    EXPECT_EQ (showControlStep (console, *local, ShowStepGo), ShowStepResult::loadRequested);
    settle (*page);
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Load Scene?|#03: Verse|Ok/Cancel");
    EXPECT_EQ (lastRecallReport().delivered, 1) << "the scene was recalled";
    EXPECT_EQ (local->undopoint->getValue(), 1);
    EXPECT_EQ (console.editShow->current->getValue(), 3);
    EXPECT_EQ (page->getCurrentEntry(), 3);
    EXPECT_EQ (scenes().scenecontrol[0]->load->getValue(), 0);

    scenes().scenecontrol[0]->pos->setValue (4);
    settle (*page);
    showControlStep (console, *local, ShowStepGo);
    settle (*page);
    ASSERT_EQ (dialogs.asked.size(), 2);
    EXPECT_EQ (dialogs.asked[1], "info|Sorry, scene is empty!| ");
}

TEST_F (EntryPageTest, ThePageSavesStepsAndStoresOnlyThroughItsActionsNeverThroughTheProcesssTrees)
{
    // The stepping, the console-state save and the entry files reach the fixture's own trees
    // and store through the page's actions: with no process-wide tree or show manager left,
    // a page that still reached for them would save and step nothing.
    storeScene (editShow(), 3, "Verse");
    storeScene (editShow(), 5, "Chorus");
    console.prefs->scene_advance->setValue (1);
    console.guiprefs->show_control[0]->setValue (1); // the editor's scenes
    auto page = makePage (EntryKind::scene, false);
    DesktopMouse mouse (*page);
    const WithoutProcessTrees noGlobals;

    mouse.click (cellCentre (page->getList(), 4, 2));
    auto& editor = page->getNameEditor();
    ASSERT_TRUE (press (*page->get<iButton> ("save"), [&] { return editor.isVisible(); }));
    typeAndReturn (editor, "Bridge");
    ASSERT_TRUE (until ([&] { return temp.file (sceneFile (4)).exists(); })) << "saved into the actions' store";

    auto& on = param ("ch/02/mix/on");
    on.setValue (0);
    mouse.click (cellCentre (page->getList(), 3, 2));
    ASSERT_TRUE (press (*page->get<iButton> ("load"), [&] { return actions.noted.contains ("step 1"); }));
    EXPECT_EQ (scenes().scenecontrol[0]->pos->getValue(), 4) << "the load stepped on to the next scene";

    on.setValue (1);
    ASSERT_TRUE (press (*page->get<iButton> ("undo"), [&] { return actions.noted.contains ("step 2"); }));
    runQueuedJobs (recorder);
    EXPECT_EQ (on.getValue(), 0) << "the undo brought back the fixture's console as it was before the load";

    dialogs.saveAnswer = temp.folder.getChildFile ("State.scn");
    ASSERT_TRUE (press (*page->get<iButton> ("saveSettings"), [&] { return dialogs.saveAnswer.existsAsFile(); }));
    EXPECT_TRUE (actions.noted.contains ("save scene"));
    EXPECT_NE (temp.folder.getChildFile ("State.scn").loadFileAsString().indexOf ("/ch/01/mix"), -1) << "the console's state";
}

TEST_F (EntryPageTest, MarkedScenesGoAfterOneQuestionAndAnEmptySceneIsNeverMarked)
{
    storeScene (editShow(), 1, "A");
    storeScene (editShow(), 2, "B");
    storeScene (editShow(), 5, "C");
    auto page = makePage (EntryKind::scene, false);
    DesktopMouse mouse (*page);
    mouse.click (cellCentre (page->getList(), 2, 2));
    mouse.hold (juce::ModifierKeys::ctrlModifier);
    for (int row : { 1, 5, 7 })
        mouse.click (cellCentre (page->getList(), row, 2));
    mouse.hold ({});
    EXPECT_TRUE (page->isMarked (1));
    EXPECT_TRUE (page->isMarked (5));
    EXPECT_FALSE (page->isMarked (7)) << "an empty scene is not marked";
    EXPECT_EQ (page->getSelectedRow(), 2) << "marking leaves the selection";

    ASSERT_TRUE (press (*page->get<iButton> ("delete"), [&] { return editShow().scenes[5]->hasdata->getValue() == 0; }));
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Delete selected scenes?||Ok/Cancel");
    EXPECT_EQ (editShow().scenes[1]->hasdata->getValue(), 0);
    EXPECT_EQ (editShow().scenes[2]->hasdata->getValue(), 1) << "the selected scene is not what Delete takes then";
    EXPECT_FALSE (temp.file (sceneFile (1)).exists());
    EXPECT_FALSE (page->isMarked (1));
}

TEST_F (EntryPageTest, TheFilterFollowsTheSnippetSelectedHoweverTheSelectionMoves)
{
    struct Scope
    {
        int row, eventtyp, channels;
        const char* name;
    };
    const Scope faders { 1, 1 << 6, 1 << 0, "Faders" }, mutes { 4, 1 << 7, 1 << 2, "Mutes" };
    for (const auto& s : { faders, mutes })
    {
        storeSnippet (editShow(), s.row, s.name);
        editShow().snippets[s.row]->eventtyp->setValue (s.eventtyp);
        editShow().snippets[s.row]->channels->setValue (s.channels);
    }
    console.guiprefs->show_control[0]->setValue (2); // the editor's snippets
    auto page = makePage (EntryKind::snippet, false);
    DesktopMouse mouse (*page);
    mouse.click (cellCentre (page->getList(), faders.row, 2));

    // The stepping keys move the selection over the empty snippets, and the scope comes along.
    const struct
    {
        int step;
        Scope shown;
    } steps[] = { { ShowStepNext, mutes }, { ShowStepPrevious, faders }, { ShowStepNext, mutes } };
    auto& filter = *scenes().savebits;
    for (const auto& s : steps)
    {
        EXPECT_EQ (showControlStep (console, *local, s.step), ShowStepResult::moved);
        settle (*page);
        EXPECT_EQ (page->getSelectedRow(), s.shown.row);
        EXPECT_EQ (filter.eventtyp[6]->getValue(), (s.shown.eventtyp >> 6) & 1) << s.shown.name;
        EXPECT_EQ (filter.eventtyp[7]->getValue(), (s.shown.eventtyp >> 7) & 1) << s.shown.name;
        EXPECT_EQ (filter.channels[0]->getValue(), s.shown.channels & 1) << s.shown.name;
        EXPECT_EQ (filter.channels[2]->getValue(), (s.shown.channels >> 2) & 1) << s.shown.name;
        EXPECT_EQ (page->getFilterToggle (1, 2)->getToggleState(), s.shown.row == mutes.row);
    }

    // Saved over, the snippet keeps its own scope.
    ASSERT_TRUE (press (*page->get<iButton> ("save"), [&] { return page->getNameEditor().isVisible(); }));
    EXPECT_EQ (header (snippetFile (mutes.row)), padded ("#4.0# \"Mutes\" 128 4 0 0 1"));
    EXPECT_EQ (body (snippetFile (mutes.row)).rfind ("/ch/03/mix/on ", 0), 0u);
}

TEST_F (EntryPageTest, AnExportedSceneIsWhatPasteWritesNext)
{
    storeScene (editShow(), 2, "Verse", "/ch/04/mix/fader -7\n");
    auto page = makePage (EntryKind::scene, false);
    DesktopMouse mouse (*page);
    mouse.click (cellCentre (page->getList(), 2, 2));
    dialogs.saveAnswer = temp.folder.getChildFile ("Verse.scn");
    auto* paste = page->get<iButton> ("paste");
    ASSERT_TRUE (press (*page->get<iButton> ("export"), [&] { return dialogs.saveAnswer.existsAsFile(); }));
    EXPECT_TRUE (paste->getToggleState()) << "Paste is armed";

    mouse.click (cellCentre (page->getList(), 6, 2));
    dialogs.asked.clear();
    ASSERT_TRUE (press (*paste, [&] { return temp.file (sceneFile (6)).exists(); }));
    EXPECT_EQ (dialogs.asked[0], "question|Copy scene #2|to scene #6|Ok/Cancel");
    EXPECT_EQ (body (sceneFile (6)), "/ch/04/mix/fader -7\n");
    EXPECT_EQ (editShow().scenes[6]->hasdata->getValue(), 1);
}

TEST_F (EntryPageTest, TheHighlightedSnippetsScopeShowsOnceThePageHasItAndTheUsersFilterStays)
{
    // The console's page is built before its show arrives; row 0 is highlighted from the start.
    auto mixerPage = makePage (EntryKind::snippet, true);
    DesktopMouse mouse (*mixerPage);
    ASSERT_EQ (mixerPage->getList().getSelectedRow(), 0);
    ASSERT_EQ (mixerPage->getSelectedRow(), 0);
    auto& filter = *scenes().savebits;
    auto& vox = *mixerShow().snippets[0];
    vox.name->parseTextIncoming ("Vox FX", 6);
    vox.eventtyp->setValueIncoming (3);
    vox.channels->setValueIncoming (255);
    vox.hasdata->setValueIncoming (1);
    settle (*mixerPage);
    for (int bit : { 0, 1 })
        EXPECT_TRUE (mixerPage->getFilterToggle (0, bit)->getToggleState()) << bit;
    EXPECT_FALSE (mixerPage->getFilterToggle (0, 2)->getToggleState());
    for (int ch = 0; ch < 8; ++ch)
        EXPECT_TRUE (mixerPage->getFilterToggle (1, ch)->getToggleState()) << ch;
    EXPECT_FALSE (mixerPage->getFilterToggle (1, 8)->getToggleState());
    EXPECT_TRUE (link.calls.empty()) << "showing a scope sends nothing";

    // The user's own filter edit stays through records that leave the scope as it was.
    mouse.click (mixerPage->getFilterToggle (1, 9)->getBounds().getCentre());
    ASSERT_EQ (filter.channels[9]->getValue(), 1);
    vox.name->parseTextIncoming ("Vox", 3);
    mixerShow().snippets[5]->hasdata->setValueIncoming (1);
    settle (*mixerPage);
    EXPECT_EQ (filter.channels[9]->getValue(), 1);

    // The console's show changes under the highlighted row: its new scope shows.
    vox.channels->setValueIncoming (1 << 4);
    settle (*mixerPage);
    for (int ch = 0; ch < 10; ++ch)
        EXPECT_EQ (filter.channels[ch]->getValue(), ch == 4 ? 1 : 0) << ch;

    // The editor's page, not shown, leaves the filter to the page that is; first shown, it
    // shows its own highlighted snippet's scope.
    storeSnippet (editShow(), 0, "Drums");
    editShow().snippets[0]->eventtyp->setValue (1 << 6);
    editShow().snippets[0]->channels->setValue (1 << 2);
    auto editPage = makePage (EntryKind::snippet, false);
    settle (*editPage);
    settle (*mixerPage);
    EXPECT_EQ (filter.channels[4]->getValue(), 1);
    EXPECT_EQ (filter.channels[2]->getValue(), 0);
    DesktopMouse editMouse (*editPage);
    drain();
    settle (*editPage);
    EXPECT_TRUE (editPage->getFilterToggle (1, 2)->getToggleState());
    EXPECT_TRUE (editPage->getFilterToggle (0, 6)->getToggleState());
    EXPECT_EQ (filter.channels[4]->getValue(), 0);
    EXPECT_EQ (filter.eventtyp[0]->getValue(), 0);
}

TEST_F (EntryPageTest, StepsOnASnippetPageNotShownMoveItsOwnTicksNotTheShownPages)
{
    // The console's page is shown with "Vox FX" (event types 3, channels 255) highlighted; the
    // show stepping keys step the editor's snippets, whose page is not shown.
    auto& vox = *mixerShow().snippets[0];
    vox.name->parseTextIncoming ("Vox FX", 6);
    vox.eventtyp->setValueIncoming (3);
    vox.channels->setValueIncoming (255);
    vox.hasdata->setValueIncoming (1);
    storeSnippet (editShow(), 1, "Faders");
    editShow().snippets[1]->eventtyp->setValue (1 << 6);
    editShow().snippets[1]->channels->setValue (1 << 2);
    console.guiprefs->show_control[0]->setValue (2); // the editor's snippets
    auto mixerPage = makePage (EntryKind::snippet, true);
    auto editPage = makePage (EntryKind::snippet, false);
    auto& filter = *scenes().savebits;
    {
        DesktopMouse mouse (*mixerPage);
        drain();
        settle (*mixerPage);
        ASSERT_EQ (filter.channels[7]->getValue(), 1);

        EXPECT_EQ (showControlStep (console, *local, ShowStepNext), ShowStepResult::moved);
        settle (*editPage);
        EXPECT_EQ (editPage->getSelectedRow(), 1);
        EXPECT_EQ (filter.eventtyp[0]->getValue(), 1) << "the shown page's ticks stay";
        EXPECT_EQ (filter.eventtyp[6]->getValue(), 0);
        EXPECT_EQ (filter.channels[7]->getValue(), 1);
        mixerPage->setVisible (false); // another tab chosen
    }

    // Shown, the editor's page shows the snippet the step chose.
    DesktopMouse mouse (*editPage);
    drain();
    settle (*editPage);
    EXPECT_EQ (filter.eventtyp[0]->getValue(), 0);
    EXPECT_EQ (filter.eventtyp[6]->getValue(), 1);
    EXPECT_EQ (filter.channels[2]->getValue(), 1);
    EXPECT_EQ (filter.channels[7]->getValue(), 0);
}

TEST_F (EntryPageTest, TheHighlightedScenesSafesShowAsTheConsoleReportsThem)
{
    auto page = makePage (EntryKind::scene, true);
    DesktopMouse mouse (*page);
    auto& scene = *mixerShow().scenes[0];
    scene.name->parseTextIncoming ("Start", 5);
    scene.safes->setValueIncoming (16 | 2);
    scene.hasdata->setValueIncoming (1);
    settle (*page);
    ASSERT_EQ (page->getList().getSelectedRow(), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (page->getSafeToggle (i)->getToggleState(), i == 4 || i == 7) << sceneSafeToggleLabels[i];
}

// A scene file the user cannot write (read-only): a rename or a paste onto it is told as a save
// that failed, and the entry keeps showing what its file holds, as the show file and the next
// start will.
TEST_F (EntryPageTest, AnEntryWhoseFileCannotBeWrittenIsToldAndKeepsWhatItsFileHolds)
{
    RecordingFileNotices notices;
    storeScene (editShow(), 1, "Intro", "/ch/02/mix/fader -5\n");
    storeScene (editShow(), 4, "Outro", "/ch/09/mix/fader -30\n");
    const auto locked = temp.file (sceneFile (4));
    const auto bytes = temp.read (sceneFile (4));
    ASSERT_TRUE (locked.setReadOnly (true));
    auto page = makePage (EntryKind::scene, false);
    DesktopMouse mouse (*page);

    mouse.click (cellCentre (page->getList(), 4, 2));
    ASSERT_TRUE (press (*page->get<iButton> ("rename"), [&] { return page->getNameEditor().isVisible(); }));
    typeAndReturn (page->getNameEditor(), "Coda");
    ASSERT_TRUE (until ([&] { return ! notices.notSaved.empty(); }));
    EXPECT_EQ (notices.notSaved[0], std::make_pair (locked, juce::String ("it is read-only")));
    EXPECT_STREQ (editShow().scenes[4]->name->textValue(), "Outro");

    mouse.click (cellCentre (page->getList(), 1, 2));
    auto* paste = page->get<iButton> ("paste");
    ASSERT_TRUE (press (*page->get<iButton> ("copy"), [&] { return paste->getToggleState(); }));
    mouse.click (cellCentre (page->getList(), 4, 2));
    ASSERT_TRUE (press (*paste, [&] { return notices.notSaved.size() == 2; }));
    EXPECT_STREQ (editShow().scenes[4]->name->textValue(), "Outro");
    EXPECT_EQ (editShow().scenes[4]->hasdata->getValue(), 1);
    EXPECT_EQ (temp.read (sceneFile (4)), bytes);
    ASSERT_TRUE (locked.setReadOnly (false));
}

} // namespace
