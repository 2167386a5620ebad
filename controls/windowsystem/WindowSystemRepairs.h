// The program's repairs of the window system, in one place. The framework (JUCE 7.0.5 on X11)
// handles a few things of the display in a way the user meets as a fault; each repair here mends
// one of them, says which in a sentence, has a test that fails without it, and goes when the
// framework handles the thing itself.
//
// The framework's display events (WindowSystemEvents.cpp), installed once the first window
// exists (repairWindowSystemEvents):
// - Queued events read in time. The framework reads its display connection only when the
//   connection's socket has new bytes, but each answer its own questions to the display wait for
//   (whether a window is minimised, which one has the focus, where the pointer is) reads the
//   events that came before it off the socket into Xlib's queue, where a click or a key then
//   waited for some later event. Test: WindowSystemRepairsInProgram.AClickReadOffTheDisplayByAQuestionOfTheProgramsIsHandledAtOnce
// - A key carries its own modifiers. The framework gives a key the Shift, Ctrl and Alt it
//   learnt from the modifier keys' own presses and releases, never the state the key event
//   carries, so an Alt let go while the window manager held the keyboard (its Alt+Tab switcher)
//   stayed down for the program until the pointer moved. Tests:
//   WindowManagerInProgram.TheSwitcherComingRoundToTheProgramsWindowLeavesNoAltHeld,
//   KeymapEditorInProgram.TheBoxAskingForANewKeyTakesTheKeyWithoutAnAltTheSwitcherKept
// - A window manager's minimise and restore are told (followWindowState). The framework reads a
//   window's minimised state only on a ConfigureNotify, which a minimise and a restore do not
//   send (they change WM_STATE and unmap or map the window), so a minimised window went on
//   counting as showing. Test: EffectWindowsInProgram.AGraphicEqualiserMinimisedByTheWindowManagerGivesTheAnalyserBackUntilRestored
#pragma once

namespace juce
{
class ComponentPeer;
}

/** Installs the repairs of the framework's display events. Message thread, once the framework
    has its display; calling it again changes nothing, and without a display nothing happens. */
void repairWindowSystemEvents();

/** From now until the window is gone, a window manager's minimise and restore of it reach it as
    the moved-or-resized event the framework reads the minimised state on: the window hears it
    turned (minimisationStateChanged), its visibility listeners hear it, a ShowingWatcher turns.
    Message thread; installs the event repairs when they are not yet; again for the same window
    changes nothing. */
void followWindowState (juce::ComponentPeer& window);
