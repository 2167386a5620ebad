// Creates the window-manager atoms a bare test display lacks (see TestDisplay.h).
#include "tests/support/TestDisplay.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace
{
// Held open until the program ends: a display whose last client leaves resets and forgets
// the atoms again.
struct AtomKeeper
{
    AtomKeeper() : display (XOpenDisplay (nullptr))
    {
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
