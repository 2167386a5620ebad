// The repairs of the framework's display events (see WindowSystemRepairs.h). Each one sits on
// the framework's own connection to the display, where the framework itself reads the events:
// a converter Xlib runs for every event it reads off the connection, the function the framework
// takes each event out of the queue with, just before it handles it, and the functions it reads
// a key's character, asks for the keyboard and restacks its windows with.
#include "controls/windowsystem/WindowSystemRepairs.h"

// The framework's display and event-loop declarations, and with them the X headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h> // the converters of events from the wire, an extension's hook

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace
{
using WireToEvent = Bool (*) (Display*, XEvent*, xEvent*);
using NextEvent = int (*) (Display*, XEvent*);
using LookupString = int (*) (XKeyEvent*, const char*, int, KeySym*, XComposeStatus*);
using SetInputFocus = void (*) (Display*, ::Window, int, ::Time);
using RestackWindows = void (*) (Display*, ::Window[], int);
using SendEvent = Status (*) (Display*, ::Window, Bool, long, XEvent*);

// Codes 0 and 1 are errors and replies; the events follow, up to the extensions' last.
constexpr int firstEvent = 2;
// X's KeyPress, whose macro the framework's headers take away for its own class of that name.
constexpr int keyPressEvent = 2;

Display* frameworkDisplay()
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    return system != nullptr ? system->getDisplay() : nullptr;
}

::Window windowOf (const juce::ComponentPeer& peer) { return (::Window) (juce::pointer_sized_uint) peer.getNativeHandle(); }

bool isFrameworks (::Window window)
{
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (windowOf (*juce::ComponentPeer::getPeer (i)) == window)
            return true;
    return false;
}

/** The window manager's own window on the root (EWMH); 0 where none runs. */
::Window windowManagersWindow (Display* display)
{
    const Atom check = XInternAtom (display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return 0;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window found = 0;
    if (XGetWindowProperty (display, DefaultRootWindow (display), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success
        && type == XA_WINDOW && format == 32 && count == 1)
        found = (::Window) *reinterpret_cast<unsigned long*> (data);
    if (data != nullptr)
        XFree (data);
    return found;
}

enum class KeyboardHolder
{
    program,
    otherProgram,
    nobody
};

/** Who has the keyboard: a window of the framework's or one inside one of them is the program's
    (that window goes to `programsWindow`, where given); the root, no window at all (a display
    with no window manager, a pop-up of the program's just gone) and the window manager's own
    windows (its small focus window, which it gives the keyboard when it gives it to no program:
    the server names the client that made a window in the window's id) are nobody's; any other
    window, and so one the window manager framed, is another program's. */
KeyboardHolder keyboardHolder (Display* display, ::Window* programsWindow = nullptr)
{
    ::Window focused = 0;
    int revertTo = 0;
    XGetInputFocus (display, &focused, &revertTo);
    const auto managers = windowManagersWindow (display);
    const auto clientOf = [display] (::Window w) { return (XID) w & ~display->resource_mask; };
    bool someoneElses = false;
    for (auto window = focused; window != None && window != PointerRoot;)
    {
        if (isFrameworks (window))
        {
            if (programsWindow != nullptr)
                *programsWindow = window;
            return KeyboardHolder::program;
        }
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return KeyboardHolder::nobody; // gone meanwhile
        if (children != nullptr)
            XFree (children);
        if (window == root)
            return KeyboardHolder::nobody;
        someoneElses = someoneElses || managers == 0 || clientOf (window) != clientOf (managers);
        if (parent == root)
            return someoneElses ? KeyboardHolder::otherProgram : KeyboardHolder::nobody;
        window = parent;
    }
    return KeyboardHolder::nobody;
}

bool anotherProgramHasKeyboard (Display* display) { return keyboardHolder (display) == KeyboardHolder::otherProgram; }

KeyboardHolder lockedKeyboardHolder (Display* display, ::Window* programsWindow = nullptr)
{
    XLockDisplay (display);
    const auto holder = keyboardHolder (display, programsWindow);
    XUnlockDisplay (display);
    return holder;
}

/** The repairs, installed on the framework's display for as long as both last. */
class FrameworkEvents : private juce::DeletedAtShutdown
{
public:
    JUCE_DECLARE_SINGLETON_SINGLETHREADED (FrameworkEvents, false)

    /** On the display the framework has now; again, or after the framework made its display
        anew, what is missing. */
    void install()
    {
        auto* display = frameworkDisplay();
        auto* symbols = juce::X11Symbols::getInstanceWithoutCreating();
        if (display == nullptr || symbols == nullptr)
            return;
        XLockDisplay (display);
        if (display != installedOn)
        {
            installedOn = display;
            for (int type = firstEvent; type < (int) converters.size(); ++type)
                converters[(size_t) type] = XESetWireToEvent (display, type, queued);
            wmState = XInternAtom (display, "WM_STATE", False);
            netActiveWindow = XInternAtom (display, "_NET_ACTIVE_WINDOW", False);
            altMask = altMaskOf (display);
        }
        takeOver (symbols->xNextEvent, frameworksNextEvent, nextEvent);
        takeOver (symbols->xLookupString, frameworksLookupString, lookupString);
        takeOver (symbols->xSetInputFocus, frameworksSetInputFocus, setInputFocus);
        takeOver (symbols->xRestackWindows, frameworksRestackWindows, restackWindows);
        takeOver (symbols->xSendEvent, frameworksSendEvent, sendEvent);
        XUnlockDisplay (display);
    }

    /** Whether the keyboard last left a window of the framework's for one of that window's
        ancestors, as the X server gives it when the window that had it goes (the framework asks
        for the keyboard with RevertToParent: for a pop-up, the root), and has come to none of
        its windows since. The framework counts the program out as it reads that, also before
        it has handled the pop-up's close it asked for itself. */
    bool keyboardLeftWithAWindowGoing() const noexcept { return leftWithAWindowGoing; }

    /** `window` is owed the keyboard from now until the user presses a key or a button in the
        program, or another window (another program's or the program's) has it: each time it is
        nobody's, it goes to `window`. */
    void oweKeyboardTo (juce::Component& window)
    {
        keyboardOwedTo = &window;
        timesGivenBack = 0;
        checkOwedKeyboard();
    }

private:
    FrameworkEvents() = default;

    ~FrameworkEvents() override
    {
        // The framework's display outlives this (it was made first): it gets its own back.
        if (auto* display = frameworkDisplay(); display != nullptr && display == installedOn)
        {
            XLockDisplay (display);
            for (int type = firstEvent; type < (int) converters.size(); ++type)
                XESetWireToEvent (display, type, converters[(size_t) type]);
            if (auto* symbols = juce::X11Symbols::getInstanceWithoutCreating())
            {
                giveBack (symbols->xNextEvent, frameworksNextEvent, nextEvent);
                giveBack (symbols->xLookupString, frameworksLookupString, lookupString);
                giveBack (symbols->xSetInputFocus, frameworksSetInputFocus, setInputFocus);
                giveBack (symbols->xRestackWindows, frameworksRestackWindows, restackWindows);
                giveBack (symbols->xSendEvent, frameworksSendEvent, sendEvent);
            }
            XUnlockDisplay (display);
        }
        clearSingletonInstance();
    }

    /** The framework's function `symbol` goes through `ours`, which calls the framework's own. */
    template <typename Function>
    static void takeOver (Function& symbol, Function& frameworks, Function ours)
    {
        if (symbol == ours)
            return;
        frameworks = symbol;
        symbol = ours;
    }

    template <typename Function>
    static void giveBack (Function& symbol, Function frameworks, Function ours)
    {
        if (symbol == ours)
            symbol = frameworks;
    }

    // Queued events read in time -----------------------------------------------------------------

    /** Converts an event as Xlib does, then has the queue read once what runs now has ended:
        the event may have been read by a question's answer, with nothing left on the socket to
        wake the framework. Runs on whichever thread reads the display, holding its lock;
        posting takes none of the display's. */
    static Bool queued (Display* display, XEvent* event, xEvent* wire)
    {
        auto* self = getInstanceWithoutCreating();
        if (self == nullptr)
            return False;
        const auto convert = self->converters[(size_t) (wire->u.u.type & 0x7f)];
        const Bool kept = convert != nullptr && convert (display, event, wire);
        if (kept && ! self->readAsked.exchange (true))
            juce::MessageManager::callAsync (readQueue);
        return kept;
    }

    static void readQueue()
    {
        if (auto* self = getInstanceWithoutCreating())
            self->readAsked = false;
        if (auto* display = frameworkDisplay())
            juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
    }

    // A key carries its own modifiers ------------------------------------------------------------

    /** The key event's Shift, Ctrl and Alt (those held as it was pressed or let go) become the
        framework's, the mouse buttons staying as they are. The framework then adds or takes away
        a modifier key's own, as ever. */
    void takeModifiersOf (const XKeyEvent& key) const
    {
        int flags = 0;
        if ((key.state & ShiftMask) != 0)
            flags |= juce::ModifierKeys::shiftModifier;
        if ((key.state & ControlMask) != 0)
            flags |= juce::ModifierKeys::ctrlModifier;
        if ((key.state & altMask) != 0)
            flags |= juce::ModifierKeys::altModifier;
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withOnlyMouseButtons().withFlags (flags);
    }

    /** The modifier (Mod1..Mod5) the Alt key sets in the server's map; Mod1 when the map has none. */
    static unsigned int altMaskOf (Display* display)
    {
        const auto code = XKeysymToKeycode (display, XK_Alt_L);
        unsigned int mask = Mod1Mask;
        if (auto* map = XGetModifierMapping (display))
        {
            for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex && code != 0; ++modifier)
                for (int k = 0; k < map->max_keypermod; ++k)
                    if (map->modifiermap[modifier * map->max_keypermod + k] == code)
                        mask = 1u << modifier;
            XFreeModifiermap (map);
        }
        return mask;
    }

    // A Ctrl chord types no character ------------------------------------------------------------

    /** Xlib hands a key with Ctrl its character wherever its old table of control characters
        has none for it (Ctrl+1, Ctrl+Shift+8's '*', Ctrl+', an ä), and DEL for Ctrl+8; the
        framework takes that character for the key's code and the text it types, so every box
        took it in. Without a character the framework names the key by its symbol, as it does
        Ctrl with a letter or Ctrl+2, and no box types it. Only the character of the key's own
        or Shift level goes: Ctrl with AltGr is no Ctrl chord, and keeps the text Xlib gave.
        Keys whose symbols are no Latin-1 characters (Delete, the number pad, a letter of another
        script) keep it too: the framework names a key by its symbol only where that is Latin-1,
        and would read the number pad's keys or such a letter as no key at all. */
    static int lookupString (XKeyEvent* key, const char* buffer, int size, KeySym* symbol, XComposeStatus* status)
    {
        auto* self = getInstanceWithoutCreating();
        if (self == nullptr || self->frameworksLookupString == nullptr)
            return XLookupString (key, const_cast<char*> (buffer), size, symbol, status);
        const int length = self->frameworksLookupString (key, buffer, size, symbol, status);
        if (length > 0 && (unsigned char) buffer[0] >= 0x20 && (key->state & ControlMask) != 0 && symbol != nullptr
            && isOwnOrShiftCharacter (*key, *symbol))
        {
            const_cast<char*> (buffer)[0] = 0; // the framework's own buffer, handed in as const
            return 0;
        }
        return length;
    }

    /** Whether `symbol` is a Latin-1 character (the framework names a key by such a symbol)
        that `key` gives at its first or Shift level, in the key's group. */
    static bool isOwnOrShiftCharacter (const XKeyEvent& key, KeySym symbol)
    {
        if (symbol < 0x20 || (symbol & ~(KeySym) 0xff) != 0)
            return false;
        const auto group = (unsigned int) XkbGroupForCoreState (key.state);
        const auto code = (KeyCode) key.keycode;
        return XkbKeycodeToKeysym (key.display, code, group, 0) == symbol
            || XkbKeycodeToKeysym (key.display, code, group, 1) == symbol;
    }

    // The keyboard taken only while the program is in front ---------------------------------------

    /** The framework asks for the keyboard for a window of its own whenever it brings a modal box
        to the front, also when a box closes while another program is in front (a pop-up closing
        on its own once the program is left): it took the keyboard from the program the user went
        to, and with a window about to go, gave it back to nobody. Taken now only while the
        keyboard is with none of the other programs; the window manager gives the program the
        keyboard when the user comes back to it. */
    static void setInputFocus (Display* display, ::Window window, int revertTo, ::Time time)
    {
        auto* self = getInstanceWithoutCreating();
        if (self == nullptr || self->frameworksSetInputFocus == nullptr)
        {
            XSetInputFocus (display, window, revertTo, time);
            return;
        }
        if (! anotherProgramHasKeyboard (display))
            self->frameworksSetInputFocus (display, window, revertTo, time);
    }

    /** The framework's other way to the keyboard: bringing a window to the front, it asks the
        window manager to activate it (_NET_ACTIVE_WINDOW, as a pager would, which every window
        manager grants), and activated, the window has the keyboard. That ask goes by the same
        rule: while another program has the keyboard it is not made, and the window comes to the
        front when the user comes back to the program. Every other event goes out as sent. */
    static Status sendEvent (Display* display, ::Window window, Bool propagate, long mask, XEvent* event)
    {
        auto* self = getInstanceWithoutCreating();
        if (self == nullptr || self->frameworksSendEvent == nullptr)
            return XSendEvent (display, window, propagate, mask, event);
        const bool activates = event != nullptr && event->type == ClientMessage
                               && event->xclient.message_type == self->netActiveWindow;
        if (activates && anotherProgramHasKeyboard (display))
            return 1;
        return self->frameworksSendEvent (display, window, propagate, mask, event);
    }

    // The program in front only while no other program has the keyboard -------------------------

    /** Keeps keyboardLeftWithAWindowGoing, and has the keyboard's place looked at while a
        window is owed it. */
    void heardFocusChange (const XFocusChangeEvent& focus)
    {
        if (focus.mode == NotifyGrab || focus.mode == NotifyUngrab || focus.detail == NotifyPointer || focus.detail == NotifyInferior)
            return; // a grab's, or the pointer's window while the keyboard is the root's: it went nowhere
        leftWithAWindowGoing = focus.type == FocusOut && focus.detail == NotifyAncestor;
        if (keyboardOwedTo != nullptr && ! checkAsked)
        {
            checkAsked = true;
            juce::MessageManager::callAsync ([] {
                if (auto* self = getInstanceWithoutCreating())
                {
                    self->checkAsked = false;
                    self->checkOwedKeyboard();
                }
            });
        }
    }

    // The keyboard back after a pop-up ----------------------------------------------------------

    /** A window manager that takes the keyboard from the window this often means it. */
    static constexpr int mostTimesGivenBack = 3;

    /** Where the keyboard is now decides: nobody's, it goes to the window owed it; with that
        window it stays; anywhere else, the user or another program took it, and the window is
        owed it no more. Also once the window no longer shows (closed, minimised). */
    void checkOwedKeyboard()
    {
        auto* window = keyboardOwedTo.getComponent();
        auto* display = frameworkDisplay();
        auto* peer = window != nullptr ? window->getPeer() : nullptr;
        if (display == nullptr || peer == nullptr || ! window->isShowing())
        {
            keyboardOwedTo = nullptr;
            return;
        }
        ::Window programs = 0;
        const auto holder = lockedKeyboardHolder (display, &programs);
        if (holder == KeyboardHolder::nobody && timesGivenBack < mostTimesGivenBack)
        {
            ++timesGivenBack;
            peer->grabFocus();
        }
        else if (holder != KeyboardHolder::program || programs != windowOf (*peer))
        {
            keyboardOwedTo = nullptr;
        }
    }

    // A window read anew when the window manager shows, minimises or restores it ------------------

    /** Once the event that changed the window's WM_STATE has been handled, the framework reads
        the window as it does on a reparenting (a GravityNotify, put in its own queue, not sent to
        anyone): its place anew, its minimised state (telling the window when it turned and
        sending its visibility change). Only while the window is still one of the framework's. */
    static void readWindowAnew (::Window window)
    {
        juce::MessageManager::callAsync ([window] {
            auto* display = frameworkDisplay();
            if (display == nullptr || ! isFrameworks (window))
                return;
            XEvent event {};
            event.xgravity.type = GravityNotify;
            event.xgravity.display = display;
            event.xgravity.event = window;
            event.xgravity.window = window;
            XLockDisplay (display);
            XPutBackEvent (display, &event);
            XUnlockDisplay (display);
            readQueue();
        });
    }

    // A window put behind another goes behind it --------------------------------------------------

    /** The framework's only restack, its toBehind, names the window to go behind first and the one
        to stay in front second, while the X server keeps the first of a restack on top. Turned
        round, the window goes behind: so when the framework brings its modal boxes to the front
        (a question asked over a copy's progress window), the newest stays on top. */
    static void restackWindows (Display* display, ::Window windows[], int count)
    {
        auto* self = getInstanceWithoutCreating();
        const auto restack = self != nullptr && self->frameworksRestackWindows != nullptr ? self->frameworksRestackWindows : nullptr;
        if (restack == nullptr || windows == nullptr || count <= 0)
            return;
        std::vector<::Window> frontFirst (windows, windows + count);
        std::reverse (frontFirst.begin(), frontFirst.end());
        restack (display, frontFirst.data(), count);
    }

    // ---------------------------------------------------------------------------------------------

    /** The framework takes every event it handles out of the queue here, under its lock of the
        display, and handles it right after. */
    static int nextEvent (Display* display, XEvent* event)
    {
        auto* self = getInstanceWithoutCreating();
        if (self == nullptr || self->frameworksNextEvent == nullptr)
            return XNextEvent (display, event);
        const int result = self->frameworksNextEvent (display, event);
        switch (event->type)
        {
            case keyPressEvent:
            case KeyRelease:
                if (event->type == keyPressEvent)
                    self->keyboardOwedTo = nullptr; // the user acts: where the keyboard is, it stays
                self->takeModifiersOf (event->xkey);
                break;
            case ButtonPress:
                self->keyboardOwedTo = nullptr;
                break;
            case FocusIn:
            case FocusOut:
                self->heardFocusChange (event->xfocus);
                break;
            case PropertyNotify:
                if (event->xproperty.atom == self->wmState)
                    readWindowAnew (event->xproperty.window);
                break;
            default:
                break;
        }
        return result;
    }

    Display* installedOn = nullptr;
    std::array<WireToEvent, 128> converters {}; // Xlib's own, each still run first
    std::atomic<bool> readAsked { false };
    NextEvent frameworksNextEvent = nullptr; // these as the framework loaded them
    LookupString frameworksLookupString = nullptr;
    SetInputFocus frameworksSetInputFocus = nullptr;
    RestackWindows frameworksRestackWindows = nullptr;
    SendEvent frameworksSendEvent = nullptr;
    Atom wmState = 0;
    Atom netActiveWindow = 0;
    unsigned int altMask = Mod1Mask;
    bool leftWithAWindowGoing = false;
    juce::Component::SafePointer<juce::Component> keyboardOwedTo;
    int timesGivenBack = 0;
    bool checkAsked = false;
};

JUCE_IMPLEMENT_SINGLETON (FrameworkEvents)
} // namespace

void repairWindowSystemEvents() { FrameworkEvents::getInstance()->install(); }

bool programIsInFront()
{
    auto* display = frameworkDisplay();
    if (display == nullptr)
        return juce::Process::isForegroundProcess();
    if (juce::Process::isForegroundProcess())
        return lockedKeyboardHolder (display) != KeyboardHolder::otherProgram;
    // Counted out by the framework as the keyboard went to the root with a window of its own:
    // in front until anyone has it.
    auto* events = FrameworkEvents::getInstanceWithoutCreating();
    return events != nullptr && events->keyboardLeftWithAWindowGoing() && lockedKeyboardHolder (display) == KeyboardHolder::nobody;
}

void giveKeyboardBackTo (juce::Component& window)
{
    if (auto* events = FrameworkEvents::getInstanceWithoutCreating())
    {
        events->oweKeyboardTo (window);
        return;
    }
    auto* display = frameworkDisplay();
    auto* peer = window.getPeer();
    if (display != nullptr && peer != nullptr && window.isShowing() && lockedKeyboardHolder (display) == KeyboardHolder::nobody)
        peer->grabFocus();
}
