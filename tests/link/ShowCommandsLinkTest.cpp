// The show operations through the real link to a fake console: a scene recall uploaded line
// by line after its undo snapshot, and the bytes of every show command for the first and
// last index of its range, with nothing at all for an index outside it.
#include "link/CmessageQueue.h"
#include "link/OscTransfer.h"
#include "link/seams/TransferProgressUi.h"
#include "model/local/Clocal.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ConsoleSnapshot.h"
#include "store/Cfilestore.h"
#include "store/ConsoleShowCommands.h"
#include "tests/link/ConsoleLinkFixture.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/NodeProbes.h"
#include "tests/support/TempAppData.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
/** Notes what the editor had done when the upload began, then waits for it as the default does. */
struct UploadWatcher : TransferProgressUi
{
    // Reads the undo point and whether a console snapshot exists on entry, so the test sees the
    // editor's state as the upload began. It then pumps the message loop in 2 ms slices while the
    // transfer thread runs, and finally waits with no time limit for that thread to exit.
    void showTransfer (osc::OscCom& transfer) override
    {
        undoPointAtStart = gLocalRoot->undopoint->getValue();
        snapshotAtStart = hasConsoleSnapshot();
        while (transfer.isThreadRunning())
            juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
        transfer.waitForThreadToExit (-1);
    }
    // These stay at -1 and false if no upload ever reaches the watcher, and the test's
    // expectations of 1 and true then fail.
    int undoPointAtStart = -1;
    bool snapshotAtStart = false;
};

// N is the fake console's loopback host, so each alias below talks to an address of its own.
template <int N>
class ShowLinkOn : public ConsoleLinkTest
{
protected:
    ShowLinkOn() : ConsoleLinkTest (N) {}

    // Fails at once if the fake console could not bind. The link is marked connected and the
    // watcher installed before the queue's thread starts, so a test's operations find both in
    // place.
    void SetUp() override
    {
        ASSERT_TRUE (console.isBound());
        linkToConsole();
        com->connected = 1;
        com->setTransferUi (&watcher);
        queue = std::make_unique<CmessageQueue> (nullptr);
        queue->startThread();
    }

    // Closes the link before the queue goes, then clears the console snapshot so the next test's
    // snapshot check starts without one.
    void TearDown() override
    {
        closeLink();
        queue.reset();
        clearConsoleSnapshot (gLocalRoot);
        ConsoleLinkTest::TearDown();
    }

    Cshowfile& mixerShow() { return *root->mixerShow->showfile; }

    // Declared before store, which is built from its folder; members are constructed in
    // declaration order.
    TempAppData temp;
    Cfilestore store { temp.folder };
    UploadWatcher watcher;
    std::unique_ptr<CmessageQueue> queue;
};

using SceneUpload = ShowLinkOn<loopback::host ("SceneUpload")>;
using ShowCommandBytes = ShowLinkOn<loopback::host ("ShowCommandBytes")>;

TEST_F (SceneUpload, TheFilteredLinesGoUpInOrderAfterTheUndoSnapshot)
{
    // With this set, the recall leaves channel 1 alone: its fader line is absent from what the
    // console receives.
    paramAt (root.get(), "-show/showfile/show/chan16")->setValue (1); // channel 1 is safe
    std::string header = "#4.0# \"Verse\"";
    header.resize (127, ' ');
    // A bare path line such as /ch/02 becomes the prefix of the relative lines after it, which go
    // up as ch/02/mix/fader -20 and ch/02/eq/1; the /-stat/selidx line is not uploaded.
    temp.write ("Zenta-Edit/Xshow/scene.001", header + "\n"
                                                        "/ch/01/mix/fader -10\n"
                                                        "/ch/02\n"
                                                        "mix/fader -20\n"
                                                        "eq/1 PEQ 1k00 +3.00 2.0\n"
                                                        "/bus/01/mix ON -30 OFF +0 OFF -oo\n"
                                                        "/-stat/selidx 4\n");

    ASSERT_TRUE (store.recallScene (*root, local.get(), 1));
    settleLog (console);

    std::vector<std::string> uploaded;
    // Collects the text argument of each message sent to the address "/", counting a line repeated
    // back to back only once.
    for (const auto& r : console.getLog())
        if (r.address == "/" && ! r.arguments.isEmpty()
            && (uploaded.empty() || uploaded.back() != r.arguments[0].toStdString()))
            uploaded.push_back (r.arguments[0].toStdString());

    const std::vector<std::string> expected = { "ch/02/mix/fader -20", "ch/02/eq/1 PEQ 1k00 +3.00 2.0",
                                                "bus/01/mix ON -30 OFF +0 OFF -oo" };
    EXPECT_EQ (expected, uploaded);
    // The undo point was already 1 and a snapshot existed when the upload began, so both were
    // taken before any line went up.
    EXPECT_EQ (1, watcher.undoPointAtStart);
    EXPECT_TRUE (watcher.snapshotAtStart);
    EXPECT_EQ (0, local->setup->nodedata->getValue());
}

TEST_F (ShowCommandBytes, FirstAndLastIndexesAreSentAndOutsideNothing)
{
    // Fills both ends of each range: scenes and snippets 0 and 99, cues 0 and 499.
    for (int i : { 0, 99 })
    {
        mixerShow().scenes[i]->hasdata->setValue (1);
        mixerShow().snippets[i]->hasdata->setValue (1);
    }
    mixerShow().cues[0]->numb->setValue (100);
    mixerShow().cues[499]->numb->setValue (4990);

    // Every call here must return false: most name an index just outside a range (-1, 100 for
    // scenes and snippets, 500 for cues), and addCueOnConsole is refused at 0.
    const std::function<bool()> refused[] = {
        [&] { return saveSceneOnConsole (*root, "x", "", 100); }, [&] { return loadSceneOnConsole (*root, local.get(), -1); },
        [&] { return copySceneOnConsole (*root, 0, 100); },      [&] { return renameSceneOnConsole (*root, "x", "", 100); },
        [&] { return deleteSceneOnConsole (*root, 100); },       [&] { return saveSnippetOnConsole (*root, "x", 100); },
        [&] { return loadSnippetOnConsole (*root, 100); },       [&] { return loadCueOnConsole (*root, local.get(), 500); },
        [&] { return copyCueOnConsole (*root, 500, 1); },        [&] { return renameCueOnConsole (*root, -1, "x"); },
        [&] { return deleteCueOnConsole (*root, 500); },         [&] { return addCueOnConsole (*root, 0); },
    };
    for (const auto& run : refused)
        EXPECT_FALSE (run());

    // Each row holds a call, the address and type tags it must produce, and its arguments joined
    // with '|'. A double quote in a name is sent as a space: "Intro\"" arrives as "Intro ", giving
    // scene|0|Intro |n|0.
    const struct
    {
        std::function<bool()> run;
        const char* address;
        const char* typeTags;
        const char* arguments;
    } sent[] = {
        { [&] { return saveSceneOnConsole (*root, "Intro\"", "n", 0); }, "/save", "sissi", "scene|0|Intro |n|0" },
        { [&] { return saveSceneOnConsole (*root, "End", "", 99); }, "/save", "sissi", "scene|99|End||0" },
        { [&] { return loadSceneOnConsole (*root, local.get(), 99); }, "/load", "siii", "scene|99|0|0" },
        { [&] { return copySceneOnConsole (*root, 0, 99); }, "/copy", "siii", "scene|0|99|0" },
        { [&] { return renameSceneOnConsole (*root, "A", "B", 0); }, "/rename", "siss", "scene|0|A|B" },
        { [&] { return deleteSceneOnConsole (*root, 99); }, "/delete", "si", "scene|99" },
        { [&] { return saveSnippetOnConsole (*root, "S", 99); }, "/save", "sissi", "snippet|99|S||0" },
        { [&] { return loadSnippetOnConsole (*root, 0); }, "/load", "siii", "snippet|0|0|0" },
        { [&] { return copySnippetOnConsole (*root, 99, 0); }, "/copy", "siii", "snippet|99|0|0" },
        { [&] { return renameSnippetOnConsole (*root, "T", 99); }, "/rename", "siss", "snippet|99|T|" },
        { [&] { return deleteSnippetOnConsole (*root, 0); }, "/delete", "si", "snippet|0" },
        { [&] { return loadCueOnConsole (*root, local.get(), 499); }, "/load", "siii", "cue|499|0|0" },
        { [&] { return copyCueOnConsole (*root, 0, 121); }, "/copy", "siii", "cue|0|121|0" },
        { [&] { return renameCueOnConsole (*root, 499, "Last"); }, "/rename", "siss", "cue|499|Last|" },
        { [&] { return deleteCueOnConsole (*root, 0); }, "/delete", "si", "cue|0" },
        { [&] { return addCueOnConsole (*root, 1); }, "/add", "sis", "cue|1|" },
    };
    for (const auto& s : sent)
        EXPECT_TRUE (s.run());

    settleLog (console);
    const auto log = console.getLog();
    // Sixteen rows were sent and twelve calls refused, so a log of exactly sixteen entries shows
    // the refused calls sent nothing at all.
    ASSERT_EQ (std::size (sent), log.size());
    // Compared by position, so the console must have logged the messages in the order the calls
    // were made; the index tags each failure.
    for (size_t i = 0; i < log.size(); ++i)
    {
        EXPECT_EQ (juce::String (sent[i].address), log[i].address) << i;
        EXPECT_EQ (juce::String (sent[i].typeTags), log[i].typeTags) << i;
        EXPECT_EQ (juce::String (sent[i].arguments), log[i].arguments.joinIntoString ("|")) << i;
    }
}

} // namespace
