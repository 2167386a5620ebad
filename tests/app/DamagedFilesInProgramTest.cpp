// The real program as a new user meets damaged files: from a fresh settings folder it is
// started and quit by SIGTERM, a file is damaged, and it is started and quit again. Whatever
// the damage, it comes up, tells at the start what it leaves as it is, quits at once without a
// box of files not saved (a file left as it was told at the start is no failed save), leaves
// what it could not read as it was (a pipe a pipe, a link the same link, a folder a folder, the
// damaged bytes where they were or in a copy beside them) and writes its other files again.
// The full disk runs on a small file system of the test's own, also for a first start that
// cannot write the factory library, which a later start with room finishes.
#include "store/EntryPaths.h"
#include "store/FileNoticeBoard.h"
#include "surface/MainWindowTitle.h"
#include "tests/app/ProgramProcess.h"
#include "tests/support/FileStanding.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TempAppData.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <memory>

// Last: the X headers define names (None, Bool, Status) that others use.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace
{
const char* const settingsFiles[] = { "ZentaEdit.init", "ZentaEdit.prefs", "Xshow/showfile.shw" };

std::string randomBytes()
{
    juce::Random random (64);
    std::string bytes (4096, ' ');
    for (auto& b : bytes)
        b = (char) random.nextInt (256);
    return bytes;
}

int ignoreXErrors (Display*, XErrorEvent*) { return 0; } // a window may go while we look

/** The process that made a window, as the window says (_NET_WM_PID); 0 when it does not say. */
long windowOwner (Display* d, ::Window w)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty (d, w, XInternAtom (d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type, &format, &count,
                            &after, &data) == Success
        && data != nullptr && format == 32 && count == 1)
        pid = *reinterpret_cast<long*> (data);
    if (data != nullptr)
        XFree (data);
    return pid;
}

std::string titleOf (Display* d, ::Window w)
{
    // JUCE sets the name as UTF-8 text, which XFetchName does not read.
    XTextProperty name {};
    if (XGetWMName (d, w, &name) == 0 || name.value == nullptr)
        return {};
    std::string title ((const char*) name.value, name.nitems);
    XFree (name.value);
    return title;
}

bool hasViewableWindow (Display* d, ::Window w, long pid, const std::string& title)
{
    XWindowAttributes a {};
    if (windowOwner (d, w) == pid && titleOf (d, w) == title && XGetWindowAttributes (d, w, &a) != 0 && a.map_state == IsViewable)
        return true;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree (d, w, &root, &parent, &children, &count) != 0)
    {
        for (unsigned c = 0; c < count && ! found; ++c)
            found = hasViewableWindow (d, children[c], pid, title);
        if (children != nullptr)
            XFree (children);
    }
    return found;
}

/** Waits until the program shows a window of that title: true, or false when it ends first or
    the time runs out. */
bool programShows (ProgramProcess& program, const std::string& title)
{
    Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return false;
    XSetErrorHandler (ignoreXErrors);
    bool shown = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (programWaitMs);
    while (! shown && std::chrono::steady_clock::now() < end
           && program.waitForExit (std::chrono::milliseconds (20)) == ProgramProcess::stillRunning)
        shown = hasViewableWindow (display, DefaultRootWindow (display), (long) program.processId(), title);
    XCloseDisplay (display);
    return shown;
}

/** True once the program is up: its main window shows the network status in its title, which
    a record writes once the model is read and the message loop runs (the window itself shows
    earlier, blank). False when the program ends first or the time runs out. */
bool programIsUp (ProgramProcess& program)
{
    return programShows (program, MainWindowTitle::build (false, "", "").toStdString());
}

/** Waits for the program to end, looking meanwhile for a window of that title; the exit status
    (or stillRunning) and whether such a window showed. */
std::pair<int, bool> waitForExitWatching (ProgramProcess& program, const std::string& title)
{
    Display* display = XOpenDisplay (nullptr);
    if (display != nullptr)
        XSetErrorHandler (ignoreXErrors);
    bool shown = false;
    int status = ProgramProcess::stillRunning;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (programWaitMs);
    while (status == ProgramProcess::stillRunning && std::chrono::steady_clock::now() < end)
    {
        if (display != nullptr && ! shown)
            shown = hasViewableWindow (display, DefaultRootWindow (display), (long) program.processId(), title);
        status = program.waitForExit (std::chrono::milliseconds (20));
    }
    if (display != nullptr)
        XCloseDisplay (display);
    return { status, shown };
}

struct ProgramCase
{
    const char* name;
    const char* file;     // the file damaged, in the settings folder
    bool onAFullDisk;     // full at the start, room again before the quit
    int keptCopies;       // copies of it kept beside it after the quit
    bool toldAtStart;     // a box of damaged files at the start
    std::function<void (const juce::File&, const juce::File& home)> damage;
    std::function<void (const juce::File& home)> check = {}; // more to see after the quit
};

/** A failing case is named by its name, not its bytes. */
void PrintTo (const ProgramCase& c, std::ostream* out)
{
    *out << c.name;
}

const auto zeroDeviceLink = [] (const juce::File& f, const juce::File&) {
    ASSERT_TRUE (f.deleteFile() && makeLink (f, "/dev/zero"));
};
const auto namedPipe = [] (const juce::File& f, const juce::File&) {
    ASSERT_TRUE (f.deleteFile());
    ASSERT_EQ (::mkfifo (f.getFullPathName().toRawUTF8(), 0600), 0);
};
const auto randomContent = [] (const juce::File& f, const juce::File&) {
    const auto bytes = randomBytes();
    ASSERT_TRUE (f.replaceWithData (bytes.data(), bytes.size()));
};
const auto socketInItsPlace = [] (const juce::File& f, const juce::File&) {
    ASSERT_TRUE (f.deleteFile() && makeSocket (f));
};
const auto blockDeviceInItsPlace = [] (const juce::File& f, const juce::File&) {
    ASSERT_TRUE (f.deleteFile() && makeBlockDevice (f));
};
const auto folderInItsPlace = [] (const juce::File& f, const juce::File&) {
    ASSERT_TRUE (f.deleteFile() && f.createDirectory().wasOk());
};
const auto linkToItself = [] (const juce::File& f, const juce::File&) {
    ASSERT_TRUE (f.deleteFile() && makeLink (f, f.getFileName()));
};
const auto linkToAFolder = [] (const juce::File& f, const juce::File& home) {
    const auto folder = home.getChildFile ("a folder elsewhere");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_TRUE (f.deleteFile() && makeLink (f, folder.getFullPathName()));
};

// Every settings file a link to a file of the user's elsewhere, each marked so that a
// write through the link shows.
const auto linkedElsewhere = [] (const juce::File& f, const juce::File& home) {
    const auto settings = f.getParentDirectory();
    for (const char* name : settingsFiles)
    {
        const auto file = settings.getChildFile (name);
        const auto target = home.getChildFile ("elsewhere").getChildFile (file.getFileName());
        ASSERT_TRUE (target.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.moveFileTo (target));
        ASSERT_TRUE (target.appendText ("# the user's own copy\n"));
        ASSERT_TRUE (makeLink (file, target.getFullPathName()));
    }
};
const auto writtenThroughTheLinks = [] (const juce::File& home) {
    for (const char* name : settingsFiles)
    {
        const auto target = home.getChildFile ("elsewhere").getChildFile (juce::File (juce::String ("/") + name).getFileName());
        EXPECT_EQ (whatStandsAt (target), "file") << name;
        EXPECT_GT (target.getSize(), 0) << name;
        EXPECT_EQ (bytesOf (target).find ("# the user's own copy"), std::string::npos) << name << " written by the quit";
    }
};

const ProgramCase programCases[] = {
    { "StateFileALinkToTheZeroDevice", "ZentaEdit.init", false, 0, true, zeroDeviceLink },
    { "PreferencesANamedPipe", "ZentaEdit.prefs", false, 0, true, namedPipe },
    { "ShowFileANamedPipe", "Xshow/showfile.shw", false, 0, true, namedPipe },
    { "LibrarySlotOfRandomBytes", "Xlib/libchan.001", false, 1, true, randomContent },
    { "LibrarySlotANamedPipe", "Xlib/libchan.002", false, 0, true, namedPipe },
    { "SettingsLinkedToFilesElsewhere", "ZentaEdit.init", false, 0, false, linkedElsewhere, writtenThroughTheLinks },
    { "StateFileDamagedOnAFullDisk", "ZentaEdit.init", true, 0, true, randomContent },
    { "PreferencesASocket", "ZentaEdit.prefs", false, 0, true, socketInItsPlace },
    { "StateFileABlockDevice", "ZentaEdit.init", false, 0, true, blockDeviceInItsPlace },
    { "ShowFileAFolder", "Xshow/showfile.shw", false, 0, true, folderInItsPlace },
    { "PreferencesALinkToItself", "ZentaEdit.prefs", false, 0, true, linkToItself },
    { "StateFileALinkToAFolder", "ZentaEdit.init", false, 0, true, linkToAFolder },
    { "KeyMapOfRandomBytes", "ZentaEdit.keys", false, 1, true, randomContent },
};

/** The program in a home folder of the test's own. */
class ProgramInAHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv ("DISPLAY") == nullptr)
            GTEST_SKIP() << "no display (the test command runs this under Xvfb)";
        display = std::make_unique<TestDisplay>();
    }

    /** The settings folder on a small disk of the test's own (skipped where there is none). */
    void useSmallDisk()
    {
        const auto config = home.file (".config");
        ASSERT_TRUE (config.createDirectory().wasOk());
        disk = std::make_unique<SmallFileSystem> (config, "8m");
        if (! disk->whyNot().empty())
            GTEST_SKIP() << disk->whyNot();
    }

    /** The settings folder as this process reaches it. */
    juce::File settings() const { return (disk != nullptr ? disk->folder() : home.file (".config")).getChildFile ("Zenta-Edit"); }

    /** Starts the program, waits for its window and for the box `toldAtStart` names (none when
        null), runs `beforeQuit`, quits it by SIGTERM. It ends without a box of files not saved. */
    void run (const char* toldAtStart = nullptr, const std::function<void()>& beforeQuit = {})
    {
        ProgramProcess program ({}, { { "HOME", home.folder.getFullPathName().toStdString() } },
                                disk != nullptr ? disk->launcher() : std::vector<std::string> {});
        ASSERT_TRUE (program.started());
        ASSERT_TRUE (programIsUp (program)) << "the program came up\n" << program.getOutput();
        if (toldAtStart != nullptr)
        {
            EXPECT_TRUE (programShows (program, toldAtStart)) << "the start told \"" << toldAtStart << "\"\n" << program.getOutput();
        }
        if (beforeQuit)
            beforeQuit();
        program.signal (SIGTERM);
        const auto [status, unsavedBox] = waitForExitWatching (program, FileNoticeBoard::unsavedTitle);
        EXPECT_EQ (status, 0) << program.getOutput();
        EXPECT_FALSE (unsavedBox) << "the quit showed a box of files not saved";
    }

    TempAppData home;
    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<SmallFileSystem> disk;
};

class DamagedFilesInProgram : public ProgramInAHome, public ::testing::WithParamInterface<ProgramCase>
{
protected:
    void SetUp() override
    {
        ProgramInAHome::SetUp();
        if (! IsSkipped() && GetParam().onAFullDisk)
            useSmallDisk();
    }
};

using FactoryLibraryInProgram = ProgramInAHome;
} // namespace

TEST_P (DamagedFilesInProgram, ComesUpQuitsAndLosesNothing)
{
    const auto& c = GetParam();
    if (std::string (c.name).find ("BlockDevice") != std::string::npos && ! canMakeDeviceNodes())
        GTEST_SKIP() << "this machine lets the test make no device node";
    ASSERT_NO_FATAL_FAILURE (run());
    for (const char* name : settingsFiles)
        ASSERT_GT (settings().getChildFile (name).getSize(), 0) << name << " written at the first quit";

    const auto file = settings().getChildFile (c.file);
    ASSERT_NO_FATAL_FAILURE (c.damage (file, home.folder));
    const auto standing = whatStandsAt (file);
    const auto bytes = standing == "file" ? bytesOf (file) : std::string();
    if (c.onAFullDisk)
    {
        ASSERT_TRUE (disk->fill());
    }

    ASSERT_NO_FATAL_FAILURE (run (c.toldAtStart ? FileNoticeBoard::damagedTitle : nullptr, [&] {
        if (c.onAFullDisk)
        {
            ASSERT_TRUE (disk->makeRoom());
        }
    }));

    // What could not be read is as it was, its bytes in their place and in every copy kept.
    EXPECT_EQ (whatStandsAt (file), standing);
    if (standing == "file")
    {
        EXPECT_EQ (bytesOf (file), bytes);
    }
    const auto copies = settings().findChildFiles (juce::File::findFiles, true, "*.damaged-*");
    EXPECT_EQ (copies.size(), c.keptCopies);
    for (const auto& copy : copies)
        EXPECT_EQ (bytesOf (copy), bytes) << copy.getFileName();

    // Everything else was written again.
    for (const char* name : settingsFiles)
    {
        if (settings().getChildFile (name) != file)
        {
            EXPECT_GT (settings().getChildFile (name).getSize(), 0) << name;
        }
    }
    if (c.check)
        c.check (home.folder);
}

INSTANTIATE_TEST_SUITE_P (Damage, DamagedFilesInProgram, ::testing::ValuesIn (programCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST_F (FactoryLibraryInProgram, AFirstStartOnAFullDiskIsFinishedByALaterStartWithRoom)
{
    ASSERT_NO_FATAL_FAILURE (useSmallDisk());
    if (IsSkipped())
        return;
    const auto slotFiles = [this] {
        return settings().getChildFile ("Xlib").findChildFiles (juce::File::findFiles, false, "lib*.*").size();
    };

    // The first start finds no room: the window says so, and room comes back before the quit.
    ASSERT_TRUE (disk->fill());
    ASSERT_NO_FATAL_FAILURE (run (FileNoticeBoard::libraryTitle, [this] { ASSERT_TRUE (disk->makeRoom()); }));
    EXPECT_EQ (slotFiles(), 0);

    // The next start installs the library whole.
    ASSERT_NO_FATAL_FAILURE (run());
    EXPECT_EQ (slotFiles(), 76 + 54 + 4);
    const auto slot3 = disk->folder().getChildFile (libraryFileName (LibraryChannelKind, 2));
    EXPECT_TRUE (slot3.existsAsFile());

    // A preset the user deleted stays deleted.
    ASSERT_TRUE (slot3.deleteFile());
    ASSERT_NO_FATAL_FAILURE (run());
    EXPECT_FALSE (slot3.exists());
    EXPECT_EQ (slotFiles(), 76 + 54 + 4 - 1);
}
