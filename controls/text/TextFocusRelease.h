// The keyboard belongs to the window unless the user edits in a text box (or clicked a control
// that takes keys itself): the keys of the desk (Escape, the arrows, the shortcuts) must never
// end up in a box or on a button the user did not choose, and what the user types into a box
// must never reach the desk.
//
// A box the user clicked into keeps the keys until a click elsewhere, through Return and Escape
// (its text selected, so typing on replaces the value) and through its window left and
// activated again (WindowKeys): the window gets them back where it lost them. The framework
// hands a window's keys back, when it is activated, to the component that had them when the
// window last lost them to another program, however long ago, and not to what had them when a
// question of its own took them; WindowKeys keeps the window's own account instead.
//
// TextFocusRelease: a click anywhere but in the text box that has the keyboard takes the
// keyboard from it. The box then commits what was typed, as it does whenever the focus moves
// away. A click on something that takes the keyboard itself (another box, a button) moves the
// focus as usual, a click that opens a box (a list's name editor) leaves the new box the
// keyboard, and a click a modal box refuses changes nothing.
//
// clickedOnlyFocus: the way through a window's controls for its createKeyboardFocusTraverser.
// Tab steps as ever, but a click on a part that takes no keys (a strip's background, a page)
// hands them to no control inside it, where the framework would give them to the first one it
// meets (a strip's Solo button, which Space would then press, or a text box keeping Escape).
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class TextFocusRelease : private juce::MouseListener, private juce::FocusChangeListener
{
public:
    /** Listens to every click and focus change on the desktop for as long as it lives.
        Message thread. */
    TextFocusRelease();
    ~TextFocusRelease() override;

    /** From a box's focusGained: the press it took the keys during, if any, is known at once. */
    static void boxTookKeys (juce::Component& box);

private:
    void mouseDown (const juce::MouseEvent& e) override;
    void globalFocusChanged (juce::Component* focused) override;

    // What had the keyboard before the press being handled: the desktop tells a focus change
    // after the event that made it (a box of ours says itself when it got the keys).
    juce::Component::SafePointer<juce::Component> focusBeforePress;

    JUCE_DECLARE_NON_COPYABLE (TextFocusRelease)
};

std::unique_ptr<juce::ComponentTraverser> clickedOnlyFocus();

/** The keys back from `box` to its window, as the window has them when it is activated with no
    box in use (a tool window hands them to its page). Message thread. */
void giveKeysToWindow (juce::Component& box);

/** A window's side of the keys: where they go when the window has them again after another
    window (or program, or question) had them, and the modifier keys they carry then. */
class WindowKeys
{
public:
    /** From the window's focusOfChildComponentChanged. */
    void focusMoved (juce::Component& window, juce::Component::FocusChangeType cause);

    /** The keys of the window `c` is in; null in a window without them (a pop-up, a question). */
    static WindowKeys* of (juce::Component& c);

    /** A box a page opens for the user to type in (a name editor) takes the keys: now, when its
        window has them, or else as soon as the window has them again (the question that came
        before it still holds them, or its window manager). Message thread. */
    static void giveKeysTo (juce::Component& box);

    /** From a box's focusLost: when the keys left its window with it, it gets them back, its
        text selected, when the window is activated again. */
    static void boxLostKeys (juce::Component& box);

    /** The user clicked or typed in the window `c` is in: where the keys are now is their choice. */
    static void userActed (juce::Component& c);

    /** From the desktop's focus listener, once the event that moved the keys has been handled. */
    void focusShown (juce::Component& focused);

private:
    juce::Component::SafePointer<juce::Component> holder; // what gets the keys when the window has them again
    juce::Component::SafePointer<juce::Component> leaving; // the box whose focusLost runs as the keys leave the window
    juce::Component::SafePointer<juce::Component> opening; // the box a page hands the keys to now
    // The box a page opened for typing, until the user clicks or types: the framework hands the
    // keys, when it reads an activation that was still on its way, to what had them before.
    juce::Component::SafePointer<juce::Component> pinned;
    bool left = true; // nothing in the window has the keys: the window has not got them yet, or lost them
};

/** A window that keeps an account of its keys (the main window, the tool windows). */
class WindowWithKeys
{
public:
    virtual ~WindowWithKeys() = default;
    virtual WindowKeys& getWindowKeys() noexcept = 0;
};
