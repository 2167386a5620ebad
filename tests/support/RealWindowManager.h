// A real window manager (openbox, or xfwm4; Debian packages) on the test's display, for the tests of
// what only happens with one running: the keyboard given to a window and taken from it, a
// window minimised and restored by the window manager. It does here what the user does
// through it: its title bar, its task list, the real mouse and keyboard of the X server (XTest),
// so every event reaches the program as on a desktop, in the order the window manager makes.
// Each test process has its display alone (tools/with-displays), and the window manager ends
// with the test, or with its process if that dies first.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class RealWindowManager
{
public:
    /** Which window manager runs. xfwm4 reads its settings over a session bus: one of its own
        runs beside it, and ends with it. */
    enum class Kind
    {
        openbox,
        xfwm4
    };

    /** Starts the window manager and waits until it manages the display; isRunning() is false
        when there is none to start or it did not take the display. */
    explicit RealWindowManager (Kind kind = Kind::openbox);
    ~RealWindowManager();

    bool isRunning() const noexcept { return running; }

    /** As its minimise button or `xdotool windowminimize`: the window manager iconifies the
        window `c` is on. */
    void minimise (juce::Component& c);
    /** As a click on the window in a task list: the window manager maps it again (restoring
        it when minimised), raises it and gives it the keyboard. */
    void activate (juce::Component& c);
    /** A click on the title bar the window manager draws over the window `c` is on. */
    void clickTitleBar (juce::Component& c);
    /** A drag of that title bar by `by` with the left button: the window manager moves the window. */
    void dragTitleBar (juce::Component& c, juce::Point<int> by);
    /** As the window manager tells a window it frames where it stands, moving nothing (the
        notice ICCCM has it send for a window it placed): to the window `c` is on. */
    void tellPlaceAgain (juce::Component& c);

    /** The server's pointer clicks at `at` in `c`, wherever the window manager put it, with
        its left button (1) or another (3: the right). */
    void click (juce::Component& c, juce::Point<int> at, int button = 1);
    /** The same, at the middle of `c`. */
    void click (juce::Component& c) { click (c, c.getLocalBounds().getCentre()); }
    /** The server's pointer moves to `at` in `c`, without a click. */
    void movePointer (juce::Component& c, juce::Point<int> at);
    /** The point `at` in `c` on the screen, where the X server shows `c`'s window. */
    juce::Point<int> onScreen (juce::Component& c, juce::Point<int> at) const;
    /** Types `text` on the server's keyboard (a US layout), into whatever has it. */
    void type (const juce::String& text);
    /** Presses and releases one key, by its X key name ("Return", "Right", "Escape"). */
    void press (const char* keyName);
    /** Presses the keys in order and lets them go the other way round, as a hand does a key
        with modifiers: { "Alt_L", "Right" } is Alt+Right. */
    void chord (std::initializer_list<const char*> keyNames) { chord (std::vector<const char*> (keyNames)); }
    void chord (const std::vector<const char*>& keyNames);
    /** Alt+Tab on the keyboard: the window manager switches to the window the user had before,
        and keeps the keys for itself while it does. Alt goes up once the window manager holds the
        keyboard, as a hand lets it go after the switcher has come up. With more `tabs`, Tab is
        pressed again that many times in all while Alt is held: the switcher steps on through the
        windows, and with one Tab per window it comes round to the one it started from. The
        program's message loop runs meanwhile, unless `meanwhile` is `programBusy`: a program
        busy with something else through the switch reads every change of the focus at once
        afterwards, once the focus has moved. Returns once the window manager has let the
        keyboard go again (and, busy, has handed it on). */
    enum class Meanwhile
    {
        programReads,
        programBusy
    };
    void altTab (int tabs = 1, Meanwhile meanwhile = Meanwhile::programReads);

    /** The program's own connection to the display reads what the server sent it, as the answer
        to any question of the framework's to the display does, until a click's release waits in
        its queue: read off the connection, not handled. False after a generous bound. */
    static bool programReadsAClickIntoItsQueue();

    /** The program reads its display outside its message loop, each event as it comes, until
        `done` holds: the framework handles them ahead of whatever the program posted to its loop
        meanwhile (a pop-up's close that a key asked for), as a program on a busy machine reads
        what the display brought before it gets round to its own messages. False after a
        generous bound. */
    static bool programReadsAheadOfItsMessagesUntil (const std::function<bool()>& done);

    /** Whether the screen shows the window `c` is on at `screenPoint` (the framework's screen
        coordinates): the X server's topmost window there, override-redirect pop-ups and the
        window manager's frames among them, is that window or its frame. */
    bool showsWindowAt (juce::Component& c, juce::Point<int> screenPoint) const;
    /** Whether every one of `c`'s corners and its middle, where the X server shows them, show
        `c`'s window: nothing lies over it and it is on the screen. */
    bool showsWhole (juce::Component& c) const;
    /** Where the X server has the window `c` is on, in screen coordinates (its own area,
        inside the window manager's frame); empty while it is not mapped. */
    juce::Rectangle<int> placeOf (juce::Component& c) const;
    /** Every place the X server gave the window `c` is on while it stood on the root, before the
        window manager framed it, in order: what the window manager and the framework were told
        of the window before it showed (its making is not a place given: every window is made at
        the corner, one pixel wide). Read from what the server reported since this started. */
    std::vector<juce::Rectangle<int>> placesBeforeFramed (juce::Component& c);
    /** Whether the window manager has put the window `c` is on in a frame of its own: a window
        it manages, which it stacks among its others (a pop-up it leaves alone is never framed). */
    bool isFramed (juce::Component& c);
    /** Every place the window manager gave the frame it put the window `c` is on in, in order,
        from its making on: where the user sees the window go once it is framed. */
    std::vector<juce::Rectangle<int>> framePlaces (juce::Component& c);

    /** Returns once the window manager has handled every request made to it before this call
        (the program's moves and restacks among them, also one its connection still held): it
        handles them in the order they came, and a window of the test's own that is never mapped
        is moved through it last. False after a generous bound. */
    bool handledAllAsked();

    /** The window manager is held right after it next puts a window in its frame, before it
        places the frame (stopped, as a busy machine leaves a process without the processor):
        the window stands in the frame at the screen's corner until letGo(). It is let go on its
        own after a generous bound, and when this ends. */
    void holdAtNextFraming();
    /** Whether the window manager framed a window since holdAtNextFraming: held then, unless it
        held the server at the time (its hold would have held every program). */
    bool hasFramed() const noexcept { return framingPassed; }
    bool isHeld() const noexcept { return held; }
    /** The window manager is held now, as above: it reads nothing the X server sends it (a
        focus change, a window gone) and asks nothing until letGo(), which it then handles in
        the order it came. Held only while it does not hold the server; false when no moment
        came within a generous bound. */
    bool hold();
    void letGo();

    /** Whether the window `c` is on has the server's keyboard. */
    bool hasKeyboard (juce::Component& c) const;

    /** Gives the keyboard to the window manager's own window on the root (EWMH's check window),
        as it does when it gives the keyboard to no program (openbox when nothing is left to
        focus, xfwm4 when a pop-up that had it goes). False where it has none to give it to. */
    bool giveKeyboardToWindowManagersOwnWindow();
    /** Whether the window manager's own window has the keyboard. */
    bool windowManagersOwnWindowHasKeyboard() const;

    /** Another program's window, opened on first use, to which the user switches. */
    void activateOtherProgram();
    /** Whether the other program's window stands above the window `c` is on (their frames, or
        the window itself where it has none) in the server's stacking order. */
    bool otherProgramIsAbove (juce::Component& c) const;
    bool otherProgramHasKeyboard() const;
    /** How many times the other program's window lost the keyboard to another window since it
        was opened (the window manager's grab while its switcher is up does not count): what the
        server told that window. */
    int timesOtherProgramLostKeyboard();

    /** Runs the program's message loop until it has read every event the display sent it
        before this call: a message to a window of its own, which it answers in the order of
        its events. The program reads the display only when its connection has something new,
        so a test that changes the focus twice in a row without this may have both changes
        read at once, long after, as no change at all. False after a generous bound. */
    bool sync();

    /** What sync() waits for, for a test that cannot run the message loop itself (a step taken
        inside a box's own loop, tests/app/windows/WhileModal.h): a message sent to a window of
        the program's own now, which the program answers in the order of its events. `isRead`
        holds once the program has read every event the display sent it before the mark. A mark
        is a window of the program's, never mapped: let it go before the framework ends. */
    class ReadMark
    {
    public:
        bool isRead() const noexcept;
        ~ReadMark();

    private:
        friend class RealWindowManager;
        ReadMark();
        struct Probe;
        std::unique_ptr<Probe> probe;
    };
    std::unique_ptr<ReadMark> sendReadMark();

private:
    void* display = nullptr; // the X Display*, kept out of the header with the X macros
    pid_t process = -1; // the window manager, or what runs it: the leader of its process group
    bool running = false;
    unsigned long otherWindow = 0;
    int otherLostKeyboard = 0;
    std::vector<unsigned long> rootPropertiesBefore; // X atoms
    std::map<unsigned long, std::vector<juce::Rectangle<int>>> rootPlaces; // by X window
    std::set<unsigned long> framed; // X windows the window manager has put in a frame
    std::map<unsigned long, unsigned long> frameOf; // a framed X window's frame
    std::map<unsigned long, std::vector<juce::Rectangle<int>>> framePlacesByFrame;
    unsigned long fenceWindow = 0;
    int fenceMoves = 0, fencesSeen = 0;
    void readRootEvents();
    /** A point on the title bar the window manager draws over the window `c` is on. */
    juce::Point<int> titleBarPoint (juce::Component& c) const;

    // The hold: a thread of its own hears the framing on a connection of its own, as the
    // test's thread runs the program's message loop meanwhile.
    void watchFraming();
    /** Stops the window manager, and lets it go on at once when it holds the server (a question
        asked on `d` stays unanswered): whether it is stopped. Under holdLock. */
    bool stopUnlessHoldingServer (void* d);
    std::thread framingWatch;
    int wakePipe[2] { -1, -1 };
    std::atomic<bool> armed { false }, held { false }, framingPassed { false }, ending { false };
    mutable std::mutex holdLock;
    std::condition_variable holdEnded;

    JUCE_DECLARE_NON_COPYABLE (RealWindowManager)
};
