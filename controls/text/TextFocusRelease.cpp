// Where the keyboard goes in the program's windows (see TextFocusRelease.h).
#include "controls/text/TextFocusRelease.h"

#include "controls/pages/WindowEvents.h"

#include <utility>

namespace
{
// Where a box notes the press it took the keys during (TextFocusRelease::boxTookKeys).
const juce::Identifier keysTakenAtPress { "keysTakenAtPress" };

juce::int64 lastPressTime() { return juce::Desktop::getInstance().getMainMouseSource().getLastMouseDownTime().toMilliseconds(); }

bool takesKeys (const juce::Component* c) { return c != nullptr && c->isShowing() && c->getWantsKeyboardFocus(); }
} // namespace

TextFocusRelease::TextFocusRelease()
{
    auto& desktop = juce::Desktop::getInstance();
    desktop.addGlobalMouseListener (this);
    desktop.addFocusChangeListener (this);
    focusBeforePress = juce::Component::getCurrentlyFocusedComponent();
}

TextFocusRelease::~TextFocusRelease()
{
    auto& desktop = juce::Desktop::getInstance();
    desktop.removeFocusChangeListener (this);
    desktop.removeGlobalMouseListener (this);
}

void TextFocusRelease::globalFocusChanged (juce::Component* focused)
{
    focusBeforePress = focused;
    if (focused != nullptr)
        if (auto* keys = WindowKeys::of (*focused))
            keys->focusShown (*focused);
}

void TextFocusRelease::mouseDown (const juce::MouseEvent& e)
{
    // The desktop's listeners hear a press after the component under it took the focus, if it
    // wanted it, and after its own handler ran: a box that has the focus now and had it before
    // the press was not clicked, one that has it only now was just opened by the click.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* box = dynamic_cast<juce::TextEditor*> (focused);
    auto* clicked = e.originalComponent;
    if (clicked != nullptr)
        WindowKeys::userActed (*clicked);
    if (box == nullptr || clicked == nullptr || clicked == box || box->isParentOf (clicked))
        return;
    // A focus change is told to the desktop's listeners only after the event that made it: a box
    // given the keys back as its window was activated by this very click would count as taken by
    // it. A box of ours says itself when it took them.
    const auto* taken = box->getProperties().getVarPointer (keysTakenAtPress);
    const bool takenByThisPress = taken != nullptr ? (juce::int64) *taken == e.eventTime.toMilliseconds()
                                                   : focused != focusBeforePress.getComponent();
    if (takenByThisPress || clicked->isCurrentlyBlockedByAnotherModalComponent())
        return;
    giveKeysToWindow (*box);
}

void TextFocusRelease::boxTookKeys (juce::Component& box)
{
    box.getProperties().set (keysTakenAtPress, lastPressTime());
}

void giveKeysToWindow (juce::Component& box)
{
    auto* window = box.getTopLevelComponent();
    if (window != &box && window->getWantsKeyboardFocus() && window->isShowing())
        window->grabKeyboardFocus();
    else
        box.giveAwayKeyboardFocus();
}

WindowKeys* WindowKeys::of (juce::Component& c)
{
    auto* window = dynamic_cast<WindowWithKeys*> (c.getTopLevelComponent());
    return window != nullptr ? &window->getWindowKeys() : nullptr;
}

void WindowKeys::boxLostKeys (juce::Component& box)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* window = box.getTopLevelComponent();
    if (focused == nullptr || (focused != window && ! window->isParentOf (focused)))
        if (auto* keys = of (box))
            keys->leaving = &box;
}

void WindowKeys::giveKeysTo (juce::Component& box)
{
    auto* keys = of (box);
    if (keys == nullptr)
        return box.grabKeyboardFocus();
    auto* peer = box.getPeer();
    if (keys->left && peer != nullptr && ! peer->isFocused())
    {
        // Not the active window (a question that came first has just closed): the window gets
        // the keys back first, and the box takes them from it then. Asked for here as well,
        // for a window manager that would not activate it by itself.
        keys->holder = &box;
        peer->toFront (true);
        return;
    }
    // The window's activation may still be on its way (a question's box has just closed and the
    // framework has taken the keys back for what had them before it): when the framework reads
    // it, it hands the keys to that, and they come back to the box.
    keys->pinned = &box;
    const juce::ScopedValueSetter<juce::Component::SafePointer<juce::Component>> opening (keys->opening, &box);
    box.grabKeyboardFocus();
}

void WindowKeys::userActed (juce::Component& c)
{
    if (auto* keys = of (c))
        keys->pinned = nullptr;
}

void WindowKeys::focusShown (juce::Component& focused)
{
    if (pinned != nullptr && pinned != &focused && takesKeys (pinned) && pinned->getTopLevelComponent() == focused.getTopLevelComponent())
        pinned->grabKeyboardFocus();
}

void WindowKeys::focusMoved (juce::Component& window, juce::Component::FocusChangeType cause)
{
    if (! window.hasKeyboardFocus (true))
    {
        // The keys left the window: a box that had them gets them back with the window.
        holder = std::exchange (leaving, nullptr);
        left = true;
        return;
    }
    if (! std::exchange (left, false))
        return;

    // The keys are back in the window. Those pressed while another window had the keyboard
    // (the Alt of an Alt+Tab) were let go where the program did not hear it.
    takeHeldModifierKeys();
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto wanted = std::exchange (holder, nullptr);
    // A click, or a page opening a box, gives the keys where the user wants them.
    if (cause == juce::Component::focusChangedByMouseClick || focused == opening.getComponent())
        return;
    if (takesKeys (wanted))
    {
        if (focused != wanted.getComponent())
            wanted->grabKeyboardFocus();
        return;
    }
    // The framework hands them back to a box that had them long ago: they are the window's.
    if (auto* box = dynamic_cast<juce::TextEditor*> (focused); box != nullptr && window.isParentOf (box))
        giveKeysToWindow (*box);
}

std::unique_ptr<juce::ComponentTraverser> clickedOnlyFocus()
{
    struct ClickedOnly : juce::KeyboardFocusTraverser
    {
        juce::Component* getDefaultComponent (juce::Component*) override { return nullptr; }
    };
    return std::make_unique<ClickedOnly>();
}
