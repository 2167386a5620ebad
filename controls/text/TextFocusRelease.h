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

/** A window's account of its keys: where they go in the window, whoever moved them. The rule,
    all of it here:
    1. Their place is the text box that keeps them, or else the window itself: the box the user
       clicked into, typed into, or that had them as they left the window; a box a page opened
       for typing (rule 3). Clicked or typed elsewhere in the window, or moved on from a box
       inside it, they are no box's any more.
    2. When the window has them again after another window, program or question had them, they go
       back to their place: the box, its text selected, or the window, never to the box the
       framework remembers from the last time the program lost them. A click that brought them
       back put them where the user wanted (rule 1).
    3. A box a page opens for typing (giveKeysTo) is their place: it takes them now, or, when
       another window or a question still has them, as soon as its window has them again. Until
       the user clicks or types, it takes them back from what the framework hands them to as a
       late activation arrives. */
class WindowKeys
{
public:
    /** From the window's focusOfChildComponentChanged: the keys came into the window or left it. */
    void focusMoved (juce::Component& window, juce::Component::FocusChangeType cause);

    /** The keys of the window `c` is in; null in a window without them (a pop-up, a question). */
    static WindowKeys* of (juce::Component& c);

    /** A box a page opens for the user to type in (a name editor) takes the keys. Message thread. */
    static void giveKeysTo (juce::Component& box);

    /** From a box's focusLost, which tells before its window whether the keys left with it. */
    static void boxLostKeys (juce::Component& box);

    /** The user clicked or typed on `c`: where the keys are now is their choice. */
    static void userActed (juce::Component& c);

    /** From the desktop's focus listener, once the event that moved the keys has been handled. */
    void focusShown (juce::Component& focused);

private:
    void putKeysAtPlace (juce::Component& window);

    juce::Component::SafePointer<juce::Component> place; // the box that keeps the keys; null: the window
    bool pageOpened = false;                            // `place` is a box a page opened, the user not acted since
    bool away = true;                                   // the window has not got the keys (yet, or any more)
};

/** A window that keeps an account of its keys (the main window, the tool windows). */
class WindowWithKeys
{
public:
    virtual ~WindowWithKeys() = default;
    virtual WindowKeys& getWindowKeys() noexcept = 0;
};
