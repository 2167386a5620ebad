// Tells the framework's windows of a window manager's minimise and restore (see WindowEvents.h).
#include "controls/pages/WindowEvents.h"

// The framework before the X headers, whose macros (None, Bool, Status ...) clash with it.
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <optional>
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

    /** Shift, Ctrl and Alt as the server holds them now, in the framework's flags. Asked on this
        connection: a question on the framework's own would read its events into a queue it
        looks at only when its socket has more. */
    std::optional<int> heldModifierKeys()
    {
        if (display == nullptr)
            return std::nullopt;
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int state = 0;
        if (! XQueryPointer (display, DefaultRootWindow (display), &root, &child, &rootX, &rootY, &x, &y, &state))
            return std::nullopt;
        int flags = 0;
        if ((state & ShiftMask) != 0)
            flags |= juce::ModifierKeys::shiftModifier;
        if ((state & ControlMask) != 0)
            flags |= juce::ModifierKeys::ctrlModifier;
        if ((state & altMask) != 0)
            flags |= juce::ModifierKeys::altModifier;
        return flags;
    }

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
        altMask = modifierMaskOf (XK_Alt_L);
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

    /** The modifier (Mod1..Mod5) a key sets, as the server's map has it; 0 when none. */
    unsigned int modifierMaskOf (KeySym key) const
    {
        const auto code = XKeysymToKeycode (display, key);
        unsigned int mask = 0;
        if (auto* map = XGetModifierMapping (display))
        {
            for (int modifier = 0; modifier < 8 && code != 0; ++modifier)
                for (int k = 0; k < map->max_keypermod; ++k)
                    if (map->modifiermap[modifier * map->max_keypermod + k] == code)
                        mask = 1u << modifier;
            XFreeModifiermap (map);
        }
        return mask;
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
    unsigned int altMask = 0;
    std::set<Window> followed;
};

JUCE_IMPLEMENT_SINGLETON (WindowEvents)
} // namespace

void followWindowState (juce::ComponentPeer& window) { WindowEvents::getInstance()->follow (window); }

void takeHeldModifierKeys()
{
    if (const auto held = WindowEvents::getInstance()->heldModifierKeys())
    {
        const auto mods = juce::ModifierKeys::currentModifiers;
        juce::ModifierKeys::currentModifiers = mods.withOnlyMouseButtons().withFlags (*held);
    }
}
