// The program's repairs of the window system, in one place. The framework (JUCE 7.0.5 on X11)
// handles a few things of the display in a way the user meets as a fault; each repair here mends
// one of them, says which in a sentence, has a test that fails without it, and goes when the
// framework handles the thing itself.
//
// On the framework's display events (WindowSystemEvents.cpp), installed by the main window
// alone, as it goes on the desktop (repairWindowSystemEvents):
// - Queued events read in time. The framework reads its display connection only when the
//   connection's socket has new bytes, but each answer its own questions to the display wait for
//   (whether a window is minimised, which one has the focus, where the pointer is) reads the
//   events that came before it off the socket into Xlib's queue, where a click or a key then
//   waited for some later event. Test:
//   WindowSystemRepairsInProgram.AClickReadOffTheDisplayByAQuestionOfTheProgramsIsHandledAtOnce
// - A key carries its own modifiers. The framework gives a key the Shift, Ctrl and Alt it learnt
//   from the modifier keys' own presses and releases, never the state the key event carries, so
//   an Alt let go while the window manager held the keyboard (its Alt+Tab switcher) stayed down
//   for the program until the pointer moved. Tests:
//   WindowManagerInProgram.TheSwitcherComingRoundToTheProgramsWindowLeavesNoAltHeld,
//   KeymapEditorInProgram.TheBoxAskingForANewKeyTakesTheKeyWithoutAnAltTheSwitcherKept
// - A Ctrl chord types no character. Xlib hands a key pressed with Ctrl its character wherever
//   its old table of control characters has none for it (Ctrl+1, Ctrl+Shift+8's '*', Ctrl+ä),
//   and DEL for Ctrl+8; the framework took that for the key's code and the text it types, so
//   every box, the framework's own among them, took it in ("-1", Ctrl+1, "2" made "-112") and
//   the key-mapping box read Ctrl+8 as "ctrl + " and a square. Without a character the framework
//   names the key by its symbol, as it does Ctrl with a letter, and no box types it; a character
//   of the key's AltGr level keeps its text. Tests:
//   WindowManagerInProgram.ACtrlChordTypedIntoABoxTypesNothingThere,
//   KeymapEditorInProgram.TheBoxReadsEveryCtrlDigitAndSignAsTheKeyPressed,
//   WindowManagerInProgram.CtrlAndEightTypedInABoxPutNoCharacterInIt
// - The keyboard taken only while the program is in front. Every request of the framework's for
//   the keyboard passes here (each XSetInputFocus it makes: a component given the keys, its
//   answer to the window manager's WM_TAKE_FOCUS; and each _NET_ACTIVE_WINDOW it sends the
//   window manager to bring a window or box to the front, which activates it). It
//   asks for the keyboard each time it brings a modal box to the front, also when the box
//   beneath closed because the user went to another program (a pop-up does): it took the
//   keyboard from that program, and gave it to nobody as the box went (under xfwm4, until a
//   click). The window manager's own windows are no program's: xfwm4 gives the keyboard to a
//   small window of its own when a pop-up that had it goes, and counted as another program's
//   it kept the keyboard from the window xfwm4 shows active. Tests:
//   Switches/KeymapEditorAltTabInProgram.AltTabToAnotherProgramWithTheBoxOpenLeavesThatProgramTheKeyboard,
//   WindowSystemRepairsInProgram.TheProgramTakesTheKeyboardFromTheWindowManagersOwnWindowButNotFromAnotherProgram
// - The keyboard back after a pop-up (giveKeyboardBackTo). The X server gives the keyboard of a
//   pop-up that goes to the root, and a window manager need not hand it on (xfwm4 takes it to
//   its own window, also after the program gave it back, when it hears of the pop-up late): a
//   pop-up closing while the program is in front gives it to the window it was opened from,
//   then and each time it is nobody's again, until the user presses a key or a button in the
//   program or another window (the program's or another program's) has it. Tests:
//   WindowManagers/KeymapEditorUnderEachWindowManager.EscapeClosingTheEditorLeavesTheKeyboardWithTheSetupWindow/Xfwm4,
//   WindowManagers/KeymapEditorUnderEachWindowManager.EscapeClosingTheEditorLeavesTheKeyboardWithTheSetupWindow/Xfwm4HeldAndTakingTheKeyboardToItsOwnWindowAfterTheProgramGaveItBack
// - The program in front only while no other program has the keyboard (programIsInFront). The
//   framework counts the program in front from every FocusIn it handles, also one read after the
//   focus went on to another program (the window manager's switcher hands the keyboard back to
//   the window for a moment as it lets it go), and whenever it asks for the keyboard, also where
//   that is refused (above); it counts the program out only when a window it counted as focused
//   loses the focus, so a pop-up, which closes once the program is not in front, stayed open
//   over the other program. And it counts the program out when it reads the keyboard going to
//   the root with a pop-up of its own, also before it handles that pop-up's close, which then
//   gave the keyboard back to no window: until anyone has the keyboard, the program is in front.
//   Tests:
//   Switches/KeymapEditorAltTabInProgram.AltTabToAnotherProgramWithTheBoxOpenLeavesThatProgramTheKeyboard/ProgramBusyThroughTheSwitch,
//   WindowManagers/KeymapEditorUnderEachWindowManager.EscapeClosingTheEditorLeavesTheKeyboardWithTheSetupWindow/Xfwm4HeldAndTheProgramReadingTheKeyboardGoBeforeTheClose
// - A window read anew when the window manager shows, minimises or restores it. The framework
//   reads a window's place and minimised state only on a ConfigureNotify (and a reparenting),
//   which a window manager sends neither when it minimises or restores the window (it changes
//   WM_STATE and unmaps or maps it) nor when it shows a window where the window asked to stand.
//   So a minimised window went on counting as showing, and a window whose place the framework
//   read while the window manager framed it (in a frame still at the screen's corner) kept the
//   corner as its place. Tests:
//   EffectWindowsInProgram.AGraphicEqualiserMinimisedByTheWindowManagerGivesTheAnalyserBackUntilRestored,
//   EffectWindowsInProgram.AGraphicEqualiserMinimisedAndRestoredManyTimesGivesTheAnalyserBackEachTime,
//   WindowPlacementInProgram.EachEffectWindowStaysWhereItOpensWhenTheWindowManagerTakesItsTimeToFrameIt
// - A window put behind another goes behind it. The framework's toBehind hands the X server the
//   two windows the wrong way round, so each time it brought its modal boxes to the front (a
//   window of the program activated or raised while they are open) the newest box went beneath
//   the one before it: a question asked over a copy's progress window stood under it, holding the
//   keys. Test:
//   BoxesOverTheCopyInProgram.StandsAboveTheCopysWindowReadableWithTheKeys
//
// On where a window is made (WindowPlacement.cpp):
// - A box made where it stands (putAtItsPlace). The framework makes a box's window as soon as
//   the box exists, at the screen's corner and before the box knows its size, then sizes and
//   moves it with requests a window manager passes on one at a time; it reads each place back,
//   so a box shown before the last one had come opened at the corner. The look and feel reads
//   which box it makes anew (boxBeingPlaced) to choose its window's kind. Tests:
//   QuestionPlacementInProgram.*
// - A window painted before it is shown (paintBeforeShown). The framework's first paint of a
//   window sends the place it last read back to the X server as a request, so a place read while
//   the window manager framed the window took the window to the screen's corner for good. Test:
//   WindowPlacementInProgram.EachEffectWindowStaysWhereItOpensWhenTheWindowManagerTakesItsTimeToFrameIt
//
// On the call-out box every pop-up floats in (controls/popups/PopupPanel.cpp):
// - A call-out box closed by what the user does. The framework ends a call-out box whenever a
//   window beneath it hears of its place, taking that for a drag of the title bar, and a window
//   manager also tells a window its place where it moves nothing (on a loaded machine seconds
//   after the box opened, closing the key-mapping editor under the user); such a notice closes
//   the box only once a window of the program's moved or changed its size. Test:
//   KeymapEditorInProgram.TheEditorStaysOpenAsTheWindowManagerTellsAWindowItsPlaceAndClosesAsTheWindowIsDragged
#pragma once

namespace juce
{
class Component;
class TopLevelWindow;
} // namespace juce

/** Installs the repairs of the framework's display events. Message thread, once the framework
    has its display; calling it again changes nothing, and without a display nothing happens. */
void repairWindowSystemEvents();

/** Whether the program is in front: no other program has the keyboard, and the framework says
    so, or counted the program out only as the keyboard went to the root with a window of its
    own and nobody has it since. Message thread. */
bool programIsInFront();

/** `window` (on the desktop, showing) takes the keyboard whenever nobody has it (no window of
    the program's or of another program's, the window manager's own window at most): now, and
    each time it is nobody's again until the user presses a key or a button in the program or
    another window has it. For a pop-up of the program's gone while the program was in front:
    the X server gives its keyboard to the root, and not every window manager hands it on to a
    window, or one takes it to a window of its own once it hears of the pop-up, after the
    program. It goes back three times at most: a window manager that keeps taking it means it.
    Message thread. */
void giveKeyboardBackTo (juce::Component& window);

/** The box putAtItsPlace is making anew right now, or null: the box a look and feel's window
    flags are read for meanwhile. Message thread. */
juce::TopLevelWindow* boxBeingPlaced();

/** Makes `box`'s window anew where the box now stands, laid out, and paints it once; call it
    once the box has all its buttons and text, before it is shown. */
void putAtItsPlace (juce::TopLevelWindow& box);

/** Paints one pixel of `window` (on the desktop, not yet shown) at once: its first paint is over
    while its place is the one the program gave it, before any window manager frames it. */
void paintBeforeShown (juce::Component& window);
