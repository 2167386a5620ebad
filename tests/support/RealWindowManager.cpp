// Runs openbox or xfwm4 on the test's display and acts through it (see RealWindowManager.h).
// The framework's display declarations (its connection, for programReadsAClickIntoItsQueue) with the header.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/support/RealWindowManager.h"

#include "tests/support/DispatchUntil.h"
#include "tests/support/PatientWait.h"

#include <juce_events/native/juce_linux_EventLoopInternal.h>

// The framework before the X headers, whose macros (None, Bool, Status ...) would clash with it.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
Display* x (void* d) { return static_cast<Display*> (d); }

Window windowOf (juce::Component& c)
{
    auto* peer = c.getTopLevelComponent()->getPeer();
    return peer != nullptr ? (Window) (juce::pointer_sized_uint) peer->getNativeHandle() : 0;
}

/** The window manager's own window on the root (EWMH), 0 while none manages the screen. */
Window windowManagersOwnWindow (Display* d)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom (d, "_NET_SUPPORTING_WM_CHECK", False);
    Window found = 0;
    if (XGetWindowProperty (d, DefaultRootWindow (d), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success
        && type == XA_WINDOW && count == 1)
        found = (Window) *reinterpret_cast<unsigned long*> (data);
    if (data != nullptr)
        XFree (data);
    return found;
}

/** The window manager's own window on the root once it manages the screen (EWMH). */
bool managed (Display* d)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom (d, "_NET_SUPPORTING_WM_CHECK", False);
    const bool found = XGetWindowProperty (d, DefaultRootWindow (d), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success
                    && type == XA_WINDOW && count == 1;
    if (data != nullptr)
        XFree (data);
    return found;
}

/** A message to the window manager about `window`, as a pager or task list sends it. */
void tellWindowManager (Display* d, Window window, const char* what, long first)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom (d, what, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent (d, DefaultRootWindow (d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync (d, False);
}

/** The title bar's height: the top of the frame the window manager puts around a window. */
long frameTop (Display* d, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long top = 0;
    const Atom extents = XInternAtom (d, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty (d, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success && count == 4)
        top = reinterpret_cast<long*> (data)[2];
    if (data != nullptr)
        XFree (data);
    return top;
}

void pointerClick (Display* d, juce::Point<int> onScreen, unsigned int button = 1)
{
    XTestFakeMotionEvent (d, DefaultScreen (d), onScreen.x, onScreen.y, CurrentTime);
    XTestFakeButtonEvent (d, button, True, CurrentTime);
    XTestFakeButtonEvent (d, button, False, CurrentTime);
    XSync (d, False);
}

/** The X server's pixel of a point in the framework's screen coordinates, which the interface
    scale makes larger or smaller. */
juce::Point<int> physical (juce::Point<int> logical)
{
    auto& desktop = juce::Desktop::getInstance();
    return desktop.getDisplays().logicalToPhysical ((logical.toFloat() * desktop.getGlobalScaleFactor()).roundToInt());
}

juce::Rectangle<int> logical (juce::Rectangle<int> physical)
{
    auto& desktop = juce::Desktop::getInstance();
    return (desktop.getDisplays().physicalToLogical (physical).toFloat() / desktop.getGlobalScaleFactor()).getSmallestIntegerContainer();
}

/** The window whose parent is the root and which holds `window` (itself, or the window
    manager's frame around it). */
Window rootChildHolding (Display* d, Window window)
{
    for (Window w = window; w != 0;)
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (d, w, &root, &parent, &children, &count) == 0)
            return 0;
        if (children != nullptr)
            XFree (children);
        if (parent == root)
            return w;
        w = parent;
    }
    return 0;
}

/** The root's child the screen shows at `at`: the topmost mapped one that covers it. */
Window topWindowAt (Display* d, juce::Point<int> at)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree (d, DefaultRootWindow (d), &root, &parent, &children, &count) == 0)
        return 0;
    Window found = 0;
    // The children come bottom first, in the server's stacking order.
    for (unsigned int i = count; i-- > 0 && found == 0;)
    {
        XWindowAttributes a {};
        if (XGetWindowAttributes (d, children[i], &a) == 0 || a.map_state != IsViewable || a.c_class != InputOutput)
            continue;
        const juce::Rectangle<int> area (a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
        if (area.contains (at))
            found = children[i];
    }
    if (children != nullptr)
        XFree (children);
    return found;
}
} // namespace

/** A window of the program's own that the test's messages reach: the window system's request
    to close it is what the program hears of each, once it has read what came before. Made for
    each mark and never mapped, so it neither outlives the framework (a fixture may end the
    framework before its members) nor takes part in the window manager's stacking. */
struct RealWindowManager::ReadMark::Probe : juce::Component
{
    Probe() { addToDesktop (juce::ComponentPeer::windowIsTemporary); }
    void userTriedToCloseWindow() override { ++heard; }
    int heard = 0;
};

RealWindowManager::ReadMark::ReadMark() : probe (std::make_unique<Probe>()) {}
RealWindowManager::ReadMark::~ReadMark() = default;

bool RealWindowManager::ReadMark::isRead() const noexcept { return probe->heard > 0; }

RealWindowManager::RealWindowManager (Kind kind)
{
    auto* d = XOpenDisplay (nullptr);
    if (d == nullptr)
        return;
    display = d;
    int count = 0;
    if (auto* atoms = XListProperties (d, DefaultRootWindow (d), &count))
    {
        rootPropertiesBefore.assign (atoms, atoms + count);
        XFree (atoms);
    }
    // Hears where each window on the root is put (placesBeforeFramed), from before the program
    // makes its first window.
    XSelectInput (d, DefaultRootWindow (d), SubstructureNotifyMask);
    XSync (d, False);
    process = fork();
    if (process == 0)
    {
        // A process group of its own, which a hold stops and starts as one.
        setpgid (0, 0);
        if (const int quiet = open ("/dev/null", O_WRONLY); quiet >= 0)
            dup2 (quiet, STDERR_FILENO); // its notes on menus, themes and settings it lacks
        if (kind == Kind::openbox)
        {
            // Ends with the test's process, whatever ends it, so no later test meets it.
            prctl (PR_SET_PDEATHSIG, SIGKILL);
            execlp ("openbox", "openbox", "--sm-disable", (char*) nullptr);
            _exit (127);
        }
        // xfwm4 beside a session bus of its own (its settings service starts on it), under a
        // shell that ends both when it is told to or the test's process ends: xfwm4 is its child.
        prctl (PR_SET_PDEATHSIG, SIGTERM);
        const char* script = "command -v xfwm4 >/dev/null || exit 127\n"
                             "bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) || exit 127\n"
                             "address=$(echo \"$bus\" | sed -n 1p) busPid=$(echo \"$bus\" | sed -n 2p)\n"
                             "trap 'kill $wm 2>/dev/null; wait $wm; kill $busPid; exit 0' TERM\n"
                             "DBUS_SESSION_BUS_ADDRESS=$address NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable &\n"
                             "wm=$!\n"
                             "wait $wm\n"
                             "kill $busPid\n";
        execlp ("sh", "sh", "-c", script, (char*) nullptr);
        _exit (127);
    }
    if (process > 0)
        setpgid (process, process); // whichever of the two runs first
    if (process < 0)
        return;
    const auto start = std::chrono::steady_clock::now();
    while (! managed (d) && std::chrono::steady_clock::now() - start < std::chrono::milliseconds (patientWaitMs))
    {
        if (waitpid (process, nullptr, WNOHANG) == process)
        {
            process = -1;
            return; // not installed, or another took the display
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }
    running = managed (d);
    if (running && pipe (wakePipe) == 0)
        framingWatch = std::thread ([this] { watchFraming(); });
}

RealWindowManager::~RealWindowManager()
{
    if (framingWatch.joinable())
    {
        {
            const std::lock_guard<std::mutex> lock (holdLock);
            ending = true;
        }
        holdEnded.notify_all();
        [[maybe_unused]] const auto woken = write (wakePipe[1], "x", 1);
        framingWatch.join();
    }
    for (int end : wakePipe)
        if (end >= 0)
            close (end);
    letGo();
    if (process > 0)
    {
        kill (process, SIGTERM);
        waitpid (process, nullptr, 0);
    }
    if (display != nullptr)
    {
        // The display serves the next test program as well: without this, the properties the
        // window manager left on the root window tell that program's framework a window manager
        // runs, and it asks one that is gone to keep its windows on top.
        auto* d = x (display);
        const auto root = DefaultRootWindow (d);
        int count = 0;
        if (auto* atoms = XListProperties (d, root, &count))
        {
            for (int i = 0; i < count; ++i)
                if (std::find (rootPropertiesBefore.begin(), rootPropertiesBefore.end(), atoms[i]) == rootPropertiesBefore.end())
                    XDeleteProperty (d, root, atoms[i]);
            XFree (atoms);
        }
        XSetInputFocus (d, PointerRoot, RevertToPointerRoot, CurrentTime);
        XCloseDisplay (d);
    }
}

void RealWindowManager::minimise (juce::Component& c)
{
    auto* d = x (display);
    XIconifyWindow (d, windowOf (c), DefaultScreen (d));
    XSync (d, False);
}

void RealWindowManager::activate (juce::Component& c)
{
    constexpr long fromTaskList = 2; // a pager's request, which the window manager always grants
    tellWindowManager (x (display), windowOf (c), "_NET_ACTIVE_WINDOW", fromTaskList);
}

juce::Point<int> RealWindowManager::titleBarPoint (juce::Component& c) const
{
    auto* top = c.getTopLevelComponent();
    const auto bounds = top->getScreenBounds();
    const int height = (int) frameTop (x (display), windowOf (c));
    return { bounds.getX() + bounds.getWidth() / 3, bounds.getY() - std::max (height, 2) / 2 };
}

void RealWindowManager::clickTitleBar (juce::Component& c)
{
    pointerClick (x (display), titleBarPoint (c));
}

void RealWindowManager::tellPlaceAgain (juce::Component& c)
{
    auto* d = x (display);
    const auto window = windowOf (c);
    XWindowAttributes a {};
    if (window == 0 || XGetWindowAttributes (d, window, &a) == 0)
        return;
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates (d, window, DefaultRootWindow (d), 0, 0, &rootX, &rootY, &child);
    // The window manager's notice of a place, in the root's coordinates (ICCCM 4.1.5).
    XEvent notice {};
    notice.xconfigure.type = ConfigureNotify;
    notice.xconfigure.display = d;
    notice.xconfigure.event = window;
    notice.xconfigure.window = window;
    notice.xconfigure.x = rootX;
    notice.xconfigure.y = rootY;
    notice.xconfigure.width = a.width;
    notice.xconfigure.height = a.height;
    notice.xconfigure.border_width = 0;
    notice.xconfigure.above = None;
    notice.xconfigure.override_redirect = False;
    XSendEvent (d, window, False, StructureNotifyMask, &notice);
    XSync (d, False);
}

void RealWindowManager::dragTitleBar (juce::Component& c, juce::Point<int> by)
{
    auto* d = x (display);
    const auto from = titleBarPoint (c);
    XTestFakeMotionEvent (d, DefaultScreen (d), from.x, from.y, CurrentTime);
    XTestFakeButtonEvent (d, 1, True, CurrentTime);
    XSync (d, False);
    // In steps, as a hand moves it, each once the window manager has followed the one before:
    // it starts the move where the pointer is when it reads the first step.
    constexpr int steps = 4;
    for (int step = 1; step <= steps; ++step)
    {
        handledAllAsked();
        const auto to = from + by * step / steps;
        XTestFakeMotionEvent (d, DefaultScreen (d), to.x, to.y, CurrentTime);
        XSync (d, False);
    }
    handledAllAsked();
    XTestFakeButtonEvent (d, 1, False, CurrentTime);
    XSync (d, False);
}

void RealWindowManager::click (juce::Component& c, juce::Point<int> at, int button)
{
    pointerClick (x (display), physical (onScreen (c, at)), (unsigned int) button);
}

void RealWindowManager::movePointer (juce::Component& c, juce::Point<int> at)
{
    auto* d = x (display);
    const auto to = physical (onScreen (c, at));
    XTestFakeMotionEvent (d, DefaultScreen (d), to.x, to.y, CurrentTime);
    XSync (d, False);
}

juce::Point<int> RealWindowManager::onScreen (juce::Component& c, juce::Point<int> at) const
{
    // Where the X server shows the window: the program's own idea of it may still be the
    // window manager's frame at the corner, before its move is reported.
    auto* top = c.getTopLevelComponent();
    const auto shown = placeOf (*top);
    return shown.isEmpty() ? c.localPointToGlobal (at) : shown.getPosition() + top->getLocalPoint (&c, at);
}

bool RealWindowManager::showsWindowAt (juce::Component& c, juce::Point<int> screenPoint) const
{
    auto* d = x (display);
    const auto window = windowOf (c);
    const auto top = topWindowAt (d, physical (screenPoint));
    return window != 0 && top != 0 && top == rootChildHolding (d, window);
}

juce::Rectangle<int> RealWindowManager::placeOf (juce::Component& c) const
{
    auto* d = x (display);
    const auto window = windowOf (c);
    XWindowAttributes a {};
    if (window == 0 || XGetWindowAttributes (d, window, &a) == 0 || a.map_state != IsViewable)
        return {};
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates (d, window, DefaultRootWindow (d), 0, 0, &rootX, &rootY, &child);
    return logical ({ rootX, rootY, a.width, a.height });
}

void RealWindowManager::readRootEvents()
{
    auto* d = x (display);
    const auto root = DefaultRootWindow (d);
    XSync (d, False);
    while (XPending (d) > 0)
    {
        XEvent event {};
        XNextEvent (d, &event);
        if (event.type == ConfigureNotify && event.xconfigure.event == root)
        {
            const auto& c = event.xconfigure;
            const auto place = logical ({ c.x, c.y, c.width, c.height });
            if (c.window == fenceWindow)
                ++fencesSeen;
            else if (framed.count (c.window) == 0)
                rootPlaces[c.window].push_back (place);
            framePlacesByFrame[c.window].push_back (place); // read for frames only
        }
        else if (event.type == ReparentNotify && event.xreparent.event == root && event.xreparent.parent != root)
        {
            framed.insert (event.xreparent.window);
            frameOf[event.xreparent.window] = event.xreparent.parent;
        }
        else if (event.type == FocusOut && event.xfocus.window == otherWindow && event.xfocus.mode != NotifyGrab
                 && event.xfocus.detail != NotifyPointer && event.xfocus.detail != NotifyInferior)
        {
            // The keyboard went to another window (not the switcher's grab, nor the pointer's
            // window while the focus was the root, nor a window inside this one).
            ++otherLostKeyboard;
        }
    }
}

bool RealWindowManager::isFramed (juce::Component& c)
{
    readRootEvents();
    return framed.count (windowOf (c)) != 0;
}

std::vector<juce::Rectangle<int>> RealWindowManager::framePlaces (juce::Component& c)
{
    readRootEvents();
    const auto frame = frameOf.find (windowOf (c));
    if (frame == frameOf.end())
        return {};
    const auto found = framePlacesByFrame.find (frame->second);
    return found != framePlacesByFrame.end() ? found->second : std::vector<juce::Rectangle<int>>();
}

bool RealWindowManager::handledAllAsked()
{
    // What the program asked on its own connection and Xlib still holds goes out first: the
    // framework flushes only when it next reads the display.
    if (auto* system = juce::XWindowSystem::getInstanceWithoutCreating(); system != nullptr && system->getDisplay() != nullptr)
    {
        XLockDisplay (system->getDisplay());
        XFlush (system->getDisplay());
        XUnlockDisplay (system->getDisplay());
    }
    auto* d = x (display);
    if (fenceWindow == 0)
        fenceWindow = XCreateSimpleWindow (d, DefaultRootWindow (d), -20, -20, 1, 1, 0, 0, 0);
    readRootEvents();
    const int before = fencesSeen;
    // A move the window manager passes on to the window (it manages no window it never saw
    // mapped), with the server's notice of it to the root's listeners.
    XMoveWindow (d, fenceWindow, -20 - (++fenceMoves % 2), -20);
    XSync (d, False);
    const auto start = std::chrono::steady_clock::now();
    for (readRootEvents(); fencesSeen == before; readRootEvents())
    {
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds (patientWaitMs))
            return false;
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }
    return true;
}

void RealWindowManager::holdAtNextFraming()
{
    framingPassed = false;
    armed = true;
}

void RealWindowManager::letGo()
{
    const std::lock_guard<std::mutex> lock (holdLock);
    if (held.exchange (false) && process > 0)
        kill (-process, SIGCONT);
    holdEnded.notify_all();
}

bool RealWindowManager::stopUnlessHoldingServer (void* connection)
{
    kill (-process, SIGSTOP);
    // Held while it holds the server, it would hold every program with it: a question to the
    // server left unanswered lets it go on.
    std::atomic<bool> answered { false }, gaveUp { false };
    std::thread guard ([&] {
        const auto asked = std::chrono::steady_clock::now();
        while (! answered && std::chrono::steady_clock::now() - asked < std::chrono::milliseconds (500))
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        if (! answered && ! gaveUp.exchange (true))
            kill (-process, SIGCONT);
    });
    XSync (x (connection), False);
    answered = true;
    guard.join();
    return ! gaveUp;
}

bool RealWindowManager::hold()
{
    if (process <= 0)
        return false;
    const auto start = std::chrono::steady_clock::now();
    for (;;)
    {
        {
            const std::lock_guard<std::mutex> lock (holdLock);
            if (! held && stopUnlessHoldingServer (display))
                held = true;
            if (held)
                return true;
        }
        // It held the server: it goes on a moment, and is held once it has let it go.
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds (patientWaitMs))
            return false;
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
}

void RealWindowManager::watchFraming()
{
    auto* d = XOpenDisplay (nullptr);
    if (d == nullptr)
        return;
    const auto root = DefaultRootWindow (d);
    XSelectInput (d, root, SubstructureNotifyMask);
    XSync (d, False);
    while (! ending)
    {
        while (XPending (d) > 0)
        {
            XEvent event {};
            XNextEvent (d, &event);
            const auto& r = event.xreparent;
            if (event.type != ReparentNotify || r.event != root || r.parent == root || ! armed.exchange (false))
                continue;
            // Held at once: the window manager places the frame a millisecond or so after it put
            // the window in it (the requests it has sent by then are still carried out).
            std::unique_lock<std::mutex> lock (holdLock);
            if (! stopUnlessHoldingServer (d))
            {
                framingPassed = true;
                continue;
            }
            held = true;
            framingPassed = true;
            holdEnded.wait_for (lock, std::chrono::milliseconds (patientWaitMs), [this] { return ! held || ending; });
            if (held.exchange (false))
                kill (-process, SIGCONT);
        }
        pollfd waits[] { { ConnectionNumber (d), POLLIN, 0 }, { wakePipe[0], POLLIN, 0 } };
        poll (waits, 2, -1);
    }
    XCloseDisplay (d);
}

std::vector<juce::Rectangle<int>> RealWindowManager::placesBeforeFramed (juce::Component& c)
{
    readRootEvents();
    const auto found = rootPlaces.find (windowOf (c));
    return found != rootPlaces.end() ? found->second : std::vector<juce::Rectangle<int>>();
}

bool RealWindowManager::showsWhole (juce::Component& c) const
{
    // A pixel inside each corner: the window's own, not a frame's border beside it.
    const auto inside = c.getLocalBounds().withPosition (onScreen (c, {})).reduced (1);
    for (auto p : { inside.getTopLeft(), inside.getTopRight() - juce::Point<int> (1, 0), inside.getBottomLeft() - juce::Point<int> (0, 1),
                    inside.getBottomRight() - juce::Point<int> (1, 1), inside.getCentre() })
        if (! showsWindowAt (c, p))
            return false;
    return true;
}

void RealWindowManager::press (const char* keyName)
{
    auto* d = x (display);
    const auto code = XKeysymToKeycode (d, XStringToKeysym (keyName));
    XTestFakeKeyEvent (d, code, True, CurrentTime);
    XTestFakeKeyEvent (d, code, False, CurrentTime);
    XSync (d, False);
}

void RealWindowManager::chord (const std::vector<const char*>& keyNames)
{
    auto* d = x (display);
    std::vector<KeyCode> codes;
    for (auto* name : keyNames)
        codes.push_back (XKeysymToKeycode (d, XStringToKeysym (name)));
    for (auto code : codes)
        XTestFakeKeyEvent (d, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent (d, *code, False, CurrentTime);
    XSync (d, False);
}

void RealWindowManager::altTab (int tabs, Meanwhile meanwhile)
{
    auto* d = x (display);
    Window focusedBefore = 0;
    int revert = 0;
    XGetInputFocus (d, &focusedBefore, &revert);
    const auto alt = XKeysymToKeycode (d, XK_Alt_L);
    const auto tab = XKeysymToKeycode (d, XK_Tab);
    XTestFakeKeyEvent (d, alt, True, CurrentTime);
    XTestFakeKeyEvent (d, tab, True, CurrentTime);
    XTestFakeKeyEvent (d, tab, False, CurrentTime);
    XSync (d, False);
    // The switcher grabs the keyboard when it comes up; an Alt let go before that would leave it
    // waiting for a release that never comes. A grab asked for on a window never mapped tells
    // whether another client holds one, and takes none itself. The program reads its display
    // meanwhile, as it does on a desktop while the hand is on the keys: each change of the focus
    // reaches it while it still holds, not all of them at once once the switch is over.
    const auto unmapped = XCreateSimpleWindow (d, DefaultRootWindow (d), 0, 0, 1, 1, 0, 0, 0);
    const auto waitUntil = [&] (auto done) {
        if (meanwhile == Meanwhile::programReads)
            return (void) dispatchMessagesUntil (done);
        for (const auto start = std::chrono::steady_clock::now();
             ! done() && std::chrono::steady_clock::now() - start < std::chrono::milliseconds (patientWaitMs);)
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
    };
    const auto waitWhile = [&] (bool grabbed) {
        waitUntil ([&] { return (XGrabKeyboard (d, unmapped, False, GrabModeAsync, GrabModeAsync, CurrentTime) == AlreadyGrabbed) != grabbed; });
    };
    waitWhile (false);
    // The switcher holds the keyboard now: the next Tabs are its alone.
    for (int i = 1; i < tabs; ++i)
    {
        XTestFakeKeyEvent (d, tab, True, CurrentTime);
        XTestFakeKeyEvent (d, tab, False, CurrentTime);
    }
    XTestFakeKeyEvent (d, alt, False, CurrentTime);
    XSync (d, False);
    // A key pressed before the window manager has read the release and let the keyboard go would
    // be the switcher's, and lost; a hand is never that quick.
    waitWhile (true);
    XDestroyWindow (d, unmapped);
    XSync (d, False);
    if (meanwhile == Meanwhile::programBusy)
        waitUntil ([&] {
            Window focused = 0;
            XGetInputFocus (d, &focused, &revert);
            return focused != focusedBefore;
        });
}

bool RealWindowManager::programReadsAClickIntoItsQueue()
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* programs = system != nullptr ? system->getDisplay() : nullptr;
    if (programs == nullptr)
        return false;
    // Looks through the queue, and reads what the socket has into it first, taking nothing out.
    const auto isRelease = [] (Display*, XEvent* e, XPointer found) {
        if (e->type == ButtonRelease)
            *reinterpret_cast<bool*> (found) = true;
        return False;
    };
    bool found = false;
    const auto start = std::chrono::steady_clock::now();
    for (XEvent e {}; ! found && std::chrono::steady_clock::now() - start < std::chrono::milliseconds (patientWaitMs);)
    {
        XCheckIfEvent (programs, &e, isRelease, reinterpret_cast<XPointer> (&found));
        if (! found)
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
    return found;
}

bool RealWindowManager::programReadsAheadOfItsMessagesUntil (const std::function<bool()>& done)
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* programs = system != nullptr ? system->getDisplay() : nullptr;
    if (programs == nullptr)
        return false;
    const auto start = std::chrono::steady_clock::now();
    while (! done())
    {
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds (patientWaitMs))
            return false;
        // What the program asked (a window hidden) goes to the server, and what the server sent
        // is read into the queue.
        XLockDisplay (programs);
        const bool came = XEventsQueued (programs, QueuedAfterFlush) > 0;
        XUnlockDisplay (programs);
        if (came)
            juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (programs));
        else
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }
    return true;
}

void RealWindowManager::type (const juce::String& text)
{
    auto* d = x (display);
    const auto shift = XKeysymToKeycode (d, XK_Shift_L);
    for (auto c : text)
    {
        const KeySym symbol = (KeySym) c;
        const auto code = XKeysymToKeycode (d, symbol);
        const bool shifted = XkbKeycodeToKeysym (d, code, 0, 0) != symbol;
        if (shifted)
            XTestFakeKeyEvent (d, shift, True, CurrentTime);
        XTestFakeKeyEvent (d, code, True, CurrentTime);
        XTestFakeKeyEvent (d, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent (d, shift, False, CurrentTime);
    }
    XSync (d, False);
}

void RealWindowManager::activateOtherProgram()
{
    auto* d = x (display);
    if (otherWindow == 0)
    {
        otherWindow = XCreateSimpleWindow (d, DefaultRootWindow (d), 0, 0, 200, 100, 0, 0, 0);
        XStoreName (d, otherWindow, "Another program");
        XSelectInput (d, otherWindow, FocusChangeMask);
        XMapWindow (d, otherWindow);
        XSync (d, False);
        // Mapped only once the window manager has framed it.
        const auto start = std::chrono::steady_clock::now();
        for (XWindowAttributes a {}; XGetWindowAttributes (d, otherWindow, &a) && a.map_state != IsViewable;)
        {
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds (patientWaitMs))
                break;
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
        }
    }
    constexpr long fromTaskList = 2;
    tellWindowManager (d, otherWindow, "_NET_ACTIVE_WINDOW", fromTaskList);
}

bool RealWindowManager::giveKeyboardToWindowManagersOwnWindow()
{
    auto* d = x (display);
    const auto own = windowManagersOwnWindow (d);
    if (own == 0)
        return false;
    XSetInputFocus (d, own, RevertToPointerRoot, CurrentTime);
    XSync (d, False);
    return windowManagersOwnWindowHasKeyboard();
}

bool RealWindowManager::windowManagersOwnWindowHasKeyboard() const
{
    auto* d = x (display);
    Window focused = 0;
    int revert = 0;
    XGetInputFocus (d, &focused, &revert);
    const auto own = windowManagersOwnWindow (d);
    return own != 0 && focused == own;
}

bool RealWindowManager::otherProgramIsAbove (juce::Component& c) const
{
    auto* d = x (display);
    const auto mine = rootChildHolding (d, windowOf (c));
    const auto others = otherWindow != 0 ? rootChildHolding (d, otherWindow) : 0;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (mine == 0 || others == 0 || XQueryTree (d, DefaultRootWindow (d), &root, &parent, &children, &count) == 0)
        return false;
    // The children come bottom first, in the server's stacking order.
    const auto* end = children + count;
    const auto at = [&] (Window w) { return std::find (children, children + count, w); };
    const bool above = at (mine) != end && at (others) != end && at (others) > at (mine);
    XFree (children);
    return above;
}

bool RealWindowManager::otherProgramHasKeyboard() const
{
    Window focused = 0;
    int revert = 0;
    XGetInputFocus (x (display), &focused, &revert);
    return otherWindow != 0 && focused == otherWindow;
}

int RealWindowManager::timesOtherProgramLostKeyboard()
{
    readRootEvents();
    return otherLostKeyboard;
}

std::unique_ptr<RealWindowManager::ReadMark> RealWindowManager::sendReadMark()
{
    std::unique_ptr<ReadMark> mark (new ReadMark());
    auto* d = x (display);
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowOf (*mark->probe);
    event.xclient.message_type = XInternAtom (d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) XInternAtom (d, "WM_DELETE_WINDOW", False);
    XSendEvent (d, event.xclient.window, False, NoEventMask, &event);
    XSync (d, False);
    return mark;
}

bool RealWindowManager::sync()
{
    const auto mark = sendReadMark();
    return dispatchMessagesUntil ([&] { return mark->isRead(); });
}

bool RealWindowManager::hasKeyboard (juce::Component& c) const
{
    Window focused = 0;
    int revert = 0;
    XGetInputFocus (x (display), &focused, &revert);
    return focused != 0 && focused == windowOf (c);
}
