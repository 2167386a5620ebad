// Creates the window-manager atoms a bare test display lacks (see TestDisplay.h).
#include "tests/support/TestDisplay.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace
{
// The test command runs every window test on a display of its own (tools/with-displays): CTest
// names the one this test holds as "id:<display number>,slots:1". Set before main, so before
// anything opens a window.
[[maybe_unused]] const bool displayOfThisTest = []
{
    const char* group = std::getenv ("CTEST_RESOURCE_GROUP_0_DISPLAY");
    if (group == nullptr)
        return false;
    const std::string text (group);
    const auto start = text.find ("id:");
    if (start == std::string::npos)
        return false;
    const auto end = text.find (',', start);
    const auto id = text.substr (start + 3, end == std::string::npos ? std::string::npos : end - start - 3);
    if (id.empty() || id.find_first_not_of ("0123456789") != std::string::npos)
        return false;
    return setenv ("DISPLAY", (":" + id).c_str(), 1) == 0;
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
