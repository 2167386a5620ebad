// Recalls of the Edit show's files onto the tree offline: what changes and what does not,
// failed reads, the undo snapshot, old-format files, cues and the scene-text loader.
#include "model/local/LocalSceneNodes.h"
#include "store/EntryHeader.h"
#include "store/Recall.h"
#include "tests/store/ShowTreesFixture.h"

#include <set>
#include <sstream>

namespace
{
/** The lines of a text that are not in another: what a recall changed. */
std::set<std::string> linesNotIn (const std::string& text, const std::string& other)
{
    // The lines of `other` go into a set, so only a line whose whole text is absent from `other`
    // counts as changed. A line that merely moved is not reported, and a repeated one is reported
    // once.
    std::set<std::string> before;
    std::stringstream a (other);
    for (std::string line; std::getline (a, line);)
        before.insert (line);

    std::set<std::string> changed;
    std::stringstream b (text);
    for (std::string line; std::getline (b, line);)
        if (before.count (line) == 0)
            changed.insert (line);
    return changed;
}

// One line per outcome of the first test: the channel 1 fader, held back by the chan16 mask; the
// context line /ch/02 and the relative line under it, plus the bus 1 fader, both delivered; and a
// channel 99 line, counted as damaged.
const std::string sceneBody = "/ch/01/mix/fader -10\n"
                              "/ch/02\n"
                              "mix/fader -20\n"
                              "/bus/01/mix/fader -30\n"
                              "/ch/99/mix/fader -40\n";

class RecallTest : public ShowTreesTest
{
protected:
    void SetUp() override
    {
        ShowTreesTest::SetUp();
        // Every test here recalls with the link down. The first test relies on this to expect
        // nothing in link.uploads.
        link.connected = false;
    }

    // The shown values of channel 1, channel 2 and bus 1 faders, in that order, trimmed and joined
    // by spaces, e.g. "-oo -20.0 -30.0" when only channel 1 was held back.
    std::string faders() const
    {
        juce::StringArray values;
        for (const char* path : { "ch/01/mix/fader", "ch/02/mix/fader", "bus/01/mix/fader" })
            values.add (juce::String (shown (*param (path))).trim());
        return values.joinIntoString (" ").toStdString();
    }
};

TEST_F (RecallTest, OfflineSceneRecallChangesExactlyTheUnprotectedParameters)
{
    // Mask chan16 = 1 guards channel 1, so its fader stays at -oo while the other two take their
    // values.
    setMask ("chan16", 1);
    writeScene (1, sceneBody);
    const auto before = consoleText();

    ASSERT_TRUE (store.recallScene (*root, local.get(), 1));

    // The console text holds each mix node as one line. The two delivered faders therefore show as
    // exactly two changed lines, channel 2's and bus 1's.
    const auto changed = linesNotIn (consoleText(), before);
    EXPECT_EQ (2u, changed.size());
    for (const auto& line : changed)
        EXPECT_TRUE (line.rfind ("/ch/02/mix ", 0) == 0 || line.rfind ("/bus/01/mix ", 0) == 0) << line;
    EXPECT_EQ ("-oo -20.0 -30.0", faders());

    const auto& report = lastRecallReport();
    EXPECT_EQ (2, report.delivered);
    EXPECT_EQ (1, report.protectedLines);
    EXPECT_EQ (1, report.damaged);
    // The recall leaves one undo point, and no upload is queued while offline.
    EXPECT_EQ (1, local->undopoint->getValue());
    EXPECT_TRUE (link.uploads.empty());
}

TEST_F (RecallTest, SceneZeroIsRecalledWholeWhateverItsSafes)
{
    setMask ("chan16", 1);
    // Safes 511 sets nine bits and the chan16 mask is set too, yet all three faders take their
    // values: recallScene of scene 0 applies neither.
    mixerShow().scenes[0]->safes->setValue (511);
    writeScene (0, sceneBody);

    ASSERT_TRUE (store.recallScene (*root, local.get(), 0));
    EXPECT_EQ ("-10.0 -20.0 -30.0", faders());
}

TEST_F (RecallTest, AFailedReadChangesNothingAndReportsFailure)
{
    temp.file (sceneName (3)).createDirectory();                 // a folder in the file's place
    temp.write (sceneName (4), "");                              // empty
    temp.write (snippetName (5), std::string (100001, '/'));    // larger than any entry file

    // Each call below must fail and leave the console text, the undo point and the snapshot
    // untouched. Scene 2 is missing, scene 3 is a folder, scene 4 is empty, scene 100 is past the
    // last scene, and snippet 5 is oversized. The cue pairs two unreadable files.
    const auto before = consoleText();
    EXPECT_FALSE (store.recallScene (*root, local.get(), 2)); // missing
    EXPECT_FALSE (store.recallScene (*root, local.get(), 3));
    EXPECT_FALSE (store.recallScene (*root, local.get(), 4));
    EXPECT_FALSE (store.recallScene (*root, local.get(), 100));
    EXPECT_FALSE (store.recallSnippet (*root, 5));
    EXPECT_FALSE (store.recallCue (*root, local.get(), 2, 5));
    EXPECT_EQ (before, consoleText());
    EXPECT_EQ (0, local->undopoint->getValue());
    EXPECT_FALSE (hasConsoleSnapshot());
}

TEST_F (RecallTest, SnippetsAreRecalledWholeWithoutASnapshotAndOldOnesAreRefused)
{
    setMask ("chan16", 1);
    writeSnippet (7, "/ch/01/mix/fader -10\n");
    // "#1.0#" marks an old-format header, which recallSnippet refuses. Snippet 7 ignores the
    // chan16 mask and sets channel 1 to -10, and it leaves the undo point at 0.
    temp.write (snippetName (8), entryFile ("/ch/02/mix/fader -10\n", "#1.0#"));

    ASSERT_TRUE (store.recallSnippet (*root, 7));
    EXPECT_FALSE (store.recallSnippet (*root, 8));
    EXPECT_EQ ("-10.0 -oo -oo", faders());
    EXPECT_EQ (0, local->undopoint->getValue());
}

TEST_F (RecallTest, ACueRecallsItsSceneThroughTheSafesThenItsSnippet)
{
    setMask ("chan16", 1);
    writeScene (2, "/ch/01/mix/fader -10\n/ch/02/mix/fader -20\n");
    writeSnippet (3, "/ch/01/mix/fader -5\n");
    temp.write (snippetName (4), entryFile ("/bus/01/mix/fader -10\n", "#1.0#"));

    EXPECT_FALSE (store.recallCue (*root, local.get(), 2, 4)) << "an old snippet is refused before anything changes";
    EXPECT_EQ ("-oo -oo -oo", faders());
    EXPECT_EQ (0, local->undopoint->getValue());

    // The scene sets channel 2 to -20 while chan16 holds back its channel 1 line. The snippet,
    // which ignores the mask, then puts channel 1 at -5, and the cue leaves one undo point.
    ASSERT_TRUE (store.recallCue (*root, local.get(), 2, 3));
    EXPECT_EQ ("-5.0 -20.0 -oo", faders());
    EXPECT_EQ (1, local->undopoint->getValue());
}

TEST_F (RecallTest, AnOfflineCueWithoutSceneDataRecallsItsSnippetAndMovesTheSnippetPage)
{
    // Cue 4 names scene 6, whose file is never written, and snippet 9, marked as holding data. The
    // recall still succeeds on the snippet alone and sets the first snippet control's position to
    // 9.
    auto& cue = *editShow().cues[4];
    cue.numb->setValue (120);
    cue.scene->setValue (6);
    cue.bit->setValue (9);
    editShow().snippets[9]->hasdata->setValue (1);
    writeSnippet (9, "/ch/02/mix/fader -20\n");

    EXPECT_TRUE (recallCueOffline (store, *root, local.get(), 4));
    EXPECT_EQ ("-oo -20.0 -oo", faders());
    EXPECT_EQ (9, local->scenes->bitcontrol[0]->pos->getValue());

    EXPECT_FALSE (recallCueOffline (store, *root, local.get(), 5)) << "a cue without a number";
    EXPECT_FALSE (recallCueOffline (store, *root, local.get(), 500));
}

TEST_F (RecallTest, ASceneTextFileAlwaysLosesItsFirstLineAndIsFilteredAsSceneZero)
{
    mixerShow().scenes[0]->safes->setValue (16); // channels safe
    // The bus 1 line is lost as the first line although it is no header. The two channel lines
    // fall to scene 0's channel safe, so no fader moves and two lines count as protected; this
    // loader applies scene 0's safes, unlike recallScene.
    temp.write ("elsewhere/live.scn", "/bus/01/mix/fader -30\n/ch/01/mix/fader -10\n/ch/02/mix/fader -20\n");

    EXPECT_FALSE (loadSceneTextFile (*root, local.get(), temp.file ("elsewhere/missing.scn").getFullPathName()));
    EXPECT_FALSE (loadSceneTextFile (*root, local.get(), ""));
    ASSERT_TRUE (loadSceneTextFile (*root, local.get(), temp.file ("elsewhere/live.scn").getFullPathName()));
    EXPECT_EQ ("-oo -oo -oo", faders());
    EXPECT_EQ (2, lastRecallReport().protectedLines);
}

TEST_F (RecallTest, APresetFileIsAppliedOnItsTargetNode)
{
    temp.write ("fx.efx", "type ECH\n");
    // The preset's lines are applied relative to the node fx/3, so "type ECH" sets fx/3/type. A
    // missing file fails.
    EXPECT_TRUE (loadPresetFile (temp.file ("fx.efx"), root->findPath ("fx/3")));
    EXPECT_EQ ("ECH", shown (*param ("fx/3/type")));
    EXPECT_FALSE (loadPresetFile (temp.file ("none.efx"), root->findPath ("fx/3")));
}

TEST_F (RecallTest, ASnippetCapturesTheStripPartsItsFlagsSelect)
{
    // Strip 4 is channel 5 and strip 49 is bus 2. With flag 12, strip 64 captures nothing.
    const struct
    {
        int strip;
        std::vector<int> flags;
        const char* lines; // the addresses captured, in order
    } cases[] = {
        { 4, { 6, 7 }, "/ch/05/mix/fader /ch/05/mix/pan /ch/05/mix/on" },
        { 4, { 2, 5 }, "/ch/05/eq /ch/05/eq/1 /ch/05/eq/2 /ch/05/eq/3 /ch/05/eq/4 /ch/05/grp" },
        { 4, { 10 }, "/ch/05/mix/13 /ch/05/mix/14 /ch/05/mix/15 /ch/05/mix/16" },
        { 49, { 8, 12 }, "/bus/02/mix/01 /bus/02/mix/02 /bus/02/mix/03 /bus/02/mix/04 /bus/02/mix/05 /bus/02/mix/06" },
        { 64, { 12 }, "" },
    };
    for (const auto& c : cases)
    {
        // gSnippetScopeFlags is shared state, so each case starts from all zeros; it is cleared
        // again after the loop so later tests see no flags.
        std::fill (std::begin (gSnippetScopeFlags), std::end (gSnippetScopeFlags), 0);
        for (int f : c.flags)
            gSnippetScopeFlags[f] = 1;
        // The dump starts writing at the offset it is given and returns where it stopped, which
        // must equal the buffer's length. Only the text past the header gap is parsed, taking each
        // non-empty line's address up to its first space.
        store.setLength (EntryHeaderSize);
        const int end = snippetScopeDump (store, *root, c.strip, EntryHeaderSize);
        ASSERT_EQ (end, store.getLength());

        juce::StringArray addresses;
        for (const auto& line : juce::StringArray::fromLines (juce::String (store.getBuffer() + EntryHeaderSize, (size_t) (end - EntryHeaderSize))))
            if (line.isNotEmpty())
                addresses.add (line.upToFirstOccurrenceOf (" ", false, false));
        EXPECT_EQ (juce::String (c.lines), addresses.joinIntoString (" ")) << c.strip;
    }
    std::fill (std::begin (gSnippetScopeFlags), std::end (gSnippetScopeFlags), 0);
}

} // namespace
