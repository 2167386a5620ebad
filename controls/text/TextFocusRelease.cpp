// The keyboard back to the window after a click elsewhere (see TextFocusRelease.h).
#include "controls/text/TextFocusRelease.h"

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
    box->giveAwayKeyboardFocus();
}

std::unique_ptr<juce::ComponentTraverser> clickedOnlyFocus()
{
    struct ClickedOnly : juce::KeyboardFocusTraverser
    {
        juce::Component* getDefaultComponent (juce::Component*) override { return nullptr; }
    };
    return std::make_unique<ClickedOnly>();
}
