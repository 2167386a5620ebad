// Tells the framework's windows what the window manager does to them (see WindowEvents.h).
#include "controls/pages/WindowEvents.h"

// The framework before the X headers, whose macros (None, Bool, Status ...) clash with it.
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <set>

namespace
{
/** A connection of its own to the display, read in the message loop: the framework's own
    connection hears the window manager's changes too but drops them (an unmap, a WM_STATE
    change), and its events are not ours to take. Each client chooses the events of a window it
    hears, so selecting them here leaves the framework's selection as it is. */
class WindowEvents : private juce::DeletedAtShutdown, private juce::FocusChangeListener
{
public:
    JUCE_DECLARE_SINGLETON_SINGLETHREADED (WindowEvents, false)

    void follow (juce::ComponentPeer& peer)
    {
        const auto window = windowOf (peer);
        if (display == nullptr || window == 0 || ! followed.insert (window).second)
            return;
        XSelectInput (display, window, StructureNotifyMask | PropertyChangeMask | FocusChangeMask);
        XFlush (display);
    }

private:
    WindowEvents() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;
        wmState = XInternAtom (display, "WM_STATE", False);
        wake = XInternAtom (display, "ZENTA_EDIT_READ_EVENTS", False);
        juce::LinuxEventLoop::registerFdCallback (ConnectionNumber (display), [this] (int) { readEvents(); });
        juce::Desktop::getInstance().addFocusChangeListener (this);
    }

    ~WindowEvents() override
    {
        clearSingletonInstance();
        if (display == nullptr)
            return;
        juce::Desktop::getInstance().removeFocusChangeListener (this);
        juce::LinuxEventLoop::unregisterFdCallback (ConnectionNumber (display));
        XCloseDisplay (display);
    }

    static Window windowOf (const juce::ComponentPeer& peer) { return (Window) (juce::pointer_sized_uint) peer.getNativeHandle(); }

    /** A window that takes the keyboard is followed from then on (a tool window, a pop-up). */
    void globalFocusChanged (juce::Component*) override
    {
        for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
            follow (*juce::ComponentPeer::getPeer (i));
    }

    void readEvents()
    {
        // Every event queued is read now: the loop calls back only when the socket has more.
        std::set<Window> stateChanged, focusChanged;
        while (XPending (display) > 0)
        {
            XEvent event {};
            XNextEvent (display, &event);
            switch (event.type)
            {
                case PropertyNotify:
                    if (event.xproperty.atom == wmState)
                        stateChanged.insert (event.xproperty.window);
                    break;
                case MapNotify:
                case UnmapNotify:
                    stateChanged.insert (event.xany.window);
                    break;
                case FocusIn:
                case FocusOut:
                    focusChanged.insert (event.xfocus.window);
                    break;
                case DestroyNotify:
                    followed.erase (event.xdestroywindow.window);
                    break;
                default:
                    break;
            }
        }
        for (auto window : focusChanged)
            if (followed.count (window) != 0)
                wakeFramework (window);
        for (auto window : stateChanged)
            if (followed.count (window) != 0)
                tellWindow (window);
    }

    /** A message to the window that the framework's connection reads and passes over: reading
        it, the framework reads the focus events queued before it too. */
    void wakeFramework (Window window)
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = wake;
        event.xclient.format = 32;
        XSendEvent (display, window, False, NoEventMask, &event); // to the window's own client
        XFlush (display);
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
    Atom wmState = 0, wake = 0;
    std::set<Window> followed;
};

JUCE_IMPLEMENT_SINGLETON (WindowEvents)
} // namespace

void followWindowState (juce::ComponentPeer& window) { WindowEvents::getInstance()->follow (window); }
