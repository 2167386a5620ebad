// The Mixer show operations' index checks and what each hands to the link, and show stepping
// over lists with gaps, go and restore.
#include "model/console/Caction.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cprefs.h"
#include "store/ConsoleShowCommands.h"
#include "tests/store/ShowTreesFixture.h"

#include <functional>

namespace
{
struct CommandCase
{
    const char* what;
    std::function<bool()> run;
    bool accepted;
    // nullptr marks the long-name case, checked separately for truncation.
    const char* sent; // "" when nothing is sent
};

class ConsoleShowCommandsTest : public ShowTreesTest
{
protected:
    void SetUp() override
    {
        ShowTreesTest::SetUp();
        auto& show = mixerShow();
        for (int i : { 0, 99 })
        {
            // Scenes and snippets 0 and 99 hold data, the ends of their 0..99 range; others stay
            // empty so loads and deletes on them are refused.
            show.scenes[i]->hasdata->setValue (1);
            show.snippets[i]->hasdata->setValue (1);
        }
        // Only cues 0 and 499, the ends of the 0..499 range, get numbers; cue 1 has none.
        show.cues[0]->numb->setValue (100);
        show.cues[499]->numb->setValue (120);
    }
};

TEST_F (ConsoleShowCommandsTest, EachCommandChecksItsIndexesAndSendsOnce)
{
    // Forty characters, longer than either sent field, so the sent text must come out cut.
    const std::string longName (40, 'n');
    // Each case gives the expected return and the exact text sent; out-of-range indexes, empty
    // scenes, unnumbered cue loads, a cue copied onto its own number and adding cue 0 are refused
    // with nothing sent.
    const CommandCase cases[] = {
        { "save scene 0", [&] { return saveSceneOnConsole (*root, "A", "n", 0); }, true, "save scene 0|A|n" },
        { "save scene 99", [&] { return saveSceneOnConsole (*root, "A", "", 99); }, true, "save scene 99|A|" },
        { "save scene 100", [&] { return saveSceneOnConsole (*root, "A", "", 100); }, false, "" },
        { "save scene -1", [&] { return saveSceneOnConsole (*root, "A", "", -1); }, false, "" },
        { "load scene 0", [&] { return loadSceneOnConsole (*root, local.get(), 0); }, true, "load scene 0" },
        { "load scene 1 (empty)", [&] { return loadSceneOnConsole (*root, local.get(), 1); }, false, "" },
        { "load scene 100", [&] { return loadSceneOnConsole (*root, local.get(), 100); }, false, "" },
        { "copy scene 0 99", [&] { return copySceneOnConsole (*root, 0, 99); }, true, "copy scene 0|99" },
        { "copy scene 99 100", [&] { return copySceneOnConsole (*root, 99, 100); }, false, "" },
        { "rename scene 99", [&] { return renameSceneOnConsole (*root, "B", "m", 99); }, true, "rename scene 99|B|m" },
        { "rename scene 100", [&] { return renameSceneOnConsole (*root, "B", "m", 100); }, false, "" },
        { "delete scene 99", [&] { return deleteSceneOnConsole (*root, 99); }, true, "delete scene 99" },
        { "delete scene 1 (empty)", [&] { return deleteSceneOnConsole (*root, 1); }, false, "" },
        { "save snippet 99", [&] { return saveSnippetOnConsole (*root, "S", 99); }, true, "save snippet 99|S|" },
        { "save snippet 100", [&] { return saveSnippetOnConsole (*root, "S", 100); }, false, "" },
        { "load snippet 0", [&] { return loadSnippetOnConsole (*root, 0); }, true, "load snippet 0" },
        { "load snippet 100", [&] { return loadSnippetOnConsole (*root, 100); }, false, "" },
        { "copy snippet 0 99", [&] { return copySnippetOnConsole (*root, 0, 99); }, true, "copy snippet 0|99" },
        { "copy snippet -1 0", [&] { return copySnippetOnConsole (*root, -1, 0); }, false, "" },
        { "rename snippet 0", [&] { return renameSnippetOnConsole (*root, "T", 0); }, true, "rename snippet 0|T|" },
        { "delete snippet 99", [&] { return deleteSnippetOnConsole (*root, 99); }, true, "delete snippet 99" },
        { "delete snippet 100", [&] { return deleteSnippetOnConsole (*root, 100); }, false, "" },
        { "load cue 0", [&] { return loadCueOnConsole (*root, local.get(), 0); }, true, "load cue 0" },
        { "load cue 499", [&] { return loadCueOnConsole (*root, local.get(), 499); }, true, "load cue 499" },
        { "load cue 1 (no number)", [&] { return loadCueOnConsole (*root, local.get(), 1); }, false, "" },
        { "load cue 500", [&] { return loadCueOnConsole (*root, local.get(), 500); }, false, "" },
        { "copy cue 499 to its own number", [&] { return copyCueOnConsole (*root, 499, 120); }, false, "" },
        { "copy cue 499 to 121", [&] { return copyCueOnConsole (*root, 499, 121); }, true, "copy cue 499|121" },
        { "copy cue 0 to 0", [&] { return copyCueOnConsole (*root, 0, 0); }, false, "" },
        { "rename cue 0", [&] { return renameCueOnConsole (*root, 0, "Intro"); }, true, "rename cue 0|Intro|" },
        { "rename cue 500", [&] { return renameCueOnConsole (*root, 500, "Intro"); }, false, "" },
        { "delete cue 1", [&] { return deleteCueOnConsole (*root, 1); }, true, "delete cue 1" },
        { "delete cue 500", [&] { return deleteCueOnConsole (*root, 500); }, false, "" },
        { "add cue 1", [&] { return addCueOnConsole (*root, 1); }, true, "add cue 1" },
        { "add cue 0", [&] { return addCueOnConsole (*root, 0); }, false, "" },
        { "rename with quotes and controls", [&] { return renameSceneOnConsole (*root, "a\"b\tc", "x\ny", 0); }, true, "rename scene 0|a b c|x y" },
        { "save with a long name", [&] { return saveSceneOnConsole (*root, longName.c_str(), longName.c_str(), 0); }, true, nullptr },
    };

    for (const auto& c : cases)
    {
        // Cleared per case so each case sees only what it sent.
        link.calls.clear();
        EXPECT_EQ (c.accepted, c.run()) << c.what;
        if (c.sent == nullptr)
        {
            ASSERT_EQ (1u, link.calls.size());
            // The name is cut to 16 characters and the notes to 32.
            EXPECT_EQ ("save scene 0|" + std::string (16, 'n') + "|" + std::string (32, 'n'), link.calls[0]) << c.what;
            continue;
        }
        const std::string sent = link.calls.empty() ? "" : link.calls[0];
        EXPECT_EQ (std::string (c.sent), sent) << c.what;
        // No command may send more than once.
        EXPECT_LE (link.calls.size(), 1u) << c.what;
    }
}

TEST_F (ConsoleShowCommandsTest, OfflineTheChecksRunAndLoadsStillSetTheUndoPoint)
{
    // With the link down the index checks still run and report success, but nothing is sent.
    link.connected = false;
    EXPECT_TRUE (addCueOnConsole (*root, 1));
    EXPECT_EQ (0, local->undopoint->getValue());
    EXPECT_TRUE (loadSceneOnConsole (*root, local.get(), 99));
    // Scene and cue loads set the undo point to 2, which a later restore reads as "ask the console
    // to undo"; adding a cue and loading a snippet leave it alone.
    EXPECT_EQ (2, local->undopoint->getValue());
    local->undopoint->setValue (0);
    EXPECT_TRUE (loadSnippetOnConsole (*root, 0));
    EXPECT_EQ (0, local->undopoint->getValue());
    EXPECT_TRUE (loadCueOnConsole (*root, local.get(), 0));
    EXPECT_EQ (2, local->undopoint->getValue());
    EXPECT_TRUE (link.calls.empty());
}

struct StepCase
{
    // Selection 3 stands for the Mixer show, whose list (cues, scenes or snippets) comes from
    // consoleList.
    int selection;      // -guiprefs show_control
    int consoleList;    // -prefs show_control when the selection is the Mixer show
    int from;
    int command;
    int expectedPos;
    ShowStepResult result;
};

class ShowSteppingTest : public ShowTreesTest
{
protected:
    void SetUp() override
    {
        ShowTreesTest::SetUp();
        // Edit show cues: 0..9 numbered, 5 and 6 skipped; 498 numbered, 499 numbered and skipped.
        for (int i = 0; i < 10; ++i)
            editShow().cues[i]->numb->setValue (100 + i);
        // Cues 5 and 6 are skipped inside the numbered run 100..109; cue 499 is skipped but is the
        // last one.
        for (int i : { 5, 6, 499 })
            editShow().cues[i]->skip->setValue (1);
        editShow().cues[498]->numb->setValue (900);
        editShow().cues[499]->numb->setValue (901);
        // Edit show scenes 0, 3 and 99 hold data; Mixer show snippets 2 and 7.
        for (int i : { 0, 3, 99 })
            editShow().scenes[i]->hasdata->setValue (1);
        for (int i : { 2, 7 })
            mixerShow().snippets[i]->hasdata->setValue (1);
    }

    Cparam* position (int selection, int consoleList)
    {
        // Mixer show positions live in control set 1, Edit show ones in set 0.
        const int set = selection == 3 ? 1 : 0;
        const int list = selection == 3 ? consoleList : selection;
        auto* scenes = local->scenes;
        // List 0 holds cues, 1 scenes, any other value snippets.
        return list == 0 ? scenes->cuecontrol[set]->pos : list == 1 ? scenes->scenecontrol[set]->pos : scenes->bitcontrol[set]->pos;
    }
};

TEST_F (ShowSteppingTest, PreviousAndNextPassOverGapsAndStopAtTheEnds)
{
    const StepCase cases[] = {
        { 0, 0, 4, ShowStepNext, 7, ShowStepResult::moved },         // cues 5 and 6 skipped
        { 0, 0, 7, ShowStepPrevious, 4, ShowStepResult::moved },
        { 0, 0, 498, ShowStepNext, 499, ShowStepResult::moved },     // the last cue is taken though skipped
        { 0, 0, 499, ShowStepNext, 499, ShowStepResult::unchanged },
        { 0, 0, 0, ShowStepPrevious, 0, ShowStepResult::unchanged },
        { 0, 0, 9, ShowStepNext, 9, ShowStepResult::unchanged },      // cue 10 has no number
        { 1, 0, 0, ShowStepNext, 3, ShowStepResult::moved },          // scenes 1 and 2 are empty
        { 1, 0, 3, ShowStepNext, 99, ShowStepResult::moved },
        { 1, 0, 3, ShowStepPrevious, 0, ShowStepResult::moved },
        { 1, 0, 0, ShowStepPrevious, 0, ShowStepResult::unchanged },
        { 1, 0, 99, ShowStepNext, 99, ShowStepResult::unchanged },
        { 2, 0, 0, ShowStepNext, 0, ShowStepResult::unchanged },      // no Edit snippet has data
        { 3, 2, 0, ShowStepNext, 2, ShowStepResult::moved },          // the Mixer show's snippets
        { 3, 2, 2, ShowStepNext, 7, ShowStepResult::moved },
        { 3, 2, 2, ShowStepPrevious, 2, ShowStepResult::unchanged },  // snippet 0 is empty
    };

    for (const auto& c : cases)
    {
        root->guiprefs->show_control[0]->setValue (c.selection);
        root->prefs->show_control->setValue (c.consoleList);
        auto* pos = position (c.selection, c.consoleList);
        pos->setValue (c.from);
        // For example from cue 4, Next passes skipped cues 5 and 6 and lands on 7; from 9, Next
        // stops since cue 10 has no number.
        EXPECT_EQ ((int) c.result, (int) showControlStep (*root, *local, c.command)) << c.selection << " from " << c.from << " command " << c.command;
        EXPECT_EQ (c.expectedPos, pos->getValue()) << c.selection << " from " << c.from << " command " << c.command;
    }
}

TEST_F (ShowSteppingTest, GoRequestsTheLoadUnlessTheSelectionIsCurrent)
{
    root->guiprefs->show_control[0]->setValue (1);
    local->scenes->scenecontrol[0]->pos->setValue (3);
    root->editShow->current->setValue (3);
    // The selected scene 3 is already current, so Go asks for nothing and the load flag stays 0.
    EXPECT_EQ ((int) ShowStepResult::unchanged, (int) showControlStep (*root, *local, ShowStepGo));
    EXPECT_EQ (0, local->scenes->scenecontrol[0]->load->getValue());

    root->editShow->current->setValue (0);
    EXPECT_EQ ((int) ShowStepResult::loadRequested, (int) showControlStep (*root, *local, ShowStepGo));
    // With a different scene current, Go sets the scene load flag instead of loading directly.
    EXPECT_EQ (1, local->scenes->scenecontrol[0]->load->getValue());

    root->guiprefs->show_control[0]->setValue (0);
    local->scenes->cuecontrol[0]->pos->setValue (2);
    EXPECT_EQ ((int) ShowStepResult::loadRequested, (int) showControlStep (*root, *local, ShowStepGo));
    // For cues, Go sets the cue go flag.
    EXPECT_EQ (1, local->scenes->cuecontrol[0]->go->getValue());
}

TEST_F (ShowSteppingTest, RestoreOffersTheSnapshotOrTheConsolesUndo)
{
    // Nothing saved: nothing asked.
    EXPECT_EQ ((int) ShowStepResult::nothingToRestore, (int) showControlStep (*root, *local, ShowStepRestore));
    local->undopoint->setValue (1);
    // Undo point 1 with no saved snapshot still has nothing to restore, and no question is asked.
    EXPECT_EQ ((int) ShowStepResult::nothingToRestore, (int) showControlStep (*root, *local, ShowStepRestore)) << "undo point 1 without a snapshot";
    EXPECT_TRUE (dialogs.asked.isEmpty());

    // A local snapshot: asked with its time, then the old value comes back.
    param ("ch/01/mix/fader")->setValue (500);
    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);
    param ("ch/01/mix/fader")->setValue (100);
    dialogs.answerOk = false;
    // A refused question leaves the fader at 100 and keeps the snapshot for the next try.
    EXPECT_EQ ((int) ShowStepResult::cancelled, (int) showControlStep (*root, *local, ShowStepRestore));
    dialogs.answerOk = true;
    EXPECT_EQ ((int) ShowStepResult::restored, (int) showControlStep (*root, *local, ShowStepRestore));
    // asked[0] is the question that was refused; the one that was answered sits at asked[1].
    EXPECT_EQ ("ask|Restore console state?|Before last cue load: " + juce::String (consoleSnapshotTime()), dialogs.asked[0]);
    EXPECT_EQ (500, param ("ch/01/mix/fader")->getValue());
    // A restore clears the undo point.
    EXPECT_EQ (0, local->undopoint->getValue());

    // After a console load: the console is asked to undo.
    local->undopoint->setValue (2);
    EXPECT_EQ ((int) ShowStepResult::restored, (int) showControlStep (*root, *local, ShowStepRestore));
    // asked[2] because the two snapshot questions came before it.
    EXPECT_EQ ("ask|Restore console state?|Before last cue or scene load.", dialogs.asked[2]);
    EXPECT_EQ (0, local->undopoint->getValue());
    EXPECT_EQ (1, root->action->doundo->getValue());
    ASSERT_EQ (1u, link.calls.size());
    // The undo is sent as the doundo action node, exactly once.
    EXPECT_EQ ("node /-action/doundo", link.calls[0]);
}

} // namespace
