// The keyboard belongs to the window unless the user edits in a text box (or clicked a control
// that takes keys itself): the keys of the desk (Escape, the arrows, the shortcuts) must never
// end up in a box or on a button the user did not choose.
//
// A box lets the keys go after a commit (Return) too, and a window activated again keeps them
// (WindowKeys). The framework hands a window's keys back, when it is activated, to the
// component that had them when the window last lost them, however long ago: a box would take
// the next arrow key, or keep the text a click into it meant to replace (the click then only
// places the caret). Given to the window instead, a click into the box gains the keys as any
// click does and selects its whole value.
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

private:
    void mouseDown (const juce::MouseEvent& e) override;
    void globalFocusChanged (juce::Component* focused) override;

    // What had the keyboard before the press being handled: the desktop tells a focus change
    // after the event that made it.
    juce::Component::SafePointer<juce::Component> focusBeforePress;

    JUCE_DECLARE_NON_COPYABLE (TextFocusRelease)
};

std::unique_ptr<juce::ComponentTraverser> clickedOnlyFocus();

/** The keys back from `box` to its window, as the window has them when it is activated with no
    box in use (a tool window hands them to its page). Message thread. */
void giveKeysToWindow (juce::Component& box);

/** A window's side: the keys it gets back, after another window had them, are the window's
    even when the framework hands them to a text box. */
class WindowKeys
{
public:
    /** From the window's focusOfChildComponentChanged. */
    void focusMoved (juce::Component& window, juce::Component::FocusChangeType cause);

private:
    bool left = true; // nothing in the window has the keys: the window has not got them yet, or lost them
};
