// Creates the window-manager atoms a bare test display lacks (see TestDisplay.h).
#include "tests/support/TestDisplay.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace
{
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
