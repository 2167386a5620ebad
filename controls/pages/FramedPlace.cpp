// A framed window reads its place again once the window manager shows it (see FramedPlace.h).
#include "controls/pages/FramedPlace.h"

// The framework before the X headers, whose macros (None, Bool, Status ...) clash with it.
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>

#include <map>

namespace
{
/** A connection of its own to the display, hearing every window on the root: which of the
    framework's windows a window manager puts in which frame, and when it shows the frame. */
class FramedPlaces : private juce::DeletedAtShutdown
{
public:
    JUCE_DECLARE_SINGLETON_SINGLETHREADED (FramedPlaces, false)

private:
    FramedPlaces() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;
        XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
        XFlush (display);
        juce::LinuxEventLoop::registerFdCallback (ConnectionNumber (display), [this] (int) { readEvents(); });
    }

    ~FramedPlaces() override
    {
        clearSingletonInstance();
        if (display == nullptr)
            return;
        juce::LinuxEventLoop::unregisterFdCallback (ConnectionNumber (display));
        XCloseDisplay (display);
    }

    static bool isFrameworks (Window window)
    {
        for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
            if ((Window) (juce::pointer_sized_uint) juce::ComponentPeer::getPeer (i)->getNativeHandle() == window)
                return true;
        return false;
    }

    void readEvents()
    {
        // Every event queued is read now: the loop calls back only when the socket has more.
        const auto root = DefaultRootWindow (display);
        while (XPending (display) > 0)
        {
            XEvent event {};
            XNextEvent (display, &event);
            if (event.type == ReparentNotify && event.xreparent.event == root)
            {
                const auto& moved = event.xreparent;
                if (moved.parent != root && isFrameworks (moved.window))
                    windowInFrame[moved.parent] = moved.window;
            }
            else if (event.type == MapNotify && event.xmap.event == root)
            {
                if (const auto found = windowInFrame.find (event.xmap.window); found != windowInFrame.end())
                    readPlaceAgain (found->second);
            }
            else if (event.type == DestroyNotify && event.xdestroywindow.event == root)
            {
                windowInFrame.erase (event.xdestroywindow.window);
            }
        }
    }

    /** The framework reads the window's place anew on any ConfigureNotify of it; one sent to no
        client's selection goes to the client that made the window, the framework alone. */
    void readPlaceAgain (Window window)
    {
        Window root = 0, child = 0;
        int x = 0, y = 0;
        unsigned int width = 0, height = 0, border = 0, depth = 0;
        if (! XGetGeometry (display, window, &root, &x, &y, &width, &height, &border, &depth)
            || ! XTranslateCoordinates (display, window, root, 0, 0, &x, &y, &child))
            return;
        XEvent event {};
        auto& configure = event.xconfigure;
        configure.type = ConfigureNotify;
        configure.event = window;
        configure.window = window;
        configure.x = x;
        configure.y = y;
        configure.width = (int) width;
        configure.height = (int) height;
        configure.border_width = (int) border;
        XSendEvent (display, window, False, NoEventMask, &event);
        XFlush (display);
    }

    Display* display;
    std::map<Window, Window> windowInFrame; // a frame's window of the framework
};

JUCE_IMPLEMENT_SINGLETON (FramedPlaces)
} // namespace

void readPlaceOnceFramed() { FramedPlaces::getInstance(); }
