// Where the keyboard goes in the program's windows (see TextFocusRelease.h).
#include "controls/text/TextFocusRelease.h"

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

void WindowKeys::giveKeysTo (juce::Component& box)
{
    auto* keys = of (box);
    if (keys == nullptr)
        return box.grabKeyboardFocus();
    keys->place = &box;
    keys->pageOpened = true;
    auto* peer = box.getPeer();
    if (keys->away && peer != nullptr && ! peer->isFocused())
    {
        // Not the active window (a question that came first has just closed): the keys come to
        // the box with the window. Asked for here as well, for a window manager that would not
        // activate it by itself.
        peer->toFront (true);
        return;
    }
    box.grabKeyboardFocus();
}

void WindowKeys::boxLostKeys (juce::Component& box)
{
    auto* keys = of (box);
    if (keys == nullptr)
        return;
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* window = box.getTopLevelComponent();
    if (focused == nullptr || (focused != window && ! window->isParentOf (focused)))
        keys->place = &box; // they left the window from here
    else if (keys->place == &box && ! keys->pageOpened)
        keys->place = nullptr; // moved on inside the window
}

void WindowKeys::userActed (juce::Component& c)
{
    auto* keys = of (c);
    if (keys == nullptr)
        return;
    keys->pageOpened = false;
    if (keys->place != nullptr && keys->place != &c && ! keys->place->isParentOf (&c))
        keys->place = nullptr;
}

void WindowKeys::focusShown (juce::Component& focused)
{
    if (pageOpened && place != &focused && takesKeys (place) && place->getTopLevelComponent() == focused.getTopLevelComponent())
        place->grabKeyboardFocus();
}

void WindowKeys::focusMoved (juce::Component& window, juce::Component::FocusChangeType cause)
{
    if (! window.hasKeyboardFocus (true))
        away = true;
    else if (std::exchange (away, false) && cause != juce::Component::focusChangedByMouseClick)
        putKeysAtPlace (window);
}

void WindowKeys::putKeysAtPlace (juce::Component& window)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (takesKeys (place) && window.isParentOf (place))
    {
        if (focused != place.getComponent())
            place->grabKeyboardFocus();
        return;
    }
    place = nullptr;
    pageOpened = false;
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
