// The second pass over the command line: what each option writes into the preferences and
// the Local tree, that later options overwrite earlier ones, and which arguments raise
// which alert while the walk goes on.
#include "app/CommandLineSecondPass.h"
#include "link/UdpConnection.h"
#include "model/local/Clocalprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "tests/support/InstalledTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Stands in for the window and scene actions and logs each call as a line of text, so a test
// compares the whole sequence the pass produced, in order.
struct RecordingActions : SecondPassActions
{
    // The entry is the title, one space, then the message, which gives expected lines such as
    // "Unknown Command: --bogus".
    void alert (const juce::String& title, const juce::String& message) override
    {
        log.push_back ((title + " " + message).toStdString());
    }
    void minimise() override { log.push_back ("minimise"); }
    void centreWithDefaultSize() override { log.push_back ("centre"); }
    void makeFullScreen() override { log.push_back ("full screen"); }
    void applyInterfaceScale() override { log.push_back ("scale"); }
    // Logs "recall N" and then reports the scene readable or not as sceneReadable says; a test
    // sets it false to make the recall fail.
    bool recallScene (int index) override
    {
        log.push_back ("recall " + std::to_string (index));
        return sceneReadable;
    }
    // Only the path "good.scn" loads; any other path, "bad.scn" for one, fails after being logged.
    bool loadSceneTextFile (const juce::String& path) override
    {
        log.push_back ("load " + path.toStdString());
        return path == "good.scn";
    }
    std::vector<std::string> log;
    bool sceneReadable = true;
};

// Each test builds its own preference and Local trees from root; TearDown clears the global roots
// and the console address, so nothing is left pointing at this fixture's root once it is gone.
class SecondPass : public ::testing::Test
{
protected:
    void SetUp() override { local = installTrees (root); }
    void TearDown() override
    {
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
        gConsoleAddress = {};
    }

    // Runs in one test act on the same trees, so a later run starts from what the earlier runs
    // wrote.
    void run (juce::StringArray args) { runSecondPass (args, actions); }

    int autoconnsync() const { return local->autoconnsync->getValue(); }
    int syncdir() const { return root.guiprefs->syncdir->getValue(); }
    float guiscale() const { return root.guiprefs->guiscale->toFloat(); }
    std::string text (Cparam* p) const { return p->textValue(); }

    Croot root;
    std::unique_ptr<Clocal> local;
    RecordingActions actions;
};

// "-c 5" stores scene 5 and "-x" gives autoconnsync 2 with syncdir 0; neither option calls an
// action.
TEST_F (SecondPass, ConsoleSceneThenSyncFromConsole)
{
    run ({ "-c", "5", "-x" });
    EXPECT_EQ (local->consolescene->getValue(), 5);
    EXPECT_EQ (autoconnsync(), 2);
    EXPECT_EQ (syncdir(), 0);
    EXPECT_TRUE (actions.log.empty());
}

// An address clears the stored name and a name clears the stored address, so the option that comes
// last is the one kept.
TEST_F (SecondPass, AddressAndNameReplaceEachOther)
{
    run ({ "-n", "desk", "-i", "127.0.0.9" });
    EXPECT_EQ (text (root.guiprefs->ipaddr), "127.0.0.9");
    EXPECT_EQ (text (root.guiprefs->ipname), "");
    EXPECT_EQ (autoconnsync(), 1);
    EXPECT_EQ (gConsoleAddress, "127.0.0.9");

    run ({ "--name", "desk" });
    EXPECT_EQ (text (root.guiprefs->ipname), "desk");
    EXPECT_EQ (text (root.guiprefs->ipaddr), "");

    // Something that is not an address is neither stored nor sent to.
    run ({ "-i", "127.0.0.9", "-i", "300.1.1.1" });
    // The bad address leaves the good one from earlier in the same run, both in the preferences
    // and as the address sent to, and raises an alert.
    EXPECT_EQ (text (root.guiprefs->ipaddr), "127.0.0.9");
    EXPECT_EQ (gConsoleAddress, "127.0.0.9");
    EXPECT_EQ (actions.log.back(), "Unknown Command: 300.1.1.1");
}

// "-p" gives autoconnsync 3 with syncdir 1, the opposite of "-x".
TEST_F (SecondPass, SyncToConsoleAndSizes)
{
    run ({ "-p", "-m" });
    EXPECT_EQ (autoconnsync(), 3);
    EXPECT_EQ (syncdir(), 1);
    EXPECT_NEAR (guiscale(), mediumScale, 1e-4);
    EXPECT_TRUE (actions.log.empty()); // a size option takes effect through the main section

    // Of "-z 2.5", "-u" and "-z 4", the scale ends at ultraScale, and the log holds one "scale"
    // action for the three options.
    run ({ "-z", "2.5", "-u", "-z", "4" });
    EXPECT_NEAR (guiscale(), ultraScale, 1e-4);
    EXPECT_EQ (actions.log, (std::vector<std::string> { "scale" }));
}

TEST_F (SecondPass, WindowOptionsInOrder)
{
    // Window actions are called in command-line order: "-l" goes full screen, "-e" minimises and
    // "-d" centres.
    run ({ "-l", "-e", "-d" });
    EXPECT_EQ (actions.log, (std::vector<std::string> { "full screen", "minimise", "centre" }));
}

TEST_F (SecondPass, AlertsAndTheWalkGoesOn)
{
    // Only scene 4 has data, so "-s 3" is reported empty and "-s 4" is recalled; after each alert
    // the walk goes on to the next argument, and "-t" logs nothing.
    root.editShow->showfile->scenes[4]->hasdata->setValue (1);
    run ({ "-s", "3", "-s", "4", "--bogus", "-c", "100", "-f", "bad.scn", "-t", "-n" });
    EXPECT_EQ (actions.log, (std::vector<std::string> {
                                "Sorry, scene file is empty: 3",
                                "recall 4",
                                "Unknown Command: --bogus",
                                "Wrong scene number: 100",
                                "load bad.scn",
                                "Can't open scene file: bad.scn",
                                "Unknown Command: -n",
                            }));
    EXPECT_EQ (autoconnsync(), 3); // from the recalled scene 4
    EXPECT_NEAR (guiscale(), standardScale, 1e-4);
}

// A scene that has data but cannot be read raises its own alert and leaves autoconnsync at 0; a
// scene file that loads leaves autoconnsync 3 and syncdir 1.
TEST_F (SecondPass, SceneThatCannotBeReadAndSceneFileThatCan)
{
    root.editShow->showfile->scenes[0]->hasdata->setValue (1);
    actions.sceneReadable = false;
    run ({ "-s", "0" });
    EXPECT_EQ (actions.log.back(), "Can't open internal scene file: 0");
    EXPECT_EQ (autoconnsync(), 0);

    run ({ "-f", "good.scn" });
    EXPECT_EQ (autoconnsync(), 3);
    EXPECT_EQ (syncdir(), 1);
}

} // namespace
