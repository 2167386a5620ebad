// A start that finds a damaged settings file tells it in the "Damaged files kept" box, the
// user's only word of it in that run; when the same start connects to its console at once
// (the command line names the console, or the one stored from an earlier run answers), the
// box stays through the connection and the copy that follows until the user answers it. A
// box about a lost connection, meanwhile, closes when the console is connected again
// without asking: it is out of date then. The whole program under the window manager, as the
// application builds it (its own boxes and notice board), against the fake console.
#include "app/TransferProgressWindow.h"
#include "controls/dialogs/ModalDialogSteps.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "model/core/ParamText.h"
#include "model/local/LocalSetupNodes.h"
#include "store/FileNoticeBoard.h"
#include "tests/app/windows/ManagedProgram.h"
#include "tests/app/windows/ModalBoxes.h"
#include "tests/app/windows/WhileModal.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
/** The settings file the start finds damaged: the show file, of random bytes. */
constexpr const char* damagedFile = ".config/Zenta-Edit/Xshow/showfile.shw";
/** The title of the box the link shows when the console fell silent and the preference
    connects again by itself (no translation is installed). */
constexpr const char* lostConnectionTitle = "    Lost connection!";

std::string randomBytes()
{
    juce::Random random (88);
    std::string bytes (4096, ' ');
    for (auto& b : bytes)
        b = (char) random.nextInt (256);
    return bytes;
}

struct ConnectingStart
{
    const char* name;
    int host;
    /** The console stored from an earlier run, which the preferences connect to and copy from
        without asking; else the command line's "-i <address> -x". */
    bool storedConsole;
    /** The console then falls silent once, and answers again. Only where the preference
        connects again by itself: otherwise the link asks whether to, and nothing connects
        before the user answers. */
    bool losesTheConsoleOnce;
};

void PrintTo (const ConnectingStart& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedFilesBoxWhileConnecting : public ManagedProgram, public ::testing::WithParamInterface<ConnectingStart>
{
protected:
    static bool damagedBoxShows()
    {
        auto* box = openBoxTitled (FileNoticeBoard::damagedTitle);
        return box != nullptr && box->isShowing();
    }

    bool copyWindowOpen() { return content().getTransferWindow().getOpenWindow() != nullptr; }

    /** Connected, the copy that followed run to its end. */
    bool connectedAndCopied() { return isConsoleConnected() && ! copyWindowOpen() && ! gOscCom->isThreadRunning(); }

    /** The button of that text in `box`, clicked through the window manager. */
    void clickButton (juce::Component& box, const juce::String& text)
    {
        if (auto* button = buttonOfBox (box, text))
            return manager.click (*button);
        ADD_FAILURE() << "no button " << text;
    }

    /** While the damaged files box is open: the console answers, the program connects and
        copies; the box is still there. */
    std::vector<WhileModal::Step> connectingAndCopying (FakeConsole& console)
    {
        return {
            { [] { return damagedBoxShows(); }, [&console] { console.setSilent (false); } },
            { [this] { return copyWindowOpen(); }, [] {} },
            { [this] { return connectedAndCopied(); },
              [] { EXPECT_TRUE (damagedBoxShows()) << "the damaged files box is still there after connecting and copying"; } },
        };
    }

    /** The console falls silent until the link's box reports the lost connection, then
        answers again: the program connects again without asking, which closes that box and
        leaves the damaged files box. */
    std::vector<WhileModal::Step> losingAndFindingAgain (FakeConsole& console)
    {
        return {
            { [] { return true; }, [&console] { console.setSilent (true); } },
            { [] { return openBoxTitled (lostConnectionTitle) != nullptr; }, [&console] { console.setSilent (false); } },
            { [] { return openBoxTitled (lostConnectionTitle) == nullptr; },
              [] {
                  EXPECT_EQ (gLocalRoot->setup->network->connect->getValue(), 1) << "it closed as the page connected again";
                  EXPECT_TRUE (damagedBoxShows()) << "the damaged files box is still there as the console connects again";
              } },
            { [this] { return copyWindowOpen(); }, [] {} },
            { [this] { return connectedAndCopied(); },
              [] { EXPECT_TRUE (damagedBoxShows()) << "the damaged files box is still there after the second copy"; } },
        };
    }

    ModalDialogSteps programDialogs; // the program's own boxes, and its notice board, as the application installs them
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, programDialogs };
    FileNoticeBoard notices;
    InstalledSeam<FileNotices>::Installer noticesInstalled { fileNoticesSeam, notices };
};

TEST_P (DamagedFilesBoxWhileConnecting, StaysUntilAnsweredWhileALostConnectionsBoxClosesOnTheConnection)
{
    const auto& c = GetParam();
    ASSERT_TRUE (manager.isRunning()) << "openbox runs on the test display (tools/install-deps installs it)";
    FakeConsole console (c.host);
    ASSERT_TRUE (console.isBound());
    console.setIdentity ("Stage", "KorvoC", "4.06");
    loadConsoleStateWith (console, {}); // every node the copy asks for, answered
    console.setSilent (true); // until the start has told the damaged file
    // The search reaches the console, not the broadcast addresses.
    const ScopedEnvironmentVariable probes ("ZENTA_EDIT_PROBE_ADDRESS", console.getAddress());

    juce::StringArray args;
    if (c.storedConsole)
    {
        // An earlier run connected to the console and keeps it, to connect and copy without asking.
        ASSERT_NO_FATAL_FAILURE (start());
        setParamText (prefs().ipaddr, console.getAddress());
        prefs().autoconnect->setValue (1);
        prefs().autosync->setValue (1);
        quit();
    }
    else
        args = { "-i", console.getAddress(), "-x" };
    home.write (damagedFile, randomBytes());

    auto steps = connectingAndCopying (console);
    if (c.losesTheConsoleOnce)
        for (auto& step : losingAndFindingAgain (console))
            steps.push_back (std::move (step));
    // Last, the user answers the box.
    steps.push_back ({ [this] {
                          auto* box = openBoxTitled (FileNoticeBoard::damagedTitle);
                          return box == nullptr || (box->isShowing() && manager.showsWhole (*box));
                      },
                       [this] {
                           if (auto* box = openBoxTitled (FileNoticeBoard::damagedTitle))
                               clickButton (*box, "OK");
                       } });
    const auto stepCount = steps.size();
    WhileModal whileTold (std::move (steps));

    open (args); // the box shows once the loop runs, and the loop runs in it until it is answered
    ASSERT_TRUE (dispatchUntil ([&] { return whileTold.finished(); }))
        << whileTold.stepsTaken() << " of " << stepCount << " steps";
    EXPECT_TRUE (dispatchUntil ([] { return openBoxTitled (FileNoticeBoard::damagedTitle) == nullptr; }))
        << "the answer closes it";
    EXPECT_TRUE (isConsoleConnected());
}

const ConnectingStart connectingStarts[] = {
    { "ByAddressOnTheCommandLine", loopback::host ("DamagedFilesBoxWhileConnecting.ByAddress"), false, false },
    { "StoredConsoleLostAndFoundAgain", loopback::host ("DamagedFilesBoxWhileConnecting.StoredConsole"), true, true },
};

INSTANTIATE_TEST_SUITE_P (Starts, DamagedFilesBoxWhileConnecting, ::testing::ValuesIn (connectingStarts),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
