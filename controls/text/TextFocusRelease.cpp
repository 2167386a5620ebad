// The keyboard back to the window after a click elsewhere (see TextFocusRelease.h).
#include "controls/text/TextFocusRelease.h"

#include <utility>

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
}

void TextFocusRelease::mouseDown (const juce::MouseEvent& e)
{
    // The desktop's listeners hear a press after the component under it took the focus, if it
    // wanted it, and after its own handler ran: a box that has the focus now and had it before
    // the press was not clicked, one that has it only now was just opened by the click.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* box = dynamic_cast<juce::TextEditor*> (focused);
    auto* clicked = e.originalComponent;
    if (box == nullptr || focused != focusBeforePress.getComponent() || clicked == nullptr || clicked == box || box->isParentOf (clicked))
        return;
    if (clicked->isCurrentlyBlockedByAnotherModalComponent())
        return;
    giveKeysToWindow (*box);
}

void giveKeysToWindow (juce::Component& box)
{
    auto* window = box.getTopLevelComponent();
    if (window != &box && window->getWantsKeyboardFocus() && window->isShowing())
        window->grabKeyboardFocus();
    else
        box.giveAwayKeyboardFocus();
}

void WindowKeys::focusMoved (juce::Component& window, juce::Component::FocusChangeType cause)
{
    if (! window.hasKeyboardFocus (true))
    {
        left = true;
        return;
    }
    // The keys come back into the window. Only the framework hands them straight to a box: a
    // click or the Tab key gives them with a cause of its own, and a box the page opens takes
    // them while the window has them already.
    if (! std::exchange (left, false) || cause != juce::Component::focusChangedDirectly)
        return;
    if (auto* box = dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()); box != nullptr && window.isParentOf (box))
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
