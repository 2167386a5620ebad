// The program's modal boxes as a test finds them: by title, and a box's button by its text.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The box of that title the program has open, or null. */
inline juce::AlertWindow* openBoxTitled (const juce::String& title)
{
    auto& modal = *juce::ModalComponentManager::getInstance();
    for (int i = 0; i < modal.getNumModalComponents(); ++i)
        if (auto* box = dynamic_cast<juce::AlertWindow*> (modal.getModalComponent (i)))
            if (box->getName() == title)
                return box;
    return nullptr;
}

/** The button of that text in `box`, or null. */
inline juce::TextButton* buttonOfBox (juce::Component& box, const juce::String& text)
{
    for (auto* child : box.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == text)
            return button;
    return nullptr;
}
