// Tells the framework's windows of a window manager's minimise and restore (see WindowEvents.h).
#include "controls/pages/WindowEvents.h"

// The framework before the X headers, whose macros (None, Bool, Status ...) clash with it.
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>

#include <set>

namespace
{
/** A connection of its own to the display, read in the message loop: the framework's own
    connection hears the window manager's changes too but drops them (an unmap, a WM_STATE
    change), and its events are not ours to take. Each client chooses the events of a window it
    hears, so selecting them here leaves the framework's selection as it is. */
class WindowEvents : private juce::DeletedAtShutdown
{
public:
    JUCE_DECLARE_SINGLETON_SINGLETHREADED (WindowEvents, false)

    void follow (juce::ComponentPeer& peer)
    {
        const auto window = windowOf (peer);
        if (display == nullptr || window == 0 || ! followed.insert (window).second)
            return;
        XSelectInput (display, window, StructureNotifyMask | PropertyChangeMask);
        XFlush (display);
    }

private:
    WindowEvents() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;
        wmState = XInternAtom (display, "WM_STATE", False);
        juce::LinuxEventLoop::registerFdCallback (ConnectionNumber (display), [this] (int) { readEvents(); });
    }

    ~WindowEvents() override
    {
        clearSingletonInstance();
        if (display == nullptr)
            return;
        juce::LinuxEventLoop::unregisterFdCallback (ConnectionNumber (display));
        XCloseDisplay (display);
    }

    static Window windowOf (const juce::ComponentPeer& peer) { return (Window) (juce::pointer_sized_uint) peer.getNativeHandle(); }

    void readEvents()
    {
        // Every event queued is read now: the loop calls back only when the socket has more.
        std::set<Window> changed;
        while (XPending (display) > 0)
        {
            XEvent event {};
            XNextEvent (display, &event);
            switch (event.type)
            {
                case PropertyNotify:
                    if (event.xproperty.atom == wmState)
                        changed.insert (event.xproperty.window);
                    break;
                case MapNotify:
                case UnmapNotify:
                    changed.insert (event.xany.window);
                    break;
                case DestroyNotify:
                    followed.erase (event.xdestroywindow.window);
                    break;
                default:
                    break;
            }
        }
        for (auto window : changed)
            if (followed.count (window) != 0)
                tellWindow (window);
    }

    /** The framework reads the window's minimised state anew on a move or resize, tells the
        window when it turned (minimisationStateChanged) and sends its visibility change. */
    static void tellWindow (Window window)
    {
        for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
            if (auto* peer = juce::ComponentPeer::getPeer (i); windowOf (*peer) == window)
                return peer->handleMovedOrResized(); // may delete the window: nothing follows
    }

    Display* display;
    Atom wmState = 0;
    std::set<Window> followed;
};

JUCE_IMPLEMENT_SINGLETON (WindowEvents)
} // namespace

void followWindowState (juce::ComponentPeer& window) { WindowEvents::getInstance()->follow (window); }
