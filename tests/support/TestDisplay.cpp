// Creates the window-manager atoms a bare test display lacks (see TestDisplay.h).
#include "tests/support/TestDisplay.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The test command runs every window test on a display of its own (tools/with-displays): it
// names the displays it started and a folder of lock files, one per display, and the test takes
// the first display whose lock it can hold, for as long as it runs. There are as many displays
// as tests run at once, so one is free or about to be. Done before main, so before anything
// opens a window.
[[maybe_unused]] const bool displayOfThisTest = []
{
    const char* numbers = std::getenv ("ZENTA_TEST_DISPLAYS");
    const char* locks = std::getenv ("ZENTA_TEST_DISPLAY_LOCKS");
    if (numbers == nullptr || locks == nullptr)
        return false;
    std::vector<std::string> displays;
    std::istringstream list (numbers);
    for (std::string n; list >> n;)
        if (n.find_first_not_of ("0123456789") == std::string::npos)
            displays.push_back (n);
    if (displays.empty())
        return false;
    for (;;)
    {
        for (const auto& n : displays)
        {
            // Left open on purpose: the lock is let go when this process ends.
            const int fd = open ((std::string (locks) + "/" + n).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0)
                return false;
            if (flock (fd, LOCK_EX | LOCK_NB) == 0)
                return setenv ("DISPLAY", (":" + n).c_str(), 1) == 0;
            close (fd);
        }
        // Every display is held by a test that is ending: wait for its lock to be let go.
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
}();

// Errors the window manager's absence causes (a property named by an atom the display has
// forgotten) are harmless to a test window; Xlib's default handler would end the process.
int ignoreXError (Display*, XErrorEvent*) { return 0; }

// Held open until the program ends: a display whose last client leaves resets and forgets
// the atoms again. Tests running in parallel on one display can still meet a reset between two
// programs, hence the tolerant error handler as well.
struct AtomKeeper
{
    AtomKeeper() : display (XOpenDisplay (nullptr))
    {
        XSetErrorHandler (ignoreXError);
        if (display == nullptr)
            return;
        for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                                  "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                                  "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE_NORMAL" })
            XInternAtom (display, name, False);
        XSync (display, False);
    }

    ~AtomKeeper()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    Display* display;
};
} // namespace

TestDisplay::TestDisplay() { static const AtomKeeper keeper; }
