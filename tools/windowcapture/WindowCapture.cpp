// Starts a program on the current X display, waits until its window (found by the start of its
// title, which goes on with the console's name once the network status is known) has
// painted, and reports what it sees: the window's size, the time from start to the first
// paint, optionally a PNG of the window and the program's CPU time and message-thread wake-ups
// while idle. Then it
// quits the program with SIGTERM (its normal quit path) and reports the exit status and
// peak memory. Used by tools/screenshot, the start-up benchmark and the window tests.
// Each --press types a key into the window once it has settled, as a user would (modifiers
// as "shift+", "ctrl+", "alt+", then an X key name: "F10", "shift+F4"); with "=TITLE" it waits
// for a window of that title to show, painted with the colour at the given point when there
// is one, and reports the time from the key to then. Presses come before the picture and the
// idle time, and the settle time follows them too.
//
// zenta_window_capture [--title T] [--png FILE] [--timeout MS] [--settle MS] [--idle S]
//                      [--probe X,Y,RRGGBB] [--press KEY[=TITLE[@X,Y,RRGGBB]]]...
//                      -- PROGRAM [ARGS...]
#include <juce_graphics/juce_graphics.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

struct Press
{
    std::vector<KeySym> modifiers;
    KeySym key = NoSymbol;
    std::string title; // the window the key opens, or empty
    bool probed = false;
    int probeX = 0, probeY = 0;
    unsigned probeRgb = 0;
};

std::optional<Press> parsePress (std::string text)
{
    Press p;
    if (const auto at = text.find ('@'); at != std::string::npos)
    {
        if (std::sscanf (text.c_str() + at + 1, "%d,%d,%x", &p.probeX, &p.probeY, &p.probeRgb) != 3)
            return std::nullopt;
        p.probed = true;
        text.resize (at);
    }
    if (const auto eq = text.find ('='); eq != std::string::npos)
    {
        p.title = text.substr (eq + 1);
        text.resize (eq);
    }
    for (auto plus = text.find ('+'); plus != std::string::npos && plus + 1 < text.size(); plus = text.find ('+'))
    {
        const auto name = text.substr (0, plus);
        if (name == "shift") p.modifiers.push_back (XK_Shift_L);
        else if (name == "ctrl") p.modifiers.push_back (XK_Control_L);
        else if (name == "alt") p.modifiers.push_back (XK_Alt_L);
        else return std::nullopt;
        text.erase (0, plus + 1);
    }
    p.key = XStringToKeysym (text.c_str());
    if (p.key == NoSymbol)
        return std::nullopt;
    return p;
}

struct Options
{
    std::string title = "ZENTA VODA ";
    std::string png;
    int timeoutMs = 30000;
    int settleMs = 500;
    int idleSeconds = 0;
    // The pixel that tells the window has painted: the left column of the main content, under
    // the channel section and between the header button and the bank buttons.
    int probeX = 10, probeY = 400;
    unsigned probeRgb = 0x2f2f2f;
    std::vector<Press> presses;
    std::vector<char*> program;
};

std::optional<Options> parseOptions (int argc, char** argv)
{
    Options o;
    int i = 1;
    for (; i < argc && std::strcmp (argv[i], "--") != 0; ++i)
    {
        const std::string a = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const char* v = argv[++i];
        if (a == "--title") o.title = v;
        else if (a == "--png") o.png = v;
        else if (a == "--timeout") o.timeoutMs = std::atoi (v);
        else if (a == "--settle") o.settleMs = std::atoi (v);
        else if (a == "--idle") o.idleSeconds = std::atoi (v);
        else if (a == "--press")
        {
            auto press = parsePress (v);
            if (! press)
                return std::nullopt;
            o.presses.push_back (*press);
        }
        else if (a == "--probe")
        {
            if (std::sscanf (v, "%d,%d,%x", &o.probeX, &o.probeY, &o.probeRgb) != 3)
                return std::nullopt;
        }
        else
            return std::nullopt;
    }
    for (++i; i < argc; ++i)
        o.program.push_back (argv[i]);
    if (o.program.empty())
        return std::nullopt;
    o.program.push_back (nullptr);
    return o;
}

Window findWindow (Display* d, Window w, const std::string& title)
{
    // JUCE sets the name as UTF-8 text, which XFetchName does not read.
    XTextProperty name {};
    if (XGetWMName (d, w, &name) != 0 && name.value != nullptr)
    {
        const bool match = std::string ((const char*) name.value, name.nitems).starts_with (title);
        XFree (name.value);
        XWindowAttributes a;
        if (match && XGetWindowAttributes (d, w, &a) != 0 && a.map_state == IsViewable)
            return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree (d, w, &root, &parent, &children, &count) != 0)
    {
        for (unsigned c = 0; c < count && found == 0; ++c)
            found = findWindow (d, children[c], title);
        if (children != nullptr)
            XFree (children);
    }
    return found;
}

int ignoreXErrors (Display*, XErrorEvent*) { return 0; } // a window may vanish while we look

unsigned pixelRgb (XImage* image, int x, int y)
{
    return (unsigned) XGetPixel (image, x, y) & 0xffffffu;
}

std::optional<unsigned> probePixel (Display* d, Window w, int x, int y)
{
    XImage* image = XGetImage (d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    const unsigned rgb = pixelRgb (image, 0, 0);
    XDestroyImage (image);
    return rgb;
}

// The screen within the window's bounds, so that a dialog over the window shows too.
bool writePng (Display* d, Window w, int width, int height, const std::string& path)
{
    const Window root = DefaultRootWindow (d);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates (d, w, root, 0, 0, &x, &y, &child);
    XImage* image = XGetImage (d, root, x, y, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    juce::Image picture (juce::Image::RGB, width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelAt (x, y, juce::Colour ((juce::uint32) (0xff000000u | pixelRgb (image, x, y))));
    XDestroyImage (image);

    juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String (path)));
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (picture, out);
}

double cpuSeconds (pid_t pid)
{
    char path[64];
    std::snprintf (path, sizeof (path), "/proc/%d/stat", (int) pid);
    FILE* f = std::fopen (path, "r");
    if (f == nullptr)
        return -1.0;
    char buffer[2048] = {};
    const size_t n = std::fread (buffer, 1, sizeof (buffer) - 1, f);
    std::fclose (f);
    buffer[n] = 0;
    const char* p = std::strrchr (buffer, ')'); // the name may hold blanks
    unsigned long utime = 0, stime = 0;
    if (p == nullptr || std::sscanf (p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1.0;
    return (double) (utime + stime) / (double) sysconf (_SC_CLK_TCK);
}

/** Times the program's main thread (the message thread) went to sleep since it started, so
    was woken again: by a timer, a posted message or an event (preemptions by other programs
    are not counted). -1 when unreadable. */
long messageThreadSwitches (pid_t pid)
{
    char path[64];
    std::snprintf (path, sizeof (path), "/proc/%d/task/%d/status", (int) pid, (int) pid);
    FILE* f = std::fopen (path, "r");
    if (f == nullptr)
        return -1;
    char line[256];
    long switches = -1;
    while (std::fgets (line, sizeof (line), f) != nullptr)
        if (std::sscanf (line, "voluntary_ctxt_switches: %ld", &switches) == 1)
            break;
    std::fclose (f);
    return switches;
}

/** Exit status (128 + signal for a signal), or -1 when it did not end in time. */
int waitForExit (pid_t pid, int timeoutMs, rusage& usage)
{
    const auto end = Clock::now() + std::chrono::milliseconds (timeoutMs);
    while (Clock::now() < end)
    {
        int status = 0;
        if (wait4 (pid, &status, WNOHANG, &usage) == pid)
            return WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }
    return -1;
}

long elapsedMs (Clock::time_point since)
{
    return (long) std::chrono::duration_cast<std::chrono::milliseconds> (Clock::now() - since).count();
}

/** Gives `window` the keyboard focus and types the key with its modifiers. */
void typeKey (Display* d, Window window, const Press& press)
{
    XSetInputFocus (d, window, RevertToParent, CurrentTime);
    XSync (d, False);
    for (const auto m : press.modifiers)
        XTestFakeKeyEvent (d, XKeysymToKeycode (d, m), True, CurrentTime);
    XTestFakeKeyEvent (d, XKeysymToKeycode (d, press.key), True, CurrentTime);
    XTestFakeKeyEvent (d, XKeysymToKeycode (d, press.key), False, CurrentTime);
    for (auto m = press.modifiers.rbegin(); m != press.modifiers.rend(); ++m)
        XTestFakeKeyEvent (d, XKeysymToKeycode (d, *m), False, CurrentTime);
    XFlush (d);
}

/** Milliseconds from the key to its window showing (and painted, when probed); -1 when it did
    not within `timeoutMs`. */
long pressAndWait (Display* d, Window window, const Press& press, int timeoutMs)
{
    const auto start = Clock::now();
    typeKey (d, window, press);
    if (press.title.empty())
        return 0;
    while (elapsedMs (start) < timeoutMs)
    {
        const Window opened = findWindow (d, DefaultRootWindow (d), press.title);
        if (opened != 0 && (! press.probed || probePixel (d, opened, press.probeX, press.probeY) == press.probeRgb))
            return elapsedMs (start);
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }
    return -1;
}
} // namespace

int main (int argc, char** argv)
{
    std::setvbuf (stdout, nullptr, _IOLBF, 0); // a script waits for a line while the program runs
    const auto options = parseOptions (argc, argv);
    if (! options)
    {
        std::fprintf (stderr, "usage: zenta_window_capture [--title T] [--png FILE] [--timeout MS] [--settle MS] "
                              "[--idle SECONDS] [--probe X,Y,RRGGBB] [--press KEY[=TITLE[@X,Y,RRGGBB]]]... "
                              "-- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
    {
        std::fprintf (stderr, "zenta_window_capture: no X display\n");
        return 2;
    }
    XSetErrorHandler (ignoreXErrors);

    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn (&pid, options->program[0], nullptr, nullptr, options->program.data(), environ) != 0)
    {
        std::fprintf (stderr, "zenta_window_capture: cannot start %s\n", options->program[0]);
        return 2;
    }

    Window window = 0;
    long firstPaintMs = -1;
    while (elapsedMs (start) < options->timeoutMs && firstPaintMs < 0)
    {
        if (window == 0)
            window = findWindow (display, DefaultRootWindow (display), options->title);
        if (window != 0 && probePixel (display, window, options->probeX, options->probeY) == options->probeRgb)
            firstPaintMs = elapsedMs (start);
        else
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }

    int result = 0;
    if (firstPaintMs < 0)
    {
        std::printf ("window: not painted within %d ms\n", options->timeoutMs);
        result = 1;
    }
    else
    {
        XWindowAttributes a {};
        XGetWindowAttributes (display, window, &a);
        std::printf ("title: \"%s\"\nsize: %dx%d\nfirst-paint-ms: %ld\n", options->title.c_str(), a.width, a.height, firstPaintMs);
        std::this_thread::sleep_for (std::chrono::milliseconds (options->settleMs));
        for (const auto& press : options->presses)
        {
            const long ms = pressAndWait (display, window, press, options->timeoutMs);
            if (press.title.empty())
                continue;
            if (ms < 0)
            {
                std::printf ("open: \"%s\" not shown within %d ms\n", press.title.c_str(), options->timeoutMs);
                result = 1;
            }
            else
                std::printf ("open-ms \"%s\": %ld\n", press.title.c_str(), ms);
        }
        if (! options->presses.empty())
            std::this_thread::sleep_for (std::chrono::milliseconds (options->settleMs));
        if (! options->png.empty() && ! writePng (display, window, a.width, a.height, options->png))
        {
            std::printf ("png: could not write %s\n", options->png.c_str());
            result = 1;
        }
        if (options->idleSeconds > 0)
        {
            const double before = cpuSeconds (pid);
            const long switchesBefore = messageThreadSwitches (pid);
            std::this_thread::sleep_for (std::chrono::seconds (options->idleSeconds));
            const double used = cpuSeconds (pid) - before;
            const long switches = messageThreadSwitches (pid) - switchesBefore;
            std::printf ("idle-cpu-percent: %.2f\n", 100.0 * used / options->idleSeconds);
            std::printf ("idle-message-thread-wakeups-per-second: %.1f\n", (double) switches / options->idleSeconds);
        }
    }
    std::fflush (stdout);

    kill (pid, SIGTERM);
    rusage usage {};
    const int status = waitForExit (pid, options->timeoutMs, usage);
    if (status < 0)
    {
        kill (pid, SIGKILL);
        waitpid (pid, nullptr, 0);
    }
    std::printf ("exit-status: %d\npeak-rss-kb: %ld\n", status, usage.ru_maxrss);
    XCloseDisplay (display);
    return status == 0 ? result : 1;
}
